#!/usr/bin/env python3
"""Places the scene effects where a player meets them: the reactor hall's charge look, the colony bridge that
retracts, the train's cockpit with its danger lights, the sorting plant's laser and trails, the engine's
interiors, the platform switches, the title's cursor and the small helpers, with the pictures and animation
controllers they use (all drawn here, our own).

Each step replaces the objects and fields it owns (by name) and leaves the rest of a file as it is, so running
the script again after other scripts have rewritten a look puts the effects back.

Usage: scripts/place-scene-effects.py   (from the repository root)
"""
import json
import math
import struct
import zlib
from pathlib import Path

DATA = Path("data")


# ---- files ----

def load(path):
    with open(DATA / path) as f:
        return json.load(f)


def save(path, obj):
    (DATA / path).parent.mkdir(parents=True, exist_ok=True)
    with open(DATA / path, "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def png(path, width, height, pixel):
    """Writes an RGBA picture; `pixel(x, y)` gives (r, g, b, a) in 0..255 with y from the top."""
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    out = DATA / path
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# ---- template pieces ----

def ref(path, kind=None):
    return {"ref": path + ("#" + kind if kind else "")}


def obj(name, components=(), children=(), position=None, rotation=None, scale=None, active=True, tag=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    t = {}
    if position is not None:
        t["position"] = list(position)
    if rotation is not None:
        t["rotation"] = list(rotation)
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, enabled=True, **fields):
    c = {"type": kind}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def mat(shader, colour, **extra):
    m = {"shader": shader, "color": list(colour)}
    m.update(extra)
    return m


def mesh(name, materials, shadows=True):
    fields = {"materials": materials}
    if not shadows:
        fields["castShadows"] = False
    return [comp("MeshFilter", mesh=name), comp("MeshRenderer", **fields)]


def gradient(*keys):
    return {"colorKeys": [{"color": list(c), "time": t} for t, c in keys]}


def curve(*keys):
    return {"keys": [{"time": t, "value": v} for t, v in keys]}


def light(kind, colour, intensity, range_=None, **extra):
    fields = {"type": kind, "color": list(colour), "intensity": intensity}
    if range_ is not None:
        fields["range"] = range_
    fields.update(extra)
    return comp("Light", **fields)


def find(node, path):
    """The descendant at a slash-separated path of names, or None."""
    for name in path.split("/"):
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
        if node is None:
            return None
    return node


def put_child(parent, child):
    """Adds the child, in place of one of the same name."""
    children = parent.setdefault("children", [])
    for i, c in enumerate(children):
        if c.get("name") == child["name"]:
            children[i] = child
            return child
    children.append(child)
    return child


def put_component(node, component):
    """Adds the component, in place of one of the same kind."""
    components = node.setdefault("components", [])
    for i, c in enumerate(components):
        if c["type"] == component["type"]:
            components[i] = component
            return component
    components.append(component)
    return component


def look_fields(look):
    return look["components"][0].setdefault("fields", {})


# ---- pictures ----

def pictures():
    # Warning stripes that tile: a belt's or a bridge deck's surface.
    # Each stripe is lit along its upper edge and worn darker along its lower one, like painted steel.
    def stripes(x, y):
        band = (x + y) % 16
        shade = 1.15 if band < 2 else 0.8 if band > 13 else 1.0
        base = (235, 180, 40) if ((x + y) // 16) % 2 == 0 else (30, 28, 32)
        return tuple(min(255, int(c * shade)) for c in base) + (255,)
    png("Textures/Tiled/HazardStripes.png", 64, 64, stripes)
    # Bands of coolant light that tile upwards: a float's glow drifts as it bobs.
    png("Textures/Tiled/CoolantBands.png", 16, 64,
        lambda x, y: (60 + int(60 * (0.5 + 0.5 * math.sin(y / 64 * 2 * math.pi * 2))),
                      180 + int(60 * (0.5 + 0.5 * math.sin(y / 64 * 2 * math.pi * 2))), 255, 255))
    # A drifting haze band for the loading screen's backdrop.
    png("Textures/Tiled/Haze.png", 128, 32,
        lambda x, y: (int(120 + 40 * (0.5 + 0.5 * math.sin(x / 128 * 2 * math.pi * 2))), 150,
                      int(165 + 30 * (0.5 + 0.5 * math.cos(x / 128 * 2 * math.pi * 2))),
                      int(70 * (0.5 + 0.5 * math.sin(x / 128 * 2 * math.pi * 3 + y / 8)))))

    # A monitor's flipbook, 2 x 2 frames of a trace moving across the screen.
    def monitor(x, y):
        frame = (x // 64) + 2 * (y // 64)
        fx, fy = x % 64, y % 64
        trace = 32 + int(18 * math.sin((fx / 64 + frame / 4) * 2 * math.pi * 2))
        if abs(fy - trace) <= 1:
            return (90, 255, 140, 255)
        if fx in (0, 63) or fy in (0, 63):
            return (20, 60, 40, 255)
        return (8, 26, 18, 255)
    png("Textures/Scenery/MonitorSheet.png", 128, 128, monitor)

    # A console's blinking glyph, four sprites.
    for i in range(4):
        lit = [(1, 0), (1, 1), (0, 1), (0, 0)][i]
        png("Sprites/Scenery/ConsoleBlink%d.png" % i, 16, 16,
            lambda x, y, lit=lit: ((255, 200, 160, 255) if (x // 8, y // 8) == lit and x % 8 in (3, 4) and y % 8 in (3, 4)
                                   else (255, 70, 40, 255) if (x // 8, y // 8) == lit
                                   else (60, 20, 18, 255) if 1 <= x <= 14 and 1 <= y <= 14 else (0, 0, 0, 0)))

    # The cockpit floor's baked light: a warm pool under the cabin lamp, darker towards the walls. Colour is
    # the light at half scale, alpha how open the floor is to the ambient light.
    def cockpit(x, y):
        d = math.hypot((x - 32) / 32, (y - 28) / 32)
        pool = max(0.0, 1 - d) ** 2
        edge = min(x, 63 - x, y, 63 - y) / 12
        return (int(255 * min(1, 0.5 * pool * 1.0)), int(255 * min(1, 0.5 * pool * 0.75)),
                int(255 * min(1, 0.5 * pool * 0.45)), int(255 * (0.55 + 0.45 * min(1, edge))))
    png("Textures/Lightmaps/TrainCockpit.png", 64, 64, cockpit)

    # The mouse cursor of the title: an arrow with a light edge, its point at the top left.
    def cursor(x, y):
        inside = y < 22 and x <= y * 0.62 and x < 14 - max(0, y - 16) * 1.5
        edge = inside and (x == 0 or x >= y * 0.62 - 1.2 or y >= 21)
        if not inside:
            return (0, 0, 0, 0)
        # The body darkens towards the tail, so the point reads first.
        return (250, 240, 220, 255) if edge else (int(70 - 1.5 * y), int(64 - 1.4 * y), int(76 - 1.5 * y), 255)
    png("Textures/UI/Cursor.png", 24, 24, cursor)


# ---- animation controllers ----

def controller(path, clips, states, default):
    save(path, {"parameters": [], "clips": clips,
                "layers": [{"name": "Base Layer", "defaultState": default, "states": states, "anyState": []}]})


def animations():
    # The colony bridge's deck plates: out of their slots when it retracts, back when it stops.
    plates = ["Deck%d" % i for i in range(5)]
    out_pos = {p: [-4.0 + 2 * i, 1.34, 3.5] for i, p in enumerate(plates)}
    in_pos = {p: [-4.0 + 2 * i, 1.34, 4.4] for i, p in enumerate(plates)}
    controller("Animations/ColonyBridge.json", [
        {"name": "Rest", "length": 1, "loop": True},
        {"name": "ColonyBridgeAnimFrom", "length": 2.5,
         "bones": {p: {"position": [[0] + out_pos[p], [0.4 + 0.1 * i] + out_pos[p], [1] + in_pos[p]]}
                   for i, p in enumerate(plates)}},
        {"name": "ColonyBridgeAnimTo", "length": 3.0,
         "bones": {p: {"position": [[0] + in_pos[p], [0.3 + 0.1 * i] + in_pos[p], [1] + out_pos[p]]}
                   for i, p in enumerate(plates)}},
    ], [{"name": "Rest"},
        {"name": "ColonyBridgeAnimFrom", "transitions": []},
        {"name": "ColonyBridgeAnimTo", "transitions": [{"to": "Rest", "hasExitTime": True, "exitTime": 1, "duration": 0}]}],
        "Rest")
    # The reactor's coil ring turning up as it charges, then resting.
    controller("Animations/ReactorCoil.json", [
        {"name": "Still", "length": 1, "loop": True},
        {"name": "Charge", "length": 1.5,
         "bones": {"Ring": {"rotation": [[0, 0, 0, 0], [0.5, 0, 240, 0], [1, 0, 360, 0]],
                            "position": [[0, 0, 0.3, 0], [0.5, 0, 1.1, 0], [1, 0, 0.3, 0]]}}},
    ], [{"name": "Still"},
        {"name": "Charge", "transitions": [{"to": "Still", "hasExitTime": True, "exitTime": 1, "duration": 0}]}], "Still")
    # The reactor hall's bay field: live until the first charge draws its power, then it sputters and dies.
    controller("Animations/ReactorBarrier.json", [
        {"name": "Live", "length": 1, "loop": True},
        {"name": "PowerDown", "length": 1.2,
         "events": [{"time": 0.1, "function": "FirstStageTurnedOff"}, {"time": 0.85, "function": "TurnedOff"}]},
    ], [{"name": "Live"},
        {"name": "PowerDown", "transitions": [{"to": "Live", "hasExitTime": True, "exitTime": 1, "duration": 0}]}], "Live")
    # The reactor hall's coolant vent: its steam is cut off at the hall's ceiling from the start.
    controller("Animations/VentCutoff.json", [
        {"name": "CutOff", "length": 0.2, "events": [{"time": 0.5, "function": "Activate", "float": 1.8}]},
    ], [{"name": "CutOff"}], "CutOff")
    # A fan turning for ever; the cockpit's fans start it at their own moments.
    controller("Animations/CockpitFan.json", [
        {"name": "Spin", "length": 1, "loop": True,
         "bones": {"Blades": {"rotation": [[0, 0, 0, 0], [0.5, 0, 0, 180], [1, 0, 0, 360]]}}},
    ], [{"name": "Spin"}], "Spin")
    # The sorting plant's security emitter sweeping and firing at its two marks in turn.
    controller("Animations/PlantLaser.json", [
        {"name": "Sweep", "length": 6, "loop": True,
         "bones": {"Head": {"rotation": [[0, 0, -30, 0], [0.5, 0, 30, 0], [1, 0, -30, 0]]}},
         "events": [{"time": 0.05, "function": "Fire", "string": "LaserMarkWest"},
                    {"time": 0.55, "function": "Fire", "string": "LaserMarkEast"}]},
    ], [{"name": "Sweep"}], "Sweep")
    # The glass lobby's doors: sliding open and shut.
    controller("Animations/LobbyDoor.json", [
        {"name": "Shut", "length": 1, "loop": True},
        {"name": "Open", "length": 0.8, "bones": {"Leaf": {"position": [[0, 0, 0, 0], [1, 0, 1.6, 0]]}}},
        {"name": "Opened", "length": 1, "loop": True, "bones": {"Leaf": {"position": [[0, 0, 1.6, 0], [1, 0, 1.6, 0]]}}},
        {"name": "Close", "length": 0.8, "bones": {"Leaf": {"position": [[0, 0, 1.6, 0], [1, 0, 0, 0]]}}},
    ], [{"name": "Shut"},
        {"name": "Open", "transitions": [{"to": "Opened", "hasExitTime": True, "exitTime": 1, "duration": 0}]},
        {"name": "Opened"},
        {"name": "Close", "transitions": [{"to": "Shut", "hasExitTime": True, "exitTime": 1, "duration": 0}]}], "Shut")


STEPS = []


def step(fn):
    STEPS.append(fn)
    return fn


# ---- the looks ----

def yard_base(name, kind, fields, keep=("CollectibleGrid", "EnvironmentFX", "SceneryLight")):
    """A new look with the first yard's grid, effect trigger and light, and `fields` over its own."""
    yard = load("Prefabs/LevelRender/Level0Yard.json")
    base = {k: v for k, v in look_fields(yard).items() if k not in ("bakedLights", "customTrigger")}
    base.update(fields)
    look = {"name": name, "components": [comp(kind, **base)],
            "children": [c for c in yard["children"] if c["name"] in keep]}
    return look


def spark(name, position):
    return obj(name, [comp("ParticleSystem", duration=1.2, looping=True, playOnAwake=False,
                           startLifetime=[0.3, 0.7], startSpeed=[1.5, 3.0], startSize=[0.03, 0.07],
                           startColor=[0.6, 0.9, 1, 1], startColorMax=[1, 1, 1, 1], maxParticles=40,
                           rateOverTime=30, shape="Sphere", shapeRadius=0.15, gravityModifier=0.6,
                           colorOverLifetimeEnd=[0.3, 0.6, 1, 0], randomSeed=7)], position=position)


@step
def reactor_hall():
    """Zero's reactor hall (Reactor01): when the poles wake the reactor charges: sparks at the poles, the core
    swells and glows behind the back wall, its light fades up, the coil ring rises and turns, the floor plates
    heat, the work light goes out and the screen flashes; later charges only flash."""
    poles = [(-2.5, 2.0), (1.5, 2.0), (-0.5, -2.0)]
    look = yard_base("Reactor01Hall", "LevelRender", {
        "ambientSkyColor": [0.26, 0.32, 0.42, 1], "ambientEquatorColor": [0.2, 0.22, 0.26, 1],
        "ambientGroundColor": [0.08, 0.08, 0.1, 1], "ambientColor": [0.24, 0.28, 0.34, 1],
        "fogColor": [0.12, 0.16, 0.22, 1], "fogStart": 16, "fogEnd": 60, "useLinearFog": True,
        "useHeightFogIfDesktop": True, "height": 0.7, "heightDensity": 0.5,
        "environmentFXPaths": [],
        "customTrigger": ref("Reactor", "TriggerReactor"),
        "bakedLights": [ref("BakedLights/CoolantWest", "Light"), ref("BakedLights/CoolantEast", "Light")]})
    charge_gradient = gradient((0, [0.2, 0.5, 1, 0]), (1, [0.5, 0.9, 1, 1]))
    fade_out = gradient((0, [0.5, 0.9, 1, 1]), (1, [0.2, 0.5, 1, 0]))
    put_child(look, obj("BakedLights", children=[
        obj("CoolantWest", [light("Point", [0.4, 0.85, 1.0, 1], 1.7, 8)], position=[-5.6, 2.4, 0.5]),
        obj("CoolantEast", [light("Point", [0.4, 0.85, 1.0, 1], 1.5, 8)], position=[4.8, 2.4, -1.5])]))
    put_child(look, obj("Sparks", children=[spark("Spark%d" % i, [x, 1.7, z]) for i, (x, z) in enumerate(poles)]))
    put_child(look, obj("Reactor", [comp(
        "TriggerReactor",
        sparkParticles=[ref("Sparks/Spark%d" % i, "ParticleSystem") for i in range(3)],
        chargeFX=ref("ChargeFlash", "TriggerStandard"))], children=[
        obj("Charge", [comp("TargetTimer", timeOn=1.2, timeOff=0.8)], children=[
            obj("Core", mesh("Sphere", [mat("Additive", [0.5, 0.9, 1, 1])], shadows=False) + [
                comp("TargetScale", setStartScale=True, startScale=[0.2, 0.2, 0.2], goalScale=[1.4, 1.4, 1.4],
                     easeType="easeOutExpo"),
                comp("TargetFadeToggle", colorBehaviour="OverrideColor", gradientActivate=charge_gradient,
                     gradientDeactivate=fade_out)], position=[-0.5, 2.4, 5.6]),
            obj("CoreLight", [light("Point", [0.5, 0.9, 1, 1], 1.6, 9),
                              comp("TargetFadeToggleLight", colorBehaviour="OverrideColor",
                                   gradientActivate=charge_gradient, gradientDeactivate=fade_out)],
                position=[-0.5, 2.6, 4.6]),
            obj("CoilRing", mesh("Cylinder", [mat("Lit", [0.35, 0.4, 0.48, 1])]) + [
                comp("TargetLocalCurveMovement", curveY=curve((0, 0), (1, 0.9)))],
                position=[-0.5, 0.5, 5.6], scale=[1.6, 0.06, 1.6]),
            obj("Pylons", children=[
                obj("Pylon%d" % i, mesh("Cube", [mat("Lit", [0.3, 0.34, 0.4, 1])]) + [
                    comp("TargetScaleToggle", startScale=[0.3, 0.0, 0.3], easeActivate="easeOutExpo")],
                    position=[x + 0.35, 0.6, z + 0.35], scale=[0.12, 1.2, 0.12]) for i, (x, z) in enumerate(poles)]),
        ]),
        obj("Arc", mesh("Cube", [mat("Unlit", [1, 1, 1, 1], colors={"_TintColor": [0.4, 0.7, 1, 1]})],
                        shadows=False) + [
            comp("TargetLoopColor", time=0.7, gradient=gradient((0, [0.4, 0.7, 1, 1]), (0.5, [1, 1, 1, 1]),
                                                                (1, [0.4, 0.7, 1, 1])))],
            position=[-0.5, 1.3, 5.6], scale=[0.06, 1.6, 0.06]),
        obj("Flash", [comp("TargetFlashFX", colorBehaviour="Add", time=0.6,
                           colorGradient=gradient((0, [0.6, 0.9, 1, 0.6]), (1, [0.6, 0.9, 1, 0])))]),
        obj("FloorPlates", mesh("Cube", [mat("Lit", [0.2, 0.3, 0.45, 1])]) + [
            comp("TargetSwapMaterials", swapMaterials=[mat("Lit", [0.9, 0.45, 0.15, 1],
                                                           colors={"_EmissionColor": [0.5, 0.2, 0.05, 1]})])],
            position=[-0.5, 0.02, 5.6], scale=[3.0, 0.04, 1.6]),
        obj("WorkLight", [light("Point", [0.9, 0.95, 1, 1], 0.9, 7),
                          comp("TargetDisableLight", behaviour="OnOnAwakeDisableOnActive")],
            position=[3.5, 2.6, 5.0]),
        obj("Shutter", mesh("Cube", [mat("Lit", [0.25, 0.26, 0.3, 1])]) + [
            comp("TargetSetPositionY", yWorldPosition=3.6)], position=[-0.5, 1.4, 6.4], scale=[3.4, 2.6, 0.1]),
        obj("Conduits", [comp("TargetObjectActive", gameObjects=[ref("Reactor/Conduits/Beam%d" % i) for i in range(3)])],
            children=[obj("Beam%d" % i, mesh("Cube", [mat("Additive", [0.4, 0.8, 1, 0.7])], shadows=False),
                          position=[(x - 0.5) / 2, 1.9, (z + 5.6) / 2], scale=[0.05, 0.05, 0.05 + abs(z - 5.6)],
                          active=False) for i, (x, z) in enumerate(poles)]),
        obj("CoilSpin", [comp("Animator", controller={"asset": "Animations/ReactorCoil"}),
                         comp("TargetAnimator", animationName="Charge", rendersOffOnComplete=False,
                              rendersOffOnAwake=False), comp("TargetEaser")],
            children=[obj("Ring", mesh("Cylinder", [mat("Lit", [0.55, 0.6, 0.7, 1])]), scale=[0.9, 0.04, 0.9])],
            position=[-0.5, 0.6, 5.6]),
        obj("Hum", [comp("TargetPlaySFX", activateSFX=["PowerCore_Machinery"], volumeScalar=0.6)]),
        # The charge stirs the zeridid into the air: its green haze over the floor (the toxic rounds read
        # this trigger's state).
        obj("ZerididHaze", [comp("TargetVisibility")], children=[
            obj("Haze", mesh("Sphere", [mat("Unlit", [0.35, 0.9, 0.3, 0.25])], shadows=False),
                position=[0, 0.4, 0], scale=[8.5, 0.8, 7.0])]),
        obj("BayField", [comp("Animator", controller={"asset": "Animations/ReactorBarrier"}),
                         comp("TargetAnimator", animationName="PowerDown", rendersOffOnComplete=False,
                              rendersOffOnAwake=False),
                         comp("ElectricBarrier", firstStageFX=ref("BayFieldSputter", "TriggerStandard"),
                              barrierObject=ref("Reactor/BayField/Field"))],
            children=[obj("Field", mesh("Cube", [mat("Additive", [0.35, 0.7, 1, 0.6])], shadows=False) + [
                comp("TargetLoopColor", time=0.4, gradient=gradient((0, [0.3, 0.6, 1, 1]), (0.5, [0.6, 0.9, 1, 1]),
                                                                    (1, [0.3, 0.6, 1, 1])))],
                scale=[1.6, 2.0, 0.04])],
            position=[3.0, 1.0, 5.4]),
    ]))
    put_child(look, obj("BayFieldSputter", [comp("TriggerStandard")], children=[
        obj("Pulse", [comp("TargetTimer", timeOn=0.3)], children=[
            obj("Glow", mesh("Sphere", [mat("Additive", [0.6, 0.9, 1, 0.9])], shadows=False) +
                [comp("TargetScale", setStartScale=True, startScale=[0.1, 0.1, 0.1], goalScale=[0.9, 0.9, 0.9],
                      toggleRenders=True)], position=[3.0, 1.0, 5.4])])]))
    put_child(look, obj("ChargeFlash", [comp("TriggerStandard")], children=[
        obj("Flash", [comp("TargetFlashFX", colorBehaviour="Add", time=0.4,
                           colorGradient=gradient((0, [0.8, 0.95, 1, 0.5]), (1, [0.8, 0.95, 1, 0])))]),
        obj("Crackle", [comp("TargetPlaySFX", activateSFX=["PowerCore_Flare"])])]))
    put_child(look, obj("Machinery", children=[
        obj("FanWest", mesh("Cube", [mat("Lit", [0.3, 0.3, 0.34, 1])]) + [
            comp("RotateObject", rotationSpeed=[0, 90, 0], randomSpeedMultiplierMin=0.8, randomSpeedMultiplierMax=1.2,
                 randomRotationMax=[0, 90, 0])], position=[-5.8, 2.8, 3.8], scale=[1.4, 0.05, 0.2]),
        obj("FanEast", mesh("Cube", [mat("Lit", [0.3, 0.3, 0.34, 1])]) + [
            comp("RotateObject", rotationSpeed=[0, -120, 0], randomRotationMax=[0, 90, 0])],
            position=[4.8, 2.8, 3.8], scale=[1.4, 0.05, 0.2]),
        obj("StormWindow", [light("Point", [0.8, 0.85, 1, 1], 1.2, 10),
                            comp("LightningStrike", frequencyMin=5, frequencyMax=11, lightningFlashSpeed=0.5,
                                 flashGradient=gradient((0, [0.9, 0.95, 1, 1]), (0.3, [0.5, 0.55, 0.7, 1]),
                                                        (1, [0, 0, 0, 1])))], position=[-0.5, 4.5, 7.5]),
        obj("Plasma", mesh("Sphere", [mat("Additive", [0.6, 0.85, 1, 0.8])], shadows=False) + [
            comp("ExplosionAnimation", loopduration=2.5)], position=[-0.5, 2.4, 5.6], scale=[0.5, 0.5, 0.5]),
        obj("Warning", mesh("Quad", [mat("Unlit", [0.95, 0.75, 0.15, 1])], shadows=False) + [
            comp("FaceMe", rotationOffset=[0, 0, 0])], position=[-5.4, 1.6, -3.6], scale=[0.6, 0.4, 1]),
        obj("CoolantFloat", mesh("Cube", [mat("Unlit", [1, 1, 1, 1], texture={"asset": "Textures/Tiled/CoolantBands"})],
                                 shadows=False) + [
            comp("BobUpAndDown", bobAnimation=curve((0, 0), (1, 0.25), (2, 0)), startAtRandomTime=True),
            comp("OffsetUVFromWorldPosition", worldPositionScale=0.8)],
            position=[5.4, 0.4, 1.0], scale=[0.3, 0.6, 0.3]),
        obj("CoolantVent", [comp("ParticleSystem", duration=2, looping=True, playOnAwake=True,
                                 startLifetime=[1.5, 2.5], startSpeed=[0.8, 1.4], startSize=[0.2, 0.4],
                                 startColor=[0.75, 0.85, 0.95, 0.35], maxParticles=60, rateOverTime=20,
                                 shape="Cone", shapeRadius=0.2, colorOverLifetimeEnd=[0.75, 0.85, 0.95, 0],
                                 randomSeed=11),
                            comp("StopParticlesAfterDistance"),
                            comp("AudioSource", soundGroup="PowerCore_Machinery", volume=0.3, spatialBlend=1,
                                 playOnAwake=True),
                            comp("Animator", controller={"asset": "Animations/VentCutoff"})],
            position=[5.4, 0.2, 3.6], rotation=[-90, 0, 0]),
        obj("PipeRun", mesh("Cylinder", [mat("Lit", [0.32, 0.3, 0.3, 1])]) + [comp("OffsetOnAwake", offset=[0, 0, 0.4])],
            position=[-5.6, 0.6, -1.0], rotation=[90, 0, 0], scale=[0.25, 2.5, 0.25]),
    ]))
    save("Prefabs/LevelRender/Reactor01Hall.json", look)
    level = load("Prefabs/LevelData/Reactor01.json")
    for c in level["components"]:
        if c["type"] == "LevelControl":
            c["fields"]["levelRenderResource"] = "Prefabs/LevelRender/Reactor01Hall"
    save("Prefabs/LevelData/Reactor01.json", level)


def beacon(name, position, colour):
    """A spinning warning beacon: its lamp (second material) lights and its beam turns once activated."""
    path = name
    return obj(name, [comp("SpinningLight", startOnAwake=False, lightRender=ref(path, "MeshRenderer"),
                           volumeLight=ref(path + "/Beam"), colorOff=[0.25, 0.08, 0.05, 1], colorOn=list(colour),
                           spinSpeed=540)] +
               mesh("Cylinder", [mat("Lit", [0.3, 0.3, 0.32, 1]), mat("Unlit", [0.25, 0.08, 0.05, 1])]),
               children=[obj("Beam", position=[0, 0.9, 0], children=[
                   obj("Ray", mesh("Cube", [mat("Additive", list(colour[:3]) + [0.5])], shadows=False),
                       position=[0.6, 0, 0], scale=[1.2, 0.15, 0.15])])],
               position=position, scale=[0.3, 0.3, 0.3])


def with_paths(node, prefix):
    """Rewrites the self-relative refs made by `beacon` to paths from the look's root."""
    for c in node.get("components", []):
        for k, v in list(c.get("fields", {}).items()):
            if isinstance(v, dict) and "ref" in v and not v["ref"].startswith(prefix):
                v["ref"] = prefix + v["ref"]
    return node


@step
def colony_bridge():
    """The colony's bridge (Colony01) retracts when its activity fires the look's trigger: the camera shakes,
    the deck plates slide into their slots, the beacons spin and the deck's stripes start running; when the
    level's end stops it, the plates come back out and the stripes stop."""
    path = "Prefabs/LevelRender/ColonyBridge.json"
    look = load(path)
    old = find(look, "Bridge")
    decks = [c for c in find(old, "Show").get("children", [])] if old and find(old, "Show") else []
    bridge = obj("Bridge", [comp(
        "TriggerRetractingBridge",
        scrollingUVs=[ref("Bridge/Belt", "ScrollingUVs")], setYScroll=-0.3,
        bridgeAnimFrom=ref("Bridge/Show", "Animator"), bridgeAnimTo=ref("Bridge/Show", "Animator"),
        spinningLights=[ref("Bridge/BeaconWest", "SpinningLight"), ref("Bridge/BeaconEast", "SpinningLight")])],
        children=[
            obj("Show", [comp("Animator", controller={"asset": "Animations/ColonyBridge"}),
                         comp("TargetVisibility")], children=decks),
            obj("Belt", mesh("Cube", [mat("Unlit", [0.9, 0.9, 0.9, 1], texture={"asset": "Textures/Tiled/HazardStripes"},
                                          scales={"_MainTex": [6, 1]})], shadows=False) +
                [comp("ScrollingUVs", uvAnimationRate=[0, 0])], position=[0, 1.3, 4.9], scale=[10, 0.05, 0.5]),
            with_paths(beacon("BeaconWest", [-5.2, 1.4, 4.6], [1, 0.35, 0.1, 1]), "Bridge/"),
            with_paths(beacon("BeaconEast", [5.2, 1.4, 4.6], [1, 0.35, 0.1, 1]), "Bridge/"),
            obj("Lamps", [comp("TargetTimer", timeOn=0.8, timeOff=0.5)], children=[
                obj("Lamp%d" % i, mesh("Sphere", [mat("Unlit", [1, 0.85, 0.5, 1])], shadows=False) +
                    [comp("TargetScaleToggle", startScale=[0, 0, 0], endScale=[0, 0, 0], easeActivate="easeOutBounce")],
                    position=[-4.0 + 2 * i, 1.55, 4.9], scale=[0.18, 0.18, 0.18]) for i in range(5)] + [
                obj("Barrier", mesh("Cube", [mat("Lit", [0.75, 0.2, 0.15, 1])]) +
                    [comp("TargetLocalCurveMovement", curveY=curve((0, 0), (1, 1.2)))],
                    position=[-5.6, 0.7, 3.9], scale=[0.12, 0.12, 1.2])]),
        ])
    put_child(look, bridge)
    look_fields(look)["customTrigger"] = ref("Bridge", "TriggerRetractingBridge")
    save(path, look)


def cockpit_floor_mesh():
    save("Meshes/Scenery/CockpitFloor.json", {
        "vertices": [[-0.5, 0, -0.5], [0.5, 0, -0.5], [0.5, 0, 0.5], [-0.5, 0, 0.5]],
        "normals": [[0, 1, 0]] * 4, "uv": [[0, 0], [1, 0], [1, 1], [0, 1]],
        "uv2": [[0, 0], [1, 0], [1, 1], [0, 1]], "triangles": [0, 3, 2, 0, 2, 1]})


@step
def train_cockpit():
    """The train (Train01): ahead of the roof the cockpit stands behind its windscreen. When Kurtz falls it
    goes into danger: its lamps flash red, the beacons spin, its light turns red, the cabin light dies and the
    camera jitters; trackside posts stream past all the while, fans turn, a strap hangs from the roof and the
    console blinks. Its floor carries its own baked lightmap."""
    cockpit_floor_mesh()
    path = "Prefabs/LevelRender/TrainRoof.json"
    look = load(path)
    red = gradient((0, [1, 0.15, 0.1, 1]), (0.5, [0.35, 0.02, 0.02, 1]), (1, [1, 0.15, 0.1, 1]))
    root = "Cockpit/"
    cockpit = obj("Cockpit", [comp(
        "LevelRenderTrainCockpit", dangerLights=ref(root + "Danger", "TriggerStandard"),
        spinningLights=[ref(root + "BeaconWest", "SpinningLight"), ref(root + "BeaconEast", "SpinningLight")])],
        children=[
            obj("Floor", [comp("MeshFilter", mesh={"asset": "Meshes/Scenery/CockpitFloor"}),
                          comp("MeshRenderer", materials=[mat("Lit", [0.42, 0.4, 0.38, 1])])],
                position=[0, 1.0, 5.2], scale=[6, 1, 2.2]),
            # The glass is drawn after the cockpit's other blended pieces, which stand behind it.
            obj("Windscreen", mesh("Cube", [mat("Transparent", [0.5, 0.75, 0.9, 0.25])], shadows=False) + [
                comp("SortLayerSetter", SortLayerName="Default", SortLayerOrder=10)],
                position=[0, 2.0, 6.3], scale=[6, 2.0, 0.05]),
            obj("Console", mesh("Cube", [mat("Lit", [0.22, 0.24, 0.28, 1])]), position=[0, 1.35, 5.9],
                scale=[3.6, 0.7, 0.5]),
            obj("Monitor", mesh("Quad", [mat("Unlit", [1, 1, 1, 1], texture={"asset": "Textures/Scenery/MonitorSheet"})],
                                shadows=False) + [comp("AnimatedSpriteSheet", columns=2, rows=2, framesPerSecond=6)],
                position=[-0.9, 1.85, 5.84], rotation=[-20, 0, 0], scale=[0.7, 0.5, 1]),
            obj("Blinker", [comp("SpriteRenderer"),
                            comp("SpriteSequence", timeBetweenFrames=0.25,
                                 sequence=[{"asset": "Sprites/Scenery/ConsoleBlink%d" % i} for i in range(4)])],
                position=[0.9, 1.75, 5.64], rotation=[40, 0, 0], scale=[2, 2, 2]),
            obj("Strap", mesh("Cube", [mat("Lit", [0.3, 0.22, 0.16, 1])]) + [comp("LazyRag")],
                position=[1.8, 2.6, 5.0], scale=[0.06, 0.5, 0.06]),
            obj("CabinLight", [light("Point", [1, 0.9, 0.75, 1], 1.0, 5),
                               comp("DeactivateAtRuntime")], position=[0, 2.8, 5.2]),
            obj("Signals", [comp("AnimatedCubeSequence", direction=[1, 0, 0])], children=[
                obj("Signal%d" % i, mesh("Cube", [mat("Unlit", [0.2, 0.9, 0.3, 1])], shadows=False),
                    position=[-1.6 + 0.3 * i, 1.75, 5.66], scale=[0.14, 0.08, 0.05]) for i in range(4)]),
            obj("FanLeft", [comp("Animator", controller={"asset": "Animations/CockpitFan"}),
                            comp("PlayAnimAtRandomTime", animName="Spin")],
                children=[obj("Blades", mesh("Cube", [mat("Lit", [0.5, 0.5, 0.55, 1])]), scale=[0.6, 0.06, 0.02])],
                position=[-2.5, 2.5, 6.1]),
            obj("FanRight", [comp("Animator", controller={"asset": "Animations/CockpitFan"}),
                             comp("PlayAnimAtStartTime", animName="Spin", startTime=0.5)],
                children=[obj("Blades", mesh("Cube", [mat("Lit", [0.5, 0.5, 0.55, 1])]), scale=[0.6, 0.06, 0.02])],
                position=[2.5, 2.5, 6.1]),
            with_paths(beacon("BeaconWest", [-2.8, 2.95, 5.2], [1, 0.1, 0.05, 1]), root),
            with_paths(beacon("BeaconEast", [2.8, 2.95, 5.2], [1, 0.1, 0.05, 1]), root),
            obj("Danger", [comp("TriggerStandard")], children=[
                obj("Lamps", children=[
                    obj("Lamp%d" % i, mesh("Sphere", [mat("Unlit", [1, 1, 1, 1], colors={"_TintColor": [0.4, 0.05, 0.05, 1]})],
                                            shadows=False) +
                        [comp("TargetLoopColor", time=0.6, gradient=red, renderBehaviour="Ignore")],
                        position=[-1.2 + 2.4 * i, 2.2, 5.9], scale=[0.22, 0.22, 0.22]) for i in range(2)]),
                obj("RedLight", [comp("TargetTimer", timeOn=0.5, timeOff=0.5)], children=[
                    obj("Glow", [light("Point", [1, 0.15, 0.1, 1], 1.8, 7),
                                 comp("TargetFadeToggleLight", colorBehaviour="OverrideColor",
                                      gradientActivate=gradient((0, [0, 0, 0, 1]), (1, [1, 0.15, 0.1, 1])),
                                      gradientDeactivate=gradient((0, [1, 0.15, 0.1, 1]), (1, [0, 0, 0, 1])))],
                        position=[0, 2.6, 5.4])]),
                obj("CabinOff", [light("Point", [1, 0.9, 0.75, 1], 0.9, 5),
                                 comp("TargetDisableLight", behaviour="OnOnAwakeDisableOnActiveAndLock")],
                    position=[0, 2.7, 4.9]),
                obj("Rattle", [comp("TargetJitterCamera")]),
                obj("Alarm", [comp("TargetPlaySFX", activateSFX=["UIAttractAttention"])]),
            ]),
            obj("Trackside", [comp("ScrimSequence", scrimSize=3, scrimSpeed=4,
                                   scrims=[ref(root + "Trackside/Post%d" % i) for i in range(6)])],
                children=[obj("Post%d" % i, mesh("Cube", [mat("Lit", [0.4, 0.36, 0.3, 1])]),
                              position=[7.2, 0.6, -6 + 3 * i], scale=[0.3, 1.6, 0.3]) for i in range(6)]),
            obj("Wheels", children=[
                obj("Wheel%d" % i, mesh("Cylinder", [mat("Lit", [0.2, 0.2, 0.22, 1])]) +
                    [comp("RotateObject", rotationSpeed=[0, 400, 0])],
                    position=[-5.5 if i % 2 == 0 else 5.5, -0.3, -2 + 2 * (i // 2)], rotation=[0, 0, 90],
                    scale=[0.8, 0.1, 0.8]) for i in range(4)]),
        ])
    put_child(look, cockpit)
    put_component(look, comp("PrefabLightmapData",
                             m_RendererInfo=[{"renderer": ref(root + "Floor", "MeshRenderer"), "lightmapIndex": 0,
                                              "lightmapOffsetScale": [1, 1, 0, 0]}],
                             m_Lightmaps=[{"asset": "Textures/Lightmaps/TrainCockpit"}]))
    save(path, look)


def rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), position=(0, 0), size=(100, 100), pivot=None):
    fields = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "anchoredPosition": list(position),
              "sizeDelta": list(size)}
    if pivot:
        fields["pivot"] = list(pivot)
    return comp("RectTransform", **fields)


@step
def sorting_plant():
    """The sorting plant (Plant01): a security emitter on the back wall sweeps and fires a laser at its two
    marks in turn; the hologram drone leaves a fading trail now and then, with its lamp and its blob below it
    following it from outside its own scaling."""
    path = "Prefabs/LevelRender/Plant01Works.json"
    look = load(path)
    machinery = find(look, "Machinery")
    security = obj("Security", [
        comp("Animator", controller={"asset": "Animations/PlantLaser"}),
        comp("TriggerWeaponShoot", lineRenderer=ref("Machinery/Security/Head/Beam", "TargetLaserRenderer"))],
        children=[
            obj("Head", mesh("Cube", [mat("Lit", [0.3, 0.32, 0.36, 1])]), scale=[0.4, 0.3, 0.5], children=[
                obj("Beam", [comp("LineRenderer", positions=[[0, 0, 0], [0, 0, 0]], useWorldSpace=True, startWidth=0.06,
                                  endWidth=0.04, startColor=[1, 0.2, 0.15, 1], endColor=[1, 0.5, 0.3, 1]),
                             comp("TargetLaserRenderer", lineLength=2.5, lineSpeed=14)])]),
            obj("Muzzle", [comp("TargetTimer", timeOn=0.25)], children=[
                obj("Glow", mesh("Sphere", [mat("Additive", [1, 0.3, 0.2, 0.9])], shadows=False) +
                    [comp("TargetScale", setStartScale=True, startScale=[0.05, 0.05, 0.05], goalScale=[0.3, 0.3, 0.3],
                          toggleRenders=True)], position=[0, 0, 0.3])]),
        ], position=[-2.5, 2.3, 3.6])
    put_child(machinery, security)
    put_child(machinery, obj("LaserMarkWest", position=[-4.2, 0.6, 4.4]))
    put_child(machinery, obj("LaserMarkEast", position=[3.8, 0.6, 4.4]))
    drone = find(look, "Machinery/HologramDrone")
    put_child(drone, obj("Trail", [comp("TriggerStandard"),
                                   comp("ActivateTriggerRandomTime", trigger=ref("Machinery/HologramDrone/Trail", "TriggerStandard"),
                                        randomIntervalMin=3, randomIntervalMax=8)], children=[
        obj("Streak", [comp("TargetTrailRenderer", trailRenderer=ref("Machinery/HologramDrone/Trail/Streak/Line", "TrailRenderer"),
                            timeFadesOn=0.3, timeFadesOff=1.2, autoDestroy=True, autoDestroyTime=1.5)],
            children=[obj("Line", [comp("TrailRenderer", time=0.8, startWidth=0.12, endWidth=0.0,
                                        startColor=[0.4, 0.9, 1, 0.8], endColor=[0.4, 0.9, 1, 0],
                                        materials=[mat("Additive", [0.4, 0.9, 1, 1], colors={"_TintColor": [1, 1, 1, 1]})])])])]))
    put_child(machinery, obj("DroneLamp", [light("Point", [0.4, 0.9, 1, 1], 0.7, 3),
                                           comp("LazyParent", parent=ref("Machinery/HologramDrone"))],
                             position=list(drone.get("transform", {}).get("position", [0, 1.5, 0]))))
    put_child(drone, obj("Blob", mesh("Cylinder", [mat("Transparent", [0, 0, 0, 0.35])], shadows=False) +
                         [comp("DetachAndUpdatePosition")], position=[0, -0.9, 0], scale=[0.6, 0.01, 0.6]))
    save(path, look)


@step
def lobby_doors():
    """The glass lobby (Lobby01): its sliding gate opens with the doors' glow when the look's trigger fires."""
    path = "Prefabs/LevelRender/EngineLobby.json"
    look = load(path)
    doors = find(look, "Doors")
    put_child(doors, obj("Gate", [comp("Animator", controller={"asset": "Animations/LobbyDoor"}),
                                  comp("TargetAnimatorToggle", animationNameActivate="Open",
                                       animationNameDeactivate="Close", rendersOffOnAwake=False,
                                       rendersOffOnComplete=False, crossFade=True, crossFadeTime=0.1)],
                         children=[obj("Leaf", mesh("Cube", [mat("Transparent", [0.55, 0.75, 0.85, 0.45])], shadows=False),
                                       scale=[1.6, 2.2, 0.08])], position=[0, 1.1, 5.3]))
    save(path, look)


@step
def mad_dog_interior():
    """Mad Dog's interior (Interior01): the look hides the engine's inside behind panels; when his talk
    reveals it, the panels are thrown aside and shrink away and the inner lights come on."""
    look = yard_base("MadDogInterior", "LevelRenderJusticeEngineBoss", {
        "revealInteriorTrigger": ref("Reveal", "TriggerStandard"),
        "ambientSkyColor": [0.36, 0.26, 0.42, 1], "fogColor": [0.2, 0.1, 0.24, 1]})
    panels = []
    for i, x in enumerate([-3.0, -1.0, 1.0, 3.0]):
        panels.append(obj("Panel%d" % i, mesh("Cube", [mat("Lit", [0.4, 0.34, 0.3, 1])]) + [
            comp("BoxCollider", size=[1, 1, 1]), comp("Rigidbody", isKinematic=True),
            comp("TargetExplodePhysics", xzVelocityMultiplier=1.5, yVelocityMin=2, yVelocityMax=4, scaleTime=0.8,
                 delayBeforeHide=0.5)], position=[x, 1.2, 4.6], scale=[1.9, 2.2, 0.2]))
    put_child(look, obj("Panels", children=panels))
    put_child(look, obj("Reveal", [comp("TriggerStandard", getChildTargets=False,
                                        nominateTargets=[ref("Panels/Panel%d" % i, "TargetExplodePhysics") for i in range(4)] +
                                        [ref("Reveal/Inside", "TargetVisibility")])],
                        children=[obj("Inside", [comp("TargetVisibility")], children=[
                            obj("Core", mesh("Sphere", [mat("Additive", [0.7, 0.4, 1, 0.8])], shadows=False),
                                position=[0, 1.6, 5.6], scale=[1.2, 1.2, 1.2])])]))
    save("Prefabs/LevelRender/MadDogInterior.json", look)
    level = load("Prefabs/LevelData/Interior01.json")
    for c in level["components"]:
        if c["type"] == "LevelControl":
            c["fields"]["levelRenderResource"] = "Prefabs/LevelRender/MadDogInterior"
    save("Prefabs/LevelData/Interior01.json", level)


@step
def engine_entry():
    """The engine's entry (EngineEntry01) is inside the justice engine: the camera's backdrop turns its purple."""
    look = yard_base("EngineEntryHall", "LevelRenderJusticeInterior", {
        "ambientSkyColor": [0.34, 0.28, 0.44, 1], "fogColor": [0.26, 0.1, 0.34, 1]})
    save("Prefabs/LevelRender/EngineEntryHall.json", look)
    level = load("Prefabs/LevelData/EngineEntry01.json")
    for c in level["components"]:
        if c["type"] == "LevelControl":
            c["fields"]["levelRenderResource"] = "Prefabs/LevelRender/EngineEntryHall"
    save("Prefabs/LevelData/EngineEntry01.json", level)


@step
def yard_switches():
    """The first yard (Level0Yard and the levels that share it): its baked lamps light the board through the
    board's lightmap; on phones the rope goes and the beacon glow takes a plain material; the buoy drops a
    flat shadow there; the camera's focus helper exists only in the editor."""
    path = "Prefabs/LevelRender/Level0Yard.json"
    look = load(path)
    look_fields(look)["bakedLights"] = [ref("BakedLights/YardLampWest", "Light"), ref("BakedLights/YardLampEast", "Light"),
                                        ref("BakedLights/GateLamp", "Light")]
    put_child(look, obj("BakedLights", children=[
        obj("YardLampWest", [light("Point", [1.0, 0.78, 0.5, 1], 1.98, 9)], position=[-6.0, 2.6, 2.8]),
        obj("YardLampEast", [light("Point", [0.6, 0.75, 1.0, 1], 1.76, 9)], position=[6.0, 2.6, -2.0]),
        obj("GateLamp", [light("Point", [1.0, 0.9, 0.7, 1], 1.54, 6)], position=[0.0, 2.2, -6.0])]))
    rope = find(look, "Decorations/Rope")
    put_component(rope, comp("DisablePerPlatform", disableForPlatform="Mobile"))
    glow = find(look, "Decorations/BeaconGlow")
    renderer = next(c for c in glow["components"] if c["type"] == "MeshRenderer")
    desktop = renderer.get("fields", {}).get("materials", [])
    put_component(glow, comp("MaterialsPerPlatform", desktopMaterials=desktop,
                             mobileMaterials=[mat("Unlit", [1, 0.55, 0.1, 1])]))
    buoy = find(look, "Decorations/Buoy")
    put_component(buoy, comp("DropShadow", shadowMaterial="Materials/Effects/DropShadow"))
    put_child(look, obj("CameraFocus", [comp("DrawInWorld", color=[1, 0.8, 0.2, 1], size=0.3), comp("DeactivateAtRuntime")],
                        position=[-0.5, 0, 0]))
    save(path, look)


@step
def sea_mist():
    """The harbour mist is a buffer effect: a save that turns the camera's blur off does without it."""
    path = "Prefabs/EnvironmentFX/SeaMist.json"
    fx = load(path)
    put_component(fx, comp("DisableBufferFX"))
    save(path, fx)


@step
def plant_drone_shadow():
    """The sorting plant's drone floats high over the board and drops a flat shadow on it."""
    path = "Prefabs/LevelRender/Plant01Works.json"
    look = load(path)
    drone = find(look, "Machinery/HologramDrone")
    put_component(drone, comp("DropShadowChildren", shadowMaterial="Materials/Effects/DropShadow"))
    save(path, look)


@step
def machine_extras():
    """Small kinds on the machinery: the reactor's charge flash waits a moment and bursts sparks; the
    interior's panels knock as they land; the roof's decorative Doc takes the figures' sound calls silently."""
    path = "Prefabs/LevelRender/Reactor01Hall.json"
    look = load(path)
    flash = find(look, "ChargeFlash")
    flash["components"] = [comp("TriggerDelayed", delay=0.15)]
    put_child(flash, obj("Burst", [comp("ParticleSystem", duration=0.5, looping=False, playOnAwake=False,
                                        startLifetime=[0.2, 0.5], startSpeed=[2, 4], startSize=[0.04, 0.08],
                                        startColor=[0.7, 0.9, 1, 1], maxParticles=60, bursts=[{"time": 0, "count": 40}],
                                        shape="Sphere", shapeRadius=0.3, colorOverLifetimeEnd=[0.3, 0.6, 1, 0]),
                                   comp("TargetParticles")], position=[-0.5, 2.4, 5.6]))
    save(path, look)
    path = "Prefabs/LevelRender/MadDogInterior.json"
    look = load(path)
    for panel in find(look, "Panels")["children"]:
        put_component(panel, comp("PhysicsAudio", audioGroupName="Impact"))
    save(path, look)
    path = "Prefabs/LevelRender/TrainRoof.json"
    look = load(path)
    put_component(find(look, "Doc"), comp("DummyPlaySFX"))
    save(path, look)


@step
def markers():
    """The tile marker of a target is the target-indicator kind of trigger; the exit's terrain marks the
    point that stands for its tile."""
    path = "Prefabs/Markers/TargetIndicator.json"
    marker = load(path)
    marker["components"] = [c if c["type"] != "TriggerStandard" else dict(c, type="TargetIndicator")
                            for c in marker["components"]]
    save(path, marker)
    path = "Prefabs/Terrain/ExitPoint.json"
    exit_ = load(path)
    put_child(exit_, obj("Locator", [comp("TerrainLocator")]))
    save(path, exit_)


@step
def loading_screen():
    """The loading screen: a haze drifts behind the icon, the caption fades in and a circuit line grows
    through its points."""
    path = "Scenes/LoadingScene.json"
    scene = load(path)
    loading = next(o for o in scene["objects"] if o["name"] == "Loading")
    put_component(loading, comp("TriggerStandard", activateOnStart=True))
    put_component(loading, comp("TargetTimer", timeOn=0.6))
    caption = find(loading, "Caption")
    put_component(caption, comp("CanvasGroup"))
    put_component(caption, comp("TargetCanvasGroupToggle"))
    haze = obj("Haze", [rect((0, 0), (1, 0), (0, 60), (0, 120), pivot=(0.5, 0)),
                        comp("RawImage", texture={"asset": "Textures/Tiled/Haze"}, uvRect=[0, 0, 3, 1],
                             color=[1, 1, 1, 0.6]),
                        comp("ScrollRawImage", scrollSpeed=[0.04, 0])])
    points = [(-180, -150), (-90, -150), (-90, -120), (90, -120), (90, -150), (180, -150)]
    line = obj("Circuit", [rect(size=(400, 100)),
                           comp("UILineRendererTransforms", transforms=[ref("Loading/Circuit/Node%d" % i) for i in range(len(points))],
                                lineThickness=3, color=[0.4, 0.8, 1, 0.8]),
                           comp("TargetLineTransforms", lineTimePerUnit=6)],
               children=[obj("Node%d" % i, [rect(position=p, size=(4, 4))]) for i, p in enumerate(points)])
    children = loading.setdefault("children", [])
    children[:] = [c for c in children if c["name"] not in ("Haze", "Circuit")]
    children.insert(0, haze)
    children.append(line)
    save(path, scene)


@step
def credits():
    """The credits: the first page's line is put together from two translated terms, and a tap anywhere
    leaves for the title, as the skip button does."""
    path = "Scenes/CutScene-Credits.json"
    scene = load(path)
    roll = next(o for o in scene["objects"] if o["name"] == "Credits")
    put_component(roll, comp("TapScreenLoader", SceneToLoad="Start"))
    text = find(roll, "Roll/Page0/Text")
    text["components"] = [c for c in text["components"] if c["type"] != "UILocalizedText"]
    for c in text["components"]:
        if c["type"] == "Text":
            c.setdefault("fields", {})["text"] = "{THANKS} {GAME}"
    put_component(text, comp("LocalizedStringSubstitute", replacements=[
        {"replace": "{THANKS}", "withLocalizedKey": "Credits/Title"},
        {"replace": "{GAME}", "withLocalizedKey": "Start/Title/GameName"}]))
    save(path, scene)


def find_named(node, name):
    """The first object of that name at or under `node` (depth first), or None."""
    if node.get("name") == name:
        return node
    for c in node.get("children", []):
        found = find_named(c, name)
        if found is not None:
            return found
    return None


@step
def title_screen():
    """The title: its own mouse cursor; on a phone the quit button moves off screen and, on a notched
    display, the settings button moves clear of the notch; the push-service id is held by its services."""
    scene = load("Scenes/Start.json")
    roots = {o["name"]: o for o in scene["objects"]}
    title = roots["Title"]
    cursor = comp("CursorSetter", CursorTexture={"asset": "Textures/UI/Cursor"}, CursorHotSpot=[1, 1])
    title["components"] = [c for c in title["components"] if c["type"] != "CursorSetter"]
    title["components"].insert(0, cursor)
    put_component(find_named(title, "Exit"), comp("MoveOffscreenOnMobile", offScreenLocalPos=[-4000, -4000, 0]))
    settings = find_named(find_named(title, "MobileButtons"), "Settings")
    put_component(settings, comp("AlternatePositioniPhoneX", doWhen="START", targetAlternatePos=ref(
        "Title/UI/MobileButtons/Settings/NotchPlace", "RectTransform")))
    put_child(settings, obj("NotchPlace", [comp("RectTransform", anchoredPosition=[0, -60], sizeDelta=[10, 10])]))
    put_component(roots["ServiceButtons"], comp("OneSignalInit"))
    save("Scenes/Start.json", scene)


def edit_text(path, marker, insert_after, text):
    """Inserts `text` after the first `insert_after` in a hand-formatted file, once (`marker` tells it is in)."""
    f = DATA / path
    s = f.read_text()
    if marker in s:
        return
    at = s.index(insert_after) + len(insert_after)
    f.write_text(s[:at] + text + s[at:])


@step
def level_scene():
    """The level scene: its camera can take screenshots with a flash, the board's grid flashes when the
    active hero's marker asks, drop shadows take the look's shadow colour, and the figure sounds of the
    level's ambience are heard flat."""
    path = "Scenes/Puzzle.json"
    edit_text(path, '"ScreenshotHelper"', '{ "type": "Antialiasing" }, { "type": "DisableImageEffects" }',
              ',\n                                { "type": "ScreenshotHelper", "fields": { "useFlashEffect": true } }')
    edit_text(path, '"fieldGridFlash"', '"explodeLaserController": { "ref": "Level/Environment/LaserDeath#ExplodeLaserController" }',
              ',\n                                      "fieldGridFlash": { "ref": "Level/Environment/GridFlash#FieldGridFlash" },'
              '\n                                      "dropShadowMaterial": "Materials/Effects/DropShadow"')
    f = DATA / path
    s = f.read_text()
    if '"name": "GridFlash"' not in s:
        anchor = '        "children": [ { "name": "TutorialPaths",'
        grid = ('        "children": [ { "name": "GridFlash", "transform": { "position": [0, 0.1, 0], "scale": [1.4, 1, 1.2] },\n'
                '                        "components": [ { "type": "MeshFilter", "fields": { "mesh": "Plane" } },\n'
                '                                        { "type": "MeshRenderer", "fields": { "materials": [ { "shader": "Additive", "color": [0.4, 0.8, 1, 1] } ], "castShadows": false, "receiveShadows": false } },\n'
                '                                        { "type": "FieldGridFlash", "fields": { "flashIntensity": { "colorKeys": [ { "color": [0.4, 0.8, 1, 0], "time": 0 }, { "color": [0.4, 0.8, 1, 0.12], "time": 0.3 }, { "color": [0.4, 0.8, 1, 0], "time": 1 } ] } } } ] },\n'
                '                      { "name": "TutorialPaths",')
        s = s.replace(anchor, grid, 1)
    if '"DropShadowColor"' not in s:
        s = s.replace('        "components": [ { "type": "EnvironmentControl",',
                      '        "components": [ { "type": "DropShadowColor" }, { "type": "EnvironmentControl",', 1)
    f.write_text(s)


@step
def refinery_scroll():
    """The refinery's list of gems scrolls with the arrow keys on a desktop while the refinery is open."""
    path = "Prefabs/UI/Refinery.json"
    ui = load(path)
    put_component(find(ui, "Panel/Scroll"), comp("ScrollRectKeyInput", parentUI=ref("", "UIGemCrafting2")))
    save(path, ui)


def main():
    pictures()
    animations()
    for fn in STEPS:
        fn()


if __name__ == "__main__":
    main()
