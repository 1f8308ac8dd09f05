#!/usr/bin/env python3
"""Builds the engine avatar, the generator and the named enemies' figures (data/Prefabs/Avatars/) and their
controllers (data/Animations/NamedFigure.json, KurtzFigure.json, MachineFigure.json).

The humanoids stand on the shared bone tree of scripts/make-avatars.py; the machines (engine avatar, generator,
malware spike) have a small bone tree of their own ("Core", "Ring"). Effects are triggers whose targets show
glowing primitives while active. Run it again after changing a figure; the output is deterministic.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("make_avatars", os.path.join(HERE, "make-avatars.py"))
av = importlib.util.module_from_spec(spec)
spec.loader.exec_module(av)
part, clip, rot, pos, back_to, write = av.part, av.clip, av.rot, av.pos, av.back_to, av.write
UNLIT = "Unlit"
HUNCH = 22


# ----------------------------------------------------------------------------------------------------
# Controllers.

def with_states(controller, clips, states):
    controller["clips"] = controller["clips"] + clips
    controller["layers"][0]["states"] += states
    return controller


def named_controller():
    """The enemy controller with the orderly's baton, Zero's charge and the servitor's laser eyes."""
    baton = {"RightUpperArm": rot((0, 0, 0, 0), (0.3, -150, 0, -30), (0.6, -60, 0, -10), (1, -40, 0, 0)),
             "RightLowerArm": rot((0, 0, 0, 0), (0.45, -70, 0, 0), (1, -20, 0, 0)),
             "Spine": rot((0, HUNCH, 0, 0), (0.5, 5, 0, 0), (1, HUNCH, 0, 0))}
    stow = {"RightUpperArm": rot((0, -40, 0, 0), (1, 0, 0, 0)), "RightLowerArm": rot((0, -20, 0, 0), (1, 0, 0, 0))}
    charge = {"LeftUpperArm": rot((0, -80, 0, 15), (0.5, -85, 0, 18), (1, -80, 0, 15)),
              "RightUpperArm": rot((0, -80, 0, -15), (0.5, -85, 0, -18), (1, -80, 0, -15)),
              "Spine": rot((0, 5, 0, 0), (1, 5, 0, 0)),
              "Hips": pos((0, 0, 0.95, 0), (0.5, 0, 0.93, 0), (1, 0, 0.95, 0))}
    release = {"LeftUpperArm": rot((0, -80, 0, 15), (0.4, -160, 0, 30), (1, 0, 0, 0)),
               "RightUpperArm": rot((0, -80, 0, -15), (0.4, -160, 0, -30), (1, 0, 0, 0))}
    eyes = {"Head": rot((0, 0, 0, 0), (0.3, 12, 0, 0), (0.8, 12, 0, 0), (1, 0, 0, 0)),
            "Spine": rot((0, 0, 0, 0), (0.3, -8, 0, 0), (1, 0, 0, 0))}
    clips = [clip("TurnBeginsBaton", 1.1, baton), clip("TurnComplete", 0.6, stow),
             clip("ZeroChargeStart", 1.2, charge, loop=True), clip("ZeroChargeComplete", 0.9, release),
             clip("LaserEyes", 1.2, eyes)]
    states = [{"name": "TurnBeginsBaton", "transitions": [back_to("Idle")]},
              {"name": "TurnComplete", "transitions": [back_to("Idle")]},
              {"name": "ZeroChargeStart"},
              {"name": "ZeroChargeComplete", "transitions": [back_to("Idle")]},
              {"name": "LaserEyes", "transitions": [back_to("Idle")]}]
    return with_states(av.enemy_controller(), clips, states)


