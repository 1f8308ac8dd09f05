#!/usr/bin/env python3
"""Draws every picture of the game's own style (docs/art.md) from the vector sources in scripts/art/ and
rasterises them with rsvg-convert (Debian's librsvg2-bin) into data/Sprites/, then points the templates at
them: power icons (and their revoked look), status and immunity badges, pickups, currencies, gems, shards,
talents, item sockets, the heroes' weapons, portraits (conversation busts with their expressions, turn-list
and party faces), the chapter maps with their mission and terminal signs, the cutscenes' panels and the
title's backdrop. The output is deterministic; the game and its tests read only the PNG files. Run from
anywhere:
    scripts/render-art.py            # everything
    scripts/render-art.py Sprites/Icons/Powers   # only pictures under these resource folders
"""
import importlib.util
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
DATA = os.path.join(ROOT, "data")
sys.path.insert(0, os.path.join(HERE, "art"))

import icons  # noqa: E402
import maps  # noqa: E402
import portraits as P  # noqa: E402
import weapons  # noqa: E402
from style import SCHOOLS, GOLD, STEEL  # noqa: E402
from svg import Renderer  # noqa: E402


def load(rel):
    with open(os.path.join(DATA, rel)) as f:
        text = f.read()
    indent = 2
    for line in text.splitlines()[1:2]:
        indent = len(line) - len(line.lstrip(" ")) or 2
    return json.loads(text), indent


def save(rel, obj, indent):
    path = os.path.join(DATA, rel)
    text = json.dumps(obj, indent=indent, ensure_ascii=False) + "\n"
    with open(path) as f:
        if f.read() == text:
            return
    with open(path, "w") as f:
        f.write(text)


def components(node):
    for c in node.get("components", []):
        yield c
    for ch in node.get("children", []):
        yield from components(ch)


def files(folder):
    d = os.path.join(DATA, folder)
    return sorted(f[:-5] for f in os.listdir(d) if f.endswith(".json"))


R = Renderer(DATA, tempfile.mkdtemp(prefix="vqz-art-"))


# ---- Powers ----
def powers():
    for name in files("Prefabs/SpecialPower"):
        rel = "Prefabs/SpecialPower/%s.json" % name
        tpl, ind = load(rel)
        comp = next((c for c in tpl.get("components", []) if "powerType" in c.get("fields", {})), None)
        if not comp:
            continue
        school = comp["fields"]["powerType"]
        R.add("Sprites/Icons/Powers/" + name, icons.power_icon(name, school), 128, 128)
        R.add("Sprites/Icons/Powers/Revoked/" + name, icons.power_icon(name, school, revoked=True), 128, 128)
        comp["fields"]["uiIcon"] = "Sprites/Icons/Powers/" + name
        comp["fields"]["uiIconRevoked"] = "Sprites/Icons/Powers/Revoked/" + name
        save(rel, tpl, ind)


