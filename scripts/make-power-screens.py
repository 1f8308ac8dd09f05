#!/usr/bin/env python3
"""Writes the map's power and information screens: the character switcher, the power shop with its
purchase popup, the loadout, the justice terminal, the information tab bar, the summary tab, the stranger
overlay and the new-power notice, as templates under data/Prefabs/UI/."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), '..', 'data', 'Prefabs', 'UI')

BG = [0.09, 0.11, 0.17, 0.97]
PANEL = [0.14, 0.17, 0.25, 1]
TEXT = [0.92, 0.93, 0.96, 1]
GREY = [0.5, 0.5, 0.5, 1]
ACCENT = [0.98, 0.8, 0.3, 1]


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax),
                                                "pivot": list(pivot), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def at(x, y, w, h):
    """A rectangle placed by its top-left corner in a 1280x720 parent."""
    return rect((0, 1), (0, 1), (x, -y), (w, h), (0, 1))


def node(name, comps, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(colour, raycast=False):
    return {"type": "Image", "fields": {"color": colour, "raycastTarget": raycast}}


def text(value="", size=20, align="MiddleLeft", colour=TEXT, bold=False):
    f = {"text": value, "fontSize": size, "alignment": align, "color": colour, "raycastTarget": False}
    if bold:
        f["fontStyle"] = "Bold"
    return {"type": "Text", "fields": f}


def term(t):
    return {"type": "UILocalizedText", "fields": {"term": t}}


def label(name, r, value="", size=20, align="MiddleLeft", colour=TEXT, bold=False, loc=None):
    comps = [r, text(value, size, align, colour, bold)]
    if loc:
        comps.append(term(loc))
    return node(name, comps)


def button(name, r, colour, caption_term=None, caption="", size=20, kind="UIButtonSimpleTintSwap", extra=None):
    fields = {"sfxClick": "UI_Click"}
    if kind == "UIButtonSimpleTintSwap":
        fields.update({"target": {"ref": "@#Image"}, "rollColor": [1, 1, 1, 1]})
    comps = [r, image(colour, True), {"type": kind, "fields": fields}]
    if extra:
        comps += extra
    return node(name, comps, [label("Label", rect((0, 0), (1, 1)), caption, size, "MiddleCenter",
                                    [0.08, 0.08, 0.1, 1], True, caption_term)])


def screen(name, component, fields, order, children, fade=True):
    panel_comps = [rect((0, 0), (1, 1)), {"type": "Canvas", "fields": {"sortingOrder": order}},
                   {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                       "referenceResolution": [1280, 720],
                                                       "matchWidthOrHeight": 0.5}},
                   {"type": "CanvasGroup"}]
    if fade:
        panel_comps.append({"type": "UITransitionFadeGroup", "fields": {
            "activateTime": 0.2, "easeOn": "easeOutSine", "deactivateTime": 0.15, "easeOff": "easeInSine"}})
    return {"name": name, "components": [{"type": component, "fields": fields}],
            "children": [node("Panel", panel_comps, children)]}


def ref(path, comp=None):
    return {"ref": path + ("#" + comp if comp else "")}


def local(path, comp=None):
    """A reference from inside a widget, made whole by resolve() once the widget's place is known."""
    return {"ref": "@" + ("/" + path if path else "") + ("#" + comp if comp else "")}


def resolve(n, path=""):
    here = path + ("/" if path else "") + n["name"] if path is not None else ""
    for comp in n.get("components", []):
        for key, value in comp.get("fields", {}).items():
            for v in (value if isinstance(value, list) else [value]):
                if isinstance(v, dict) and isinstance(v.get("ref"), str) and v["ref"].startswith("@"):
                    rest = v["ref"][1:]
                    if rest.startswith("/"):
                        rest = rest[1:]
                        v["ref"] = (here + "/" + rest) if here else rest
                    else:
                        v["ref"] = here + rest
    for child in n.get("children", []):
        resolve(child, here)


