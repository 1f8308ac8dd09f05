#!/usr/bin/env python3
"""Writes the map hub's screens (data/Prefabs/UI/MapHub.json: the hub bar, the character switcher, the replay
list, the info overlay's screen and panel, the gamepad icon picker) and chapter 1's info overlay
(data/Prefabs/UI/MapInfoOverlayChapter1.json). Run from the repository's top after changing the layout."""
import json
import os

HUB = "Prefabs/UI/MapHub"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                      "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                  "pivot": list(pivot), "anchoredPosition": list(pos),
                                                  "sizeDelta": list(size)}}


def image(color, raycast=False):
    return {"type": "Image", "fields": {"color": list(color), "raycastTarget": raycast}}


def text(value="", size=22, color=(0.92, 0.93, 0.96, 1), align="MiddleCenter", bold=False):
    f = {"text": value, "fontSize": size, "alignment": align, "color": list(color), "raycastTarget": False}
    if bold:
        f["fontStyle"] = "Bold"
    return {"type": "Text", "fields": f}


def term(name):
    return {"type": "UILocalizedText", "fields": {"term": name}}


def scale_element(skip=False, start=(0, 0, 1), off=(0, 0, 1), time=0.2):
    # Opens from `start` to the object's own scale and closes to `off`.
    f = {"activateScale": list(start), "deactivateScale": list(off), "activateTime": time, "easeOn": "easeOutCirc",
         "deactivateTime": time * 0.75, "easeOff": "easeInSine", "deactivateBehaviour": "AlwaysRespond"}
    if skip:
        f["skipActivate"] = True
        f["skipDeactivate"] = True
    return {"type": "UITransitionScale", "fields": f}


def obj(name, components, children=(), tag=None, active=True):
    o = {"name": name, "components": components}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if children:
        o["children"] = list(children)
    return o


def ref(path, comp=None):
    return {"ref": path + ("#" + comp if comp else "")}


def outline_button(path, name, pos, size, label_term=None, anchor=(0.5, 0.5), color=(0.16, 0.2, 0.3, 1),
                   extra=(), children=()):
    comps = [rect(anchor, pos, size), image(color, True),
             {"type": "BetterOutlineGeneric", "fields": {"effectColor": [0.55, 0.78, 1.0, 1], "effectDistance": [2, 2]}},
             {"type": "UIButtonOutlineColor", "fields": {
                 "transitionTime": 0.15, "tintTarget": ref(path, "Image"), "rollColor": [0.24, 0.3, 0.44, 1],
                 "clickColor": [0.1, 0.13, 0.2, 1], "outlineColorRoll": [0.85, 0.95, 1, 1],
                 "outlineColorClick": [0.4, 0.6, 0.85, 1], "sfxClick": "UI_Click"}}]
    comps += list(extra)
    kids = []
    if label_term:
        kids.append(obj("Label", [rect(stretch=True), text("", 18, bold=True), term(label_term)]))
    kids += list(children)
    return obj(name, comps, kids)


def badge(name, pos):
    # A badge shows itself only through its trigger; the screen leaves its graphic alone.
    return obj(name, [rect((0.5, 0.5), pos, (18, 18)), image((1.0, 0.35, 0.3, 1)),
                      {"type": "TriggerStandard", "fields": {}}, {"type": "TargetVisibility", "fields": {}}],
               tag="Ignore")


def reminder(name, pos, text_term):
    return obj(name, [rect((0.5, 0.5), pos, (220, 40)), image((0.98, 0.8, 0.3, 0.95)), scale_element(skip=True)],
               [obj("Text", [rect(stretch=True), text("", 16, (0.1, 0.1, 0.12, 1)), term(text_term)])])


# --- hub bar ---------------------------------------------------------------------------------------------
NAV = "Navigation"
SHOPS = [("Info", "infoButton", "MapHub/Button/Info"), ("Justice", "justiceButton", "MapHub/Button/Justice"),
         ("Talents", "talentButton", "MapHub/Button/Talents"), ("Armoury", "armouryButton", "MapHub/Button/Armoury"),
         ("Refinery", "refineryButton", "MapHub/Button/Refinery"),
         ("Conversation", "conversationButton", "MapHub/Button/Conversation"),
         ("Replay", "replayButton", "MapHub/Button/Replay")]