# ---- Status effects, pickups, currencies, gems, talents, sockets ----
def badges():
    for kind in icons.EFFECTS:
        R.add("Sprites/Icons/Status/" + kind, icons.status_badge(kind), 64, 64)
        R.add("Sprites/Icons/Immunity/" + kind, icons.status_badge(kind, immune=True), 64, 64)
    red, heart = ("#d0757f", "#87404a", "#f0aeb4"), ("#e05a6a", "#8a2a34", "#f8b0b8")
    for name, (g, colours, acc) in {
        "Coin": ("coin", GOLD, None), "CoinMed": ("coin", GOLD, None), "CoinLarge": ("coin", GOLD, "#f8e6a6"),
        "JusticeCoin": ("crown", SCHOOLS["Justice"], None), "HealthHeart": ("heart", red, None),
        "EvilGem": ("gem", SCHOOLS["Zeridid"], "#9a3ad0"), "Evidence": ("lock", STEEL, None),
    }.items():
        R.add("Sprites/Icons/Pickups/" + name, icons.token(g, colours, acc=acc), 64, 64)
    for name, (g, colours) in {"Gold": ("coin", GOLD), "Justice": ("crown", SCHOOLS["Justice"]),
                               "Shards": ("shard", ("#e04848", "#852426", "#f8a0a0")),
                               "TalentPoint": ("star", ("#c890e0", "#6a3a8a", "#ecd0f8"))}.items():
        R.add("Sprites/Icons/Currency/" + name, icons.token(g, colours), 64, 64)
    colours = {"AntiCombustion": "Orange", "AntidoteBoost": "Green", "Bleed": "Red", "Burn": "Orange",
               "CoagulantBoost": "Red", "KineticBoost": "Yellow", "KineticDampening": "Blue",
               "LifeBoost": "Green", "LifeLeech": "Purple", "MentalFortitude": "Purple",
               "PhysicalFortitude": "White", "Poison": "Green"}
    for name in files("Prefabs/Gems"):
        tpl, _ = load("Prefabs/Gems/%s.json" % name)
        comp = next((c for c in tpl.get("components", []) if c["type"] == "CraftedGem"), None)
        if not comp or not comp["fields"].get("icon", "").startswith("Sprites/Gems/"):
            continue
        gid = comp["fields"]["itemID"]
        colour = next((c for k, c in colours.items() if gid.startswith(k)), "Grey")
        tier = int(gid[-1]) if gid[-1].isdigit() else 1
        R.add(comp["fields"]["icon"], icons.gem(colour, cut=tier - 1), 64, 64)
    for colour in ("Blue", "Clear", "Green", "Grey", "Orange", "Purple", "Red", "White", "Yellow"):
        R.add("Sprites/Gems/Shard" + colour, icons.shard(colour), 64, 64)
    # the enemies' kinds (the mission summary's tokens, the enemy panel's class badge) and how well a power
    # works against them (the shop's arrows)
    races = {"Organic": ("heart", ("#d0757f", "#87404a", "#f0aeb4")), "Cyber": ("bolt", STEEL),
             "Mutant": ("virus", ("#6cb04a", "#3a6a2a", "#b0e090")), "Obstacle": ("crate", ("#b08a5a", "#6a4a2a",
                                                                                        "#e0c8a0")),
             "Freezing": ("snow", ("#78c8e6", "#2a6a8a", "#c8ecf8")), "Sniper": ("crosshair", ("#b16bb9", "#6e3d75",
                                                                                            "#d9a8de"))}
    for name, (g, colours) in races.items():
        R.add("Sprites/Icons/Race/" + name, icons.token(g, colours), 64, 64)
    for name, (g, colours) in {"Up": ("up", ("#4cc060", "#2a7a3a", "#a8f0b4")),
                               "Down": ("down", ("#e04848", "#852426", "#f8a0a0")),
                               "NoEffect": ("slash", ("#6a6a72", "#3a3a40", "#9a9aa2")),
                               "Neutral": ("dash", ("#9aa3b0", "#586170", "#d5dbe3"))}.items():
        R.add("Sprites/Icons/Effect/" + name, icons.token(g, colours), 64, 64)
    R.add("Sprites/WorldMap/Icons/Visited", icons.bare("flag", 64), 64, 64)
    R.add("Sprites/Shop/SocketEmpty", icons.token("socket", STEEL, acc="#2a2630"), 64, 64)
    R.add("Sprites/Shop/SocketNone", icons.token("lock", ("#6a6a72", "#3a3a40", "#9a9aa2")), 64, 64)
    talents = {"iconHitPoints": ("HitPoints", "heart"), "iconRegen": ("Regen", "leaf"),
               "iconStatsGeneric": ("Stats", "up"), "iconTileChannel": ("TileChannel", "rings"),
               "iconPowerMastery": ("PowerMastery", "star"), "iconJustice": ("Justice", "crown"),
               "iconHarvestor": ("Harvester", "hand"), "iconSpecial": ("Special", "burst")}
    for field, (name, g) in talents.items():
        R.add("Sprites/Icons/Talents/" + name, icons.bare(g, 64, colour="#ffffff"), 64, 64)
    for name in files("Prefabs/UI/PerkTrees"):
        rel = "Prefabs/UI/PerkTrees/%s.json" % name
        tpl, ind = load(rel)
        for c in components(tpl):
            if c["type"] == "Perk":
                for field, (icon, _) in talents.items():
                    c.setdefault("fields", {})[field] = "Sprites/Icons/Talents/" + icon
        save(rel, tpl, ind)
    # the status effects' templates read their badge by name
    for name in files("Prefabs/Effects"):
        rel = "Prefabs/Effects/%s.json" % name
        tpl, ind = load(rel)
        changed = False
        for c in components(tpl):
            f = c.get("fields", {})
            kind = f.get("uiIcon", "").rsplit("/", 1)[-1]
            if kind in icons.EFFECTS and f["uiIcon"] != "Sprites/Icons/Status/" + kind:
                f["uiIcon"], changed = "Sprites/Icons/Status/" + kind, True
        if changed:
            save(rel, tpl, ind)