def kurtz_controller():
    """The enemy controller with Kurtz's syringe and his two death states in place of the usual ones."""
    c = av.enemy_controller()
    c["clips"] = [k for k in c["clips"] if not k["name"].startswith("Death")]
    c["layers"][0]["states"] = [s for s in c["layers"][0]["states"] if not s["name"].startswith("Death")]
    aim = {"RightUpperArm": rot((0, 0, 0, 0), (0.3, -85, 0, 0), (0.85, -85, 0, 0), (1, 0, 0, 0)),
           "RightLowerArm": rot((0, 0, 0, 0), (0.3, -10, 0, 0), (1, 0, 0, 0)),
           "Spine": rot((0, HUNCH, 0, 0), (0.3, 8, 0, 0), (0.85, 8, 0, 0), (1, HUNCH, 0, 0)),
           "Head": rot((0, 0, 0, 0), (0.3, -10, 0, 0), (1, 0, 0, 0))}
    fallen = av.fall_back()
    lying = {"Hips": {"position": av.keys((0, 0, 0.2, -0.35), (1, 0, 0.18, -0.35)),
                      "rotation": av.keys((0, -90, 0, 0), (1, -90, 0, 0))},
             "Head": rot((0, 5, 20, 0), (0.5, 10, 0, 0), (1, 10, 0, 0)),
             "LeftUpperArm": rot((0, -10, 0, 60), (1, -10, 0, 70)),
             "RightUpperArm": rot((0, -10, 0, -60), (1, -10, 0, -70))}
    clips = [clip("LethalInjection", 2.9, aim), clip("Death", 1.4, fallen), clip("DeathComplete", 1.0, lying)]
    states = [{"name": "LethalInjection", "transitions": [back_to("Idle", 0.95, 0.1)]},
              {"name": "Death"}, {"name": "DeathComplete"}]
    return with_states(c, clips, states)


