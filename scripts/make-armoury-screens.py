#!/usr/bin/env python3
"""Writes the map's armoury screens (the armoury with its stock, the equip and sale popups), the information
hub's Weapons tab and the gem inventory as templates under data/Prefabs/UI/, the armoury's weapon templates
under data/Prefabs/WeaponObjects/; the crafted gems' icons come from scripts/render-art.py."""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
spec = importlib.util.spec_from_file_location("power_screens", os.path.join(HERE, "make-power-screens.py"))
ps = importlib.util.module_from_spec(spec)
spec.loader.exec_module(ps)
at, rect, node, image, text, label, button, screen, ref, local, resolve = (
    ps.at, ps.rect, ps.node, ps.image, ps.text, ps.label, ps.button, ps.screen, ps.ref, ps.local, ps.resolve)
BG, PANEL, TEXT, GREY, ACCENT = ps.BG, ps.PANEL, ps.TEXT, ps.GREY, ps.ACCENT
DATA = os.path.join(HERE, "..", "data")
GREEN = [0.35, 0.8, 0.45, 1]
RED = [0.85, 0.35, 0.3, 1]
SOCKET_SPRITES = {"noItemSprite": "Sprites/Shop/SocketEmpty", "noSlotSprite": "Sprites/Shop/SocketNone",
                  "noItemColor": [0.7, 0.75, 0.85, 1], "noSlotColor": [0.35, 0.35, 0.35, 1]}

