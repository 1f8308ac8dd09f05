#!/usr/bin/env python3
"""Writes the map's comms screens (the comms menu with its open button, the bulletin inbox, the viewer with
its two layouts and the bulletin store) as data/Prefabs/UI/CommsMenu.json, the map's white flash as
data/Prefabs/UI/WhiteFlash.json, the bulletins we ship under
data/Bulletins/, and their pictures under data/Sprites/Bulletins/."""
import importlib.util
import json
import os
from png_files import png

HERE = os.path.dirname(__file__)
DATA = os.path.join(HERE, '..', 'data')
spec = importlib.util.spec_from_file_location('screens', os.path.join(HERE, 'make-power-screens.py'))
S = importlib.util.module_from_spec(spec)
spec.loader.exec_module(S)
node, rect, at, image, text, label, button, screen, ref, resolve = (
    S.node, S.rect, S.at, S.image, S.text, S.label, S.button, S.screen, S.ref, S.resolve)
TEXT, ACCENT, BG, PANEL = S.TEXT, S.ACCENT, S.BG, S.PANEL

JUSTICE = [0.98, 0.45, 0.3, 1]
NEWS = [0.55, 0.78, 1.0, 1]
ROWS = 4
INK = [0.1, 0.1, 0.12, 1]
LABEL = [0.75, 0.3, 0.15, 1]

# Bulletins in order of arrival: (file, category, viewer, title term, body term, pictures, custom data).
BULLETINS = [
    ("Justice/Wanted01", "Justice", "Wanted", "Bulletin/Justice/Wanted01/Title", "Bulletin/Justice/Wanted01/Body",
     ["Sprites/Bulletins/WantedVane"], {"Name": "Bulletin/Justice/Wanted01/Name",
                                         "Crimes": "Bulletin/Justice/Wanted01/Crimes"}),
    ("News/ColonyTimes01", "ColonyTimes", "News", "Bulletin/News/ColonyTimes01/Title",
     "Bulletin/News/ColonyTimes01/Body", ["Sprites/Bulletins/NewsPumps"], None),
    ("Justice/Wanted02", "Justice", "Wanted", "Bulletin/Justice/Wanted02/Title", "Bulletin/Justice/Wanted02/Body",
     ["Sprites/Bulletins/WantedHollis"], {"Name": "Bulletin/Justice/Wanted02/Name",
                                           "Crimes": "Bulletin/Justice/Wanted02/Crimes"}),
]


def bulletin_text(name, size, align="UpperLeft", colour=INK, bold=False, body=None, title=False, lookup=None,
                  overflows=None, r=None):
    fields = {"useBodyText": bool(body), "useTitle": title}
    if lookup:
        fields["customLookup"] = lookup
    if overflows:
        fields["overflows"] = [ref(o, "Text") for o in overflows]
    t = text("", size, align, colour, bold)
    t["fields"]["verticalOverflow"] = "Truncate"
    return node(name, [r, t, {"type": "UIBulletinText", "fields": fields}])


def bulletin_image(name, r, index):
    return node(name, [r, image([1, 1, 1, 1]), {"type": "UIBulletinImage", "fields": {"imageIndex": index}}])


def plain_box(name, r, size):
    t = text("", size, "UpperLeft", INK)
    return node(name, [r, t])


def wanted_layout():
    base = "Viewer/Panel/Frame/Wanted"
    return node("Wanted", [rect((0, 0), (1, 1)), {"type": "UIBulletinTemplate", "fields": {"templateName": "Wanted"}}], [
        node("Banner", [at(0, 0, 760, 56), image(JUSTICE)]),
        bulletin_text("Title", 30, "MiddleCenter", [0.08, 0.08, 0.1, 1], True, title=True, r=at(0, 0, 760, 56)),
        bulletin_image("Mugshot", at(24, 80, 200, 200), 0),
        label("NameLabel", at(250, 80, 480, 28), "", 16, "MiddleLeft", LABEL, True, "Map/Bulletin/Justice/Name"),
        bulletin_text("Name", 24, "MiddleLeft", INK, True, lookup="Name", r=at(250, 108, 480, 36)),
        label("CrimesLabel", at(250, 156, 480, 28), "", 16, "MiddleLeft", LABEL, True,
              "Map/Bulletin/Justice/Crimes"),
        bulletin_text("Crimes", 18, "UpperLeft", INK, lookup="Crimes", r=at(250, 184, 480, 96)),
        bulletin_text("Body", 17, body=True, overflows=[base + "/BodyMore"], r=at(24, 300, 712, 110)),
        plain_box("BodyMore", at(24, 414, 712, 66), 17)])


