#!/usr/bin/env python3
"""Writes the AR level: the placement grid's tile and grid meshes, its four-look texture strip and material,
the placement guide screen, and the scene "Puzzle_AR" made from the level scene "Puzzle" with the two
camera rigs, the placer and the marker added.

The grid mesh holds one square tile per cell: tile (col, row) is block col * 8 + row, centred at
(-row, col, 0). Every tile's texture coordinates show the strip's first look; the game shifts them by a
quarter per look (blue outline, blue filled, orange outline, orange glitch).

Usage: scripts/make-ar-scene.py [data folder]   (default: data/ next to this script)
"""
import importlib.util
import json
import pathlib
import sys

HALF = 0.45
LOOK = 64
GRID = 8
AR_UI_LAYER = 17
TRANSPARENT_FX = 1
EVERYTHING = 0xFFFFFFFF
# The marker lies 0.05 per tile on the table; the board is one unit per tile.
TILE_ON_TABLE = 0.05
PLACEMENT_SIZE = GRID * TILE_ON_TABLE
BOARD_SIZE = float(GRID)


# The PNG writer of the armoury screens' script, so the game's pictures are written one way.
_found = importlib.util.spec_from_file_location(
    "armoury_screens", pathlib.Path(__file__).resolve().parent / "make-armoury-screens.py")
_armoury = importlib.util.module_from_spec(_found)
_found.loader.exec_module(_armoury)
png = _armoury.png


BLUE = (70, 180, 255)
ORANGE = (255, 150, 40)


def strip_pixel(x, y):
    look, lx = divmod(x, LOOK)
    edge = min(lx, y, LOOK - 1 - lx, LOOK - 1 - y)
    colour = BLUE if look < 2 else ORANGE
    if look == 3:
        # The glitch: a broken outline with bright scan lines through the tile.
        if edge < 5 and (lx // 8 + y // 8) % 2 == 0:
            return (*colour, 255)
        if y % 9 < 2:
            return (255, 230, 200, 200)
        return (0, 0, 0, 0)
    if edge < 5:
        return (*colour, 255)
    if look == 1 and edge >= 9:
        return (*colour, 150)
    return (0, 0, 0, 0)


def tile():
    verts = [(-HALF, -HALF, 0.0), (HALF, -HALF, 0.0), (HALF, HALF, 0.0), (-HALF, HALF, 0.0)]
    uvs = [(0.0, 0.0), (0.25, 0.0), (0.25, 1.0), (0.0, 1.0)]
    # Both windings: the grid shows from above and below whatever way the device looks.
    tris = [0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3]
    return verts, uvs, tris


def grid_mesh():
    verts, uvs, tris = tile()
    all_v, all_uv, all_t = [], [], []
    for col in range(GRID):
        for row in range(GRID):
            base = len(all_v)
            all_v += [(x - row, y + col, z) for (x, y, z) in verts]
            all_uv += uvs
            all_t += [base + t for t in tris]
    return {"vertices": all_v, "uv": all_uv, "triangles": all_t}


def rect(pos, size, amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchoredPosition": list(pos), "sizeDelta": list(size),
                                                 "anchorMin": list(amin), "anchorMax": list(amax),
                                                 "pivot": list(pivot)}}


def label(term, size=22, colour=(0.08, 0.08, 0.1, 1)):
    return {"name": "Label", "layer": "ARUI",
            "components": [rect((0, 0), (0, 0), (0, 0), (1, 1)),
                           {"type": "Text", "fields": {"text": "", "fontSize": size, "fontStyle": "Bold",
                                                        "alignment": "MiddleCenter", "color": list(colour),
                                                        "raycastTarget": False}},
                           {"type": "UILocalizedText", "fields": {"term": term}}]}


