#!/usr/bin/env python3
"""Places the map scene's hub objects: the hub bar's credits counter (a UITransitionCash on its money box) and
the map-button markers on the bar's buttons (data/Prefabs/UI/MapHub.json); in the map scene
(data/Scenes/Map.json) the map UI root (UIMasterMap) with what it switches on at run time, the drifting
clouds and their sprite, and the map's intro pages as the hub's panel sequence. Run from the repository's
top; running it again changes nothing."""
import json
import math
import os

from png_files import png

DATA = os.path.join(os.path.dirname(__file__), "..", "data")
HUB = os.path.join(DATA, "Prefabs", "UI", "MapHub.json")
SCENE = os.path.join(DATA, "Scenes", "Map.json")
CLOUD = os.path.join(DATA, "Sprites", "WorldMap", "Cloud.png")


# A soft cloud: a few overlapping puffs, white, opaque at the heart and fading to nothing at the rim.
PUFFS = [(0.30, 0.58, 0.22, 0.30), (0.50, 0.45, 0.26, 0.38), (0.70, 0.58, 0.22, 0.30), (0.50, 0.66, 0.40, 0.22)]


def cloud_pixel(x, y, w=256, h=128):
    u, v = (x + 0.5) / w, (y + 0.5) / h
    density = 0.0
    for cx, cy, rx, ry in PUFFS:
        d = ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2
        density = max(density, math.exp(-2.2 * d))
    a = max(0.0, min(1.0, (density - 0.08) / 0.7))
    # Lit from above: white on top, a blue-grey shade underneath.
    shade = max(0.0, min(1.0, (v - 0.35) / 0.5)) * (1.0 - 0.5 * density)
    rgb = (int(255 - 70 * shade), int(255 - 60 * shade), int(255 - 35 * shade))
    return rgb + (int(round(255 * a * a * (3 - 2 * a))),)


def ref(path, kind=None):
    return {"ref": path + ("#" + kind if kind else "")}


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                      "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                  "pivot": [0.5, 0.5], "anchoredPosition": list(pos),
                                                  "sizeDelta": list(size)}}


def set_component(obj, kind, fields=None, after=None):
    """Adds the component once; a second run replaces its fields."""
    comps = obj.setdefault("components", [])
    for c in comps:
        if c["type"] == kind:
            if fields is not None:
                c["fields"] = fields
            return
    c = {"type": kind}
    if fields is not None:
        c["fields"] = fields
    index = len(comps)
    if after:
        index = next(i for i, x in enumerate(comps) if x["type"] == after) + 1
    comps.insert(index, c)


def set_child(parent, child, after=None):
    children = parent.setdefault("children", [])
    for i, c in enumerate(children):
        if c["name"] == child["name"]:
            children[i] = child
            return
    index = len(children)
    if after:
        index = next(i for i, c in enumerate(children) if c["name"] == after) + 1
    children.insert(index, child)


def child(obj, path):
    for name in path.split("/"):
        obj = next(c for c in obj["children"] if c["name"] == name)
    return obj


def place_hub():
    with open(HUB) as f:
        hub = json.load(f)
    nav = child(hub, "Navigation")
    fields = next(c for c in nav["components"] if c["type"] == "UITransitionMapNavigation")["fields"]
    rebuilt = {}
    for key, value in fields.items():
        if key == "cashCounter":
            continue
        rebuilt[key] = value
        if key == "moneyText":
            rebuilt["cashCounter"] = ref("Navigation/Bar/Money", "UITransitionCash")
    next(c for c in nav["components"] if c["type"] == "UITransitionMapNavigation")["fields"] = rebuilt
    # The counter counts a rise over the same second the bar always took.
    set_component(child(nav, "Bar/Money"), "UITransitionCash",
                  {"cashLabel": ref("Navigation/Bar/Money/Text", "Text"), "lerpInterval": 1.0})
    buttons = ["Bar/Back", "Bar/MapInfo"] + ["Bar/Shops/" + c["name"] for c in child(nav, "Bar/Shops")["children"]]
    for path in buttons:
        set_component(child(nav, path), "UIMapButton")
    with open(HUB, "w") as f:
        f.write(json.dumps(hub, indent=1) + "\n")


# Clouds: (name, size, start position, speed in canvas units a second); they drift right and wrap round.
CLOUD_LAYER_WIDTH = 1280 + 2 * 480
CLOUDS = [("CloudHigh", (420, 210), (-380, 230), 9.0), ("CloudMiddle", (340, 170), (260, 40), 6.0),
          ("CloudLow", (480, 240), (-60, -250), 4.5)]


def clouds():
    made = []
    for name, size, pos, speed in CLOUDS:
        made.append({"name": name, "components": [
            rect(pos=pos, size=size),
            {"type": "Image", "fields": {"sprite": {"asset": "Sprites/WorldMap/Cloud"},
                                         "color": [1, 1, 1, 0.05], "raycastTarget": False}},
            {"type": "UIMapCloud", "fields": {"speed": speed}}]})
    # Kept off in the scene file so that a still picture of the map shows it bare; the map UI root switches
    # the layer on when the map runs.
    # As wide as the view and a large cloud on either side, so a cloud wraps round out of sight.
    return {"name": "Clouds", "active": False, "components": [rect(size=(CLOUD_LAYER_WIDTH, 720))],
            "children": made}


def place_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    objects = scene["objects"]
    mapui = next(o for o in objects if o["name"] == "MapUI")
    set_component(mapui, "UIMasterMap", {"enableGameObjectsAtRuntime": [ref("MapUI/Clouds")]})
    set_child(mapui, clouds(), after="MapScreen")
    # The map's intro pages are the hub's click-through panels.
    intro = child(next(o for o in objects if o["name"] == "Map"), "Intro")
    for c in intro["components"]:
        if c["type"] == "UITransitionSequence":
            c["type"] = "UIHub"
    text = json.dumps(scene, indent=2) + "\n"
    text = text.replace('"Map/Intro#UITransitionSequence"', '"Map/Intro#UIHub"')
    with open(SCENE, "w") as f:
        f.write(text)


if __name__ == "__main__":
    png(CLOUD, 256, 128, cloud_pixel)
    place_hub()
    place_scene()