# ---- Weapons of the armoury: (name, kind, cost, attack, max, range, sockets, sellable, stat, value,
#      render, class, en, de, fr, description en/de/fr) ----
ROSE = "Prefabs/WeaponRenders/RoseAntiqueDotanuki"
WOLF = "Prefabs/WeaponRenders/WolfChokeGun"
DOC = "Prefabs/WeaponRenders/DocTuffGloves"
SEVEN = "Prefabs/WeaponRenders/SevenIronCrown"
WEAPONS = [
    ("RoseHarbourMachete", "WeaponMelee", 150, 4, 10, 1.5, 1, True, "Undefined", 0, ROSE, "Sword",
     ("Harbour Machete", "Hafenmachete", "Machette du port"),
     ("A dock worker's blade, light and quick. One gem socket.",
      "Eine Klinge der Hafenarbeiter, leicht und schnell. Eine Edelsteinfassung.",
      "Une lame de docker, légère et rapide. Un chaton pour gemme.")),
    ("RoseRivetSabre", "WeaponMelee", 300, 5, 12, 1.5, 2, True, "Undefined", 0, ROSE, "Sword",
     ("Rivet Sabre", "Nietensäbel", "Sabre à rivets"),
     ("Forged from girder steel. Two gem sockets.", "Aus Trägerstahl geschmiedet. Zwei Edelsteinfassungen.",
      "Forgé dans l'acier d'une poutre. Deux chatons pour gemmes.")),
    ("RoseNightshadeTanto", "WeaponMelee", 360, 5, 13, 1.5, 1, False, "Undefined", 0, ROSE, "Sword",
     ("Nightshade Tanto", "Nachtschatten-Tanto", "Tantō belladone"),
     ("A short blade with a dark edge. One gem socket.", "Eine kurze Klinge mit dunkler Schneide. Eine Edelsteinfassung.",
      "Une lame courte au fil sombre. Un chaton pour gemme.")),
    ("RoseStormCleaver", "WeaponMelee", 420, 7, 15, 1.5, 3, True, "Strength", 18, ROSE, "Sword",
     ("Storm Cleaver", "Sturmspalter", "Fendeur de tempête"),
     ("Heavy enough to split a door. Needs great strength. Three gem sockets.",
      "Schwer genug, um eine Tür zu spalten. Verlangt große Stärke. Drei Edelsteinfassungen.",
      "Assez lourd pour fendre une porte. Exige une grande force. Trois chatons pour gemmes.")),
    ("RoseLanternKatana", "WeaponMelee", 520, 6, 14, 1.5, 3, True, "Undefined", 0, ROSE, "Sword",
     ("Lantern Katana", "Laternen-Katana", "Katana lanterne"),
     ("Its blade glows faintly in the dark. Three gem sockets.",
      "Seine Klinge glimmt schwach im Dunkeln. Drei Edelsteinfassungen.",
      "Sa lame luit faiblement dans le noir. Trois chatons pour gemmes.")),
    ("RoseGlassfangBlade", "WeaponMelee", 640, 7, 16, 1.5, 2, False, "Undefined", 0, ROSE, "Sword",
     ("Glassfang Blade", "Glaszahnklinge", "Lame croc-de-verre"),
     ("Thin as glass and just as sharp. Two gem sockets.", "Dünn wie Glas und genauso scharf. Zwei Edelsteinfassungen.",
      "Fine comme le verre et aussi tranchante. Deux chatons pour gemmes.")),
    ("RoseWardenGreatsword", "WeaponMelee", 800, 8, 18, 1.5, 3, True, "Undefined", 0, ROSE, "Sword",
     ("Warden Greatsword", "Wächter-Zweihänder", "Espadon du gardien"),
     ("The old city's wardens carried these. Three gem sockets.",
      "Die Wächter der Altstadt trugen solche. Drei Edelsteinfassungen.",
      "Les gardiens de la vieille ville en portaient. Trois chatons pour gemmes.")),
    ("WolfScrapRevolver", "WeaponRanged", 220, 3, 9, 4.5, 1, True, "Undefined", 0, WOLF, "Gun",
     ("Scrap Revolver", "Schrottrevolver", "Revolver de ferraille"),
     ("Put together from spare parts. One gem socket.", "Aus Ersatzteilen zusammengesetzt. Eine Edelsteinfassung.",
      "Assemblé avec des pièces de rechange. Un chaton pour gemme.")),
    ("WolfLongbarrelCarbine", "WeaponRanged", 480, 4, 11, 5.5, 2, True, "Agility", 12, WOLF, "Gun",
     ("Longbarrel Carbine", "Langlaufkarabiner", "Carabine à canon long"),
     ("Reaches far for a steady hand. Two gem sockets.", "Reicht weit für eine ruhige Hand. Zwei Edelsteinfassungen.",
      "Porte loin pour une main sûre. Deux chatons pour gemmes.")),
    ("DocSplintGauntlets", "WeaponMelee", 260, 4, 9, 1.5, 2, True, "Undefined", 0, DOC, "Gloves",
     ("Splint Gauntlets", "Schienenhandschuhe", "Gantelets à attelles"),
     ("Padded with field dressings. Two gem sockets.", "Mit Feldverbänden gepolstert. Zwei Edelsteinfassungen.",
      "Rembourrés de pansements. Deux chatons pour gemmes.")),
    ("SevenHaloCirclet", "WeaponMelee", 340, 4, 10, 2.5, 2, True, "Willpower", 12, SEVEN, "Focus",
     ("Halo Circlet", "Heiligenschein-Reif", "Diadème auréole"),
     ("Focuses the mind into a ring of force. Two gem sockets.",
      "Bündelt den Geist zu einem Ring aus Kraft. Zwei Edelsteinfassungen.",
      "Concentre l'esprit en un anneau de force. Deux chatons pour gemmes.")),
]
STOCK = {
    "roseWeapons": ["RoseAntiqueDotanuki", "RoseHarbourMachete", "RoseRivetSabre", "RoseNightshadeTanto",
                    "RoseStormCleaver", "RoseLanternKatana", "RoseGlassfangBlade", "RoseWardenGreatsword"],
    "wolfWeapons": ["WolfChokeGun", "WolfScrapRevolver", "WolfLongbarrelCarbine"],
    "docWeapons": ["DocTuffGloves", "DocSplintGauntlets"],
    "sevenWeapons": ["SevenIronCrown", "SevenHaloCirclet"],
    # Offered once the second chapter's map makes it available.
    "lockTheseWeapons": ["RoseWardenGreatsword"],
}


