#!/usr/bin/env python3
# Writes the chapter 2 map (data/Prefabs/ChapterGroups/Chapter2Group.json) and its terms
# (data/Localization/CampaignChapter2.csv): the levels of the old city as missions in any order, on locations
# styled like chapter 1's. Run from the repository's top after changing the list.
import copy, json
src = json.load(open('data/Prefabs/ChapterGroups/Chapter1Group.json'))
by = {c['name']: c for c in src['children']}
levels = [  # level, location name, English, German, French
    ("Tutorial01", "WakingYard", "Waking Yard", "Hof des Erwachens", "Cour du réveil"),
    ("Tutorial02", "ShootingRange", "Shooting Range", "Schießstand", "Stand de tir"),
    ("Tutorial03", "PowerHall", "Power Hall", "Kräftehalle", "Salle des pouvoirs"),
    ("Training01", "TrainingYard", "Training Yard", "Übungshof", "Cour d'entraînement"),
    ("Market01", "Market", "Market", "Markt", "Marché"),
    ("Alley01", "Alley", "Back Alley", "Hintergasse", "Ruelle"),
    ("Chapel01", "Chapel", "Old Chapel", "Alte Kapelle", "Vieille chapelle"),
    ("Depot01", "Depot", "Depot", "Depot", "Dépôt"),
    ("Docks01", "Docks", "Docks", "Hafen", "Quais"),
    ("Depot02", "LoadingBay", "Loading Bay", "Laderampe", "Quai de chargement"),
    ("Escape01", "FrozenYard", "Frozen Yard", "Gefrorener Hof", "Cour gelée"),
    ("Holdout01", "AirPlant", "Air Plant", "Luftanlage", "Usine d'air"),
    ("Foundry01", "Foundry", "Foundry", "Gießerei", "Fonderie"),
    ("Lab01", "Lab", "Lab", "Labor", "Laboratoire"),
    ("Barricade01", "Barricades", "Barricades", "Barrikaden", "Barricades"),
    ("Rooftop01", "Rooftop", "Rooftop", "Dach", "Toit"),
    ("Sewer01", "Sewer", "Sewer", "Kanalisation", "Égouts"),
    ("Clinic01", "Clinic", "Clinic", "Klinik", "Clinique"),
    ("Core01", "Reactor", "Reactor Hall", "Reaktorhalle", "Salle du réacteur"),
    ("Street01", "SniperStreet", "Sniper Street", "Schützenstraße", "Rue du tireur"),
    ("Reactor01", "PoleHall", "Pole Hall", "Mastenhalle", "Salle des pylônes"),
    ("Ambush01", "AmbushLane", "Ambush Lane", "Hinterhaltgasse", "Ruelle de l'embuscade"),
    ("Finale01", "LastStand", "Last Stand", "Letztes Gefecht", "Dernier combat"),
    ("Den01", "HackersDen", "Hacker's Den", "Hackerhöhle", "Repaire du pirate"),
    ("Lab02", "KurtzWard", "Kurtz's Ward", "Kurtz' Station", "Service de Kurtz"),
    ("Duel01", "DuelGround", "Duel Ground", "Duellplatz", "Terrain du duel"),
    ("Yard01", "SpikesYard", "Spike's Yard", "Spikes Hof", "Cour de Spike"),
    ("Hideout01", "Hideout", "Hideout", "Versteck", "Planque"),
    ("Pit01", "DogPit", "Dog Pit", "Hundegrube", "Fosse aux chiens"),
    ("Colony01", "Colony", "Silent Colony", "Stille Kolonie", "Colonie silencieuse"),
    ("Gunline01", "GunLine", "Gun Line", "Schusslinie", "Ligne de tir"),
    ("EngineCore01", "EngineHeart", "Engine's Heart", "Maschinenherz", "Cœur du moteur"),
    ("Arena01", "Arena", "Arena", "Arena", "Arène"),
    ("ServitorHall01", "ServitorHall", "Servitor's Hall", "Dienerhalle", "Salle du serviteur"),
    ("Workshop01", "ScrapWorkshop", "Scrap Workshop", "Schrottwerkstatt", "Atelier de ferraille"),
    ("Bridge01", "MaladysBridge", "Malady's Bridge", "Maladys Brücke", "Pont de Malady"),
    ("Interior01", "MadDogsDen", "Mad Dog's Den", "Mad Dogs Bau", "Repaire de Mad Dog"),
    ("Plant01", "SortingPlant", "Sorting Plant", "Sortieranlage", "Centre de tri"),
    ("Courtyard01", "BeaconCourtyard", "Beacon Courtyard", "Leuchtfeuerhof", "Cour de la balise"),
    ("Lobby01", "GlassLobby", "Glass Lobby", "Glashalle", "Hall de verre"),
    ("FreeFall01", "FallingWard", "Falling Ward", "Fallende Station", "Service en chute"),
    ("PowerCore01", "CoreRoom", "Core Room", "Kernraum", "Salle du cœur"),
    ("EngineEntry01", "EngineEntry", "Engine Entry", "Maschineneingang", "Entrée du moteur"),
    ("CoreEntry01", "CoreEntry", "Core Entry", "Kernzugang", "Accès au cœur"),
    ("Terminal01", "JusticeTerminal", "Justice Terminal", "Gerechtigkeitsterminal", "Terminal de justice"),
    ("Train01", "RunawayTrain", "Runaway Train", "Führerloser Zug", "Train fou"),
]
out = copy.deepcopy(src)
out['name'] = 'Chapter2Group'
for c in out['components']:
    if c['type'] == 'MapChapterGroup':
        c['fields'] = {"chapter": "Chapter2", "ensureTheseCharactersAreKnown": ["Rose", "Wolf", "Doc", "Seven"]}
    # The second chapter's map brings its own armoury stock, not the first chapter's shop unlocks.
    if c['type'] == 'ChapterResourceUnlocker':
        c['fields'] = {"weaponsAvailable": ["RoseWardenGreatsword"]}