def news_layout():
    base = "Viewer/Panel/Frame/News"
    return node("News", [rect((0, 0), (1, 1)), {"type": "UIBulletinTemplate", "fields": {"templateName": "News"}}], [
        node("Banner", [at(0, 0, 760, 56), image(NEWS)]),
        bulletin_text("Title", 28, "MiddleCenter", [0.08, 0.08, 0.1, 1], True, title=True, r=at(0, 0, 760, 56)),
        bulletin_image("Picture", at(24, 76, 712, 150), 0),
        bulletin_text("Body", 17, body=True, overflows=[base + "/Column2", base + "/Column3"],
                      r=at(24, 240, 224, 240)),
        plain_box("Column2", at(268, 240, 224, 240), 17),
        plain_box("Column3", at(512, 240, 224, 240), 17)])


def comms():
    menu = screen("CommsMenu", "UICommsButtons", {
        "buttonChat": ref("Menu/Panel/Frame/Chat", "UIButtonSimpleTintSwap"),
        "buttonBack": ref("Menu/Panel/Frame/Back", "UIButtonSimpleTintSwap"),
        "buttonCat1": ref("Menu/Panel/Frame/Justice", "UIButtonSimpleTintSwap"),
        "buttonCat2": ref("Menu/Panel/Frame/News", "UIButtonSimpleTintSwap"),
        "categories": ["Justice", "ColonyTimes"]}, 44, [
        node("Backdrop", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)]),
        node("Frame", [at(40, 90, 300, 420), image(BG)], [
            S.label("Title", at(20, 16, 260, 40), "", 26, "MiddleCenter", ACCENT, True, "Map/CommsButtons/Title"),
            button("Chat", at(30, 76, 240, 60), [0.7, 0.9, 0.6, 1], "Map/CommsButtons/Chat", size=20),
            button("Justice", at(30, 156, 240, 60), JUSTICE, "Map/CommsButtons/JusticeEngine", size=20),
            button("News", at(30, 236, 240, 60), NEWS, "Map/CommsButtons/ColonyTimes", size=20),
            button("Back", at(30, 336, 240, 60), [0.8, 0.8, 0.85, 1], "MapHub/Button/Back", size=20)])])
    menu["name"] = "Menu"
    menu["children"][0]["name"] = "Panel"

    rows = []
    for i in range(ROWS):
        rows.append(node(f"Row{i}", [at(20, 80 + i * 92, 680, 80), image([0.3, 0.3, 0.35, 1], True),
                                     {"type": "Button", "fields": {"onClick": [
                                         {"target": ref(f"Inbox/Panel/Frame/Row{i}", "UIBulletinItem"),
                                          "operation": "Click"}]}},
                                     {"type": "UIBulletinItem", "fields": {
                                         "title": ref(f"Inbox/Panel/Frame/Row{i}/Title", "Text"),
                                         "unreadImage": ref(f"Inbox/Panel/Frame/Row{i}/Unread", "Image"),
                                         "background": ref(f"Inbox/Panel/Frame/Row{i}", "Image")}}], [
            label("Title", at(60, 0, 600, 80), "", 22, "MiddleLeft", [0.06, 0.06, 0.08, 1], True),
            node("Unread", [at(18, 28, 24, 24), image([0.95, 0.15, 0.15, 1])])]))
    colours = lambda cat_col, unread: [{"category": "Justice", "color": cat_col[0] if unread else cat_col[1]},
                                       {"category": "ColonyTimes", "color": cat_col[2] if unread else cat_col[3]}]
    shades = ([1.0, 0.62, 0.5, 1], [0.55, 0.42, 0.4, 1], [0.7, 0.86, 1.0, 1], [0.42, 0.5, 0.6, 1])
    inbox = screen("Inbox", "UIBulletinInbox", {
        "readCategoryColors": colours(shades, False), "unreadCategoryColors": colours(shades, True),
        "defaultColour": [0.6, 0.6, 0.6, 1]}, 45, [
        node("Frame", [at(360, 90, 720, 470), image(PANEL)], [
            label("Title", at(20, 16, 680, 44), "", 26, "MiddleLeft", ACCENT, True, "Map/Bulletin/Inbox")] + rows)])

    viewer = screen("Viewer", "UIBulletin", {}, 46, [
        node("Frame", [at(360, 70, 760, 500), image([0.96, 0.94, 0.88, 1])], [wanted_layout(), news_layout()])])

    opener = {"name": "Opener", "components": [], "children": [node("Panel", [
        rect((0, 0), (1, 1)), {"type": "Canvas", "fields": {"sortingOrder": 30}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                             "matchWidthOrHeight": 0.5}}], [
        node("Comms", [rect((0, 0), (0, 0), (336, 16), (150, 48), (0, 0)), image([0.7, 0.9, 0.6, 1], True),
                       {"type": "Button", "fields": {"onClick": [
                           {"target": ref("Menu", "UICommsButtons"), "operation": "Activate"}]}}],
             [label("Label", rect((0, 0), (1, 1)), "", 18, "MiddleCenter", [0.08, 0.08, 0.1, 1], True,
                    "Map/CommsButtons/Open")])])]}

    root = {"name": "CommsMenu", "components": [{"type": "BulletinControl", "fields": {
        "debugBulletins": ["Bulletins/" + b[0] for b in BULLETINS]}}],
        "children": [opener, menu, inbox, viewer]}
    for child in root["children"]:
        resolve(child, "")
    return root