def weapon_templates():
    for (name, kind, cost, attack, top, reach, sockets, sellable, stat, value, render, cls, _, _) in WEAPONS:
        fields = {"weaponName": name, "weaponRenderResource": render, "isSellable": sellable,
                  "weaponLocalizedNameKey": "Weapon/Name/" + name, "weaponDescription": "Weapon/Desc/" + name,
                  "weaponSprite": "Sprites/Weapons/" + name, "cost": cost, "maxDamage": top,
                  "animatorAttackStateName": "Attack", "weaponImpactDelay": 0.3, "weaponClass": cls,
                  "numItemSlots": sockets, "numOffensiveGemSlots": sockets, "weaponRange": reach,
                  "baseAttackStength": attack, "requiredStatType": stat, "requiredStatValue": value}
        tpl = {"name": name, "components": [{"type": kind, "fields": fields}]}
        if kind == "WeaponRanged":
            fields["weaponProjectileTemplate"] = {"ref": "Bolt#Projectile"}
            tpl["children"] = [{"name": "Bolt", "active": False, "components": [
                {"type": "ProjectileObject", "fields": {"speed": 22, "activateFX": {"ref": "Bolt#TriggerStandard"}}},
                {"type": "TriggerStandard"}], "children": [
                {"name": "Body", "transform": {"scale": [0.07, 0.07, 0.4]}, "components": [
                    {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                    {"type": "MeshRenderer", "enabled": False,
                     "fields": {"materials": ["Materials/Projectiles/ChokeBolt"]}},
                    {"type": "TargetVisibility"}]}]}]
        with open(os.path.join(DATA, "Prefabs", "WeaponObjects", name + ".json"), "w") as out:
            json.dump(tpl, out, indent=2, ensure_ascii=False)
            out.write("\n")


# ---- Screens ----
def centred(x, y, w, h):
    """As at(), with the pivot in the middle: marks moved onto a socket's position then sit around it."""
    return rect((0, 1), (0, 1), (x + w / 2, -(y + h / 2)), (w, h), (0.5, 0.5))


def backdrop():
    """The screen's back, below the map's character switcher bar (the top 80 pixels), which stays in reach."""
    return node("Backdrop", [rect((0, 0), (1, 1), (0, -40), (0, -80)), image(BG, True)])


def slot_mark(i):
    return node("Slot%d" % i, [at(230 + i * 30, 96, 24, 24), image([1, 1, 1, 1])])


def purchase_button():
    b = button("Purchase", at(12, 122, 230, 40), GREEN, caption="-", size=17, extra=[
        {"type": "UIPowerPurchaseButtonAppearance", "fields": {
            "colorPurchase": [0.8, 1, 0.85, 1], "colorEquip": [0.8, 0.9, 1, 1],
            "buttonText": local("Label", "Text"), "statReqsText": local("Reqs", "Text"),
            "uiButtonTintSwap": local("", "UIButtonSimpleTintSwap")}}])
    b["children"].append(node("Reqs", [rect((0, 0), (1, 1)), dict(text("", 15, "MiddleCenter", TEXT, True),
                                                                  enabled=False)]))
    return b


def shop_tile():
    t = "Panel/Shop/Grid/Tile/"
    kids = [label("Name", at(12, 6, 280, 30), "", 20, bold=True),
            node("Image", [at(300, 8, 80, 80), image([0.3, 0.3, 0.35, 1])]),
            label("CostTitle", at(12, 38, 90, 24), "", 15, colour=GREY, loc="UI/Price"),
            label("Cost", at(104, 38, 80, 24), "-", 16, colour=ACCENT, bold=True),
            label("DamageTitle", at(12, 62, 90, 24), "", 15, colour=GREY, loc="UI/Damage"),
            label("Damage", at(104, 62, 40, 24), "-", 16),
            label("RangeTitle", at(150, 62, 70, 24), "", 15, colour=GREY, loc="UI/Range"),
            label("Range", at(222, 62, 40, 24), "-", 16),
            label("MaxTitle", at(12, 86, 90, 24), "", 15, colour=GREY, loc="UI/MaxDamage"),
            label("MaxDamage", at(104, 86, 40, 24), "-", 16),
            label("SocketsTitle", at(150, 96, 80, 24), "", 14, colour=GREY, loc="UI/Sockets"),
            *[slot_mark(i) for i in range(3)],
            node("Tick", [at(360, 6, 26, 26), image([0.3, 0.95, 0.45, 1])]),
            purchase_button(),
            button("Sell", at(252, 122, 132, 40), RED, "UI/Sell", size=17),
            node("PadSelected", [rect((0, 0), (1, 1)), image([1, 1, 1, 0.18])], active=False)]
    return node("Tile", [rect((0, 1), (0, 1), (0, 0), (396, 170), (0, 1)), image(PANEL),
                         {"type": "UIShopWeapon", "fields": {
                             "purchaseButton": local("Purchase", "UIButtonSimpleTintSwap"),
                             "sellButton": local("Sell", "UIButtonSimpleTintSwap"),
                             "buttonAppearance": local("Purchase", "UIPowerPurchaseButtonAppearance"),
                             "weaponName": local("Name", "Text"), "cost": local("Cost", "Text"),
                             "baseDamage": local("Damage", "Text"), "range": local("Range", "Text"),
                             "maxDamage": local("MaxDamage", "Text"), "socketsTitle": local("SocketsTitle", "Text"),
                             "weaponImage": local("Image", "Image"), "backgroundImage": local("", "Image"),
                             "equippedTick": local("Tick", "Image"),
                             "itemSlots": [local("Slot%d" % i, "Image") for i in range(3)],
                             "spriteDefensive": "Sprites/Shop/SocketEmpty", "spriteUnused": "Sprites/Shop/SocketNone",
                             "backgroundColorEquipped": [0.2, 0.36, 0.28, 1],
                             "gamepadSelectedGroup": local("PadSelected")}}], kids)


def armoury():
    fields = {"bankBalance": ref("Panel/Coins/Balance", "Text"), "greetingsText": ref("Panel/Greeting/Title", "Text"),
              "notEnoughMoney": ref("Panel/Coins/Balance", "TriggerStandard"),
              "greetingsScreen": ref("Panel/Greeting", "UITransitionElement"),
              "greetingsCanvasGroup": ref("Panel/Greeting", "CanvasGroup"),
              "shopScreen": ref("Panel/Shop", "UITransitionElement"),
              "coinDisplay": ref("Panel/Coins", "UITransitionSequenceGroup"),
              "weaponResourceControl": ref("Panel/Stock", "WeaponResourceControl"),
              "weaponButtonTemplate": ref("Panel/Shop/Grid/Tile", "UIShopWeapon"),
              "visibilityCheckGamepad": ref("Panel/Shop/Grid", "RectTransform")}
    return screen("WeaponShop", "UIWeaponShop", fields, 38, [
        backdrop(),
        node("Stock", [{"type": "WeaponResourceControl", "fields": dict(STOCK)}]),
        label("Heading", at(60, 86, 600, 40), "", 28, bold=True, colour=ACCENT, loc="UI/Armoury"),
        # The coin read-out fades away while the greeting speaks and back when the stock shows.
        node("Coins", [at(900, 86, 320, 40), {"type": "UITransitionSequenceGroup"}, {"type": "CanvasGroup"},
                       {"type": "UITransitionFadeGroup", "fields": {"activateTime": 0.25, "easeOn": "easeOutSine",
                                                                    "deactivateTime": 0.2, "easeOff": "easeInSine"}}], [
            label("CoinsTitle", at(0, 0, 150, 40), "", 18, colour=GREY, loc="UI/Credits"),
            node("Balance", [at(150, 0, 170, 40), text("0", 24, bold=True, colour=ACCENT), {"type": "TriggerStandard"}])]),
        node("Shop", [at(0, 0, 1280, 720), {"type": "UITransitionElement"}], [
            node("Grid", [at(60, 126, 1160, 540), {"type": "GridLayoutGroup", "fields": {
                "cellSize": [396, 170], "spacing": [12, 12], "constraint": "FixedColumnCount", "constraintCount": 2}}],
                 [shop_tile()])]),
        node("Greeting", [at(240, 240, 800, 200), image([0.05, 0.06, 0.1, 0.95], True), {"type": "CanvasGroup"},
                          {"type": "UITransitionElement"}],
             [label("Title", rect((0, 0), (1, 1)), "", 28, "MiddleCenter", GREY, True)], active=False)])


def popup(name, component, fields, title_term, body):
    return screen(name, component, fields, 42, [
        node("Shade", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)]),
        node("Frame", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 320)), image(BG)], [
            label("Heading", at(20, 16, 520, 34), "", 22, "MiddleCenter", ACCENT, True, title_term),
            node("Back", [at(240, 56, 80, 80), image(PANEL)], [node("Icon", [rect((0.1, 0.1), (0.9, 0.9)),
                                                                            image([1, 1, 1, 0.85])])]),
            label("Name", at(20, 144, 520, 34), "", 24, "MiddleCenter", TEXT, True), *body,
            button("Yes", at(80, 250, 180, 52), GREEN, "UI/Yes"),
            button("No", at(300, 250, 180, 52), RED, "UI/No")])])


