#!/usr/bin/env python3
# Writes the credits (data/Scenes/CutScene-Credits.json) and their terms (data/Localization/Credits.csv):
# pages of our studio's credits that roll by themselves (a tap or Submit moves on sooner, Cancel or Skip
# leaves), then the scene the caller asked for, else the title. Run from the repository's top.
import json

PAGES = [  # term, English, German, French
    ("Credits/Title", "Thanks for playing", "Danke fürs Spielen", "Merci d'avoir joué"),
    ("Credits/Studio", "A game by Quarry Lantern Studio", "Ein Spiel von Quarry Lantern Studio",
     "Un jeu de Quarry Lantern Studio"),
    ("Credits/Design", "Design and levels\nMira Okonjo · Tavi Lindqvist",
     "Spieldesign und Level\nMira Okonjo · Tavi Lindqvist", "Conception et niveaux\nMira Okonjo · Tavi Lindqvist"),
    ("Credits/Code", "Programming\nJun Adebayo · Sela Varga · Pim Rautio",
     "Programmierung\nJun Adebayo · Sela Varga · Pim Rautio", "Programmation\nJun Adebayo · Sela Varga · Pim Rautio"),
    ("Credits/Art", "Art, comics and figures\nIlse Moraru · Dario Quenby",
     "Grafik, Comics und Figuren\nIlse Moraru · Dario Quenby", "Graphismes, BD et figurines\nIlse Moraru · Dario Quenby"),
    ("Credits/Sound", "Music and sound\nOrla Weatherby", "Musik und Klang\nOrla Weatherby",
     "Musique et son\nOrla Weatherby"),
    ("Credits/Words", "Story and words\nNoor Halvorsen · translations by the whole team",
     "Geschichte und Texte\nNoor Halvorsen · Übersetzungen vom ganzen Team",
     "Histoire et textes\nNoor Halvorsen · traductions par toute l'équipe"),
    ("Credits/LegendaryPlaytestTeam", "Playtesting\nThe Thursday Night Lantern Club",
     "Spieltests\nDer Donnerstagabend-Laternenclub", "Tests de jeu\nLe club Lanterne du jeudi soir"),
    ("Credits/TheEnd", "The colony holds. For now.", "Die Kolonie hält. Vorerst.",
     "La colonie tient bon. Pour l'instant."),
]
SECONDS_PER_PAGE = 3.5
ROOT = "Credits"


def rect(**f):
    return {"type": "RectTransform", "fields": f}


def full():
    return rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])


def text(term, size, colour, bold=False):
    fields = {"text": "", "fontSize": size, "alignment": "MiddleCenter", "color": colour, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    return [{"type": "Text", "fields": fields}, {"type": "UILocalizedText", "fields": {"term": term}}]


def page(i, term):
    name = "Page%d" % i
    path = "%s/Roll/%s" % (ROOT, name)
    # Configuration 0 is the empty page before the roll starts; page i shows at configuration i + 1, rising
    # in from below and leaving upwards.
    shown = i + 1
    data = [{"index": k, "position": [0, 0 if k == shown else (-40 if k < shown else 40), 0], "scale": [1, 1, 1],
             "maskDeltaSize": [900, 300], "activateTextBox": k == shown, "alphaValue": 1.0 if k == shown else 0.0}
            for k in range(len(PAGES) + 1)]
    return {"name": name, "components": [
        rect(sizeDelta=[900, 300]),
        {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "CutsceneElement", "fields": {
            "textRoot": {"ref": path + "/Text"}, "canvasGroup": {"ref": path + "#CanvasGroup"},
            "elementData": data}}],
        "children": [{"name": "Text", "components": [full()] +
                      text(term, 40 if i == 0 else 30, [0.96, 0.92, 0.78, 1], i == 0)}]}


def scene():
    roll = {"name": "Roll", "components": [
        full(),
        {"type": "CutsceneGroup", "fields": {
            "numberOfConfigurations": len(PAGES) + 1,
            "configSettings": [{"index": k, "timeMultiplier": 1, "autoActivate": True,
                                "autoActivateDelay": SECONDS_PER_PAGE} for k in range(1, len(PAGES) + 1)]}},
        {"type": "CutsceneController", "fields": {"transitionTimeSeconds": 0.75}}],
        "children": [page(i, p[0]) for i, p in enumerate(PAGES)]}
    skip = {"name": "Skip", "components": [
        rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-24, -20], sizeDelta=[150, 52]),
        {"type": "Image", "fields": {"color": [0.92, 0.76, 0.3, 1], "raycastTarget": True}},
        {"type": "UIButtonSimpleAnim", "fields": {
            "transitionTime": 0.15, "tintTarget": {"ref": ROOT + "/Skip#Image"}, "rollColor": [1.0, 0.86, 0.45, 1],
            "clickColor": [0.75, 0.6, 0.25, 1], "sfxClick": "UI_Cancel"}}],
        "children": [{"name": "Label", "components": [full()] + text("Dialogue/Skip", 22, [0.08, 0.08, 0.1, 1], True)}]}
    canvas = {"name": ROOT, "components": [
        full(),
        {"type": "Canvas", "fields": {"sortingOrder": 10}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "HubMasterControlCutscene", "fields": {
            "AutoStart": True, "NextScene": "Start", "skipIntroButton": {"ref": ROOT + "/Skip#UIButtonSimpleAnim"},
            "allowBackButtonEvenIfSkipIsHidden": True,
            "cutsceneController": {"ref": ROOT + "/Roll#CutsceneController"}}}],
        "children": [
            {"name": "Backdrop", "components": [full(), {"type": "Image", "fields": {
                "color": [0.07, 0.06, 0.1, 1], "raycastTarget": False}}]},
            {"name": "Band", "components": [
                rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], sizeDelta=[0, 330]),
                {"type": "Image", "fields": {"color": [0.16, 0.12, 0.2, 1], "raycastTarget": False}}]},
            roll, skip]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fields": {"backgroundColor": [0.04, 0.04, 0.06, 1]}}]}
    return {"objects": [camera, {"name": "EventSystem", "components": [{"type": "EventSystem"}]}, canvas,
                        {"template": "Prefabs/UIObjects/UITransitionLevelLoad", "name": "Fade"}]}


def csv_field(s):
    return '"%s"' % s.replace('"', '""') if any(c in s for c in ',"\n') else s


def main():
    with open("data/Scenes/CutScene-Credits.json", "w") as f:
        json.dump(scene(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open("data/Localization/Credits.csv", "w") as f:
        f.write("Term,English,German,French\n")
        for row in PAGES:
            f.write(",".join(csv_field(c) for c in row) + "\n")


main()