children = [copy.deepcopy(by['Ground'])]
title = copy.deepcopy(by['Title'])
for c in title['components']:
    if c['type'] == 'UILocalizedText': c['fields']['term'] = 'Map/Chapter2Title'
children.append(title)

def retarget(o, old, new):
    s = json.dumps(o).replace('"%s/' % old, '"%s/' % new).replace('"%s#' % old, '"%s#' % new)
    return json.loads(s)

seq_children = []
columns = 9
assert len(levels) <= 6 * columns, 'the map holds six rows of locations'
for i, (level, loc, en, de, fr) in enumerate(levels):
    col, row = i % columns, i // columns
    l = retarget(copy.deepcopy(by['Yard']), 'Yard', loc)
    l['name'] = loc
    l['components'][0]['fields']['anchoredPosition'] = [-512 + col * 128, 215 - row * 100]
    # chapter 1's locations are drawn for a map of a few; shrunk, six rows of nine fit the 1280 x 720 view
    l['transform'] = {"scale": [0.62, 0.62, 1]}
    for ch in l['children']:
        if ch['name'] == 'Label':
            for c in ch['components']:
                if c['type'] == 'UILocalizedText': c['fields']['term'] = 'Map/Location' + loc
    children.append(l)
    seq_children.append({"name": level, "components": [{"type": "MapActivityLevel", "fields": {
        "levelResource": "Prefabs/LevelData/" + level, "mapLocation": {"ref": loc + "#MapLocation"}}}]})
seq = {"name": "Sequence", "components": [{"type": "MapMissionSequence", "fields": {
    "mapAreaName": "City", "localisedNameKey": "Map/Chapter2Area",
    "seedActivity": {"ref": "Sequence/Missions#MapActivityGroup"}, "music": "Theme"}}],
    "children": [{"name": "Missions", "components": [{"type": "MapActivityGroup", "fields": {
        "groupActivities": [{"ref": "Sequence/%s#MapActivityLevel" % l[0]} for l in levels],
        "childActivities": [{"ref": "Sequence/ChapterDone#MapActivityChapterComplete"}]}}]}] + seq_children}
# Every mission won ends the chapter; as the last chapter there is, its story ends in the credits and the
# title follows them.
seq['children'].append({"name": "ChapterDone", "components": [{"type": "MapActivityChapterComplete", "fields": {
    "chapter": "Chapter2", "sceneToLoadAfterCredits": "Start"}}]})
children.append(seq)
out['children'] = children
json.dump(out, open('data/Prefabs/ChapterGroups/Chapter2Group.json', 'w'), indent=2, ensure_ascii=False)
with open('data/Localization/CampaignChapter2.csv', 'w') as f:
    f.write('Term,English,German,French\n')
    f.write('Map/Chapter2Area,the old city,die alte stadt,la vieille ville\n')
    f.write('Map/Chapter2Title,Chapter 2: The Old City,Kapitel 2: Die Altstadt,Chapitre 2 : La Vieille Ville\n')
    for level, loc, en, de, fr in levels:
        q = lambda s: '"%s"' % s if ',' in s else s
        f.write('Map/Location%s,%s,%s,%s\n' % (loc, q(en), q(de), q(fr)))
