#!/usr/bin/env python3
"""Writes the map's talent and gem screens: the talent screen with the four trees, the talent reset and its
confirmation, the talents tab of the information hub, the talent terminal, the refinery with its result
popup, and the gem meltdown with its two popups, as templates under data/Prefabs/UI/. The shard and gem
pictures come from scripts/render-art.py."""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
_spec = importlib.util.spec_from_file_location("power_screens", os.path.join(HERE, "make-power-screens.py"))
ps = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ps)
node, label, button, screen, ref, local, at, rect, image, text = (ps.node, ps.label, ps.button, ps.screen, ps.ref,
                                                                 ps.local, ps.at, ps.rect, ps.image, ps.text)
BG, PANEL, TEXT, GREY, ACCENT = ps.BG, ps.PANEL, ps.TEXT, ps.GREY, ps.ACCENT
GREEN = [0.35, 0.8, 0.45, 1]
RED = [0.85, 0.35, 0.3, 1]
BLUE = [0.55, 0.78, 1.0, 1]
ROOT = ps.ROOT
SPRITES = os.path.join(HERE, '..', 'data', 'Sprites', 'Gems')

CHARACTERS = ["Rose", "Wolf", "Doc", "Seven"]
# The shard colours the levels award, in the counters' order.
SHARD_COLOURS = ["Clear", "White", "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Grey"]


def backdrop():
    """The screen's full-screen shade below the switcher's bar, which stays clickable on top."""
    return node("Backdrop", [rect((0, 0), (1, 1), (0, -32), (0, -64)), image(BG, True)])


def element(extra=None):
    return [{"type": "UITransitionElement"}] + (extra or [])


def talents():
    trees = []
    fields = {}
    for c in CHARACTERS:
        trees.append({"template": "Prefabs/UI/PerkTrees/PerkTree" + c, "name": c})
        fields[c.lower() + "Perks"] = ref("Panel/Trees/" + c, "PerkControl")
        fields[c.lower() + "PerkRoot"] = ref("Panel/Trees/" + c)
    info = "Panel/Info/"
    fields.update({
        "selectedPerkFX": ref("Panel/SelectedFX", "TriggerStandard"),
        "purchasedPerkFX": ref("Panel/PurchasedFX", "TriggerStandard"),
        "notEnoughTalentsFX": ref("Panel/Tokens", "TriggerStandard"),
        "perkNameText": ref(info + "Details/Name", "Text"),
        "perkDescriptionText": ref(info + "Details/Description", "Text"),
        "perkDetailsText": ref(info + "Details/More", "Text"),
        "infoElementIntro": ref(info + "Intro", "UITransitionElement"),
        "infoElementPurchase": ref(info + "Details", "UITransitionElement"),
        "purchaseButton": ref(info + "Details/Purchase", "UIButtonSimpleTintSwap"),
        "purchaseButtonText": ref(info + "Details/Purchase/Label", "Text"),
        "purchaseCostText": ref(info + "Details/Cost", "Text"),
        "resetButton": ref("Panel/Reset", "UIButtonSimpleTintSwap"),
        "tokensText": ref("Panel/Tokens", "Text"),
        "leftArrowTip": ref("Panel/LeftTip", "UITransitionElement"),
        "rightArrowTip": ref("Panel/RightTip", "UITransitionElement"),
        "currentPerkIndicator": ref("Panel/Cursor"),
        "visibilityCheckRect": ref("Panel/Trees", "RectTransform")})
    details = [label("Name", at(20, 16, 560, 40), "", 26, bold=True, colour=ACCENT),
               label("Description", at(20, 62, 560, 110), "", 18),
               label("More", at(20, 176, 560, 120), "", 17, colour=GREY),
               label("CostTitle", at(20, 316, 200, 30), "", 18, colour=GREY, loc="Perk/Cost"),
               label("Cost", at(220, 316, 120, 30), "-", 22, bold=True),
               button("Purchase", at(20, 360, 280, 56), GREEN, caption="-", size=20)]
    return screen("Talents", "UITransitionPerks", fields, 38, [
        backdrop(),
        node("Trees", [at(90, 110, 300, 460)], trees),
        node("SelectedFX", [at(0, 0, 56, 56), image([1, 0.85, 0.37, 0.35]), {"type": "TriggerStandard"}], active=False),
        node("PurchasedFX", [at(0, 0, 64, 64), image([0.4, 1, 0.5, 0.35]), {"type": "TriggerStandard"}], active=False),
        node("Cursor", [at(0, 0, 60, 60), image([1, 1, 1, 0.25])], active=False),
        label("TokensTitle", at(470, 90, 220, 34), "", 20, colour=GREY, loc="Perk/Tokens"),
        node("Tokens", [at(690, 90, 120, 34), text("0", 24, bold=True, colour=ACCENT), {"type": "TriggerStandard"}]),
        button("Reset", at(1000, 86, 220, 44), RED, "Perk/Reset", size=18),
        node("Info", [at(470, 140, 740, 460), image(PANEL)], [
            node("Intro", [rect((0, 0), (1, 1))] + element(), [
                label("Text", at(20, 20, 700, 120), "", 20, loc="Perk/Intro")]),
            node("Details", [rect((0, 0), (1, 1))] + element(), details, active=False)]),
        node("LeftTip", [at(40, 320, 40, 40), image(ACCENT)] + element(), active=False),
        node("RightTip", [at(400, 320, 40, 40), image(ACCENT)] + element(), active=False)])