def effect_icon(name, x, y):
    kids = []
    for i, (n, c) in enumerate([("Up", [0.4, 0.85, 0.4, 1]), ("Down", [0.9, 0.4, 0.3, 1]),
                                ("NoEffect", [0.3, 0.3, 0.3, 1]), ("Neutral", [0.8, 0.8, 0.8, 1])]):
        kids.append(node(n, [rect((0, 0), (1, 1)), image(c)], active=False))
    return node(name, [at(x, y, 28, 28), image([0.2, 0.22, 0.3, 1]),
                       {"type": "UIPowerShopEffectiveIcon", "fields": {
                           "iconUp": local("Up"), "iconDown": local("Down"),
                           "iconNoEffect": local("NoEffect"), "iconNeutral": local("Neutral")}}], kids)


def effect_refs(base):
    return {"effectiveHuman": ref(base + "/EffectHuman", "UIPowerShopEffectiveIcon"),
            "effectiveRobot": ref(base + "/EffectRobot", "UIPowerShopEffectiveIcon"),
            "effectiveMutant": ref(base + "/EffectMutant", "UIPowerShopEffectiveIcon")}


def effect_row(x, y):
    return [label("EffectLabels", at(x, y, 300, 24), "", 16, loc="UI/Effectiveness", colour=GREY),
            effect_icon("EffectHuman", x, y + 28), effect_icon("EffectRobot", x + 40, y + 28),
            effect_icon("EffectMutant", x + 80, y + 28)]


def power_button(name, r, index=0):
    """A power cell: background, icon, tick, new badge and locked look; clicks land on the unlocked look."""
    return node(name, [r, image([0.3, 0.3, 0.3, 1]),
                       {"type": "UIPower", "fields": {
                           "background": local("", "Image"), "powerGraphic": local("Unlocked/Icon", "Image"),
                           "index": index, "tickGraphic": local("Tick"), "button": local("Unlocked", "UIButtonSimpleRaw"),
                           "unlockedGroup": local("Unlocked"), "lockedGroup": local("Locked"),
                           "newGroup": local("New"), "purchasedTint": [0.55, 0.55, 0.55, 1]}}],
                [node("Unlocked", [rect((0, 0), (1, 1)), image([1, 1, 1, 0], True),
                                   {"type": "UIButtonSimpleRaw", "fields": {"sfxClick": "UI_Click"}}],
                      [node("Icon", [rect((0.2, 0.2), (0.8, 0.8)), image([1, 1, 1, 0.85])])]),
                 node("Locked", [rect((0, 0), (1, 1)), image([0.05, 0.05, 0.07, 0.8])],
                      [label("Mark", rect((0, 0), (1, 1)), "?", 22, "MiddleCenter", GREY, True)], active=False),
                 node("Tick", [rect((1, 0), (1, 0), (-2, 2), (16, 16), (1, 0)), image([0.3, 0.95, 0.45, 1])],
                      active=False),
                 node("New", [rect((0, 1), (0, 1), (2, -2), (14, 14), (0, 1)), image(ACCENT)], active=False)])


def switcher():
    return screen("CharacterSwitcher", "UITransitionCharacterSwitcher", {
        "leftButton": ref("Panel/Bar/Prev", "UIButtonSimpleTintSwap"),
        "rightButton": ref("Panel/Bar/Next", "UIButtonSimpleTintSwap"),
        "backButton": ref("Panel/Bar/Back", "UIButtonSimpleTintSwap"),
        "characterName": ref("Panel/Bar/Name", "Text"),
        "backButtonTransition": ref("Panel/Bar/Back", "UITransitionElement")}, 40, [
        node("Bar", [at(0, 0, 1280, 64), image([0.06, 0.07, 0.11, 0.98])], [
            button("Back", at(12, 10, 110, 44), [0.85, 0.35, 0.3, 1], "UI/Back", extra=[{"type": "UITransitionElement"}]),
            button("Prev", at(480, 10, 44, 44), PANEL, caption="<", size=26),
            label("Name", at(530, 10, 220, 44), "", 28, "MiddleCenter", ACCENT, True),
            button("Next", at(756, 10, 44, 44), PANEL, caption=">", size=26)])])