shop_children = []
order = [s[0] for s in SHOPS] + ["MapInfo"]
for i, (name, field, label) in enumerate(SHOPS):
    path = f"{NAV}/Bar/Shops/{name}"
    up = order[i - 1] if i > 0 else None
    down = order[i + 1]
    nav = {"type": "ButtonNavigationHelper", "fields": {}}
    if up:
        nav["fields"]["up"] = ref(f"{NAV}/Bar/Shops/{up}" if up != "MapInfo" else f"{NAV}/Bar/MapInfo")
    nav["fields"]["down"] = ref(f"{NAV}/Bar/Shops/{down}" if down != "MapInfo" else f"{NAV}/Bar/MapInfo")
    fx = {"type": "ShopIconFX", "fields": {}}
    kids = []
    if name == "Conversation":
        kids = [badge("NewConversation", (64, 18)), badge("Unread", (64, -18))]
    if name == "Justice":
        kids = [badge("NewPowers", (64, 18))]
    if name == "Talents":
        kids = [badge("TalentsToBuy", (64, 18))]
    shop_children.append(outline_button(path, name, (0, 180 - i * 58), (140, 48), label, extra=[nav, fx],
                                        children=kids))
nav_fields = {
    "activateDelay": 0, "backButton": ref(f"{NAV}/Bar/Back", "UIButtonOutlineColor"),
    "mapInfoButton": ref(f"{NAV}/Bar/MapInfo", "UIButtonOutlineColor"),
    "hasNewConversation": ref(f"{NAV}/Bar/Shops/Conversation/NewConversation", "TriggerStandard"),
    "hasUnreadConversations": ref(f"{NAV}/Bar/Shops/Conversation/Unread", "TriggerStandard"),
    "hasNewPowers": ref(f"{NAV}/Bar/Shops/Justice/NewPowers", "TriggerStandard"),
    "hasTalentsToBuy": ref(f"{NAV}/Bar/Shops/Talents/TalentsToBuy", "TriggerStandard"),
    "shopLocationButtons": ref(f"{NAV}/Bar/Shops", "UITransitionScale"),
    "locationText": ref(f"{NAV}/Bar/AreaName/Text", "Text"), "moneyText": ref(f"{NAV}/Bar/Money/Text", "Text"),
    "moneyChangedFX": ref(f"{NAV}/Bar/Money", "TriggerStandard"), "moneyChangedTextColor": [1.0, 0.85, 0.3, 1],
    "powerReminder": ref(f"{NAV}/Bar/Reminders/Powers", "UITransitionScale"),
    "weaponReminder": ref(f"{NAV}/Bar/Reminders/Weapons", "UITransitionScale"),
    "talentsReminder": ref(f"{NAV}/Bar/Reminders/Talents", "UITransitionScale"),
    "replayReminder": ref(f"{NAV}/Bar/Reminders/Replay", "UITransitionScale"),
    "gemsReminder": ref(f"{NAV}/Bar/Reminders/Gems", "UITransitionScale"),
    "areaNameGroup": ref(f"{NAV}/Bar/AreaName", "UITransitionScale"),
    "currentButtonIndicator": ref(f"{NAV}/Bar/Focus"),
    "closeDownDuringInfo": [ref(f"{NAV}/Bar/Shops", "UITransitionScale"), ref(f"{NAV}/Bar/Money", "UITransitionScale"),
                            ref(f"{NAV}/Bar/Back", "UITransitionScale")],
}
for name, field, _ in SHOPS:
    nav_fields[field] = ref(f"{NAV}/Bar/Shops/{name}", "UIButtonOutlineColor")