def reset():
    frame = "Panel/Frame/"
    return screen("ResetPerks", "UIResetPerks", {
        "infoText": ref(frame + "Question", "Text"),
        "resetGroup": ref(frame + "Reset"), "notEnoughJusticeGroup": ref(frame + "NotEnough"),
        "needMoreTalentsText": ref(frame + "NotEnough/Held", "Text"),
        "buttonYes": ref(frame + "Reset/Yes", "UIButtonSimpleTintSwap"),
        "buttonNo": ref(frame + "Reset/No", "UIButtonSimpleTintSwap"),
        "buttonOK": ref(frame + "NotEnough/OK", "UIButtonSimpleTintSwap")}, 44, [
        node("Shade", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 320)), image(BG)], [
            label("Title", at(20, 16, 520, 36), "", 24, "MiddleCenter", ACCENT, True, "Perk/Reset"),
            label("Question", at(20, 60, 520, 120), "", 18, "MiddleCenter"),
            node("Reset", [at(0, 200, 560, 100)], [
                button("Yes", at(70, 20, 180, 56), GREEN, "UI/Yes"),
                button("No", at(310, 20, 180, 56), RED, "UI/No")], active=False),
            node("NotEnough", [at(0, 180, 560, 130)], [
                label("Held", at(20, 0, 520, 40), "", 18, "MiddleCenter", GREY),
                button("OK", at(190, 50, 180, 56), BLUE, "UI/OK")], active=False)])])


def reset_done():
    return screen("ResetPerksDone", "UIResetPerksDone", {
        "infoText": ref("Panel/Frame/Text", "Text"),
        "buttonOK": ref("Panel/Frame/OK", "UIButtonSimpleTintSwap")}, 45, [
        node("Shade", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (520, 240)), image(BG)], [
            label("Text", at(20, 30, 480, 100), "", 20, "MiddleCenter", TEXT, True),
            button("OK", at(170, 150, 180, 56), BLUE, "UI/OK")])])


