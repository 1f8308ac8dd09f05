#!/usr/bin/env python3
"""Writes the campaign's chapter maps from one table: the tutorial start of chapter 1 (patched into the
hand-drawn Chapter1Group), the maps of chapters 2 to 4 with their mission graphs, the small demo and AR
groups that reuse their levels, the location terms (data/Localization/CampaignChapter1..4.csv) and the replay
list's chapter tabs. Run from the repository's top after changing the table."""
import copy
import json
import os
import re

GROUPS = 'data/Prefabs/ChapterGroups/'
chapter1 = json.load(open(GROUPS + 'Chapter1Group.json'))
by = {c['name']: c for c in chapter1['children']}

# The tutorial road that opens chapter 1, before the yard: level, location, English, German, French.
TUTORIALS = [
    ("Tutorial01", "WakingYard", (-570, 230), "Waking Yard", "Hof des Erwachens", "Cour du réveil"),
    ("Tutorial02", "ShootingRange", (-570, 80), "Shooting Range", "Schießstand", "Stand de tir"),
    ("Tutorial03", "PowerHall", (-570, -200), "Power Hall", "Kräftehalle", "Salle des pouvoirs"),
]

# Chapters 2 to 4, each row one mission in the order it is met: chapter, level, role, location, English,
# German, French. "main" missions make the chapter's line, one after the other, the last completing the
# chapter; a "branch" pair stands between two main missions and the first one opened closes the other; a
# "side" mission is optional and opens beside the main mission before it. Difficulty (the enemies' health a
# level fields) rises from chapter to chapter: tests/campaign/ChapterGroupsContentTest.cpp checks it.
MISSIONS = [
    (2, "Training01", "main", "TrainingYard", "Training Yard", "Übungshof", "Cour d'entraînement"),
    (2, "Market01", "main", "Market", "Market", "Markt", "Marché"),
    (2, "Lab01", "side", "Lab", "Lab", "Labor", "Laboratoire"),
    (2, "Escape01", "branch", "FrozenYard", "Frozen Yard", "Gefrorener Hof", "Cour gelée"),
    (2, "Rooftop01", "branch", "Rooftop", "Rooftop", "Dach", "Toit"),
    (2, "Alley01", "main", "Alley", "Back Alley", "Hintergasse", "Ruelle"),
    (2, "Street01", "side", "SniperStreet", "Sniper Street", "Schützenstraße", "Rue du tireur"),
    (2, "Barricade01", "side", "Barricades", "Barricades", "Barrikaden", "Barricades"),
    (2, "Chapel01", "main", "Chapel", "Old Chapel", "Alte Kapelle", "Vieille chapelle"),
    (2, "Train01", "side", "RunawayTrain", "Runaway Train", "Führerloser Zug", "Train fou"),
    (2, "Clinic01", "side", "Clinic", "Clinic", "Klinik", "Clinique"),
    (2, "Docks01", "main", "Docks", "Docks", "Hafen", "Quais"),
    (2, "Ambush01", "side", "AmbushLane", "Ambush Lane", "Hinterhaltgasse", "Ruelle de l'embuscade"),
    (2, "Depot01", "side", "Depot", "Depot", "Depot", "Dépôt"),
    (2, "Depot02", "main", "LoadingBay", "Loading Bay", "Laderampe", "Quai de chargement"),

    (3, "Workshop01", "main", "ScrapWorkshop", "Scrap Workshop", "Schrottwerkstatt", "Atelier de ferraille"),
    (3, "Foundry01", "main", "Foundry", "Foundry", "Gießerei", "Fonderie"),
    (3, "Plant01", "side", "SortingPlant", "Sorting Plant", "Sortieranlage", "Centre de tri"),
    (3, "Hideout01", "branch", "Hideout", "Hideout", "Versteck", "Planque"),
    (3, "Pit01", "branch", "DogPit", "Dog Pit", "Hundegrube", "Fosse aux chiens"),
    (3, "Courtyard01", "main", "BeaconCourtyard", "Beacon Courtyard", "Leuchtfeuerhof", "Cour de la balise"),
    (3, "Duel01", "side", "DuelGround", "Duel Ground", "Duellplatz", "Terrain du duel"),
    (3, "Gunline01", "side", "GunLine", "Gun Line", "Schusslinie", "Ligne de tir"),
    (3, "Bridge01", "main", "MaladysBridge", "Malady's Bridge", "Maladys Brücke", "Pont de Malady"),
    (3, "Lab02", "side", "KurtzWard", "Kurtz's Ward", "Kurtz' Station", "Service de Kurtz"),
    (3, "Den01", "main", "HackersDen", "Hacker's Den", "Hackerhöhle", "Repaire du pirate"),
    (3, "Interior01", "side", "MadDogsDen", "Mad Dog's Den", "Mad Dogs Bau", "Repaire de Mad Dog"),
    (3, "Colony01", "side", "Colony", "Silent Colony", "Stille Kolonie", "Colonie silencieuse"),
    (3, "Canal01", "side", "CanalLock", "Canal Lock", "Kanalschleuse", "Écluse du canal"),
    (3, "Sewer01", "main", "Sewer", "Sewer", "Kanalisation", "Égouts"),

    (4, "Lobby01", "main", "GlassLobby", "Glass Lobby", "Glashalle", "Hall de verre"),
    (4, "Yard01", "main", "SpikesYard", "Spike's Yard", "Spikes Hof", "Cour de Spike"),
    (4, "Terminal01", "side", "JusticeTerminal", "Justice Terminal", "Gerechtigkeitsterminal",
     "Terminal de justice"),
    (4, "CoreEntry01", "main", "CoreEntry", "Core Entry", "Kernzugang", "Accès au cœur"),
    (4, "Core01", "branch", "Reactor", "Reactor Hall", "Reaktorhalle", "Salle du réacteur"),
    (4, "PowerCore01", "branch", "CoreRoom", "Core Room", "Kernraum", "Salle du cœur"),
    (4, "FreeFall01", "main", "FallingWard", "Falling Ward", "Fallende Station", "Service en chute"),
    (4, "ServitorHall01", "side", "ServitorHall", "Servitor's Hall", "Dienerhalle", "Salle du serviteur"),
    (4, "Pods01", "side", "EscapePods", "Escape Pods", "Rettungskapseln", "Capsules de sauvetage"),
    (4, "Hangar01", "side", "Hangar", "Ship's Hangar", "Schiffshangar", "Hangar du vaisseau"),
    (4, "EngineEntry01", "main", "EngineEntry", "Engine Entry", "Maschineneingang", "Entrée du moteur"),
    (4, "Holdout01", "side", "AirPlant", "Air Plant", "Luftanlage", "Usine d'air"),
    (4, "EngineCore01", "main", "EngineHeart", "Engine's Heart", "Maschinenherz", "Cœur du moteur"),
    (4, "Arena01", "side", "Arena", "Arena", "Arena", "Arène"),
    (4, "Reactor01", "main", "PoleHall", "Pole Hall", "Mastenhalle", "Salle des pylônes"),
    (4, "Finale01", "main", "LastStand", "Last Stand", "Letztes Gefecht", "Dernier combat"),
]

