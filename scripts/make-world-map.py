#!/usr/bin/env python3
"""Writes the world map scene ("WorldMap": the chapter picker over the globe), the chapter-2 prologue scene
("CutScene-Ch2-0-WorldMap": the journey with its travel clock), the prologue's animation controller, its
intro conversation (English, German, French) and the globe's sprite."""
import importlib.util
import json
import math
import os

HERE = os.path.dirname(__file__)
DATA = os.path.join(HERE, '..', 'data')
spec = importlib.util.spec_from_file_location('comms', os.path.join(HERE, 'make-comms-screens.py'))
C = importlib.util.module_from_spec(spec)
spec.loader.exec_module(C)
S = C.S
node, rect, image, text, label, button, ref, png = S.node, S.rect, S.image, S.text, S.label, S.button, S.ref, C.png
TEXT, ACCENT = S.TEXT, S.ACCENT

CHAPTERS = [  # chapter, label term, position on the globe, first-time cutscene
    ("Chapter1", "WorldMap/Chapter/LandsEnd", (-170, -60), "CutScene-Ch1-1-RoseIntro"),
    ("Chapter2", "WorldMap/Chapter/BeaconsField", (120, -120), ""),
    ("Chapter3", "WorldMap/Chapter/RineheartRefinery", (170, 110), ""),
    ("Chapter4", "WorldMap/Chapter/FirstLanding", (-90, 160), ""),
]


def centred(x, y, w, h):
    return rect((0.5, 0.5), (0.5, 0.5), (x, y), (w, h))


def canvas(name, order, children):
    # Matching the height keeps the canvas 720 units tall, so the sky's scaler spans the window exactly.
    return node(name, [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": order}},
                       {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                           "referenceResolution": [1280, 720],
                                                           "matchWidthOrHeight": 1}}], children)


def sky():
    return node("Sky", [rect((0.5, 0), (0.5, 1), (0, 0), (1280, 0)), image([0.03, 0.05, 0.12, 1]),
                        {"type": "UICanvasScaler", "fields": {"ySize": 720}}])


def globe(spin):
    comps = [centred(0, 0, 520, 520), {"type": "Image", "fields": {
        "sprite": {"asset": "Sprites/WorldMap/Globe"}, "color": [1, 1, 1, 1], "raycastTarget": False}}]
    if spin:
        comps.append({"type": "SpinWorldOnAwake", "fields": {
            "startRotation": [0, 0, -35], "lerpCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1.6, "value": 0}]}}})
    return node("Globe", comps)


def chapter_element(index, chapter, term, pos, cutscene):
    base = f"WorldMapUI/WorldMap/{chapter}"
    return node(chapter, [centred(pos[0], pos[1], 64, 64), {"type": "WorldMapElement", "fields": {
        "FirstTimeCutScene": cutscene, "chapter": chapter,
        "chapterTokensText": ref(base + "/Tokens", "Text"),
        "currentChapterLocator": ref(base + "/Locator"),
        "hideWhenLocked": [ref(base + "/Pin"), ref(base + "/Label"), ref(base + "/Tokens")]}}], [
        node("Pin", [rect((0, 0), (1, 1)), image([0.98, 0.8, 0.3, 1], True)]),
        node("Locator", [centred(0, 44, 10, 10)]),
        label("Label", centred(0, -48, 300, 30), "", 18, "MiddleCenter", TEXT, True, term),
        label("Tokens", centred(0, -74, 120, 24), "0/0", 16, "MiddleCenter", ACCENT)])


def world_map_scene():
    chapters = [chapter_element(i, *c) for i, c in enumerate(CHAPTERS)]
    ui = canvas("WorldMapUI", 0, [
        sky(), globe(True),
        node("WorldMap", [rect((0, 0), (1, 1)), {"type": "UITransitionWorldMap", "fields": {
            "latestChapterLocator": ref("WorldMapUI/WorldMap/Marker")}}], chapters + [
            node("Marker", [centred(0, 0, 26, 26), image([0.95, 0.2, 0.2, 1])])]),
        label("Title", rect((0.5, 1), (0.5, 1), (0, -40), (900, 50)), "", 34, "MiddleCenter", ACCENT, True,
              "WorldMap/Title"),
        node("Navigation", [rect((0, 0), (1, 1)), {"type": "UITransitionWorldMapNavigation", "fields": {
            "backButton": ref("WorldMapUI/Navigation/Back", "UIButtonSimpleTintSwap")}}], [
            button("Back", rect((0, 1), (0, 1), (20, -20), (160, 54), (0, 1)), [0.8, 0.8, 0.85, 1],
                   "MapHub/Button/Back", size=20)])])
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"backgroundColor": [0.02, 0.03, 0.07, 1]}}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Master", "components": [{"type": "UIWorldMapMaster"}]},
        ui,
        {"template": "Prefabs/UIObjects/UITransitionLevelLoad", "name": "Fade"}]}