def perk_summary():
    tabs = []
    for i, (cat, t) in enumerate([("Stats", "Perk/Category/Stats"), ("Health", "Perk/Category/Health"),
                                  ("Combat", "Perk/Category/Combat"), ("Grid", "Perk/Category/Grid")]):
        tabs.append(node("Tab" + cat, [at(60 + i * 180, 130, 170, 44), image(PANEL, True),
                                       {"type": "UIButtonPerkTypeTab", "fields": {
                                           "target": local("", "Image"), "perkCategory": cat, "sfxClick": "UI_Click",
                                           "descriptionText": local("Label", "Text")}}],
                         [label("Label", rect((0, 0), (1, 1)), "", 18, "MiddleCenter", TEXT, True, t)]))
    row = node("Row", [at(0, 0, 900, 70), image([0.2, 0.24, 0.34, 1]),
                       {"type": "VerticalLayoutElement"} if False else {"type": "LayoutElement", "fields": {
                           "preferredHeight": 70}},
                       {"type": "UIPerkSummaryEntry", "fields": {
                           "iconBackground": local("IconBack", "Image"), "iconSprite": local("IconBack/Icon", "Image"),
                           "description": local("Name", "Text"), "details": local("Details", "Text"),
                           "toggleGroup": local("Toggle"), "toggleRef": local("Toggle", "Toggle"),
                           "toggleText": local("Toggle/Label", "Text")}}], [
        node("IconBack", [at(8, 7, 56, 56), image([0.5, 0.5, 0.5, 1])], [
            node("Icon", [rect((0.15, 0.15), (0.85, 0.85)), image([1, 1, 1, 1])])]),
        label("Name", at(80, 4, 560, 30), "", 20, bold=True),
        label("Details", at(80, 34, 620, 32), "", 15, colour=GREY),
        node("Toggle", [at(720, 15, 170, 40), image([0.3, 0.34, 0.45, 1], True),
                        {"type": "Toggle", "fields": {"graphic": local("Check", "Image")}}], [
            node("Check", [at(6, 6, 28, 28), image(GREEN)]),
            label("Label", at(44, 0, 124, 40), "", 16)], active=False)])
    return screen("PerkSummary", "UIPerkSummary", {
        "tabButtons": [ref("Panel/Tab" + c, "UIButtonPerkTypeTab") for c in ["Stats", "Health", "Combat", "Grid"]],
        "uiPerkSummaryTemplate": ref("Panel/List/Row", "UIPerkSummaryEntry"),
        "noPerksInfo": ref("Panel/NoPerks")}, 38, [
        backdrop(),
        *tabs,
        node("List", [at(60, 190, 900, 470), {"type": "VerticalLayoutGroup", "fields": {
            "spacing": 6, "childControlHeight": False, "childForceExpandHeight": False}}], [row]),
        label("NoPerks", at(60, 190, 900, 60), "", 20, "MiddleCenter", GREY, loc="Perk/NoPerks")])


def terminal():
    return screen("TalentTerminal", "UITalentTerminal", {
        "perksButton": ref("Panel/Frame/Perks", "UIButtonSimpleTintSwap"),
        "replayButton": ref("Panel/Frame/Replay", "UIButtonSimpleTintSwap")}, 38, [
        node("Backdrop", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.55], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 300)), image(BG)], [
            label("Title", at(20, 20, 520, 40), "", 28, "MiddleCenter", ACCENT, True, "Perk/Terminal"),
            label("Text", at(20, 66, 520, 60), "", 18, "MiddleCenter", TEXT, loc="Perk/TerminalText"),
            button("Perks", at(50, 170, 210, 70), ACCENT, "UI/Perks", size=22),
            button("Replay", at(300, 170, 210, 70), BLUE, "Perk/Replay", size=22)])])


def bar(name, x, y):
    return node(name, [at(x, y, 200, 26), image([0.12, 0.12, 0.14, 1]),
                       {"type": "UIRecipeScrollBar", "fields": {
                           "background": local("", "Image"), "foreground": local("Fill", "Image"),
                           "icon": local("Icon", "Image"), "label": local("Label", "Text")}}], [
        node("Fill", [rect((0, 0), (1, 1)), {"type": "Image", "fields": {
            "color": [1, 1, 1, 1], "raycastTarget": False, "type": "Filled", "fillMethod": "Horizontal",
            "fillOrigin": 0, "fillAmount": 0}}]),
        node("Icon", [at(2, 1, 24, 24), image([1, 1, 1, 1])]),
        label("Label", at(30, 0, 168, 26), "-", 14, colour=[0.05, 0.05, 0.07, 1], bold=True)])