def white_flash():
    return screen("WhiteFlash", "UITransitionWhiteFlash", {}, 60, [
        node("White", [rect((0, 0), (1, 1)), image([1, 1, 1, 1], True)])])


def mugshot(skin, coat, back):
    def pixel(x, y):
        dx, dy = x - 32, y - 24
        if dx * dx + dy * dy < 13 * 13:
            return skin
        if y > 40 and abs(dx) < 10 + (y - 40) * 1.2:
            return coat
        return back
    return pixel


def pumps(x, y):
    if y > 48:
        return (60, 70, 60, 255)
    if 12 < x % 32 < 22 and y > 18:
        return (150, 160, 170, 255)
    return (110, 150, 200, 255)


def main():
    tpl = comms()
    with open(os.path.join(DATA, 'Prefabs', 'UI', 'CommsMenu.json'), 'w') as out:
        json.dump(tpl, out, indent=1)
        out.write('\n')
    with open(os.path.join(DATA, 'Prefabs', 'UI', 'WhiteFlash.json'), 'w') as out:
        json.dump(white_flash(), out, indent=1)
        out.write('\n')
    for (name, cat, viewer, title, body, pics, custom) in BULLETINS:
        folder = os.path.join(DATA, 'Bulletins', os.path.dirname(name))
        os.makedirs(folder, exist_ok=True)
        os.makedirs(os.path.join(DATA, 'Bulletins', 'Text'), exist_ok=True)
        record = {"viewerID": viewer, "bulletinCategory": cat, "bulletinTitle": title,
                  "textResourcePath": "Bulletins/Text/" + name.replace('/', '-'), "imageResourcePaths": pics}
        if custom:
            record["customData"] = custom
        with open(os.path.join(DATA, 'Bulletins', name + '.txt'), 'w') as out:
            json.dump(record, out, indent=1)
            out.write('\n')
        with open(os.path.join(DATA, 'Bulletins', 'Text', name.replace('/', '-') + '.txt'), 'w') as out:
            out.write(body)
    sprites = os.path.join(DATA, 'Sprites', 'Bulletins')
    os.makedirs(sprites, exist_ok=True)
    png(os.path.join(sprites, 'WantedVane.png'), 64, 64, mugshot((214, 170, 140, 255), (70, 50, 90, 255),
                                                               (200, 200, 190, 255)))
    png(os.path.join(sprites, 'WantedHollis.png'), 64, 64, mugshot((160, 120, 90, 255), (40, 90, 60, 255),
                                                                 (190, 195, 200, 255)))
    png(os.path.join(sprites, 'NewsPumps.png'), 128, 64, pumps)


if __name__ == '__main__':
    main()