def purchased():
    return popup("WeaponPurchased", "UIWeaponPurchased", {
        "weaponNameLabel": ref("Panel/Frame/Name", "Text"), "weaponIcon": ref("Panel/Frame/Back/Icon", "Image"),
        "yesButton": ref("Panel/Frame/Yes", "UIButtonSimpleTintSwap"),
        "noButton": ref("Panel/Frame/No", "UIButtonSimpleTintSwap")}, "UI/WeaponPurchased",
        [label("Question", at(20, 186, 520, 40), "", 18, "MiddleCenter", TEXT, loc="UI/EquipNow")])


def sell():
    return popup("WeaponSell", "UIWeaponSell", {
        "weaponNameLabel": ref("Panel/Frame/Name", "Text"), "weaponIcon": ref("Panel/Frame/Back/Icon", "Image"),
        "refundAmountLabel": ref("Panel/Frame/Refund", "Text"), "descriptionText": ref("Panel/Frame/Text", "Text"),
        "yesButton": ref("Panel/Frame/Yes", "UIButtonSimpleTintSwap"),
        "noButton": ref("Panel/Frame/No", "UIButtonSimpleTintSwap")}, "UI/SellWeapon",
        [label("RefundTitle", at(20, 178, 250, 30), "", 18, "MiddleRight", GREY, loc="UI/Refund"),
         label("Refund", at(280, 178, 200, 30), "", 20, colour=ACCENT, bold=True),
         label("Text", at(20, 208, 520, 40), "", 15, "MiddleCenter", TEXT)])