def refinery():
    row = node("Recipe", [at(0, 0, 860, 96), image([0.2, 0.24, 0.34, 1]),
                          {"type": "LayoutElement", "fields": {"preferredHeight": 96}},
                          {"type": "UIRecipe", "fields": {
                              "recipeTitle": local("Title", "Text"), "recipeDescription": local("Description", "Text"),
                              "ownedLabel": local("Owned", "Text"), "icon": local("Icon", "Image"),
                              "refineButton": local("Refine", "UIButtonSimpleTintSwap"),
                              "scrollBars": [local("Bar%d" % i, "UIRecipeScrollBar") for i in range(3)],
                              "selectedGraphic": local("Selected"), "top": local("Top"),
                              "bottom": local("Bottom")}}], [
        node("Selected", [rect((0, 0), (1, 1)), image([1, 1, 1, 0.12])], active=False),
        node("Top", [rect((0.5, 1), (0.5, 1))]), node("Bottom", [rect((0.5, 0), (0.5, 0))]),
        node("Icon", [at(10, 14, 68, 68), image([1, 1, 1, 1])]),
        label("Title", at(90, 6, 330, 30), "", 20, bold=True),
        label("Description", at(90, 36, 330, 56), "", 14, colour=GREY),
        bar("Bar0", 430, 8), bar("Bar1", 430, 36), bar("Bar2", 430, 64),
        label("Owned", at(640, 8, 200, 26), "", 15, colour=ACCENT),
        button("Refine", at(650, 40, 190, 46), GREEN, "UI/Refine", size=18)])
    counters, counter_refs = [], []
    for i, c in enumerate(SHARD_COLOURS):
        name = "Shard" + c
        counters.append(node(name, [at(60 + i * 96, 84, 90, 40), image(PANEL),
                                    {"type": "UIGemCraftingQuantity", "fields": {
                                        "gemColor": c, "shardImage": local("Icon", "Image"),
                                        "shardQuantity": local("Count", "Text")}}], [
            node("Icon", [at(4, 4, 32, 32), image([1, 1, 1, 1])]),
            label("Count", at(40, 0, 48, 40), "0", 20, "MiddleCenter", TEXT, True)]))
        counter_refs.append(ref("Panel/" + name, "UIGemCraftingQuantity"))
    fields = {"uiRecipeTemplate": ref("Panel/Scroll/Content/Recipe", "UIRecipe"),
              "contentRoot": ref("Panel/Scroll/Content", "RectTransform"),
              "rectMask": ref("Panel/Scroll", "RectTransform"),
              "scroller": ref("Panel/Scroll", "ScrollRect"),
              "uiGemCraftingQuantities": counter_refs,
              "tutorialRecipeMask": ref("Panel/TutorialMask", "UITransitionElement"),
              "weaponShortcutButton": ref("Panel/Weapons", "UIButtonSimpleTintSwap"),
              "gemMeltdownButton": ref("Panel/Meltdown", "UIButtonSimpleTintSwap"),
              "buttonToolTips": [ref("Panel/Weapons/Tip", "TriggerStandard"), ref("Panel/Meltdown/Tip", "TriggerStandard")]}
    weapons = button("Weapons", at(1000, 140, 220, 56), BLUE, "UI/Weapons", size=18)
    weapons["children"].append(node("Tip", [at(0, 60, 220, 30), text("", 14, colour=ACCENT), {"type": "UILocalizedText", "fields": {"term": "UI/RefineryWeaponsTip"}}, {"type": "TriggerStandard"}], active=False))
    melt = button("Meltdown", at(1000, 230, 220, 56), RED, "UI/Meltdown", size=18)
    melt["children"].append(node("Tip", [at(0, 60, 220, 30), text("", 14, colour=ACCENT), {"type": "UILocalizedText", "fields": {"term": "UI/RefineryMeltdownTip"}}, {"type": "TriggerStandard"}], active=False))
    melt["children"].append(node("Attract", [rect((0, 0), (1, 1)), image([1, 0.8, 0.3, 0.3]), {"type": "ShopIconFX"}]))
    return screen("Refinery", "UIGemCrafting2", fields, 38, [
        backdrop(),
        *counters,
        node("Scroll", [at(60, 140, 880, 520), image([0.1, 0.12, 0.18, 1], True),
                        {"type": "ScrollRect", "fields": {"content": local("Content", "RectTransform"),
                                                          "viewport": local("", "RectTransform"),
                                                          "horizontal": False, "vertical": True}}], [
            node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                             {"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childControlHeight": False,
                                                                        "childForceExpandHeight": False,
                                                                        "padding": {"left": 10, "right": 10, "top": 8, "bottom": 8}}},
                             {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}], [row])]),
        node("TutorialMask", [at(60, 140, 880, 520), image([0, 0, 0, 0.3])] + element(), active=False),
        weapons, melt,
        {"template": "Prefabs/UI/CraftingRecipes", "name": "Recipes"}])


def crafting_result():
    return screen("RefineryResult", "UIGemCraftingResult2", {
        "okButton": ref("Panel/Frame/OK", "UIButtonSimpleTintSwap"),
        "itemNameLabel": ref("Panel/Frame/Name", "Text"), "icon": ref("Panel/Frame/Icon", "Image")}, 44, [
        node("Shade", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (480, 320)), image(BG)], [
            label("Title", at(20, 16, 440, 34), "", 22, "MiddleCenter", ACCENT, True, "UI/GemRefined"),
            node("Icon", [at(190, 64, 100, 100), image([1, 1, 1, 1])]),
            label("Name", at(20, 176, 440, 40), "", 24, "MiddleCenter", TEXT, True),
            button("OK", at(150, 240, 180, 56), BLUE, "UI/OK")])])