# What each chapter brings: its area, title, look, the party it assumes, the character it adds (with the
# powers put on sale for them) and the weapons its armoury adds.
CHAPTERS = {
    2: dict(area="City", en=("the old city", "Chapter 2: The Old City"),
            de=("die alte stadt", "Kapitel 2: Die Altstadt"), fr=("la vieille ville", "Chapitre 2 : La Vieille Ville"),
            ground=[0.36, 0.38, 0.42, 1], road=[0.24, 0.25, 0.28, 1],
            landmarks=[("Canal", (0, -330), (1280, 60), [0.2, 0.32, 0.45, 1]),
                       ("OldWall", (-420, 300), (300, 30), [0.45, 0.42, 0.38, 1]),
                       ("Towers", (470, 300), (220, 40), [0.3, 0.3, 0.34, 1])],
            party=["Rose", "Wolf", "Doc"], joins="Doc",
            powers=["SpecialStickyBomb", "SpecialRegen", "SpecialSedate", "SpecialFullHeal"],
            weapons=["RoseWardenGreatsword"]),
    3: dict(area="Refinery", en=("the refinery", "Chapter 3: The Refinery"),
            de=("die raffinerie", "Kapitel 3: Die Raffinerie"), fr=("la raffinerie", "Chapitre 3 : La Raffinerie"),
            ground=[0.42, 0.3, 0.24, 1], road=[0.28, 0.2, 0.16, 1],
            landmarks=[("SludgePool", (520, -300), (260, 90), [0.3, 0.36, 0.18, 1]),
                       ("Chimneys", (-470, 300), (260, 40), [0.22, 0.18, 0.16, 1]),
                       ("Pipeline", (0, -330), (700, 24), [0.55, 0.5, 0.42, 1])],
            party=["Rose", "Wolf", "Doc", "Seven"], joins="Seven",
            powers=["SpecialKnockbackPunch", "SpecialSuicidePact", "SpecialSevenFoldStrike", "SpecialDismiss"],
            weapons=[]),
    4: dict(area="Landing", en=("the first landing", "Chapter 4: The First Landing"),
            de=("die erste landung", "Kapitel 4: Die Erste Landung"),
            fr=("le premier débarquement", "Chapitre 4 : Le Premier Débarquement"),
            ground=[0.2, 0.24, 0.3, 1], road=[0.12, 0.14, 0.2, 1],
            landmarks=[("Crater", (-480, -300), (300, 90), [0.14, 0.16, 0.2, 1]),
                       ("Ship", (480, 300), (280, 44), [0.6, 0.62, 0.66, 1]),
                       ("Beacon", (0, -330), (40, 60), [0.95, 0.45, 0.25, 1])],
            party=["Rose", "Wolf", "Doc", "Seven"], joins=None, powers=[], weapons=[]),
}