def shop():
    n = 10
    cells = [power_button("Power", rect((0, 1), (0, 1), (0, 0), (48, 48), (0, 1)))]
    blank = node("Blank", [rect((0, 1), (0, 1), (0, 0), (48, 48), (0, 1)), image([0.12, 0.14, 0.2, 0.6])])
    heads = []
    for i, (t, c) in enumerate([("UI/MeleeShort", [0.925, 0.733, 0.4, 1]), ("UI/RangedShort", [0.694, 0.42, 0.725, 1]),
                                ("UI/HeartShort", [0.816, 0.459, 0.498, 1]), ("UI/WillShort", [0.427, 0.639, 0.604, 1])]):
        heads.append(label("Head%d" % i, at(60 + i * 54, 76, 54, 22), "", 14, "MiddleCenter", c, True, t))
    panel = "Panel/Info"
    fields = {"characterSelect": None, "purchaseButton": ref(panel + "/Purchase", "UIButtonSimpleTintSwap"),
              "purchaseButtonAppearance": ref(panel + "/Purchase", "UIPowerPurchaseButtonAppearance"),
              "powersShortcutButton": ref(panel + "/Shortcut", "UIButtonSimpleTintSwap"),
              "numberOfPowersToCreatePerGroup": n,
              "uiPowerTemplate": ref("Panel/Grid/Power", "UIPower"), "uiPowerBlankTemplate": ref("Panel/Grid/Blank"),
              "insufficientFundsFX": ref(panel + "/Balance", "TriggerStandard"),
              "powerTitle": ref(panel + "/Title", "Text"), "powerDescription": ref(panel + "/Description", "Text"),
              "powerTileCost": ref(panel + "/TileCost", "Text"), "powerDamage": ref(panel + "/Damage", "Text"),
              "powerRange": ref(panel + "/Range", "Text"), "powerDuration": ref(panel + "/Duration", "Text"),
              "powerMoneyCost": ref(panel + "/Price", "Text"), "bankBalance": ref(panel + "/Balance", "Text"),
              "powerTileCostTitle": ref(panel + "/TileCostTitle", "Text"),
              "loadingMasks": [ref("Panel/Mask", "Image")],
              "charUnavailable": ref("Panel/Unavailable", "UITransitionElement"),
              "gridLayoutGroup": ref("Panel/Grid", "GridLayoutGroup"),
              "currentPowerIndicator": ref("Panel/Cursor"), "rectMask": ref("Panel/Grid", "RectTransform")}
    fields.update(effect_refs(panel))
    del fields["characterSelect"]
    rows = [("TileCostTitle", "UI/TileCost"), ("DamageTitle", "UI/Damage"), ("RangeTitle", "UI/Range"),
            ("DurationTitle", "UI/Duration"), ("PriceTitle", "UI/Price")]
    info = [label("Title", at(20, 16, 620, 40), "", 28, bold=True),
            label("Description", at(20, 60, 620, 110), "", 18)]
    for i, (name, t) in enumerate(rows):
        info.append(label(name, at(20, 180 + i * 34, 180, 30), "", 18, colour=GREY, loc=t))
    for i, name in enumerate(["TileCost", "Damage", "Range", "Duration", "Price"]):
        info.append(label(name, at(210, 180 + i * 34, 420, 30), "-", 18))
    info += effect_row(20, 360)
    info += [label("BalanceTitle", at(20, 430, 180, 30), "", 18, colour=GREY, loc="UI/Credits"),
             node("Balance", [at(210, 430, 200, 30), text("0", 22, bold=True, colour=ACCENT),
                              {"type": "TriggerStandard"}]),
             button("Purchase", at(20, 476, 260, 56), [0.35, 0.8, 0.45, 1], caption="-", size=22,
                    extra=[{"type": "UIPowerPurchaseButtonAppearance", "fields": {
                        "colorPurchase": [0.8, 1, 0.85, 1], "colorEquip": [0.8, 0.9, 1, 1],
                        "buttonText": local("Label", "Text"), "uiButtonTintSwap": local("", "UIButtonSimpleTintSwap")}}]),
             button("Shortcut", at(300, 476, 260, 56), PANEL, "UI/CharacterInfo", size=18)]
    return screen("PowerShop", "UIPowerShop", fields, 38, [
        node("Backdrop", [rect((0, 0), (1, 1)), image(BG, True)]),
        *heads,
        node("Grid", [at(60, 100, 4 * 54, 10 * 54), {"type": "GridLayoutGroup", "fields": {
            "cellSize": [48, 48], "spacing": [6, 6], "constraint": "FixedColumnCount", "constraintCount": 4}}],
             [cells[0], blank]),
        node("Mask", [at(60, 100, 4 * 54, 10 * 54), image([0.09, 0.11, 0.17, 0])]),
        node("Unavailable", [at(60, 100, 4 * 54, 10 * 54), image([0.03, 0.03, 0.05, 0.92], True),
                             {"type": "CanvasGroup"}, {"type": "UITransitionElement"}],
             [label("Text", rect((0, 0), (1, 1)), "", 20, "MiddleCenter", GREY, True, "UI/CharacterUnknown")],
             active=False),
        node("Cursor", [at(60, 100, 52, 52), image([1, 1, 1, 0.25])], active=False),
        node("Info", [at(360, 90, 660, 560), image(PANEL)], info)])