navigation = obj(NAV, [rect(stretch=True), {"type": "Canvas", "fields": {"sortingOrder": 4}},
                       {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                           "referenceResolution": [1280, 720]}},
                       {"type": "UITransitionMapNavigation", "fields": nav_fields}], [
    obj("Bar", [rect(stretch=True)], [
        outline_button(f"{NAV}/Bar/Back", "Back", (90, -40), (140, 44), "MapHub/Button/Back", anchor=(0, 1),
                       extra=[scale_element()]),
        obj("AreaName", [rect((0, 1), (350, -40), (320, 44)), scale_element()],
            [obj("Text", [rect(stretch=True), text("", 22, (0.95, 0.9, 0.75, 1), "MiddleLeft", True)])]),
        obj("Money", [rect((1, 1), (-110, -40), (180, 44)), image((0.1, 0.12, 0.18, 0.9)), scale_element(),
                      {"type": "TriggerStandard", "fields": {}}],
            [obj("Text", [rect(stretch=True), text("0", 24, bold=True)])]),
        obj("Shops", [rect((1, 0.5), (-84, -20), (150, 440)), scale_element()], shop_children),
        outline_button(f"{NAV}/Bar/MapInfo", "MapInfo", (-104, 60), (168, 48), "MapHub/Button/MapInfo",
                       anchor=(1, 0), extra=[{"type": "ButtonNavigationHelper",
                                              "fields": {"up": ref(f"{NAV}/Bar/Shops/Replay")}}]),
        obj("Reminders", [rect(stretch=True)], [
            reminder("Powers", (380, 122), "MapHub/Reminder/Powers"),
            reminder("Talents", (380, 64), "MapHub/Reminder/Talents"),
            reminder("Weapons", (380, 6), "MapHub/Reminder/Weapons"),
            reminder("Gems", (380, -52), "MapHub/Reminder/Gems"),
            reminder("Replay", (380, -168), "MapHub/Reminder/Replay")]),
        obj("Focus", [rect((0.5, 0.5), (0, 0), (184, 60)), image((1, 1, 1, 0.35))], active=False),
    ])])

# --- character switcher ----------------------------------------------------------------------------------
SW = "Switcher"
PORTRAITS = {"Rose": (0.85, 0.3, 0.35, 1), "Wolf": (0.35, 0.5, 0.8, 1), "Doc": (0.35, 0.75, 0.45, 1),
             "Seven": (0.6, 0.4, 0.85, 1)}
dots = [obj(f"Dot{i}", [rect((0.5, 0.5), (-45 + 30 * i, 0), (14, 14)), image((0.8, 0.85, 0.9, 0.6))])
        for i in range(4)]
dots.append(obj("Current", [rect((0.5, 0.5), (-45, 0), (20, 20)), image((1, 1, 1, 1))]))
colors = {
    "colorTopRose": [0.55, 0.12, 0.2, 1], "colorBottomRose": [0.12, 0.05, 0.1, 1],
    "colorTopWolf": [0.15, 0.3, 0.6, 1], "colorBottomWolf": [0.04, 0.07, 0.16, 1],
    "colorTopDoc": [0.15, 0.5, 0.3, 1], "colorBottomDoc": [0.03, 0.12, 0.07, 1],
    "colorTopSeven": [0.42, 0.2, 0.6, 1], "colorBottomSeven": [0.1, 0.04, 0.15, 1],
    "colorTopServitor": [0.7, 0.4, 0.1, 1], "colorBottomServitor": [0.15, 0.08, 0.02, 1],
    "colorTopDorudo": [0.1, 0.55, 0.6, 1], "colorBottomDorudo": [0.02, 0.1, 0.14, 1],
    "colorTopRefinery": [0.75, 0.6, 0.15, 1], "colorBottomRefinery": [0.16, 0.1, 0.02, 1],
}
# The switcher's backdrop lies under the screens it leads (replays, shops, information); its carousel, figures
# and back button lie over them, under the shops' popups.
def over_screens():
    return {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 40}}