# The demo and AR builds play a few of the chapters' levels on a map of their own.
VARIANTS = [
    ("DemoChapter3Group", "DemoEp3Preview", "DemoRefinery", 3, ["Workshop01", "Foundry01", "Courtyard01"]),
    ("DemoChapter4Group", "DemoEp4Preview", "DemoLanding", 4, ["Lobby01", "Yard01", "CoreEntry01"]),
    ("ARChapterGroup", "AR", "ARTable", 2, ["Training01", "Market01", "Alley01"]),
    ("iOSRetailDemoChapterGroup", "iOSRetailDemo", "RetailDemo", 2, ["Training01", "Market01", "Chapel01", "Docks01"]),
]
ALL_SHOPS = ["Info", "Justice", "Talents", "Armoury", "Refinery", "Conversation", "Replay"]


def ref(path):
    return {"ref": path}


def retarget(o, old, new):
    s = json.dumps(o).replace('"%s/' % old, '"%s/' % new).replace('"%s#' % old, '"%s#' % new)
    return json.loads(s)


def panel(name, pos, size, colour):
    return {"name": name, "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": list(pos), "sizeDelta": list(size)}},
        {"type": "Image", "fields": {"color": colour, "raycastTarget": False}}]}


def location(name, pos, term, kind="Yard", scale=0.62):
    """A location cloned from one of chapter 1's: "Yard" for missions, "Station" for a terminal; the
    terminal's button is wired to the MapLocation field of its kind."""
    loc = retarget(copy.deepcopy(by[kind]), kind, name)
    loc['name'] = name
    loc['components'][0]['fields']['anchoredPosition'] = list(pos)
    if scale != 1:
        loc['transform'] = {"scale": [scale, scale, 1]}
    for ch in loc['children']:
        if ch['name'] == 'Label':
            for c in ch['components']:
                if c['type'] == 'UILocalizedText':
                    c['fields']['term'] = term
    return loc


def terminal(name, pos, term, field):
    loc = location(name, pos, term, "Station")
    fields = loc['components'][1]['fields']
    button = fields.pop('buttonJusticeStation')
    fields[field] = button
    return loc


def activity(name, kind, fields, children=None):
    f = dict(fields)
    if children:
        f['childActivities'] = [ref('Sequence/%s#%s' % c) for c in children]
    return {"name": name, "components": [{"type": kind, "fields": f}]}


def level_activity(level, loc, children=()):
    return activity(level, "MapActivityLevel", {"levelResource": "Prefabs/LevelData/" + level,
                                                 "mapLocation": ref(loc + "#MapLocation")},
                    [(c, "MapActivityLevel") if not isinstance(c, tuple) else c for c in children])


def conversation_exists(name):
    return os.path.exists('data/Dialogues/%s.json' % name)


def title(term):
    t = copy.deepcopy(by['Title'])
    for c in t['components']:
        if c['type'] == 'UILocalizedText':
            c['fields']['term'] = term
    return t