def purchased():
    return screen("PowerPurchased", "UIPowerPurchased", {
        "powerNameLabel": ref("Panel/Frame/Name", "Text"), "equipTextLabel": ref("Panel/Frame/Question", "Text"),
        "powerIcon": ref("Panel/Frame/Back/Icon", "Image"), "powerBackground": ref("Panel/Frame/Back", "Image"),
        "yesButton": ref("Panel/Frame/Yes", "UIButtonSimpleTintSwap"),
        "noButton": ref("Panel/Frame/No", "UIButtonSimpleTintSwap")}, 42, [
        node("Shade", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (520, 300)), image(BG)], [
            label("Bought", at(20, 16, 480, 34), "", 22, "MiddleCenter", ACCENT, True, "UI/PowerPurchased"),
            node("Back", [at(220, 56, 80, 80), image(PANEL)], [node("Icon", [rect((0.15, 0.15), (0.85, 0.85)),
                                                                            image([1, 1, 1, 0.8])])]),
            label("Name", at(20, 144, 480, 34), "", 24, "MiddleCenter", TEXT, True),
            label("Question", at(20, 180, 480, 30), "", 18, "MiddleCenter", TEXT, loc="UI/EquipNow"),
            button("Yes", at(60, 226, 180, 52), [0.35, 0.8, 0.45, 1], "UI/Yes"),
            button("No", at(280, 226, 180, 52), [0.85, 0.35, 0.3, 1], "UI/No")])])