def guide_screen():
    place = {"name": "Place", "layer": "ARUI",
             "components": [rect((-40, 40), (220, 64), (1, 0), (1, 0), (1, 0)),
                            {"type": "Image", "fields": {"color": [0.27, 0.7, 1.0, 1]}},
                            {"type": "Button"}],
             "children": [label("ARUI/Place")]}
    cancel = {"name": "Cancel", "layer": "ARUI",
              "components": [rect((-280, 40), (220, 64), (1, 0), (1, 0), (1, 0)),
                             {"type": "Image", "fields": {"color": [0.98, 0.6, 0.2, 1]}},
                             {"type": "UIButtonSimpleAnim",
                              "fields": {"transitionTime": 0.15, "tintTarget": {"ref": "Panel/Cancel#Image"},
                                         "rollColor": [1.0, 0.72, 0.4, 1], "clickColor": [0.8, 0.45, 0.12, 1],
                                         "sfxClick": "UI_Click"}}],
              "children": [label("ARUI/Cancel")]}
    tip = {"name": "Tip", "layer": "ARUI",
           "components": [rect((0, -30), (-80, 90), (0, 1), (1, 1), (0.5, 1)),
                          {"type": "Image", "fields": {"color": [0.05, 0.07, 0.12, 0.8]}}],
           "children": [{"name": "Text", "layer": "ARUI",
                         "components": [rect((0, 0), (-30, 0), (0, 0), (1, 1)),
                                        {"type": "Text", "fields": {"text": "", "fontSize": 24,
                                                                     "alignment": "MiddleCenter",
                                                                     "color": [0.95, 0.96, 1, 1],
                                                                     "raycastTarget": False}}]}]}
    return {
        "name": "ARPlacementHelp", "layer": "ARUI",
        "components": [{"type": "UITransitionARPlacementHelp",
                        "fields": {"tipText": {"ref": "Panel/Tip/Text#Text"},
                                   "placementButton": {"ref": "Panel/Place#Button"},
                                   "cancelButton": {"ref": "Panel/Cancel#UIButtonSimpleAnim"}}}],
        "children": [{
            "name": "Panel", "layer": "ARUI",
            "components": [rect((0, 0), (0, 0), (0, 0), (1, 1)),
                           {"type": "Canvas", "fields": {"sortingOrder": 70}},
                           {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                               "referenceResolution": [1280, 720],
                                                               "matchWidthOrHeight": 0.5}},
                           {"type": "CanvasGroup"},
                           {"type": "UITransitionFadeGroup",
                            "fields": {"activateTime": 0.15, "easeOn": "easeOutSine", "deactivateTime": 0.1,
                                       "easeOff": "easeInSine"}}],
            "children": [tip, place, cancel]}]}