def machine_controller():
    """The machines: a hovering core and a ring; arrival from below, damage shake, the spike's two moves."""
    idle = {"Core": pos((0, 0, 0.55, 0), (0.5, 0, 0.6, 0), (1, 0, 0.55, 0)),
            "Ring": rot((0, 0, 0, 0), (0.5, 0, 180, 0), (1, 0, 360, 0))}
    spawn = {"Core": pos((0, 0, -0.4, 0), (0.7, 0, 0.65, 0), (1, 0, 0.55, 0)),
             "Ring": rot((0, 0, 0, 0), (1, 0, 720, 0))}
    shake = {"Core": pos((0, 0, 0.55, 0), (0.2, 0.06, 0.52, 0), (0.4, -0.06, 0.56, 0), (1, 0, 0.55, 0))}
    target = {"Ring": rot((0, 0, 0, 0), (1, 0, 1080, 0)), "Core": pos((0, 0, 0.55, 0), (0.5, 0, 0.75, 0), (1, 0, 0.55, 0))}
    strike = {"Core": pos((0, 0, 0.55, 0), (0.3, 0, 0.9, 0), (0.5, 0, 0.1, 0), (1, 0, 0.55, 0))}
    clips = [clip("Idle", 3.0, idle, loop=True), clip("Spawn", 1.0, spawn), clip("Damaged", 0.5, shake),
             clip("Damage", 0.5, shake), clip("MalwareSpikeTargeting", 1.0, target),
             clip("MalwareSpikeAttack", 0.6, strike)]
    states = [{"name": "Idle", "tags": ["Idle"]}] + [
        {"name": n, "transitions": [back_to("Idle")]}
        for n in ("Spawn", "Damaged", "Damage", "MalwareSpikeTargeting", "MalwareSpikeAttack")]
    return {"parameters": [], "clips": clips, "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states}]}


# ----------------------------------------------------------------------------------------------------
# Effects: a trigger whose target shows its parts while it is active.

def effect(name, position, parts, rotation=None):
    t = {"position": list(position)}
    if rotation:
        t["rotation"] = list(rotation)
    return {"name": name, "transform": t, "components": [{"type": "TriggerStandard"}],
            "children": [{"name": "Show", "components": [{"type": "TargetVisibility"}], "children": parts}]}


def glow(name, position, color, scale=0.3, shape="Sphere"):
    s = scale if isinstance(scale, (list, tuple)) else (scale,) * 3
    return effect(name, position, [part("Glow", shape, (0, 0, 0), s, color, shader=UNLIT)])


def ref(path, kind="TriggerStandard"):
    return {"ref": "%s#%s" % (path, kind)}


# ----------------------------------------------------------------------------------------------------
# Humanoids.

def body(**kw):
    base = dict(scale=0.62, shoulder=0.28, armWidth=0.1, hand=0.1, leg=0.13, chest=(0.44, 0.32, 0.28),
                head=(0.25, 0.27, 0.26), hipWidth=0.13, skin=(0.9, 0.75, 0.62))
    base["handColor"] = kw.pop("handColor", base["skin"] if "skin" not in kw else kw["skin"])
    base.update(kw)
    return base


HAND = av.HAND_PATH
HEAD = "Body/Hips/Spine/Chest/Neck/Head"

FIGURES = {
    # The doctor: a long white coat over a dark red waistcoat, swept-back grey hair and round goggles.
    "Kurtz": body(scale=0.64, torso=(0.45, 0.08, 0.1), sleeve=(0.92, 0.92, 0.9), belt=(0.2, 0.1, 0.08),
                  legs=(0.2, 0.2, 0.22), boots=(0.1, 0.08, 0.07), skin=(0.88, 0.74, 0.64), extra={
                      "Head": [part("Hair", "Sphere", (0, 0.2, -0.05), (0.25, 0.18, 0.26), (0.72, 0.72, 0.74)),
                               part("Goggles", "Cube", (0, 0.15, 0.12), (0.2, 0.05, 0.04), (0.3, 0.9, 0.5), shader=UNLIT)],
                      "Hips": [part("CoatTail", "Cube", (0, -0.3, -0.02), (0.46, 0.5, 0.3), (0.92, 0.92, 0.9))],
                      "Chest": [part("CoatLeft", "Cube", (-0.16, 0.1, 0.1), (0.12, 0.36, 0.1), (0.92, 0.92, 0.9)),
                                part("CoatRight", "Cube", (0.16, 0.1, 0.1), (0.12, 0.36, 0.1), (0.92, 0.92, 0.9))]}),
    # The orderly: pale green scrubs, a cap and a face mask; the night stick hangs in his hand.
    "KurtzOrderly": body(scale=0.66, shoulder=0.31, armWidth=0.12, chest=(0.5, 0.34, 0.3), torso=(0.55, 0.75, 0.62),
                         sleeve=(0.5, 0.7, 0.58), belt=(0.45, 0.62, 0.52), legs=(0.5, 0.7, 0.58), boots=(0.9, 0.9, 0.9),
                         extra={"Head": [part("Cap", "Sphere", (0, 0.2, 0), (0.27, 0.14, 0.27), (0.5, 0.7, 0.58)),
                                         part("Mask", "Cube", (0, 0.06, 0.12), (0.18, 0.1, 0.04), (0.85, 0.95, 0.9))]}),
    # Malady: a slender hacker in black and violet, a hood and a glowing cyan visor.
    "Malady": body(scale=0.6, shoulder=0.24, armWidth=0.08, hand=0.085, leg=0.1, chest=(0.34, 0.3, 0.2),
                   torso=(0.2, 0.08, 0.28), sleeve=(0.16, 0.06, 0.22), belt=(0.6, 0.2, 0.8), legs=(0.12, 0.06, 0.16),
                   boots=(0.06, 0.04, 0.08), skin=(0.85, 0.72, 0.7), handColor=(0.1, 0.05, 0.14), extra={
                       "Head": [part("Hood", "Sphere", (0, 0.16, -0.04), (0.3, 0.32, 0.3), (0.2, 0.08, 0.28)),
                                part("Visor", "Cube", (0, 0.14, 0.12), (0.22, 0.05, 0.04), (0.2, 0.95, 1.0), shader=UNLIT)],
                       "Hips": [part("Skirt", "Cylinder", (0, -0.18, 0), (0.3, 0.14, 0.26), (0.16, 0.06, 0.22))]}),
    # Zero: a huge gang boss in a crimson jacket with a steel mask and power gauntlets.
    "Zero": body(scale=0.74, shoulder=0.36, armWidth=0.15, hand=0.16, leg=0.16, chest=(0.62, 0.4, 0.36),
                 torso=(0.62, 0.08, 0.08), sleeve=(0.5, 0.06, 0.06), belt=(0.1, 0.1, 0.1), legs=(0.15, 0.15, 0.17),
                 boots=(0.08, 0.08, 0.08), skin=(0.7, 0.52, 0.4), handColor=(0.6, 0.6, 0.65), extra={
                     "Head": [part("Mask", "Cube", (0, 0.13, 0.11), (0.24, 0.2, 0.08), (0.7, 0.72, 0.76)),
                              part("EyeSlit", "Cube", (0, 0.15, 0.155), (0.16, 0.03, 0.01), (1.0, 0.3, 0.1), shader=UNLIT)]}),
    # The justice servitor: white and gold armour plates and a dark face plate with two red eyes.
    "Servitor": body(scale=0.68, shoulder=0.32, armWidth=0.12, chest=(0.52, 0.36, 0.3), torso=(0.92, 0.9, 0.84),
                     sleeve=(0.85, 0.7, 0.3), belt=(0.85, 0.7, 0.3), legs=(0.9, 0.88, 0.82), boots=(0.85, 0.7, 0.3),
                     skin=(0.15, 0.15, 0.18), handColor=(0.85, 0.7, 0.3), extra={
                         "Head": [part("EyeLeft", "Sphere", (-0.06, 0.14, 0.12), (0.05, 0.04, 0.04), (1, 0.1, 0.1), shader=UNLIT),
                                  part("EyeRight", "Sphere", (0.06, 0.14, 0.12), (0.05, 0.04, 0.04), (1, 0.1, 0.1), shader=UNLIT),
                                  part("Crest", "Cube", (0, 0.3, -0.02), (0.04, 0.12, 0.22), (0.85, 0.7, 0.3))]}),
    # Mad Dog: a hulking brute in a dog-snouted mask, patched denim and spiked shoulders.
    "MadDog": body(scale=0.72, shoulder=0.35, armWidth=0.14, hand=0.14, leg=0.15, chest=(0.58, 0.38, 0.34),
                   torso=(0.25, 0.35, 0.55), sleeve=(0.6, 0.45, 0.32), belt=(0.3, 0.2, 0.1), legs=(0.2, 0.28, 0.45),
                   boots=(0.2, 0.14, 0.08), skin=(0.8, 0.6, 0.48), extra={
                       "Head": [part("Snout", "Cube", (0, 0.08, 0.16), (0.14, 0.1, 0.14), (0.4, 0.32, 0.25)),
                                part("EarLeft", "Cube", (-0.1, 0.28, 0), (0.06, 0.12, 0.04), (0.4, 0.32, 0.25), (0, 0, 20)),
                                part("EarRight", "Cube", (0.1, 0.28, 0), (0.06, 0.12, 0.04), (0.4, 0.32, 0.25), (0, 0, -20))],
                       "LeftUpperArm": [part("Spike", "Cube", (0, 0.04, 0), (0.05, 0.14, 0.05), (0.75, 0.75, 0.78))],
                       "RightUpperArm": [part("Spike", "Cube", (0, 0.04, 0), (0.05, 0.14, 0.05), (0.75, 0.75, 0.78))]}),
}


def humanoid(name, kind, controller, fields, children):
    a = av.avatar(name + "Avatar", kind, FIGURES[name], controller, True, av.ENEMY_SOUNDS)
    a["components"][0]["fields"].update(fields)
    a["children"] += children
    return a


def hang(avatar, bone_name, children):
    """Hangs children under the named bone of the figure."""
    def walk(node):
        if node.get("name") == bone_name:
            node.setdefault("children", []).extend(children)
            return True
        return any(walk(c) for c in node.get("children", []))
    walk({"children": avatar["children"]})
    return avatar


def kurtz():
    syringe = effect("SyringeGun", (0, -0.06, 0.1), [
        part("Barrel", "Cylinder", (0, 0, 0.14), (0.06, 0.16, 0.06), (0.7, 0.75, 0.8), (90, 0, 0)),
        part("Vial", "Capsule", (0, 0.07, 0.08), (0.05, 0.07, 0.05), (0.3, 1.0, 0.5), (90, 0, 0), UNLIT)])
    a = humanoid("Kurtz", "Kurtz", "Animations/KurtzFigure", {
        "syringeGroup": ref(HAND + "/SyringeGun"), "lethalFX": ref("Lethal"), "mutateFX": ref("Mutate"),
        "healFX": ref("Heal"), "vomitFX": ref("Vomit"), "deathFX": ref("DeathBurst")}, [
        glow("Lethal", (0, 0.75, 0.6), (0.55, 0.1, 0.75), 0.22),
        glow("Mutate", (0, 0.75, 0.6), (0.4, 1.0, 0.2), 0.22),
        glow("Heal", (0, 0.75, 0.6), (1.0, 0.45, 0.6), 0.22),
        glow("Vomit", (0, 0.25, 0.45), (0.65, 0.8, 0.1), (0.35, 0.06, 0.35)),
        glow("DeathBurst", (0, 0.6, 0), (0.35, 0.05, 0.05), 0.6)])
    return hang(a, "RightHand", [syringe])


def orderly():
    stick = {"name": "NightStick", "transform": {"position": [0, -0.04, 0.04], "rotation": [90, 0, 0]},
             "components": [{"type": "WeaponRenderNightStick", "fields": {"scaleRender": {"ref": HAND + "/NightStick/Stick"}}}],
             "children": [{"name": "Stick", "transform": {"scale": [1, 0.05, 1]}, "children": [
                 part("Rod", "Cylinder", (0, 0.3, 0), (0.045, 0.3, 0.045), (0.12, 0.12, 0.13))]},
                 part("Grip", "Cylinder", (0, 0, 0), (0.06, 0.06, 0.06), (0.3, 0.3, 0.32))]}
    a = humanoid("KurtzOrderly", "KurtzOrderly", "Animations/NamedFigure", {}, [])
    return hang(a, "RightHand", [stick])


def malady():
    screen = effect("ConsoleScreen", (0.45, 0.95, -0.45), [
        part("Panel", "Cube", (0, 0, 0), (0.5, 0.32, 0.02), (0.2, 0.95, 1.0), shader=UNLIT),
        part("Glyphs", "Cube", (0, 0.02, 0.015), (0.38, 0.04, 0.01), (0.9, 0.3, 1.0), shader=UNLIT)], (0, 135, 0))
    return humanoid("Malady", "Malady", "Animations/NamedFigure", {
        "specialScreenFX": ref("ConsoleScreen"), "shieldFXActivate": ref("ShieldFlash"),
        "shieldFXIdle": ref("ShieldIdle"), "shieldFXDeactivate": ref("ShieldBreak")}, [
        screen,
        glow("ShieldFlash", (0, 0.6, 0), (1.0, 0.4, 1.0), 0.95),
        glow("ShieldIdle", (0, 0.6, -0.3), (0.75, 0.2, 0.9), (0.9, 1.2, 0.08)),
        glow("ShieldBreak", (0, 0.6, 0), (1.0, 0.9, 1.0), (1.1, 0.1, 1.1))])


def zero():
    line = {"name": "Beam", "components": [{"type": "LineRenderer", "enabled": False, "fields": {
        "startWidth": 0.09, "endWidth": 0.05, "materials": [av.material((1.0, 0.85, 0.2), UNLIT)]}}]}
    a = humanoid("Zero", "Zero", "Animations/NamedFigure", {
        "absorbEnergyLine": {"ref": "Beam#LineRenderer"}, "absorbEnergyFX": ref(HAND + "/Absorb")}, [line])
    return hang(a, "RightHand", [glow("Absorb", (0, -0.05, 0.1), (1.0, 0.85, 0.2), 0.2)])


def servitor():
    beam = effect("LaserEyes", (0, 0.14, 0.5), [
        part("BeamLeft", "Cube", (-0.06, 0, 0.4), (0.03, 0.03, 0.9), (1, 0.1, 0.1), shader=UNLIT),
        part("BeamRight", "Cube", (0.06, 0, 0.4), (0.03, 0.03, 0.9), (1, 0.1, 0.1), shader=UNLIT)])
    a = humanoid("Servitor", "Servitor", "Animations/NamedFigure", {"laserEyes": ref(HEAD + "/LaserEyes")}, [])
    return hang(a, "Head", [beam])


def mad_dog():
    a = humanoid("MadDog", "EnemyMadDog", "Animations/NamedFigure",
                 {"vomitAttachmentPoint": {"ref": HEAD + "/VomitPoint"}}, [])
    return hang(a, "Head", [{"name": "VomitPoint", "transform": {"position": [0, 0.06, 0.24]}}])


# ----------------------------------------------------------------------------------------------------
# Machines.

def machine(name, kind, fields, body_children, extra_children, height=1.2, sounds=None):
    return {"name": name + "Avatar",
            "components": [{"type": kind, "fields": dict({
                "animator": {"ref": "#Animator"}, "uiHealthBarPosition": {"ref": "HealthBarAnchor"},
                "sfxHelper": {"ref": "#SFXHelper"}, "scaleNode": {"ref": "Body"},
                "preferredAttackPosition": {"ref": "Body/Core"}, "useRootMotion": False}, **fields)},
                {"type": "Animator", "fields": {"controller": {"asset": "Animations/MachineFigure"}, "avatarRoot": {"ref": "Body"}}},
                av.sound_table(sounds or [("ATTACK", "AvatarGrowl", 0), ("TAKE_DAMAGE", "Hit", 0),
                                          ("DEATH", "AvatarDeath", 0), ("SPAWN", "AvatarBeam", 0)])],
            "children": [{"name": "Body", "children": body_children},
                         {"name": "HealthBarAnchor", "transform": {"position": [0, height, 0]}}] + extra_children}


def engine_avatar():
    steel, glowc = (0.32, 0.36, 0.42), (0.3, 0.85, 1.0)
    core = {"name": "Core", "transform": {"position": [0, 0.55, 0]}, "children": [
        part("Shell", "Sphere", (0, 0, 0), (0.5, 0.5, 0.5), steel),
        part("Eye", "Sphere", (0, 0.02, 0.22), (0.16, 0.16, 0.1), glowc, shader=UNLIT),
        part("PodSmall", "Cylinder", (-0.3, -0.05, 0.05), (0.08, 0.1, 0.08), (0.2, 0.22, 0.26), (90, 0, 0)),
        part("PodMed", "Cylinder", (0.3, -0.05, 0.05), (0.12, 0.12, 0.12), (0.2, 0.22, 0.26), (90, 0, 0)),
        part("PodLarge", "Cylinder", (0, -0.3, 0.12), (0.16, 0.14, 0.16), (0.2, 0.22, 0.26), (90, 0, 0)),
        {"name": "Ring", "children": [part("Band", "Cylinder", (0, 0, 0), (0.8, 0.02, 0.8), glowc, shader=UNLIT)]}]}
    model = {"name": "Model", "children": [core]}
    return machine("Engine", "EngineAvatar", {
        "renderRoot": {"ref": "Body/Model"}, "spawnFadeColor": [0.45, 0.7, 1.0, 1.0],
        "weaponTriggerSmall": ref("ShotSmall"), "weaponTriggerMed": ref("ShotMed"),
        "weaponTriggerLarge": ref("ShotLarge"), "spawnFX": ref("SpawnColumn"), "scanFX": ref("Scan"),
        "damageFX": ref("Sparks"), "preferredAttackPosition": {"ref": "Body/Model/Core"}}, [model], [
        glow("ShotSmall", (-0.3, 0.5, 0.5), (0.5, 0.95, 1.0), 0.15),
        glow("ShotMed", (0.3, 0.5, 0.6), (0.4, 0.8, 1.0), 0.26),
        glow("ShotLarge", (0, 0.25, 0.7), (0.9, 0.95, 1.0), 0.42),
        glow("SpawnColumn", (0, 0.8, 0), (0.45, 0.8, 1.0), (0.7, 1.6, 0.7), "Cylinder"),
        glow("Scan", (0, 0.02, 0), (0.3, 1.0, 0.8), (1.6, 0.02, 1.6), "Cylinder"),
        glow("Sparks", (0, 0.8, 0), (1.0, 0.8, 0.3), 0.12)])


def generator():
    metal, coil = (0.42, 0.4, 0.3), (0.75, 0.5, 0.2)
    core = {"name": "Core", "transform": {"position": [0, 0.55, 0]}, "children": [
        part("Housing", "Cube", (0, 0, 0), (0.6, 0.8, 0.5), metal),
        part("CoilLeft", "Cylinder", (-0.38, 0.1, 0), (0.14, 0.3, 0.14), coil),
        part("CoilRight", "Cylinder", (0.38, 0.1, 0), (0.14, 0.3, 0.14), coil),
        part("Lamp", "Sphere", (0, 0.2, 0.26), (0.14, 0.14, 0.06), (0.3, 1.0, 0.4), shader=UNLIT),
        {"name": "Ring", "transform": {"position": [0, 0.45, 0]},
         "children": [part("Fan", "Cube", (0, 0, 0), (0.5, 0.02, 0.08), (0.2, 0.2, 0.2))]}]}
    return machine("Generator", "Generator", {
        "damageFXLight": ref("SmokeLight"), "damageFXHeavy": ref("FireHeavy")}, [core], [
        glow("SmokeLight", (0.15, 1.05, 0), (0.6, 0.6, 0.62), 0.22),
        glow("FireHeavy", (0, 1.1, 0), (1.0, 0.45, 0.05), (0.5, 0.45, 0.5))], height=1.3)


def malware_spike():
    crystal = (0.2, 1.0, 0.45)
    core = {"name": "Core", "transform": {"position": [0, 0.55, 0]}, "children": [
        part("Spike", "Cube", (0, 0, 0), (0.22, 0.7, 0.22), (0.08, 0.1, 0.09), (0, 45, 0)),
        part("Tip", "Sphere", (0, 0.38, 0), (0.12, 0.18, 0.12), crystal, shader=UNLIT),
        {"name": "Ring", "children": [
            {"name": "Shards", "children": [
                part("Shard" + str(i), "Cube", (x, 0, z), (0.05, 0.2, 0.05), crystal, (0, 0, 25), UNLIT)
                for i, (x, z) in enumerate(((0.3, 0), (-0.3, 0), (0, 0.3), (0, -0.3)))]}]}]}
    pool = lambda name, path: {"name": name, "components": [
        {"type": "TriggerPool", "fields": {"triggerResourcePath": path, "initialInstanceCount": 2}}]}
    return machine("MalwareSpike", "MalwareSpike", {
        "attackTriggerPool": {"ref": "AttackPool#TriggerPool"}, "hitCharacterTriggerPool": {"ref": "HitPool#TriggerPool"},
        "turnOffBetweenAttacks": {"ref": "Body/Core/Ring/Shards"}, "damageFX": ref("Glitch")}, [core], [
        pool("AttackPool", "Prefabs/FX/MalwareStrike"), pool("HitPool", "Prefabs/FX/MalwareHit"),
        glow("Glitch", (0, 0.9, 0), (0.9, 1.0, 0.9), 0.2)])


def main():
    write("Animations/NamedFigure.json", named_controller())
    write("Animations/KurtzFigure.json", kurtz_controller())
    write("Animations/MachineFigure.json", machine_controller())
    for name, a in (("Kurtz", kurtz()), ("KurtzOrderly", orderly()), ("Malady", malady()), ("Zero", zero()),
                    ("Servitor", servitor()), ("MadDog", mad_dog()), ("Engine", engine_avatar()),
                    ("Generator", generator()), ("MalwareSpike", malware_spike())):
        write("Prefabs/Avatars/%sAvatar.json" % name, a)
    # The spike's strike marks stay on the tiles it struck; its pools copy these.
    write("Prefabs/FX/MalwareStrike.json", glow("MalwareStrike", (0, 0.05, 0), (0.2, 1.0, 0.45), (0.7, 0.04, 0.7), "Cylinder"))
    write("Prefabs/FX/MalwareHit.json", glow("MalwareHit", (0, 0.6, 0), (1.0, 0.2, 0.5), 0.45))


if __name__ == "__main__":
    main()