# ---- The heroes' weapons (their templates already name Sprites/Weapons/<Weapon>) ----
def weapon_pictures():
    for hero, (_, names) in weapons.WEAPONS.items():
        for name in names:
            R.add("Sprites/Weapons/" + hero + name, weapons.weapon_icon(hero + name), 128, 128)


# ---- Portraits ----
HERO_EMOTIONS = {}


def portraits():
    for hero in ("Rose", "Wolf", "Doc", "Seven", "Zozezi"):
        folder = "Portraits/%sFullBody" % hero
        for name in files(folder):
            emotion = name.split("_", 1)[1]
            sprite = "Sprites/Portraits/%s" % name
            R.add(sprite, P.conversation(P.hero(hero), emotion), 260, 300)
            tpl, ind = load("%s/%s.json" % (folder, name))
            tpl["children"] = [{"name": "Picture", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [260, 300]}},
                {"type": "Image", "fields": {"sprite": sprite, "raycastTarget": False}}]}]
            save("%s/%s.json" % (folder, name), tpl, ind)
    for hero in ("Rose", "Wolf", "Doc", "Seven"):
        R.add("Sprites/Portraits/Party/" + hero, P.square(P.hero(hero)), 128, 128)
        R.add("Sprites/Portraits/Party/%sGrey" % hero, P.square(P.hero(hero), grey=True), 128, 128)
    servitor = P.enemy("JusticeServitor")
    R.add("Sprites/Portraits/Party/Servitor", P.square(servitor), 128, 128)
    R.add("Sprites/Portraits/Party/ServitorGrey", P.square(servitor, grey=True), 128, 128)
    stranger = dict(kind="human", hairStyle="hood", hood="#3a3a44", outfit="#3a3a44", skin="#2a2a30")
    R.add("Sprites/Portraits/Party/Unknown", P.square(stranger), 128, 128)
    # the turn list's slots before the row fills, and a slot no character fills
    R.add("Sprites/Portraits/Turn/Unknown", P.square(stranger), 96, 96)
    rel = "Prefabs/UI/BattleHud.json"
    tpl, ind = load(rel)
    row = find(tpl, ["Root", "TurnList"])
    for slot in row["children"] if row else []:
        if slot["name"].startswith("Portrait"):
            for comp in slot["components"]:
                if comp["type"] == "Image":
                    comp["fields"]["sprite"] = "Sprites/Portraits/Turn/Unknown"
                    comp["fields"]["color"] = [1, 1, 1, 1]
    save(rel, tpl, ind)
    # every board character: its face in the turn list and, for the heroes, the active panel
    for folder in ("Prefabs/PlayerControl", "Prefabs/EnemyControl", "Prefabs/Terrain"):
        for name in files(folder):
            rel = "%s/%s.json" % (folder, name)
            tpl, ind = load(rel)
            comp = next((c for c in components(tpl) if "characterNameKey" in c.get("fields", {})), None)
            if not comp:
                continue
            key = comp["fields"]["characterNameKey"]
            sprite = "Sprites/Portraits/Turn/" + key
            if folder.endswith("PlayerControl") and key in P.HEROES:
                look = P.hero(key)
            elif folder.endswith("Terrain"):
                look = dict(kind="robot", skin="#8a8a80", outfit="#4a4a44", eye="#f0c040")
            else:
                look = P.enemy(key)
            if not any(j[0] == sprite for j in R.jobs):
                R.add(sprite, P.square(look), 96, 96)
            comp["fields"]["turnPortrait"] = sprite
            comp["fields"]["uiPortrait"] = sprite
            save(rel, tpl, ind)
    rel = "Prefabs/UI/MapSelectParty.json"
    tpl, ind = load(rel)
    for c in components(tpl):
        if c["type"] == "UIMapSelectPartyIcon":
            f = c.setdefault("fields", {})
            f["spriteUndefined"] = "Sprites/Portraits/Party/Unknown"
            for hero in ("Rose", "Wolf", "Doc", "Seven", "Servitor"):
                f["sprite" + hero] = "Sprites/Portraits/Party/" + hero
                f["sprite%sGrey" % hero] = "Sprites/Portraits/Party/%sGrey" % hero
    save(rel, tpl, ind)