def loadout():
    tabs, refs = [], []
    for i, school in enumerate(["Melee", "Ranged", "Health", "Will"]):
        tabs.append(node("Tab" + school, [at(60 + i * 110, 90, 96, 96), image(PANEL, True),
                                          {"type": "UIButtonSimpleRaw", "fields": {}},
                                          {"type": "UIPowerSchoolButton", "fields": {
                                              "powerType": school, "powerIcon": local("Icon", "Image"),
                                              "background": local("", "Image"), "button": local("", "UIButtonSimpleRaw"),
                                              "sfxClick": "UI_Click"}}],
                         [node("Icon", [rect((0.15, 0.15), (0.85, 0.85)), image([0.25, 0.25, 0.25, 1])])]))
        refs.append(ref("Panel/Tabs/Tab" + school, "UIPowerSchoolButton"))
    buttons = [power_button("Power%d" % i, at(60 + (i % 6) * 70, 250 + (i // 6) * 70, 60, 60), i) for i in range(18)]
    d = "Panel/Description"
    fields = {"powerSchoolButtons": refs, "doneButton": ref("Panel/Done", "UIButtonSimpleTintSwap"),
              "powerTypeLabel": ref("Panel/SchoolName", "Text"), "powerNameLabel": ref(d + "/Name", "Text"),
              "powerDescriptionLabel": ref(d + "/Text", "Text"), "powerCostLabel": ref(d + "/Cost", "Text"),
              "powerDamageLabel": ref(d + "/Damage", "Text"), "powerRangeLabel": ref(d + "/Range", "Text"),
              "powerDurationLabel": ref(d + "/Duration", "Text"), "selectedButtonGraphic": ref("Panel/Tabs/Marker"),
              "selectPowerTip": ref("Panel/PowerTip", "UISelectPowersTip"),
              "selectCategoryTip": ref("Panel/CategoryTip", "UITransitionElement")}
    fields.update(effect_refs(d))
    desc = [label("Name", at(16, 12, 380, 36), "", 24, bold=True), label("Text", at(16, 52, 380, 120), "", 17)]
    for i, (n, t) in enumerate([("Cost", "UI/TileCost"), ("Damage", "UI/Damage"), ("Range", "UI/Range"),
                                ("Duration", "UI/Duration")]):
        desc.append(label(n + "Title", at(16, 180 + i * 30, 150, 28), "", 16, colour=GREY, loc=t))
        desc.append(label(n, at(170, 180 + i * 30, 230, 28), "-", 16))
    desc += effect_row(16, 310)
    return screen("PowerLoadout", "UISelectPowers", fields, 38, [
        node("Backdrop", [rect((0, 0), (1, 1)), image(BG, True)]),
        node("Tabs", [at(0, 0, 1280, 720)], [node("Marker", [at(56, 86, 104, 104), image([1, 1, 1, 0.3])]), *tabs]),
        label("SchoolName", at(60, 200, 440, 40), "", 24, bold=True, colour=ACCENT),
        node("List", [at(0, 0, 1280, 720)], buttons),
        node("Description", [at(560, 90, 420, 420), image(PANEL)], desc),
        button("Done", at(560, 530, 200, 56), [0.35, 0.8, 0.45, 1], "UI/Done"),
        node("CategoryTip", [at(60, 600, 440, 40), {"type": "UITransitionElement"}],
             [label("Text", rect((0, 0), (1, 1)), "", 18, loc="Map/PowerSelect/SelectCategoryTip")], active=False),
        node("PowerTip", [at(560, 600, 440, 40), text("", 18), {"type": "UISelectPowersTip", "fields": {
            "textComponent": local("", "Text")}}], active=False)])


def terminal():
    return screen("JusticeTerminal", "UIJusticeTerminal", {
        "buttonShop": ref("Panel/Frame/Shop", "UIButtonSimpleTintSwap"),
        "buttonEquip": ref("Panel/Frame/Equip", "UIButtonSimpleTintSwap")}, 38, [
        node("Backdrop", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.55], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 300)), image(BG)], [
            label("Title", at(20, 20, 520, 40), "", 28, "MiddleCenter", ACCENT, True, "UI/JusticeTerminal"),
            label("Text", at(20, 66, 520, 60), "", 18, "MiddleCenter", TEXT, loc="UI/JusticeTerminalText"),
            button("Shop", at(50, 170, 210, 70), [0.98, 0.8, 0.3, 1], "UI/PowerShop", size=22),
            button("Equip", at(300, 170, 210, 70), [0.55, 0.78, 1.0, 1], "UI/Loadout", size=22)])])


def nav_bar():
    tabs = []
    for i, (n, t) in enumerate([("Summary", "UI/Summary"), ("Powers", "UI/Powers"), ("Perks", "UI/Perks"),
                                ("Weapons", "UI/Weapons")]):
        tabs.append(button(n, at(300 + i * 175, 70, 165, 44), [0.55, 0.78, 1.0, 1], t, size=18))
    return screen("InfoNavBar", "UIInfoNavBar", {
        "buttonSummary": ref("Panel/Summary", "UIButtonSimpleTintSwap"),
        "buttonPowers": ref("Panel/Powers", "UIButtonSimpleTintSwap"),
        "buttonPerks": ref("Panel/Perks", "UIButtonSimpleTintSwap"),
        "buttonWeapons": ref("Panel/Weapons", "UIButtonSimpleTintSwap")}, 41, tabs, fade=False)


