#!/usr/bin/env python3
"""Writes the demonstration build's map: the demo chapter group (Prefabs/ChapterGroups/DemoChapterGroup, with
its attract mode and a launch button), the party objectives screen (Prefabs/UI/PartyObjectives), the demo
buttons panel (Prefabs/UI/DemoButtons) and the attract movie's card (Movies/DemoAttract)."""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
DATA = os.path.join(HERE, '..', 'data')
spec = importlib.util.spec_from_file_location('screens', os.path.join(HERE, 'make-power-screens.py'))
S = importlib.util.module_from_spec(spec)
spec.loader.exec_module(S)
node, rect, at, image, text, label, button, screen, ref = (
    S.node, S.rect, S.at, S.image, S.text, S.label, S.button, S.screen, S.ref)
TEXT, ACCENT, BG, PANEL = S.TEXT, S.ACCENT, S.BG, S.PANEL

CHARACTERS = [("Rose", [0.95, 0.45, 0.45, 1]), ("Wolf", [0.55, 0.78, 1.0, 1]), ("Seven", [0.7, 0.7, 0.75, 1]),
              ("Doc", [0.55, 0.9, 0.6, 1])]


def full(name, colour, raycast=False):
    return node(name, [rect((0, 0), (1, 1)), image(colour, raycast)])


def demo_group():
    return {"name": "DemoChapterGroup", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "MapChapterGroupDemoAttractMode", "fields": {
            "chapter": "Demo", "ensureTheseCharactersAreKnown": ["Rose", "Wolf"],
            "videoClipsPC": ["DemoAttract"], "videoClipsMobile": ["DemoAttract"],
            "blackBars": ref("BlackBars"), "demoButtonText": "DEMO"}}], "children": [
        full("Ground", [0.32, 0.36, 0.28, 1]),
        label("Title", rect((0.5, 0.5), (0.5, 0.5), (0, 300), (900, 56)), "", 34, "MiddleCenter", ACCENT, True,
              "Map/Demo/Title"),
        node("Play", [rect((0.5, 0.5), (0.5, 0.5), (0, -40), (300, 90)), image([0.98, 0.8, 0.3, 1], True),
                      {"type": "Button", "fields": {"onClick": [{"target": {"ref": "PartyObjectives#UITransitionPartyObjectives"},
                                                                 "operation": "ShowScreenFor",
                                                                 "argument": "Prefabs/LevelData/Level0"}]}}],
             [label("Label", rect((0, 0), (1, 1)), "", 26, "MiddleCenter", [0.08, 0.08, 0.1, 1], True,
                    "Map/Demo/Play")]),
        node("BlackBars", [rect((0, 0), (1, 1))], [
            node("Top", [rect((0, 1), (1, 1), (0, 0), (0, 90), (0.5, 1)), image([0, 0, 0, 1], True)]),
            node("Bottom", [rect((0, 0), (1, 0), (0, 0), (0, 90), (0.5, 0)), image([0, 0, 0, 1], True)])]),
        node("Sequence", [{"type": "MapMissionSequence", "fields": {
            "mapAreaName": "Demo", "localisedNameKey": "Map/Demo/Title", "music": "Theme"}}]),
        {"template": "Prefabs/UI/PartyObjectives", "name": "PartyObjectives"},
        {"template": "Prefabs/UI/DemoButtons", "name": "DemoButtons"}]}


def nested(tpl):
    """The screens sit inside the map's canvas: their own canvas draws as a layer of its own."""
    tpl["children"][0]["components"][1]["fields"]["overrideSorting"] = True
    return tpl