# ---- Maps, map signs, title ----
MAP_CHARACTER = ["Generic", "Rose", "Wolf", "Doc", "Seven", "Servitor", "RoseWolf", "RoseDoc", "RoseSeven",
                 "WolfDoc", "WolfSeven", "DocSeven", "RoseWolfDoc", "RoseWolfSeven", "RoseDocSeven",
                 "WolfDocSeven", "ServitorRoseWolf", "RoseWolfDocSeven", "ServitorRoseWolfDoc"]


def party_sign(name):
    """A side mission's sign: the faces of the party it asks for inside the silver ring."""
    import re
    who = re.findall("[A-Z][a-z]+", name)
    faces = [w for w in who if w in ("Rose", "Wolf", "Doc", "Seven", "Servitor")]
    body, defs_all = "", []
    n = max(1, len(faces))
    for i, w in enumerate(faces or ["Generic"]):
        look = P.hero(w) if w in P.HEROES else P.enemy("JusticeServitor") if w == "Servitor" else \
            dict(kind="human", hairStyle="hood", hood="#6a6a74", outfit="#6a6a74", skin="#d0b090")
        face_defs, bust = P.bust(look, uid=str(i))
        defs_all.append(face_defs)
        scale = 0.36 if n == 1 else 0.26 if n == 2 else 0.2
        x = 50 - (n - 1) * 13 + i * 26 - 130 * scale
        body += '<g transform="translate(%s %s) scale(%s)">%s</g>' % (x, 52 - 150 * scale, scale, bust)
    ring = maps.side_ring().split("<defs></defs>", 1)[1].rsplit("</svg>", 1)[0]
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96"><defs>'
           '<clipPath id="in"><circle cx="48" cy="48" r="40"/></clipPath><radialGradient id="bgc">'
           '<stop offset="0" stop-color="#e8eef6"/><stop offset="1" stop-color="#8a96a8"/></radialGradient>'
           '%s</defs><circle cx="48" cy="48" r="42" fill="url(#bgc)"/><g clip-path="url(#in)" '
           'transform="scale(0.96)">%s</g>%s</svg>' % ("".join(defs_all), body, ring))
    return svg