switcher = obj(SW, [rect(stretch=True), {"type": "Canvas", "fields": {"sortingOrder": 8}},
                    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                        "referenceResolution": [1280, 720]}},
                    {"type": "UITransitionCharacterSwitcher", "fields": {
                        "activateDelay": 0,
                        "specialTypeElementsToSkip": [ref(f"{SW}/Carousel", "UITransitionScale")],
                        "servitorElement": ref(f"{SW}/Servitor", "UITransitionScale"),
                        "crystalElement": ref(f"{SW}/Crystal", "UITransitionScale"),
                        "characterName": ref(f"{SW}/Carousel/Name", "Text"),
                        "leftButton": ref(f"{SW}/Carousel/Left", "UIButtonOutlineColor"),
                        "rightButton": ref(f"{SW}/Carousel/Right", "UIButtonOutlineColor"),
                        "backButton": ref(f"{SW}/Back", "UIButtonOutlineColor"),
                        "backButtonTransition": ref(f"{SW}/Back", "UITransitionScale"),
                        "breadCrumbs": ref(f"{SW}/Carousel/Dots", "UICharacterSwitcherBreadCrumbs"),
                        "portrait": ref(f"{SW}/Carousel/Portrait", "UICharacterSwitcherPortrait"),
                        "uiCharacterSwitcherGradientFader": ref(f"{SW}/Background", "UICharacterSwitcherGradientFader"),
                        "backgrounds": [{"bgName": n, "bg": ref(f"{SW}/Backdrops/{n}")}
                                        for n in ("Justice", "Armoury", "Solar", "Comms", "General")],
                        "buttonGroup": ref(f"{SW}/Carousel", "UITransitionScale")}}], [
    obj("Background", [rect(stretch=True), image((1, 1, 1, 1), True),
                       {"type": "GradientGeneric", "fields": {"m_GradientMode": "Global",
                                                              "m_GradientDirection": "Vertical"}},
                       {"type": "UICharacterSwitcherGradientFader",
                        "fields": dict(colors, gradientGeneric=ref(f"{SW}/Background", "GradientGeneric"))}]),
    obj("Backdrops", [rect(stretch=True)], [
        obj(n, [rect((0.5, 0), (0, 60), (1280, 120)), image(c)])
        for n, c in (("Justice", (0.2, 0.3, 0.6, 0.35)), ("Armoury", (0.5, 0.3, 0.2, 0.35)),
                     ("Solar", (0.9, 0.7, 0.2, 0.25)), ("Comms", (0.3, 0.7, 0.6, 0.3)),
                     ("General", (0.5, 0.5, 0.55, 0.25)))]),
    obj("Carousel", [rect((0.5, 1), (0, -70), (520, 120)), over_screens(), scale_element()], [
        obj("Name", [rect((0.5, 0.5), (0, 20), (300, 40)), text("", 30, bold=True)]),
        outline_button(f"{SW}/Carousel/Left", "Left", (-220, 10), (56, 56), "MapHub/Switcher/Left"),
        outline_button(f"{SW}/Carousel/Right", "Right", (220, 10), (56, 56), "MapHub/Switcher/Right"),
        obj("Dots", [rect((0.5, 0.5), (0, -30), (140, 20)),
                     {"type": "UICharacterSwitcherBreadCrumbs", "fields": {
                         "currentIndicator": ref(f"{SW}/Carousel/Dots/Current"),
                         "indicators": [ref(f"{SW}/Carousel/Dots/Dot{i}") for i in range(4)],
                         "autoAdjustForChapter": False}}], dots),
        obj("Portrait", [rect((0.5, 0.5), (-150, 10), (64, 64)),
                         {"type": "UICharacterSwitcherPortrait", "fields": {
                             "offOffset": [0, 40], "activateTime": 0.25, "deactivateTime": 0.15,
                             **{f"portrait{n}": ref(f"{SW}/Carousel/Portrait/{n}", "Image") for n in PORTRAITS}}}],
            [obj(n, [rect(stretch=True), image(c)]) for n, c in PORTRAITS.items()]),
    ]),
    obj("Crystal", [rect((0.5, 1), (0, -70), (90, 90)), over_screens(), image((0.4, 0.95, 1.0, 0.9)),
                    scale_element(skip=True)],
        [obj("Label", [rect((0.5, 0), (0, -18), (260, 30)), text("", 20, bold=True), term("MapHub/Switcher/Crystal")])]),
    obj("Servitor", [rect((0.5, 1), (0, -70), (90, 90)), over_screens(), image((1.0, 0.6, 0.2, 0.9)),
                     scale_element(skip=True)],
        [obj("Label", [rect((0.5, 0), (0, -18), (260, 30)), text("", 20, bold=True), term("MapHub/Switcher/Servitor")])]),
    outline_button(f"{SW}/Back", "Back", (90, -40), (140, 44), "MapHub/Button/Back", anchor=(0, 1),
                   extra=[over_screens(), scale_element()]),
])