def prologue_scene():
    ui = canvas("PrologueUI", 0, [
        sky(), globe(False),
        node("Route", [centred(-25, -90, 300, 6), image([0.98, 0.8, 0.3, 0.6])]),
        node("Ship", [centred(-170, -90, 22, 22), image([0.55, 0.78, 1.0, 1])]),
        node("Clock", [rect((1, 1), (1, 1), (-20, -20), (260, 110), (1, 1)), image([0.05, 0.07, 0.12, 0.85])], [
            label("Caption", S.at(14, 8, 232, 26), "", 16, "MiddleLeft", ACCENT, True, "WorldMap/Prologue/Travel"),
            label("Time", S.at(14, 36, 120, 60), "10:47", 34, "MiddleLeft", TEXT, True),
            label("Hours", S.at(140, 36, 110, 60), "0 hrs", 26, "MiddleRight", TEXT)]),
        label("Prompt", rect((0.5, 0), (0.5, 0), (0, 40), (900, 40)), "", 20, "MiddleCenter", TEXT, False,
              "WorldMap/Prologue/Continue"),
        node("Dialogue", [rect((0, 0), (1, 1)), {"type": "DialogueSpawner"}], active=False)])
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"backgroundColor": [0.02, 0.03, 0.07, 1]}}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Input", "components": [{"type": "InputMethodDetector"}, {"type": "KeyboardInputManager"}]},
        ui,
        {"name": "Cutscene", "components": [
            {"type": "Animator", "fields": {"controller": {"asset": "Animations/WorldMapCutscene"}}},
            {"type": "WorldMapControl", "fields": {
                "dialogueDisplay": ref("PrologueUI/Dialogue"),
                "hoursText": ref("PrologueUI/Clock/Hours", "Text"),
                "timeText": ref("PrologueUI/Clock/Time", "Text"),
                "introDialogue": "Comic/Ch2/2.00.A", "nextSceneName": "WorldMap",
                "animator": ref("Cutscene", "Animator")}}]},
        {"template": "Prefabs/UIObjects/UITransitionLevelLoad", "name": "Fade"}]}


def controller():
    return {
        "parameters": [{"name": "BeginCutscene", "type": "Bool"}],
        "clips": [
            {"name": "WorldMapCutsceneStart", "length": 1, "loop": True},
            {"name": "WorldMapCutscenePre", "length": 1, "loop": True},
            {"name": "WorldMapCutsceneTravel", "length": 4.6,
             "events": [{"time": 0.0, "function": "BeginTextUpdate"}],
             "bones": {"Ship": {"position": [[0, -170, -90, 0], [1, 120, -90, 0]]}}},
            {"name": "WorldMapCutsceneIdle", "length": 1, "loop": True,
             "bones": {"Ship": {"position": [[0, 120, -90, 0], [1, 120, -90, 0]]}}},
            {"name": "WorldMapCutsceneFinish", "length": 0.5}],
        "layers": [{"name": "Base Layer", "defaultState": "WorldMapCutsceneStart", "states": [
            {"name": "WorldMapCutsceneStart"},
            {"name": "WorldMapCutscenePre", "transitions": [
                {"to": "WorldMapCutsceneTravel", "conditions": [{"parameter": "BeginCutscene", "mode": "If"}],
                 "duration": 0}]},
            {"name": "WorldMapCutsceneTravel", "transitions": [
                {"to": "WorldMapCutsceneIdle", "exitTime": 1, "duration": 0}]},
            {"name": "WorldMapCutsceneIdle"},
            {"name": "WorldMapCutsceneFinish"}]}]}


INTRO = [
    ("Rose", "Determined", "The outskirts are safe for now. The signal came from the fields to the east.",
     "Die Außenbezirke sind vorerst sicher. Das Signal kam von den Feldern im Osten.",
     "La périphérie est sûre pour l'instant. Le signal venait des champs à l'est."),
    ("Wolf", "Grin", "Half a day across the dust. Wake me when we get there.",
     "Ein halber Tag durch den Staub. Weck mich, wenn wir da sind.",
     "Une demi-journée à travers la poussière. Réveille-moi quand on arrive."),
]


def globe_pixel(x, y):
    dx, dy = x - 63.5, y - 63.5
    r = math.hypot(dx, dy)
    if r > 62:
        return (0, 0, 0, 0)
    land = (math.sin(x * 0.11) + math.cos(y * 0.09 + x * 0.03)) > 0.55
    shade = 1.0 - 0.45 * (r / 62) ** 2
    base = (70, 130, 80) if land else (40, 80, 150)
    return tuple(int(c * shade) for c in base) + (255,)


def main():
    for name, scene in (("WorldMap", world_map_scene()), ("CutScene-Ch2-0-WorldMap", prologue_scene())):
        for obj in scene["objects"]:
            if "name" in obj and "template" not in obj:
                S.resolve(obj, "")
        with open(os.path.join(DATA, 'Scenes', name + '.json'), 'w') as out:
            json.dump(scene, out, indent=1)
            out.write('\n')
    with open(os.path.join(DATA, 'Animations', 'WorldMapCutscene.json'), 'w') as out:
        json.dump(controller(), out, indent=1)
        out.write('\n')
    folder = os.path.join(DATA, 'Dialogues', 'Comic', 'Ch2')
    os.makedirs(folder, exist_ok=True)
    for suffix, column in (("", 2), (".de", 3), (".fr", 4)):
        with open(os.path.join(folder, '2.00.A' + suffix + '.json'), 'w', encoding='utf-8') as out:
            json.dump([{"Animation": "SlightLeft" if l[0] == "Rose" else "SlightRight", "Background": "Plain",
                        "PanelStyle": "LeftBattle" if l[0] == "Rose" else "RightBattle",
                        "CharacterPortrait": l[0] + "FullBody", "CharacterName": l[0], "CharacterEmotion": l[1],
                        "Dialogue": l[column]} for l in INTRO], out, ensure_ascii=False, indent=1)
            out.write('\n')
    sprites = os.path.join(DATA, 'Sprites', 'WorldMap')
    os.makedirs(sprites, exist_ok=True)
    png(os.path.join(sprites, 'Globe.png'), 128, 128, globe_pixel)


if __name__ == '__main__':
    main()