def general_info():
    f = "Panel/"
    fields = {"characterName": ref(f + "Name", "Text"), "classLabel": ref(f + "Class", "Text"),
              "hitPointsLabel": ref(f + "Stats/HitPoints", "Text"), "justiceCoinsLabel": ref(f + "Stats/Coins", "Text"),
              "statStrengthLabel": ref(f + "Stats/Strength", "Text"), "statVitalityLabel": ref(f + "Stats/Vitality", "Text"),
              "statAgilityLabel": ref(f + "Stats/Agility", "Text"), "statWillLabel": ref(f + "Stats/Will", "Text"),
              "critMultiplierLabel": ref(f + "Stats/CritMultiplier", "Text"),
              "critChanceLabel": ref(f + "Stats/CritChance", "Text"),
              "resistPhysicalLabel": ref(f + "Stats/ResistPhysical", "Text"),
              "resistPsychLabel": ref(f + "Stats/ResistPsych", "Text"),
              "weaponNameLabel": ref(f + "Weapon/Name", "Text"), "weaponBaseDamageLabel": ref(f + "Weapon/Damage", "Text"),
              "weaponRangeLabel": ref(f + "Weapon/Range", "Text"), "weaponMaxDamageLabel": ref(f + "Weapon/MaxDamage", "Text"),
              "weaponImage": ref(f + "Weapon/Image", "Image"), "gemTitle": ref(f + "Weapon/GemTitle", "Text"),
              "weaponButton": ref(f + "Weapon/Image", "UIButtonSimpleRaw"),
              "itemSockets": [ref(f + "Weapon/Socket%d" % i, "UIItemSocket") for i in range(3)],
              "weaponGemEffects": [ref(f + "Weapon/Effect%d" % i, "Text") for i in range(3)],
              "weaponGemBackgrounds": [ref(f + "Weapon/EffectBack%d" % i, "Image") for i in range(3)],
              "powerIcons": [ref(f + "Powers/Power%d/Icon" % i, "Image") for i in range(4)],
              "powerButtonMelee": ref(f + "Powers/Power0", "UIButtonSimpleRaw"),
              "powerButtonRanged": ref(f + "Powers/Power1", "UIButtonSimpleRaw"),
              "powerButtonHealth": ref(f + "Powers/Power2", "UIButtonSimpleRaw"),
              "powerButtonWill": ref(f + "Powers/Power3", "UIButtonSimpleRaw")}
    stats = []
    names = [("HitPoints", "UI/HitPoints"), ("Coins", "UI/JusticeCoins"), ("Strength", "UI/Strength"),
             ("Vitality", "UI/Vitality"), ("Agility", "UI/Agility"), ("Will", "UI/Willpower"),
             ("CritMultiplier", "UI/CritDamage"), ("CritChance", "UI/CritChance"),
             ("ResistPhysical", "UI/ResistPhysical"), ("ResistPsych", "UI/ResistMind")]
    for i, (n, t) in enumerate(names):
        stats.append(label(n + "Title", at(16, 12 + i * 34, 220, 30), "", 17, colour=GREY, loc=t))
        stats.append(label(n, at(240, 12 + i * 34, 120, 30), "-", 18, bold=True))
    for i, stat in enumerate(["strength", "agility", "vitality", "will"]):
        group = stat + "AttackBonusGroup"
        name = stat.capitalize() + "Bonus"
        fields[group] = ref(f + "Stats/" + name)
        fields[stat + "AttackBonusLabel"] = ref(f + "Stats/" + name + "/Value", "Text")
        stats.append(node(name, [at(16, 360, 340, 30)], [
            label("Title", at(0, 0, 220, 30), "", 17, colour=GREY, loc="UI/AttackBonus"),
            label("Value", at(224, 0, 110, 30), "", 18, colour=ACCENT, bold=True)], active=False))
    sockets = []
    for i in range(3):
        sockets.append(node("Socket%d" % i, [at(16 + i * 60, 150, 50, 50), image(PANEL),
                                             {"type": "UIItemSocket", "fields": {
                                                 "image": local("Gem", "Image"), "socketImage": local("", "Image"),
                                                 "noItemSprite": "Sprites/Shop/SocketEmpty",
                                                 "noSlotSprite": "Sprites/Shop/SocketNone",
                                                 "noItemColor": [0.7, 0.75, 0.85, 1],
                                                 "noSlotColor": [0.35, 0.35, 0.35, 1], "displayOnly": True}}],
                            [node("Gem", [rect((0.1, 0.1), (0.9, 0.9)), image([1, 1, 1, 1])])]))
        sockets.append(node("EffectBack%d" % i, [at(16, 210 + i * 36, 380, 32), image([0.2, 0.24, 0.34, 1])],
                            active=False))
        sockets.append(label("Effect%d" % i, at(24, 210 + i * 36, 370, 32), "", 15, colour=GREY))
    weapon = [label("Name", at(16, 12, 380, 34), "", 22, bold=True),
              node("Image", [at(300, 50, 90, 90), image([0.3, 0.3, 0.35, 1], True),
                             {"type": "UIButtonSimpleRaw", "fields": {}}]),
              label("DamageTitle", at(16, 50, 160, 28), "", 16, colour=GREY, loc="UI/Damage"),
              label("Damage", at(180, 50, 100, 28), "-", 17),
              label("RangeTitle", at(16, 80, 160, 28), "", 16, colour=GREY, loc="UI/Range"),
              label("Range", at(180, 80, 100, 28), "-", 17),
              label("MaxDamageTitle", at(16, 110, 160, 28), "", 16, colour=GREY, loc="UI/MaxDamage"),
              label("MaxDamage", at(180, 110, 100, 28), "-", 17),
              label("GemTitle", at(200, 160, 200, 30), "", 16, colour=GREY, loc="UI/Sockets"), *sockets]
    powers = []
    for i in range(4):
        powers.append(node("Power%d" % i, [at(16 + i * 96, 12, 84, 84), image(PANEL, True),
                                           {"type": "UIButtonSimpleRaw", "fields": {"sfxClick": "UI_Click"}}],
                           [node("Icon", [rect((0.12, 0.12), (0.88, 0.88)), image([0.25, 0.25, 0.25, 1])])]))
    return screen("GeneralInfo", "UIGeneralInfo", fields, 38, [
        node("Backdrop", [rect((0, 0), (1, 1)), image(BG, True)]),
        label("Name", at(60, 130, 400, 44), "", 32, bold=True, colour=ACCENT),
        label("Class", at(60, 174, 400, 30), "", 20, colour=GREY),
        node("Stats", [at(60, 214, 380, 400), image(PANEL)], stats),
        node("Weapon", [at(470, 130, 410, 330), image(PANEL)], weapon),
        node("Powers", [at(470, 476, 410, 108), image(PANEL)], powers)])