# --- replay list -----------------------------------------------------------------------------------------
RP = "Replays"
ROW = f"{RP}/Frame/Scroll/Content/Row"
marks = [obj(f"Mark{i}", [rect((1, 0.5), (-250 + 36 * i, 0), (28, 28)), image((0.85, 0.85, 0.9, 1)),
                          {"type": "TriggerStandard", "fields": {}}]) for i in range(4)]
shards = [obj(c, [rect((0.5, 0.5), (-30 + 20 * i, 0), (14, 14)), image(col),
                  {"type": "UIGemShardPreview", "fields": {"col": c}}])
          for i, (c, col) in enumerate((("Red", (0.9, 0.2, 0.2, 1)), ("Green", (0.2, 0.8, 0.3, 1)),
                                        ("Blue", (0.2, 0.4, 0.9, 1)), ("Yellow", (0.95, 0.85, 0.2, 1))))]
row = obj("Row", [rect((0.5, 1), (0, -34), (820, 60)), image((0.16, 0.2, 0.3, 1), True),
                  {"type": "UIReplayMissionButton", "fields": {
                      "transitionTime": 0.12, "tintTarget": ref(ROW, "Image"), "rollColor": [0.26, 0.32, 0.46, 1],
                      "clickColor": [0.1, 0.13, 0.2, 1], "sfxClick": "UI_Click",
                      "missionName": ref(f"{ROW}/Name", "Text"),
                      "starTriggers": [ref(f"{ROW}/Mark{i}", "TriggerStandard") for i in range(4)],
                      "starTriggerImages": [ref(f"{ROW}/Mark{i}", "Image") for i in range(4)],
                      "playerIcon": ref(f"{ROW}/Party", "Image"),
                      "gemShardPreview": ref(f"{ROW}/Shards", "UIGemShardPreviewController"),
                      "shardsRootStory": ref(f"{ROW}/ShardsStory"), "shardsRootJustice": ref(f"{ROW}/ShardsJustice"),
                      "supportsARTrigger": ref(f"{ROW}/AR", "TriggerStandard")}}], [
    obj("Party", [rect((0, 0.5), (40, 0), (44, 44)), image((0.85, 0.3, 0.35, 1))]),
    obj("Name", [rect((0, 0.5), (250, 0), (340, 40)), text("", 20, align="MiddleLeft", bold=True)]),
    *marks,
    obj("ShardsStory", [rect((1, 0.5), (-70, 0), (10, 10))]),
    obj("ShardsJustice", [rect((1, 0.5), (-70, -14), (10, 10))]),
    obj("Shards", [rect((1, 0.5), (-70, 0), (90, 20)), {"type": "UIGemShardPreviewController", "fields": {}}], shards),
    obj("AR", [rect((1, 0.5), (-20, 0), (24, 24)), image((0.3, 0.9, 0.9, 1)), {"type": "TriggerStandard", "fields": {}}],
        active=False),
])
tabs = []
for n in range(1, 5):
    p = f"{RP}/Frame/Tabs/Ch{n}"
    tabs.append(obj(f"Ch{n}", [rect((0.5, 0.5), (-270 + 180 * (n - 1), 0), (168, 40)), image((0.2, 0.25, 0.36, 1), True),
                               {"type": "UIButtonSimpleTintSwap", "fields": {
                                   "target": ref(p, "Image"), "rollColor": [0.3, 0.36, 0.5, 1],
                                   "clickColor": [0.12, 0.15, 0.22, 1], "disabledColor": [0.98, 0.8, 0.3, 1],
                                   "useDisabledColor": True, "sfxClick": "UI_Click"}}],
                    [obj("Label", [rect(stretch=True), text("", 18, bold=True), term(f"MapHub/Replay/Tab{n}")])]))