def layout(rows):
    """Places a chapter's missions on a road from west to east: main missions in columns along it, a branch
    pair in a column of its own above and below the road, side missions above or below their main mission.
    The three terminals stand in the east column."""
    pos, road = {}, []
    col, x0, step = 0, -580, 125
    last_main, sides_of, branch_x = None, {}, None
    for level, role, loc in rows:
        if role == 'main':
            pos[loc] = (x0 + col * step, 60 if col % 2 else -20)
            road.append(pos[loc])
            last_main = loc
            col += 1
        elif role == 'branch':
            if branch_x is None:
                branch_x = x0 + col * step
                road.append((branch_x, 20))
                col += 1
                pos[loc] = (branch_x, 170)
            else:
                pos[loc] = (branch_x, -150)
                branch_x = None
        else:
            k = sides_of.get(last_main, 0)
            sides_of[last_main] = k + 1
            mx, my = pos[last_main]
            pos[loc] = (mx + (k // 2) * 40, my + (190 if k % 2 == 0 else -190))
    return pos, road


def road_pieces(points, colour):
    pieces = []
    for i, ((x1, y1), (x2, y2)) in enumerate(zip(points, points[1:])):
        pieces.append(panel("Road%02dA" % i, ((x1 + x2) / 2, y1), (abs(x2 - x1) + 18, 18), colour))
        if y1 != y2:
            pieces.append(panel("Road%02dB" % i, (x2, (y1 + y2) / 2), (18, abs(y2 - y1) + 18), colour))
    return pieces


def story_chapter(n):
    info = CHAPTERS[n]
    rows = [(m[1], m[2], m[3]) for m in MISSIONS if m[0] == n]
    pos, road = layout(rows)
    # The ground is the chapter's drawn map (scripts/render-art.py draws its roads and landmarks).
    children = [panel("Ground", (0, 0), (0, 0), [1, 1, 1, 1])]
    children[0]['components'][0]['fields'] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    children[0]['components'][1]['fields']['sprite'] = "Sprites/WorldMap/Chapter%dMap" % n
    children.append(title('Map/Chapter%dTitle' % n))
    for level, role, loc in rows:
        children.append(location(loc, pos[loc], 'Map/Location' + loc))
    children.append(terminal("Station", (590, 170), "Map/LocationStation", "buttonJusticeStation"))
    children.append(terminal("Armoury", (590, 20), "Map/LocationArmoury", "buttonArmoury"))
    children.append(terminal("TalentHall", (590, -130), "Map/LocationTalentHall", "buttonTalentTerminal"))

    # The graph: each main mission leads to the next (through the branch pair when one stands between) and
    # opens the side missions listed after it; the last main mission completes the chapter.
    mains = [r for r in rows if r[1] == 'main']
    acts, next_of, extra = [], {}, {}
    current = None
    pending_branch, branch_children = [], []
    for level, role, loc in rows:
        if role == 'main':
            if current is not None:
                if pending_branch:
                    next_of.setdefault(current, []).append(("Branch", "MapActivityBranch"))
                    for b in pending_branch:
                        next_of[b] = [(level, "MapActivityLevel")]
                    branch_children = pending_branch
                    pending_branch = []
                else:
                    next_of.setdefault(current, []).insert(0, (level, "MapActivityLevel"))
            current = level
        elif role == 'branch':
            pending_branch.append(level)
        else:
            next_of.setdefault(current, []).append((level, "MapActivityLevel"))
    # The chapter's closing conversation, once written, plays between its last mission and its completion.
    outro = "Comic/Ch%d/Map/Outro" % n
    last_step = ("Outro", "MapActivityConversation") if conversation_exists(outro) else \
        ("ChapterDone", "MapActivityChapterComplete")
    next_of.setdefault(current, []).insert(0, last_step)
    first = mains[0][0]
    # After the first mission the chapter's hub comes back: its buttons, the terminals and, when someone
    # joins, their powers on sale.
    next_of[first] = [("HubButtons", "MapActivityUnlockMapButton")] + next_of.get(first, [])
    seq = []
    intro = "Comic/Ch%d/Map/Intro" % n
    start = [(first, "MapActivityLevel")]
    if info['joins']:
        start.append(("Joins", "MapActivitySetCharacterKnown"))
    if conversation_exists(intro):
        seq.append(activity("Intro", "MapActivityConversation", {"conversationName": intro,
                                                                 "conversationDelay": 0.5}, start))
        seed = "Sequence/Intro#MapActivityConversation"
    else:
        seq.append(activity("Start", "MapActivityGroup", {"groupActivities": []}, start))
        seed = "Sequence/Start#MapActivityGroup"
    if info['joins']:
        seq.append(activity("Joins", "MapActivitySetCharacterKnown", {info['joins'].lower(): True}))
    hub_next = [("Station", "MapActivityJusticeStation"), ("Armoury", "MapActivityArmoury"),
                ("TalentHall", "MapActivityTalentTerminal")]
    if info['powers']:
        hub_next.insert(0, ("NewPowers", "MapActivityNewPowersAvailable"))
        seq.append(activity("NewPowers", "MapActivityNewPowersAvailable", {"newPowers": [
            {"player": [info['joins']], "power": p} for p in info['powers'][:2]]}))
    seq.append(activity("HubButtons", "MapActivityUnlockMapButton",
                        {"shopButtons": ["Conversation", "Replay"], "showReminder": False}, hub_next))
    for name, kind in hub_next[-3:]:
        seq.append(activity(name, kind, {"mapLocation": ref(name + "#MapLocation")}))
    for level, role, loc in rows:
        seq.append(activity(level, "MapActivityLevel", {"levelResource": "Prefabs/LevelData/" + level,
                                                        "mapLocation": ref(loc + "#MapLocation")},
                            next_of.get(level, [])))
    seq.append(activity("Branch", "MapActivityBranch", {}, [(b, "MapActivityLevel") for b in branch_children]))
    # Chapter 4 is the last: its story ends in the credits, and the title follows them.
    done = {"chapter": "Chapter%d" % n}
    if n < 4:
        done.update({"nextChapter": "Chapter%d" % (n + 1), "sceneToLoadIfNextChapterAvailable": "Start",
                     "sceneToLoadIfNextChapterNotAvailable": "Start"})
    else:
        done["sceneToLoadAfterCredits"] = "Start"
    if last_step[0] == "Outro":
        seq.append(activity("Outro", "MapActivityConversation", {"conversationName": outro,
                                                                 "conversationDelay": 0.5},
                            [("ChapterDone", "MapActivityChapterComplete")]))
    seq.append(activity("ChapterDone", "MapActivityChapterComplete", done))
    children.append({"name": "Sequence", "components": [{"type": "MapMissionSequence", "fields": {
        "mapAreaName": info['area'], "localisedNameKey": "Map/Chapter%dArea" % n, "seedActivity": ref(seed),
        "music": "Theme"}}], "children": seq})

    unlocker = {"weaponsAvailable": info['weapons']} if info['weapons'] else {}
    if info['joins']:
        unlocker[info['joins'].lower() + "PowersToUnlock"] = info['powers']
    group = {"name": "Chapter%dGroup" % n, "components": [
        copy.deepcopy(chapter1['components'][0]),
        {"type": "MapChapterGroup", "fields": {"chapter": "Chapter%d" % n, "ensureTheseShopsAreOpen": ALL_SHOPS,
                                               "ensureTheseCharactersAreKnown": info['party']}},
        {"type": "ChapterResourceUnlocker", "fields": unlocker}], "children": children}
    return group


def variant(name, chapter, area, source, levels):
    rows = {m[1]: m for m in MISSIONS}
    info = CHAPTERS[source]
    children = [panel("Ground", (0, 0), (0, 0), info['ground'])]
    children[0]['components'][0]['fields'] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    children.append(title('Map/Chapter%dTitle' % source))
    xs = [(-450 + i * 900 / max(1, len(levels) - 1), 0) for i in range(len(levels))]
    children += road_pieces(xs, info['road'])
    seq = []
    for i, level in enumerate(levels):
        loc = rows[level][3]
        children.append(location(loc, xs[i], 'Map/Location' + loc, scale=0.8))
        nxt = [(levels[i + 1], "MapActivityLevel")] if i + 1 < len(levels) else []
        seq.append(activity(level, "MapActivityLevel", {"levelResource": "Prefabs/LevelData/" + level,
                                                        "mapLocation": ref(loc + "#MapLocation")}, nxt))
    children.append({"name": "Sequence", "components": [{"type": "MapMissionSequence", "fields": {
        "mapAreaName": area, "localisedNameKey": "Map/Chapter%dArea" % source,
        "seedActivity": ref("Sequence/%s#MapActivityLevel" % levels[0]), "music": "Theme"}}],
        "children": seq})
    return {"name": name, "components": [
        copy.deepcopy(chapter1['components'][0]),
        {"type": "MapChapterGroup", "fields": {"chapter": chapter, "ensureTheseShopsAreOpen": ALL_SHOPS,
                                               "ensureTheseCharactersAreKnown": CHAPTERS[source]['party']}}],
        "children": children}


def patch_chapter1():
    """Chapter 1 opens with the tutorial road: the intro conversation leads to the first tutorial, each
    tutorial to the next, the last to the yard. Re-running replaces what an earlier run put in."""
    names = {t[0] for t in TUTORIALS} | {t[1] for t in TUTORIALS}
    kids = [c for c in chapter1['children'] if c['name'] not in names]
    at = next(i for i, c in enumerate(kids) if c['name'] == 'Yard')
    # the tutorial road is drawn on the chapter's map (scripts/render-art.py)
    for level, loc, p, *_ in reversed(TUTORIALS):
        kids.insert(at, location(loc, p, 'Map/Location' + loc, scale=0.8))
    seq = next(c for c in kids if c['name'] == 'Sequence')
    seq['children'] = [c for c in seq['children'] if c['name'] not in names]
    intro = next(c for c in seq['children'] if c['name'] == 'Intro')
    intro['components'][0]['fields']['childActivities'] = [ref('Sequence/%s#MapActivityLevel' % TUTORIALS[0][0])]
    chain = [t[0] for t in TUTORIALS] + ['Level0']
    for i, (level, loc, *_) in enumerate(TUTORIALS):
        seq['children'].insert(1 + i, level_activity(level, loc, [chain[i + 1]]))
    chapter1['children'] = kids


def q(s):
    return '"%s"' % s if ',' in s else s


def write_json(path, obj):
    with open(path, 'w') as f:
        json.dump(obj, f, indent=2, ensure_ascii=False)
        f.write('\n')


def main():
    patch_chapter1()
    write_json(GROUPS + 'Chapter1Group.json', chapter1)
    for n in CHAPTERS:
        write_json(GROUPS + 'Chapter%dGroup.json' % n, story_chapter(n))
    for name, chapter, area, source, levels in VARIANTS:
        write_json(GROUPS + name + '.json', variant(name, chapter, area, source, levels))

    with open('data/Localization/CampaignChapter1.csv', 'w') as f:
        f.write('Term,English,German,French\n')
        for level, loc, p, en, de, fr in TUTORIALS:
            f.write('Map/Location%s,%s,%s,%s\n' % (loc, q(en), q(de), q(fr)))
    for n, info in CHAPTERS.items():
        with open('data/Localization/CampaignChapter%d.csv' % n, 'w') as f:
            f.write('Term,English,German,French\n')
            f.write('Map/Chapter%dArea,%s,%s,%s\n' % (n, q(info['en'][0]), q(info['de'][0]), q(info['fr'][0])))
            f.write('Map/Chapter%dTitle,%s,%s,%s\n' % (n, q(info['en'][1]), q(info['de'][1]), q(info['fr'][1])))
            if n == 2:
                f.write('Map/LocationArmoury,Armoury,Waffenkammer,Armurerie\n')
            for m in MISSIONS:
                if m[0] == n:
                    f.write('Map/Location%s,%s,%s,%s\n' % (m[3], q(m[4]), q(m[5]), q(m[6])))

    # The replay list's chapter tabs take a level by a fragment of its name: each tab lists its chapter's levels.
    chapter_of = {t[0]: 1 for t in TUTORIALS}
    chapter_of.update({"Level0": 1, "Level1": 1, "Level2": 1})
    chapter_of.update({m[1]: m[0] for m in MISSIONS})
    filters = {c: '|'.join(l for l, k in chapter_of.items() if k == c) for c in range(1, 5)}
    for level, c in chapter_of.items():
        hits = [k for k, flt in filters.items() if any(frag in level for frag in flt.split('|'))]
        assert hits == [c], '%s would be listed under the tabs %s' % (level, hits)
    hub_path = 'data/Prefabs/UI/MapHub.json'
    hub = open(hub_path).read()
    for c in (3, 4):  # tabs left at the code's defaults are written out after the one before
        if '"filterCh%d"' % c not in hub:
            hub = re.sub(r'(\n(\s*)"filterCh%d": "[^"]*",)' % (c - 1),
                         lambda m: m.group(1) + '\n%s"filterCh%d": "",' % (m.group(2), c), hub)
    for c in range(1, 5):
        hub, count = re.subn(r'("filterCh%d": )"[^"]*"' % c, lambda m: m.group(1) + json.dumps(filters[c]), hub)
        assert count == 1, hub_path + ' holds one replay list'
    open(hub_path, 'w').write(hub)


if __name__ == '__main__':
    main()