def ar_objects():
    grid = {
        "name": "Grid", "layer": "TransparentFX",
        # The mesh is drawn in its x-y plane; turned flat onto the table and centred on the marker.
        "transform": {"position": [3.5 * TILE_ON_TABLE, 0, -3.5 * TILE_ON_TABLE], "rotation": [90, 0, 0],
                      "scale": [TILE_ON_TABLE, TILE_ON_TABLE, TILE_ON_TABLE]},
        "components": [{"type": "MeshFilter", "fields": {"mesh": {"asset": "Meshes/ARPlacementGrid8"}}},
                       {"type": "MeshRenderer", "fields": {"materials": ["Materials/AR/PlacementGrid"]}},
                       {"type": "ARPlacement",
                        "fields": {"meshFilter": {"ref": "AR Marker Parent/Placement Marker/Grid#MeshFilter"},
                                   "collectibleTemplate": {"asset": "Meshes/ARPlacementTile"},
                                   "placedFXPool": {"ref": "AR Marker Parent/Placement Marker/TileFX#TriggerPool"},
                                   "placedFX": {"ref": "AR Marker Parent/Placement Marker/Grid/PlacedFX#TriggerStandard"},
                                   "placementCube": {"ref": "AR Marker Parent/Placement Marker/Cube"}}}],
        "children": [{"name": "PlacedFX", "components": [{"type": "TriggerStandard"}]}]}
    # The tile effects are laid out in the marker's own plane, one unit per tile, about its centre.
    tile_fx = {"name": "TileFX", "layer": "TransparentFX",
               "transform": {"scale": [TILE_ON_TABLE, TILE_ON_TABLE, TILE_ON_TABLE]},
               "components": [{"type": "TriggerPool",
                               "fields": {"triggerResourcePath": "Prefabs/FX/EnergySpark", "initialInstanceCount": 4}}]}
    cube = {"name": "Cube", "layer": "TransparentFX", "active": False,
            "transform": {"position": [0, 0.03, 0], "scale": [0.06, 0.06, 0.06]},
            "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                           {"type": "MeshRenderer", "fields": {"materials": ["Materials/AR/PlacementCube"]}}]}
    marker_parent = {
        "name": "AR Marker Parent",
        "children": [{"name": "Placement Marker", "layer": "TransparentFX",
                      "components": [{"type": "GridPlacementMarker",
                                      "fields": {"arPlacementGrid": {"ref": "AR Marker Parent/Placement Marker/Grid#ARPlacement"}}}],
                      "children": [grid, cube, tile_fx]}]}
    ar_rig = {
        "name": "AR Camera Rig",
        "components": [{"type": "ARAmbientAROnly"}],
        "children": [{"name": "AR Camera",
                      "components": [{"type": "Camera",
                                      "fields": {"fieldOfView": 60, "nearClipPlane": 0.05, "farClipPlane": 100,
                                                 "depth": -5, "backgroundColor": [0.0, 0.0, 0.0, 1],
                                                 "cullingMask": 1 << TRANSPARENT_FX}},
                                     {"type": "ARCameraBackground",
                                      "fields": {"m_ClearMaterial": "Materials/AR/CameraBackground"}}]}]}
    ui_camera = {"name": "UI Camera",
                 "components": [{"type": "Camera", "fields": {"depth": 20, "clearFlags": "Depth",
                                                              "cullingMask": 1 << AR_UI_LAYER}}]}
    manager = {
        "name": "AR",
        "components": [{"type": "ARCameraDoubleManager",
                        "fields": {"m_camera": {"ref": "AR Camera Rig/AR Camera#Camera"},
                                   "m_CameraParentTranform": {"ref": "AR Camera Rig"},
                                   "m_uiCamera": {"ref": "UI Camera#Camera"},
                                   "m_targetCamera": {"ref": "AR Target Root/Camera Rig/Shake/Zoom/Main Camera#Camera"},
                                   "m_TargetCameraParentTransform": {"ref": "AR Target Root/Camera Rig"},
                                   "m_TargetCameraRoot": {"ref": "AR Target Root"},
                                   "m_TargetObjectTransform": {"ref": "Level/Board"},
                                   "m_TargetObjectRotationOffset": 180,
                                   "placementObjectSize": PLACEMENT_SIZE, "targetObjectSize": BOARD_SIZE,
                                   "startAlignment": "Gravity", "planeDetectionAtStartUp": False}},
                       {"type": "ARBoxPlacer",
                        "fields": {"arCamera": {"ref": "AR Camera Rig/AR Camera#Camera"},
                                   "arCameraManager": {"ref": "AR#ARCameraDoubleManager"},
                                   "placeDistanceFromCamera": 3.0, "floatDistanceFromCamera": 0.6,
                                   "marker": {"ref": "AR Marker Parent/Placement Marker#GridPlacementMarker"},
                                   "hideBoxAfterPlacing": True}}]}
    return [ar_rig, ui_camera, marker_parent, manager]


def retarget(node):
    """Points the level scene's references to the camera rig at its new place under the target root."""
    if isinstance(node, dict):
        for k, v in list(node.items()):
            if k == "ref" and isinstance(v, str) and v.startswith("Camera Rig"):
                node[k] = "AR Target Root/" + v
            else:
                retarget(v)
    elif isinstance(node, list):
        for v in node:
            retarget(v)


def scene(data):
    base = json.loads((data / "Scenes" / "Puzzle.json").read_text())
    objects = base["objects"]
    out = []
    for o in objects:
        if o.get("name") == "Camera Rig":
            # The device moves the camera in AR: the board framing would fight it.
            o["components"] = [c for c in o["components"] if c["type"] != "BoardCameraFraming"]
            for c in o["components"]:
                retarget(c)
            main = o["children"][0]["children"][0]["children"][0]
            assert main["name"] == "Main Camera"
            cam = next(c for c in main["components"] if c["type"] == "Camera")
            cam["fields"]["cullingMask"] = EVERYTHING & ~(1 << TRANSPARENT_FX) & ~(1 << AR_UI_LAYER)
            cam["fields"]["nearClipPlane"] = 0.05
            retarget(o["children"])
            out.append({"name": "AR Target Root", "children": [o]})
            continue
        retarget(o)
        if o.get("name") == "Level":
            ui = next(c for c in o["children"] if c.get("name") == "UI")
            ui["children"].append({"template": "Prefabs/UI/ARPlacementHelp", "name": "ARPlacementHelp",
                                   "fields": {"UITransitionARPlacementHelp": {"placeOnStart": True}}})
        out.append(o)
    out += ar_objects()
    return {"objects": out}


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data"
    (data / "Textures").mkdir(parents=True, exist_ok=True)
    png(data / "Textures" / "ARPlacementGrid.png", LOOK * 4, LOOK, strip_pixel)
    v, uv, t = tile()
    (data / "Meshes" / "ARPlacementTile.json").write_text(
        json.dumps({"vertices": v, "uv": uv, "triangles": t}, separators=(",", ":")) + "\n")
    (data / "Meshes" / "ARPlacementGrid8.json").write_text(json.dumps(grid_mesh(), separators=(",", ":")) + "\n")
    mats = data / "Materials" / "AR"
    mats.mkdir(parents=True, exist_ok=True)
    (mats / "PlacementGrid.json").write_text(json.dumps(
        {"shader": "Transparent", "texture": "Textures/ARPlacementGrid"}, indent=2) + "\n")
    (mats / "PlacementCube.json").write_text(json.dumps({"shader": "Unlit", "color": [1.0, 0.6, 0.16, 1]}) + "\n")
    (mats / "CameraBackground.json").write_text(json.dumps({"shader": "Unlit", "color": [0, 0, 0, 1]}) + "\n")
    (data / "Prefabs" / "UI" / "ARPlacementHelp.json").write_text(json.dumps(guide_screen(), indent=1) + "\n")
    (data / "Scenes" / "Puzzle_AR.json").write_text(json.dumps(scene(data), indent=1) + "\n")


if __name__ == "__main__":
    main()