replays = obj(RP, [rect(stretch=True), {"type": "Canvas", "fields": {"sortingOrder": 9}},
                   {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                       "referenceResolution": [1280, 720]}},
                   {"type": "UIReplayMissions", "fields": {
                       "activateDelay": 0, "missionButton": ref(ROW, "UIReplayMissionButton"),
                       # Chapter 1's levels are named Level0 to Level2, chapter 2's end in a two-digit number.
                       "filterCh1": "Level", "filterCh2": "01|02|03",
                       "tokensCollected": ref(f"{RP}/Frame/Tokens/Collected", "Text"),
                       "tokensTotal": ref(f"{RP}/Frame/Tokens/Total", "Text"),
                       "mapAreaName": ref(f"{RP}/Frame/Area", "Text"), "loadingScreen": ref(f"{RP}/Frame/Cover", "CanvasGroup"),
                       **{f"ch{n}FilterButton": ref(f"{RP}/Frame/Tabs/Ch{n}", "UIButtonSimpleTintSwap") for n in range(1, 5)},
                       "scroller": ref(f"{RP}/Frame/Scroll", "ScrollRect"),
                       "rectMask": ref(f"{RP}/Frame/Scroll", "RectTransform")}}], [
    obj("Frame", [rect((0.5, 0.5), (0, -40), (900, 540)), image((0.08, 0.1, 0.16, 0.96), True), scale_element(
        start=(0.9, 0.9, 1), off=(0.9, 0.9, 1))], [
        obj("Title", [rect((0.5, 1), (0, -28), (400, 36)), text("", 26, bold=True), term("MapHub/Replay/Title")]),
        obj("Area", [rect((0, 1), (170, -28), (300, 30)), text("", 18, (0.95, 0.9, 0.75, 1), "MiddleLeft")]),
        obj("Tokens", [rect((1, 1), (-110, -28), (180, 30))], [
            obj("Collected", [rect((0.5, 0.5), (-30, 0), (50, 30)), text("00", 22, bold=True)]),
            obj("Slash", [rect((0.5, 0.5), (0, 0), (20, 30)), text("/", 22)]),
            obj("Total", [rect((0.5, 0.5), (30, 0), (50, 30)), text("00", 22, bold=True)])]),
        obj("Tabs", [rect((0.5, 1), (0, -80), (740, 44))], tabs),
        obj("Scroll", [rect((0.5, 0.5), (0, -50), (860, 400)), image((0, 0, 0, 0.2), True),
                       {"type": "RectMask", "fields": {}},
                       {"type": "ScrollRect", "fields": {"content": ref(f"{RP}/Frame/Scroll/Content", "RectTransform"),
                                                         "horizontal": False, "movementType": "Clamped"}}], [
            obj("Content", [rect((0.5, 1), (0, 0), (840, 400), pivot=(0.5, 1)),
                            {"type": "VerticalLayoutGroup", "fields": {"spacing": 6, "childForceExpandWidth": False,
                                                                        "childForceExpandHeight": False,
                                                                        "childControlWidth": False,
                                                                        "childControlHeight": False,
                                                                        "childAlignment": "UpperCenter"}},
                            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}], [row])]),
        obj("Cover", [rect(stretch=True), image((0.08, 0.1, 0.16, 1)), {"type": "CanvasGroup", "fields": {
            "blocksRaycasts": False}}]),
    ])])