def socket(name, r, clickable):
    comps = [r, image(PANEL, clickable),
             {"type": "UIItemSocket", "fields": dict(SOCKET_SPRITES, image=local("Gem", "Image"),
                                                     socketImage=local("", "Image"), displayOnly=not clickable,
                                                     **({"button": local("", "UIButtonSimpleRaw")} if clickable else {}))}]
    if clickable:
        comps.append({"type": "UIButtonSimpleRaw", "fields": {"sfxClick": "UI_Click"}})
    return node(name, comps, [node("Gem", [rect((0.1, 0.1), (0.9, 0.9)), image([1, 1, 1, 1])])])


def weapon_tab():
    f = "Panel/"
    entry = node("Entry", [at(0, 0, 300, 54), image([0.2, 0.22, 0.3, 1], True),
                           {"type": "UIButtonSimpleRaw", "fields": {"sfxClick": "UI_Click"}},
                           {"type": "UIWeapon", "fields": {
                               "weapon": local("Icon", "Image"), "background": local("", "Image"),
                               "selectedWeaponTick": local("Tick"), "button": local("", "UIButtonSimpleRaw"),
                               "nameText": local("Name", "Text")}}],
                 [node("Icon", [at(6, 5, 44, 44), image([0.35, 0.35, 0.4, 1])]),
                  label("Name", at(58, 5, 204, 44), "", 17, bold=True),
                  node("Tick", [at(268, 15, 24, 24), image([0.3, 0.95, 0.45, 1])], active=False)])
    names = []
    sockets, lines = [], []
    for i in range(3):
        sockets.append(socket("Socket%d" % i, centred(20 + i * 80, 230, 64, 64), True))
        lines.append(node("EffectBack%d" % i, [at(20, 310 + i * 40, 600, 34), image([0.2, 0.24, 0.34, 1])],
                          active=False))
        lines.append(label("Effect%d" % i, at(30, 310 + i * 40, 590, 34), "", 15, colour=GREY))
    info = [label("Name", at(20, 12, 480, 36), "", 26, bold=True),
            label("Description", at(20, 50, 480, 60), "", 16),
            node("Image", [at(520, 12, 100, 100), image([0.3, 0.3, 0.35, 1], True),
                           {"type": "UIButtonSimpleRaw", "fields": {}}]),
            label("DamageTitle", at(20, 120, 140, 28), "", 16, colour=GREY, loc="UI/Damage"),
            label("Damage", at(170, 120, 80, 28), "-", 17),
            label("RangeTitle", at(20, 150, 140, 28), "", 16, colour=GREY, loc="UI/Range"),
            label("Range", at(170, 150, 80, 28), "-", 17),
            label("MaxTitle", at(20, 180, 140, 28), "", 16, colour=GREY, loc="UI/MaxDamage"),
            label("MaxDamage", at(170, 180, 80, 28), "-", 17),
            label("SocketsTitle", at(280, 240, 200, 30), "", 16, colour=GREY, loc="UI/Sockets"),
            # The marks sit behind the sockets and show as a frame around the one they mark.
            node("Indicator", [centred(14, 224, 76, 76), image([1, 1, 1, 0.6]), {"type": "TriggerStandard"},
                               {"type": "TargetVisibility"}]),
            node("GemChanged", [centred(14, 224, 76, 76), image([1, 0.9, 0.5, 0.8]), {"type": "TriggerStandard"},
                                {"type": "TargetVisibility"}]),
            *sockets, *lines]
    fields = {"referenceWeapon": ref(f + "List/Entry"), "weaponInventoryRoot": ref(f + "List"),
              "weaponNameLabel": ref(f + "Info/Name", "Text"), "weaponDescriptionLabel": ref(f + "Info/Description", "Text"),
              "weaponBaseDamageLabel": ref(f + "Info/Damage", "Text"), "weaponRangeLabel": ref(f + "Info/Range", "Text"),
              "weaponMaxDamageLabel": ref(f + "Info/MaxDamage", "Text"), "itemSocketsLabel": ref(f + "Info/SocketsTitle", "Text"),
              "weaponImage": ref(f + "Info/Image", "Image"),
              "itemSockets": [ref(f + "Info/Socket%d" % i, "UIItemSocket") for i in range(3)],
              "weaponGemEffects": [ref(f + "Info/Effect%d" % i, "Text") for i in range(3)],
              "weaponGemEffectBackgrounds": [ref(f + "Info/EffectBack%d" % i, "Image") for i in range(3)],
              "selectedSocketIndicator": ref(f + "Info/Indicator", "TriggerStandard"),
              "gemChangedOn": ref(f + "Info/GemChanged", "TriggerStandard"),
              "invisibleButtonOnWeapon": ref(f + "Info/Image", "UIButtonSimpleRaw"), "entrySpacing": 60}
    return screen("WeaponInfo", "UIWeaponInfo", fields, 38, [
        backdrop(),
        node("List", [at(60, 130, 300, 540)], [entry]),
        node("Info", [at(390, 130, 640, 440), image(PANEL)], info)])