def campaign():
    spec = importlib.util.spec_from_file_location("campaign_maps", os.path.join(HERE, "make-campaign-maps.py"))
    cwd = os.getcwd()
    os.chdir(ROOT)
    cm = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(cm)
    os.chdir(cwd)
    for kind in ("Mission", "JusticeStation", "Armoury", "TalentTerminal", "Refinery", "BroadcastTower"):
        R.add("Sprites/WorldMap/Icons/" + kind, maps.sign(kind), 96, 96)
    for name in MAP_CHARACTER:
        R.add("Sprites/WorldMap/Icons/Mission" + name, party_sign(name), 96, 96)
    for n in range(1, 5):
        rel = "Prefabs/ChapterGroups/Chapter%dGroup.json" % n
        group, _ = load(rel)
        locs, shops = [], []
        for c in group["children"]:
            kinds = [x["type"] for x in c.get("components", [])]
            if "MapLocation" not in kinds:
                continue
            x, y = c["components"][0]["fields"]["anchoredPosition"]
            if c["name"] in ("Station", "Armoury", "TalentHall", "Refinery"):
                shops.append((c["name"], x, y))
            else:
                locs.append((c["name"], x, y, "mission"))
        if n == 1:
            ys = [t[2][1] for t in cm.TUTORIALS]
            roads = [[(-470, -40), (470, -40)], [(0, -40), (0, -210)], [(-570, min(ys)), (-570, max(ys))],
                     [(-570, -40), (-470, -40)]]
        else:
            rows = [(m[1], m[2], m[3]) for m in cm.MISSIONS if m[0] == n]
            pos, road = cm.layout(rows)
            # the road runs on to the hub's buildings in the east
            roads = [road + [(road[-1][0] + 120, road[-1][1]), (590, road[-1][1]), (590, 20)],
                     [(590, 170), (590, -130)]]
        R.add("Sprites/WorldMap/Chapter%dMap" % n, maps.chapter_map(n, locs, roads, shops), 1280, 720)
        if n == 1:  # the map the wake-up story turns to evening
            R.add("Sprites/WorldMap/Chapter1MapDusk", maps.chapter_map(n, locs, roads, shops, dusk=True), 1280, 720)
        if n == 3:  # the refinery once its furnaces are lit (scripts/place-map-story.py)
            R.add("Sprites/WorldMap/Chapter3MapLit", maps.chapter_map(n, locs, roads, shops, lit=True), 1280, 720)
    for kind in ("Sun", "DawnGlow", "Freighter", "Roadblock", "Smoke", "Target"):
        svg, w, h = maps.story_sprite(kind)
        R.add("Sprites/WorldMap/Story/" + kind, svg, w, h)
    # drawn at half the screen and stretched: the title loads a quarter of the pixels (start-up memory)
    R.add("Sprites/Title/Backdrop", maps.title_backdrop(), 640, 360)
    # the panels stretch their backdrops to 580 x 450: drawn at half that, they load a quarter of the pixels
    for kind in ("Yard", "Dusk", "Plain"):
        R.add("Sprites/Panels/" + kind, maps.panel_background(kind), 290, 225)


def wire_kinds():
    """Every screen that shows an enemy's kind or a power's effect on it points at the pictures."""
    token = {"OrganicSprite": "Organic", "CyberSprite": "Cyber", "MutantSprite": "Mutant",
             "ObstacleSprite": "Obstacle", "freezingSprite": "Freezing", "sniperSprite": "Sniper"}
    badge = {"humanClassSprite": "Organic", "robotClassSprite": "Cyber", "mutantClassSprite": "Mutant",
             "obstacleClassSprite": "Obstacle"}
    for folder in ("Prefabs/UI",):
        for name in files(folder):
            rel = "%s/%s.json" % (folder, name)
            tpl, ind = load(rel)
            before = json.dumps(tpl)
            walk_effect_icons(tpl)
            walk_coins(tpl)
            for c in components(tpl):
                table = token if c["type"] == "UIEnemyTypeToken" else badge if c["type"] == "UIEnemyStatus" else None
                if table:
                    for field, race in table.items():
                        c.setdefault("fields", {})[field] = "Sprites/Icons/Race/" + race
            if json.dumps(tpl) != before:
                save(rel, tpl, ind)


def walk_coins(node, inside=False):
    """The mission summary's justice tokens are the justice coin's picture."""
    for ch in node.get("children", []):
        if inside and ch["name"].startswith("Coin"):
            for comp in ch["components"]:
                if comp["type"] == "Image":
                    comp["fields"]["sprite"] = "Sprites/Icons/Pickups/JusticeCoin"
                    comp["fields"]["color"] = [1, 1, 1, 1]
        walk_coins(ch, ch["name"] == "JusticeCoins")


def walk_effect_icons(node):
    if any(c["type"] == "UIPowerShopEffectiveIcon" for c in node.get("components", [])):
        for ch in node.get("children", []):
            if ch["name"] in ("Up", "Down", "NoEffect", "Neutral"):
                for comp in ch["components"]:
                    if comp["type"] == "Image":
                        comp["fields"]["sprite"] = "Sprites/Icons/Effect/" + ch["name"]
                        comp["fields"]["color"] = [1, 1, 1, 1]
    for ch in node.get("children", []):
        walk_effect_icons(ch)