# --- info overlay screen, location panel, icon picker ---------------------------------------------------
OV = "InfoOverlayScreen"
overlay_screen = obj(OV, [rect(stretch=True), {"type": "Canvas", "fields": {"sortingOrder": 6}},
                          {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                              "referenceResolution": [1280, 720]}},
                          {"type": "UITransitionMapInfoOverlay", "fields": {
                              "exitButton": ref(f"{OV}/Exit", "UIButtonOutlineColor"),
                              "currentLocationIndicator": ref(f"{OV}/Marker")}}], [
    outline_button(f"{OV}/Exit", "Exit", (-104, 60), (168, 48), "MapHub/Overlay/Exit", anchor=(1, 0)),
    obj("Hint", [rect((0.5, 1), (0, -40), (600, 36)), text("", 20, (0.95, 0.9, 0.75, 1)), term("MapHub/Overlay/Hint")]),
    obj("Marker", [rect((0.5, 0.5), (0, 0), (80, 80)), image((1, 1, 1, 0.35))], active=False),
])
LI = "LocationInfo"
location_info = obj(LI, [rect(stretch=True), {"type": "Canvas", "fields": {"sortingOrder": 7}},
                         {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                             "referenceResolution": [1280, 720]}},
                         {"type": "UITransitionLocationInfo", "fields": {
                             "locationImage": ref(f"{LI}/Panel/Picture", "Image"),
                             "locationTitle": ref(f"{LI}/Panel/Title", "Text"),
                             "locationText": ref(f"{LI}/Panel/Body", "Text"),
                             "closeButton": ref(f"{LI}/Panel/Close", "UIButtonOutlineColor"),
                             "closeBackgroundButton": ref(f"{LI}/Shade", "UIButtonSimpleRaw")}}], [
    obj("Shade", [rect(stretch=True), image((0, 0, 0, 0.01), True), {"type": "UIButtonSimpleRaw", "fields": {}}]),
    obj("Panel", [rect((0.5, 0.5), (0, 0), (620, 360)), image((0.1, 0.13, 0.2, 0.97), True), scale_element(
        start=(0.85, 0.85, 1), off=(0.85, 0.85, 1))], [
        obj("Picture", [rect((0, 0.5), (110, 20), (160, 160)), image((0.5, 0.55, 0.6, 1))]),
        obj("Title", [rect((0.5, 1), (80, -40), (400, 40)), text("", 26, bold=True)]),
        obj("Body", [rect((0.5, 0.5), (80, -10), (400, 180)), text("", 18, align="UpperLeft")]),
        outline_button(f"{LI}/Panel/Close", "Close", (0, 40), (160, 44), "MapHub/Overlay/Close", anchor=(0.5, 0)),
    ])])
picker = obj("IconPicker", [rect(stretch=True), {"type": "Canvas", "fields": {"sortingOrder": 5}},
                            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                                "referenceResolution": [1280, 720]}},
                            {"type": "UITransitionMapIconPickerGamepad", "fields": {
                                "currentIconIndicator": ref("IconPicker/Marker")}}], [
    obj("Marker", [rect((0.5, 0.5), (0, 0), (96, 96)), image((1, 0.9, 0.4, 0.45))])])

hub = {"name": "MapHub", "components": [],
       "children": [navigation, picker, overlay_screen, location_info, switcher, replays]}

# --- chapter 1's info overlay: over the yard, the pump house, the cistern roof and the water tower --------
PLACES = [("Yard", (0, -120)), ("PumpHouse", (-430, 50)), ("Cistern", (430, 50)), ("Tower", (0, 180))]
OVL = "InfoOverlay"
overlay = {"name": OVL, "components": [rect(stretch=True), {"type": "MapInfoOverlay", "fields": {
    "darkenOverlay": ref("Darken", "Image"),
    "locationImages": [ref(p, "MapInfoOverlayLocationButton") for p, _ in PLACES]}}],
    "children": [obj("Darken", [rect(stretch=True), image((0.02, 0.03, 0.06, 0))])] + [
        obj(p, [rect((0.5, 0.5), pos, (64, 64)), image((0.55, 0.8, 1.0, 0), True),
                {"type": "UIButtonSimpleRaw", "fields": {}},
                {"type": "MapInfoOverlayLocationButton", "fields": {
                    "titleKey": p, "bodyKey": p, "idRoot": ref(f"{p}/Label")}}],
            [obj("Mark", [rect((0.5, 0.5), (0, 0), (48, 48)), text("i", 30, (0.05, 0.08, 0.15, 1), bold=True)]),
             obj("Label", [rect((0.5, 0.5), (0, -52), (220, 30)), text("", 18, (1, 1, 1, 1), bold=True),
                           term(f"Map/InfoOverlay/LocationName/{p}")])])
        for p, pos in PLACES]}

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefabs", "UI")
with open(os.path.join(root, "MapHub.json"), "w") as f:
    json.dump(hub, f, indent=1)
    f.write("\n")
with open(os.path.join(root, "MapInfoOverlayChapter1.json"), "w") as f:
    json.dump(overlay, f, indent=1)
    f.write("\n")