def inventory():
    tile = node("Item", [rect((0, 1), (0, 1), (0, 0), (200, 84), (0, 1)), image([0.2, 0.22, 0.3, 1], True),
                         {"type": "CanvasGroup"}, {"type": "UIButtonSimpleRaw", "fields": {"sfxClick": "UI_Click"}},
                         {"type": "ButtonNavigationHelper"},
                         {"type": "UIItem", "fields": {
                             "icon": local("Icon", "Image"), "nameLabel": local("Name", "Text"),
                             "descriptionLabel": local("Description", "Text"), "quantityLabel": local("Count", "Text"),
                             "fadeGroup": local("", "CanvasGroup"), "selectedGroup": local("Selected"),
                             "navHelper": local("", "ButtonNavigationHelper"), "button": local("", "UIButtonSimpleRaw")}}],
                [node("Icon", [at(6, 6, 40, 40), image([1, 1, 1, 1])]),
                 label("Name", at(52, 4, 144, 24), "", 14, bold=True),
                 label("Description", at(6, 48, 190, 34), "", 11, colour=GREY),
                 label("Count", at(6, 30, 40, 18), "0", 14, "MiddleCenter", ACCENT, True),
                 node("Selected", [rect((0, 0), (1, 1)), image([1, 1, 1, 0.2])], active=False)])
    return screen("ItemInventory", "UIItemInventory", {
        "uiItemTemplate": ref("Panel/Frame/Grid/Item", "UIItem"),
        "itemMoveEffect": ref("Panel/MoveEffect", "Image"), "itemMoveEffect2": ref("Panel/MoveEffect2", "Image"),
        "fadeScreenElement": ref("Panel/Fade", "Image"),
        "dismissButton": ref("Panel/Frame/Dismiss", "UIButtonSimpleTintSwap"),
        "viewport": ref("Panel/Frame/Grid", "RectTransform")}, 43, [
        node("Shade", [rect((0, 0), (1, 1), (0, -40), (0, -80)), image([0, 0, 0, 0.5], True)]),
        node("Frame", [at(110, 90, 1060, 610), image(BG)], [
            label("Heading", at(20, 10, 700, 36), "", 24, bold=True, colour=ACCENT, loc="UI/GemInventory"),
            button("Dismiss", at(900, 10, 140, 40), RED, "UI/Back", size=18),
            node("Grid", [at(15, 56, 1030, 550), {"type": "GridLayoutGroup", "fields": {
                "cellSize": [200, 84], "spacing": [6, 6], "constraint": "FixedColumnCount", "constraintCount": 5}}],
                 [tile])]),
        node("MoveEffect", [at(0, 0, 48, 48), image([1, 1, 1, 1])], active=False),
        node("MoveEffect2", [at(0, 0, 48, 48), image([1, 0.9, 0.6, 1])], active=False),
        node("Fade", [rect((0, 0), (1, 1)), image([0, 0, 0, 0.6], True)], active=False)])