def reclaim_icons(prefix, y):
    kids, refs = [], []
    for i in range(3):
        name = "Shard%d" % i
        kids.append(node(name, [at(70 + i * 120, y, 100, 44), {"type": "UIReclaimedGemIcon", "fields": {
            "icon": local("Icon", "Image"), "quantityLabel": local("Count", "Text")}}], [
            node("Icon", [at(0, 2, 40, 40), image([1, 1, 1, 1])]),
            label("Count", at(46, 0, 54, 44), "0", 22, "MiddleLeft", TEXT, True)]))
        refs.append(ref(prefix + name, "UIReclaimedGemIcon"))
    return kids, refs


def meltdown():
    return screen("GemMeltdown", "UITransitionGemRefund", {
        "playerCreditsLabel": ref("Panel/Bar/Credits", "Text"),
        "refundCostLabel": ref("Panel/Bar/Cost", "Text"),
        "cashDisplayTrigger": ref("Panel/Bar/Credits", "TriggerStandard")}, 37, [
        node("Bar", [at(0, 660, 1280, 60), image([0.06, 0.07, 0.11, 0.98])], [
            label("CreditsTitle", at(40, 12, 160, 36), "", 18, colour=GREY, loc="UI/Credits"),
            node("Credits", [at(200, 12, 160, 36), text("0", 22, bold=True, colour=ACCENT), {"type": "TriggerStandard"}]),
            label("CostTitle", at(420, 12, 220, 36), "", 18, colour=GREY, loc="UI/MeltdownCost"),
            label("Cost", at(640, 12, 160, 36), "0", 22, bold=True)])], fade=False)


def meltdown_confirm():
    kids, refs = reclaim_icons("Panel/Frame/", 190)
    return screen("GemMeltdownConfirm", "UITransitionGemRefundConfirm", {
        "buttonYes": ref("Panel/Frame/Yes", "UIButtonSimpleTintSwap"),
        "buttonNo": ref("Panel/Frame/No", "UIButtonSimpleTintSwap"),
        "reclaimGemImage": ref("Panel/Frame/Gem", "Image"),
        "gemMeltedFX": ref("Panel/Frame/MeltFX", "TriggerStandard"),
        "reclaimObjects": refs}, 44, [
        node("Shade", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (520, 340)), image(BG)], [
            label("Title", at(20, 16, 480, 34), "", 22, "MiddleCenter", ACCENT, True, "UI/MeltdownQuestion"),
            node("Gem", [at(210, 60, 100, 100), image([1, 1, 1, 1])]),
            node("MeltFX", [at(210, 60, 100, 100), image([1, 0.5, 0.2, 0.6]), {"type": "TriggerStandard"}], active=False),
            label("Returns", at(20, 160, 480, 28), "", 16, "MiddleCenter", GREY, loc="UI/MeltdownReturns"),
            *kids,
            button("Yes", at(70, 262, 170, 56), GREEN, "UI/Yes"),
            button("No", at(280, 262, 170, 56), RED, "UI/No")])])


def meltdown_result():
    kids, refs = reclaim_icons("Panel/Frame/", 80)
    return screen("GemMeltdownResult", "UITransitionGemRefundResult", {
        "buttonOK": ref("Panel/Frame/OK", "UIButtonSimpleTintSwap"), "reclaimObjects": refs}, 45, [
        node("Shade", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (520, 240)), image(BG)], [
            label("Title", at(20, 16, 480, 40), "", 22, "MiddleCenter", ACCENT, True, "UI/MeltdownDone"),
            *kids,
            button("OK", at(170, 160, 180, 56), BLUE, "UI/OK")])])


def main():
    for tpl in [talents(), reset(), reset_done(), perk_summary(), terminal(), refinery(), crafting_result(),
                meltdown(), meltdown_confirm(), meltdown_result()]:
        for child in tpl.get("children", []):
            ps.resolve(child, "")
        with open(os.path.join(ROOT, tpl["name"] + ".json"), "w") as out:
            json.dump(tpl, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