def wire_panels():
    """The comic panels' backdrops are pictures; the plain one keeps each panel's own tint."""
    rel = "Prefabs/UIObjects/UIDialogue.json"
    tpl, ind = load(rel)

    def walk(node):
        for ch in node.get("children", []):
            if ch["name"] in ("Yard", "Dusk", "Plain") and ch.get("children"):
                tint = [1, 1, 1, 1]
                if ch["name"] == "Plain":
                    first = ch["children"][0]
                    tint = next((c["fields"].get("color", tint) for c in first["components"] if c["type"] == "Image"),
                                tint)
                ch["children"] = [{"name": "Picture", "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [580, 450]}},
                    {"type": "Image", "fields": {"sprite": "Sprites/Panels/" + ch["name"], "color": tint,
                                                 "raycastTarget": False}}]}]
            walk(ch)
    walk(tpl)
    save(rel, tpl, ind)


def wire_maps():
    """Each chapter group shows its drawn map as its ground and the signs on its icons."""
    for n in range(1, 5):
        rel = "Prefabs/ChapterGroups/Chapter%dGroup.json" % n
        group, ind = load(rel)
        wire_group(group, "Sprites/WorldMap/Chapter%dMap" % n)
        save(rel, group, ind)
    for name in files("Prefabs/ChapterGroups"):
        if name.startswith("Chapter"):
            continue
        rel = "Prefabs/ChapterGroups/%s.json" % name
        group, ind = load(rel)
        wire_group(group, None)
        save(rel, group, ind)


def wire_group(group, ground):
    kids = []
    for c in group["children"]:
        if ground and (c["name"].startswith("Road") or c["name"] in maps_landmarks()):
            continue
        if ground and c["name"] in ("Ground", "GroundDusk"):
            for comp in c["components"]:
                if comp["type"] == "Image":
                    comp["fields"]["sprite"] = ground + ("Dusk" if c["name"] == "GroundDusk" else "")
                    comp["fields"]["color"] = [1, 1, 1, 1]
        kids.append(c)
    group["children"] = kids
    # a location's place is drawn on the map: the old marker bar under it goes, and a won mission leaves
    # its flag there
    for c in group["children"]:
        loc = next((x for x in c.get("components", []) if x["type"] == "MapLocation"), None)
        if not loc:
            continue
        c["children"] = [ch for ch in c.get("children", []) if ch["name"] not in ("Marker", "Visited")]
        if ground and c["name"] not in ("Station", "Armoury", "TalentHall", "Refinery"):
            c["children"].insert(0, {"name": "Visited", "active": False, "components": [
                {"type": "RectTransform", "fields": {"anchoredPosition": [34, 44], "sizeDelta": [48, 48]}},
                {"type": "Image", "fields": {"sprite": "Sprites/WorldMap/Icons/Visited", "raycastTarget": False}}]})
            loc["fields"]["visitedMark"] = {"ref": c["name"] + "/Visited"}
    signs = {"buttonMainMission": "Mission", "buttonJusticeStation": "JusticeStation",
             "buttonArmoury": "Armoury", "buttonTalentTerminal": "TalentTerminal",
             "buttonBroadcastTower": "BroadcastTower"}
    for c in group["children"]:
        loc = next((x for x in c.get("components", []) if x["type"] == "MapLocation"), None)
        if not loc:
            continue
        for field, kind in signs.items():
            ref = loc["fields"].get(field, {}).get("ref") if isinstance(loc["fields"].get(field), dict) else None
            if not ref:
                continue
            target = find(c, ref.split("#")[0].split("/")[1:])
            if target:
                set_sign(target, "Sprites/WorldMap/Icons/" + kind)
        ref = loc["fields"].get("buttonCharacterIcon", {}).get("ref")
        target = find(c, ref.split("#")[0].split("/")[1:]) if ref else None
        if target:
            for comp in target["components"]:
                if comp["type"] == "UIButtonSimpleMapCharacter":
                    for name in MAP_CHARACTER:
                        comp["fields"]["sprite" + name] = "Sprites/WorldMap/Icons/Mission" + name
                if comp["type"] == "Image":
                    comp["fields"]["color"] = [1, 1, 1, 1]