def main():
    weapon_templates()
    for tpl in [armoury(), purchased(), sell(), weapon_tab(), inventory()]:
        for child in tpl.get("children", []):
            resolve(child, "")
        with open(os.path.join(DATA, "Prefabs", "UI", tpl["name"] + ".json"), "w") as out:
            json.dump(tpl, out, indent=1, ensure_ascii=False)
            out.write("\n")
    with open(os.path.join(DATA, "Localization", "Armoury.csv"), "w") as out:
        out.write("Term,English,German,French\n")
        for (name, *_rest) in WEAPONS:
            en, de, fr = _rest[-2]
            den, dde, dfr = _rest[-1]
            out.write("Weapon/Name/%s,%s,%s,%s\n" % (name, q(en), q(de), q(fr)))
            out.write("Weapon/Desc/%s,%s,%s,%s\n" % (name, q(den), q(dde), q(dfr)))
        for row in TERMS:
            out.write(",".join(q(v) for v in row) + "\n")


def q(s):
    return '"%s"' % s.replace('"', '""') if ("," in s or '"' in s) else s


TERMS = [
    ("UI/Armoury", "Armoury", "Waffenkammer", "Armurerie"),
    ("UI/ArmouryUnavailable", "Unavailable", "Nicht verfügbar", "Indisponible"),
    ("UI/ArmouryComeBackLater", "Come back later", "Komm später wieder", "Reviens plus tard"),
    ("UI/Sell", "Sell", "Verkaufen", "Vendre"),
    ("UI/SellWeapon", "Sell this weapon?", "Diese Waffe verkaufen?", "Vendre cette arme ?"),
    ("UI/Refund", "Refund:", "Erstattung:", "Remboursement :"),
    ("UI/SellWeaponRefundGems", "The gems in its sockets return to your inventory.",
     "Die Edelsteine in den Fassungen kommen zurück in dein Inventar.",
     "Les gemmes de ses chatons retournent dans ton inventaire."),
    ("UI/SellWeaponRefundGemsEquipDefault",
     "The gems in its sockets return to your inventory, and the first weapon is equipped again.",
     "Die Edelsteine in den Fassungen kommen zurück in dein Inventar, und die erste Waffe wird wieder ausgerüstet.",
     "Les gemmes de ses chatons retournent dans ton inventaire et la première arme est de nouveau équipée."),
    ("UI/WeaponPurchased", "Weapon bought!", "Waffe gekauft!", "Arme achetée !"),
    ("UI/GemInventory", "Gems", "Edelsteine", "Gemmes"),
]

if __name__ == "__main__":
    main()