def party_objectives():
    p = "Panel/Frame/"
    buttons = []
    for i, (name, colour) in enumerate(CHARACTERS):
        x = 40 + i * 150
        buttons.append(node(name, [at(x, 150, 120, 120), image(colour, True),
                                   {"type": "Button", "fields": {"onClick": [
                                       {"target": {"ref": "#UITransitionPartyObjectives"},
                                        "operation": "TogglePlayerButton", "argument": i}]}}], [
            node("Ring", [rect((0, 0), (1, 0), (0, -8), (0, 8), (0.5, 1)), image([0.4, 0.4, 0.45, 1]),
                          {"type": "UIImageLerpColour"}]),
            node("Border", [rect((1, 1), (1, 1), (8, 8), (40, 40), (1, 1)), image([0.55, 0.78, 1.0, 1])], [
                label("Number", rect((0, 0), (1, 1)), "0", 22, "MiddleCenter", [0.08, 0.08, 0.1, 1], True)]),
            label("Name", rect((0, 0), (1, 0), (0, -40), (0, 28), (0.5, 0)), name, 18, "MiddleCenter", TEXT, True,
                  "CharacterName/" + name)]))
    fields = {
        "missionTitle": ref(p + "MissionTitle", "Text"), "teamSize": ref(p + "TeamSize", "Text"),
        "mainObjective": ref(p + "Objective", "UIMissionBeginObjectiveLabel"),
        "launchButton": ref(p + "Launch", "UIButtonRectAnim"),
        "allPlayerTypes": [c[0] for c in CHARACTERS],
        "characterButtons": [ref(p + c[0], "Image") for c in CHARACTERS],
        "borders": [ref(p + c[0] + "/Border") for c in CHARACTERS],
        "circles": [ref(p + c[0] + "/Ring", "UIImageLerpColour") for c in CHARACTERS],
        "borderTexts": [ref(p + c[0] + "/Border/Number", "Text") for c in CHARACTERS]}
    return screen("PartyObjectives", "UITransitionPartyObjectives", fields, 42, [
        full("Backdrop", [0, 0, 0, 0.6], True),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 520)), image(BG)], [
            label("MissionTitle", at(20, 16, 600, 44), "", 28, "MiddleCenter", ACCENT, True),
            node("Objective", [at(20, 66, 600, 40), {"type": "UIMissionBeginObjectiveLabel", "fields": {
                "objectiveText": ref(p + "Objective/Text", "Text")}}], [
                label("Text", rect((0, 0), (1, 1)), "", 20, "MiddleCenter", TEXT)]),
            label("TeamSize", at(20, 330, 600, 36), "", 20, "MiddleCenter", TEXT, True)] + buttons + [
            node("Launch", [at(200, 400, 240, 70), image([0.98, 0.8, 0.3, 1], True),
                            {"type": "UIButtonRectAnim", "fields": {
                                # Absolute sizes: left at their (1, 1) default, a press shrinks the
                                # button away from under the pointer and the release misses it.
                                "sfxClick": "UI_Click", "rectScaleEnter": [250, 74], "rectScaleClick": [232, 66],
                                "tintTarget": ref(p + "Launch", "Image")}}],
                 [label("Label", rect((0, 0), (1, 1)), "", 24, "MiddleCenter", [0.08, 0.08, 0.1, 1], True,
                        "Map/Demo/Launch")]),
            node("Close", [at(580, 10, 50, 50), image([0.8, 0.3, 0.3, 1], True),
                           {"type": "Button", "fields": {"onClick": [
                               {"target": {"ref": "#UITransitionPartyObjectives"}, "operation": "CloseButtonClicked"}]}}],
                 [label("Label", rect((0, 0), (1, 1)), "X", 24, "MiddleCenter", TEXT, True)])])], fade=False)


def demo_buttons():
    return screen("DemoButtons", "UITransitionDemoButtons", {
        "buttonLabel": ref("Panel/Badge/Label", "Text")}, 31, [
        node("Badge", [rect((1, 1), (1, 1), (-20, -90), (150, 44), (1, 1)), image([0.95, 0.2, 0.2, 1])], [
            label("Label", rect((0, 0), (1, 1)), "", 20, "MiddleCenter", TEXT, True)])], fade=False)


def main():
    for folder, tpl in (("ChapterGroups", demo_group()), ("UI", nested(party_objectives())), ("UI", nested(demo_buttons()))):
        with open(os.path.join(DATA, 'Prefabs', folder, tpl["name"] + ".json"), 'w') as out:
            json.dump(tpl, out, indent=1)
            out.write('\n')
    with open(os.path.join(DATA, 'Movies', 'DemoAttract.json'), 'w') as out:
        json.dump({"title": "Ash and Justice", "subtitle": "Four heroes. One broken colony. Your turn.",
                   "duration": 12.0, "background": [0.08, 0.03, 0.02, 1], "textColor": [0.98, 0.8, 0.3, 1]},
                  out, indent=2)
        out.write('\n')


if __name__ == '__main__':
    main()