def maps_landmarks():
    return {"Canal", "OldWall", "Towers", "SludgePool", "Chimneys", "Pipeline", "Crater", "Ship",
            "Beacon"}


def find(node, names):
    for name in names:
        node = next((c for c in node.get("children", []) if c["name"] == name), None)
        if node is None:
            return None
    return node


def set_sign(node, sprite):
    for comp in node["components"]:
        if comp["type"] == "Image":
            comp["fields"]["sprite"] = sprite
            comp["fields"]["color"] = [1, 1, 1, 1]
    # the sign is the picture: the old placeholder's inner square goes
    node["children"] = [c for c in node.get("children", []) if c["name"] != "Core"]


def wire_title():
    rel = "Scenes/Start.json"
    scene, ind = load(rel)
    roots = scene if isinstance(scene, list) else scene.get("objects") or scene.get("roots")
    title = next(o for o in roots if o["name"] == "Title")
    ui = next(c for c in title["children"] if c["name"] == "UI")
    if not any(c["name"] == "Backdrop" for c in ui["children"]):
        ui["children"].insert(0, {"name": "Backdrop", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"sprite": "Sprites/Title/Backdrop", "raycastTarget": False,
                                         "preserveAspect": False}}]})
    save(rel, scene, ind)


def wire_prologue():
    """The prologue's and Rose's first night's panels draw their backdrops behind the figures that stand in
    them; drawn at half their size and stretched, as the conversation panels are."""
    for cutscene, root, night in (("CutScene-Ch1-Prologue", "Prologue", False),
                                  ("CutScene-Ch1-1-RoseIntro", "RoseIntro", True)):
        rel = "Scenes/%s.json" % cutscene
        scene, ind = load(rel)
        roots = scene if isinstance(scene, list) else scene.get("objects") or scene.get("roots")
        page = find(next(o for o in roots if o["name"] == root), ["Page"])
        for n in (1, 2, 3):
            sprite = "Sprites/Panels/%s%d" % (root, n)
            R.add(sprite, maps.prologue_panel(n, night), 200, 260)
            content = find(page, ["Panel%d" % n, "Mask", "Content"])
            figures = [c for c in content.get("children", []) if "template" in c]
            content["children"] = [{"name": "Backdrop", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [400, 520]}},
                {"type": "Image", "fields": {"sprite": sprite, "raycastTarget": False}}]}] + figures
        save(rel, scene, ind)
    # Doc's arrival happens in the old city at dusk, the refinery's opening after nightfall: their panels
    # stand before the title's city and the conversations' dusk yard.
    for cutscene, root, sprite in (("CutScene-Ch2-1-DocIntro", "DocIntro", "Sprites/Title/Backdrop"),
                                   ("CutScene-Ch3-1-FreezerBurn", "FreezerBurn", "Sprites/Panels/Dusk")):
        rel = "Scenes/%s.json" % cutscene
        scene, ind = load(rel)
        roots = scene if isinstance(scene, list) else scene.get("objects") or scene.get("roots")
        page = find(next(o for o in roots if o["name"] == root), ["Page"])
        for n in (1, 2, 3):
            content = find(page, ["Panel%d" % n, "Mask", "Content"])
            figures = [c for c in content.get("children", []) if "template" in c]
            content["children"] = [{"name": "Backdrop", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [400, 520]}},
                {"type": "Image", "fields": {"sprite": sprite, "raycastTarget": False}}]}] + figures
        save(rel, scene, ind)


def main():
    only = [a for a in sys.argv[1:] if not a.startswith("-")]
    powers()
    badges()
    portraits()
    campaign()
    wire_maps()
    wire_title()
    wire_panels()
    wire_prologue()
    weapon_pictures()
    wire_kinds()
    n = R.run(only)
    print("drew %d pictures" % n)


if __name__ == "__main__":
    main()