def unavailable():
    return screen("Unavailable", "UITransitionUnavailable", {}, 39, [
        node("Shade", [rect((0, 0), (1, 1), (0, -40), (0, -80)), image([0.03, 0.03, 0.05, 0.95], True)]),
        label("Text", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (800, 60)), "", 28, "MiddleCenter", GREY, True,
              "UI/CharacterUnknown")])


def new_power():
    # A banner at the top while the hub's Justice button flashes; it takes no clicks.
    return screen("NewPowerAvailable", "UINewPowerAvailable", {}, 41, [
        node("Banner", [rect((0.5, 1), (0.5, 1), (0, -150), (640, 84)), image(BG)], [
            label("Title", rect((0, 0.5), (1, 1)), "", 26, "MiddleCenter", ACCENT, True, "UI/NewPowersTitle"),
            label("Text", rect((0, 0), (1, 0.5)), "", 18, "MiddleCenter", TEXT, loc="UI/NewPowersText")])])


def main():
    for tpl in [switcher(), shop(), purchased(), loadout(), terminal(), nav_bar(), general_info(), unavailable(),
                new_power()]:
        for child in tpl.get("children", []):
            resolve(child, "")
        with open(os.path.join(ROOT, tpl["name"] + ".json"), "w") as out:
            json.dump(tpl, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
