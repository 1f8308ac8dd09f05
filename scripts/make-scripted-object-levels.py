#!/usr/bin/env python3
# Writes the levels of the script-driven board objects (the justice terminal with its generator, the power
# core, the engine entry's crystal, the reactor hall's poles, the train's controls): their level texts, level templates,
# conversations in English, German and French, and their terms (data/Localization/ScriptedObjects.csv).
# Run from the repository's top after changing a level; then re-run scripts/make-campaign-maps.py and
# scripts/place-story-sequences.py, which adds the story sequences to some of these levels.
import json, os

from conversation_files import speaker_name

ROSE = ("RoseFullBody", "Rose", "LeftBattle", "SlightLeft")
WOLF = ("WolfFullBody", "Wolf", "RightBattle", "SlightRight")
SEVEN = ("SevenFullBody", "Seven", "RightBattle", "SlightRight")
KURTZ = ("", "Kurtz", "RightBattle", "SlightRight")
PRIME = ("", "Prime", "RightBattle", "SlightRight")

# name: [(speaker, emotion, English, German, French)]
CONVERSATIONS = {
    "Terminal01/Intro": [
        (ROSE, "Determined", "That humming box feeds the whole justice engine. Blades will not touch it.",
         "Dieser summende Kasten speist die ganze Gerechtigkeitsmaschine. Klingen richten da nichts aus.",
         "Cette boîte qui bourdonne alimente tout le moteur de justice. Les lames n'y feront rien."),
        (PRIME, "Default", "It answers to the terminal, not to blades. Get close and hack it; I keep the guards off you.",
         "Er gehorcht dem Terminal, nicht Klingen. Geh ran und hack ihn; ich halte dir die Wachen vom Leib.",
         "Il obéit au terminal, pas aux lames. Approche-toi et pirate-le ; je tiens les gardes à distance."),
    ],
    "Terminal01/RoseStrikes": [
        (ROSE, "Determined", "Not a scratch. Hitting it is a waste of breath.",
         "Kein Kratzer. Draufhauen ist verschwendete Puste.",
         "Pas une égratignure. Le frapper, c'est perdre son souffle."),
    ],
    "Terminal01/PrimeStrikes": [
        (PRIME, "Default", "My baton does nothing to it. The terminal's lock is the only way in.",
         "Mein Stab richtet nichts aus. Nur über das Schloss des Terminals kommen wir hinein.",
         "Ma matraque n'y fait rien. Seul le verrou du terminal permet d'entrer."),
    ],
    "Terminal01/Hack1": [
        (ROSE, "Determined", "It is opening up... and something is unfolding in its place.",
         "Es öffnet sich ... und an seiner Stelle klappt etwas auf.",
         "Il s'ouvre... et quelque chose se déplie à sa place."),
        (PRIME, "Default", "A turret. The engine guards its own.",
         "Ein Geschütz. Die Maschine bewacht sich selbst.",
         "Une tourelle. Le moteur se garde lui-même."),
    ],
    "Terminal01/Hack2": [
        (PRIME, "Default", "Another one down. The engine is starting to stutter.",
         "Noch einer erledigt. Die Maschine fängt an zu stottern.",
         "Encore un de moins. Le moteur commence à hoqueter."),
    ],
    "Terminal01/Hack3": [
        (ROSE, "Determined", "Three. The terminal will not hold much longer.",
         "Drei. Das Terminal hält nicht mehr lange.",
         "Trois. Le terminal ne tiendra plus longtemps."),
    ],
    "Terminal01/Hack4": [
        (PRIME, "Default", "That is the last of them. The terminal is ours.",
         "Das war der letzte. Das Terminal gehört uns.",
         "C'était le dernier. Le terminal est à nous."),
    ],
    "PowerCore01/Intro": [
        (ROSE, "Determined", "The core is shielded. Break the couplings around it first.",
         "Der Kern ist abgeschirmt. Zuerst die Kupplungen drumherum zerstören.",
         "Le cœur est protégé. Brisez d'abord les coupleurs autour."),
    ],
    "PowerCore01/Exposed": [
        (WOLF, "Grin", "Shield is down. One good hit and it blows.",
         "Der Schild ist weg. Ein guter Treffer und er fliegt in die Luft.",
         "Le bouclier est tombé. Un bon coup et il saute."),
        (ROSE, "Determined", "We are being pulled out. Doc, you take the last swing.",
         "Wir werden rausgeholt. Doc, du führst den letzten Schlag.",
         "On nous rappelle. Doc, à toi de porter le dernier coup."),
    ],
    "Train01/Intro": [
        (KURTZ, "Default", "Welcome aboard. This train has one destination, and you will not like it.",
         "Willkommen an Bord. Dieser Zug hat nur ein Ziel, und es wird euch nicht gefallen.",
         "Bienvenue à bord. Ce train n'a qu'une destination, et elle ne vous plaira pas."),
        (ROSE, "Determined", "Then we stop you first, and the train after.",
         "Dann halten wir zuerst dich auf und danach den Zug.",
         "Alors on t'arrête d'abord, et le train ensuite."),
    ],
    "Train01/KurtzBeaten": [
        (WOLF, "Grin", "The doctor is out. Nobody is driving this thing now.",
         "Der Doktor ist erledigt. Jetzt fährt niemand mehr dieses Ding.",
         "Le docteur est hors jeu. Plus personne ne conduit ce truc."),
        (ROSE, "Determined", "It is speeding up. Smash the controls before it jumps the rails.",
         "Er wird schneller. Zerschlagt die Steuerung, bevor er entgleist.",
         "Il accélère. Brisez les commandes avant qu'il ne déraille."),
    ],
    "EngineEntry01/Crystal": [
        (ROSE, "Determined", "Look at the floor. A crystal, glowing like it is breathing.",
         "Sieh auf den Boden. Ein Kristall, der leuchtet, als würde er atmen.",
         "Regarde le sol. Un cristal qui brille comme s'il respirait."),
    ],
    "EngineEntry01/SevenJoins": [
        (SEVEN, "Default", "The crystal was a door. I came through it. Let me help.",
         "Der Kristall war eine Tür. Ich bin hindurchgekommen. Lasst mich helfen.",
         "Le cristal était une porte. Je l'ai franchie. Laissez-moi aider."),
        (ROSE, "Smile", "Late as always, Seven. Welcome in.",
         "Wie immer spät, Sieben. Willkommen.",
         "En retard comme toujours, Sept. Bienvenue."),
    ],
    "CoreEntry01/Intro": [
        (WOLF, "Serious", "These platforms hang on nothing but rust. Clear the guards fast.",
         "Diese Plattformen hängen nur noch am Rost. Schnell die Wachen erledigen.",
         "Ces plateformes ne tiennent que par la rouille. Éliminez vite les gardes."),
    ],
    "CoreEntry01/Collapse": [
        (ROSE, "Hurt", "The floor is going! Hold on to something!",
         "Der Boden gibt nach! Haltet euch fest!",
         "Le sol cède ! Accrochez-vous !"),
    ],
    "Reactor01/PolesWake": [
        (WOLF, "Serious", "He is waking the poles. Watch the floor between them.",
         "Er weckt die Masten. Pass auf den Boden zwischen ihnen auf.",
         "Il réveille les pylônes. Attention au sol entre eux."),
    ],
    "Reactor01/FieldsLive": [
        (ROSE, "Determined", "The fields are live. Hurt a pole and its lines go dark for a while.",
         "Die Felder stehen unter Strom. Triff einen Mast, und seine Linien erlöschen eine Weile.",
         "Les champs sont sous tension. Frappe un pylône et ses lignes s'éteignent un moment."),
    ],
}


def write_conversations():
    for name, lines in CONVERSATIONS.items():
        path = os.path.join("data/Dialogues/Comic", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        for lang, column in (("", 2), (".de", 3), (".fr", 4)):
            panels = []
            for line in lines:
                (portrait, who, style, anim), emotion = line[0], line[1]
                panels.append({"Animation": anim, "Background": "Plain", "PanelStyle": style,
                               "CharacterPortrait": portrait, "CharacterName": speaker_name(who, lang),
                               "CharacterEmotion": emotion, "Dialogue": line[column]})
            with open(path + lang + ".json", "w") as f:
                json.dump(panels, f, indent=1, ensure_ascii=False)


def level_control(name, comment, mission, preview, text, render="Prefabs/LevelRender/Level0Yard", **extra):
    fields = {"comment": comment, "levelNameKey": name, "levelName": name, "missionType": mission,
              "musicTrackName": "YardTheme", "enemyPreview": preview, "objectiveType": "ELIMINATION",
              "justiceCoinAllocation": 2, "levelTextResource": "Levels/" + name, "levelRenderResource": render,
              "allowedCharacters": ["Rose", "Wolf"], "partyMaxSize": 2, "mandatoryCharacter": "Rose"}
    fields.update(extra)
    return {"type": "LevelControl", "fields": fields}


def enemies(kind, count):
    return {"type": "LevelControlManageEnemies", "fields": {"spawnInitialEnemiesInBlock": True, "levelEnemyTypes": [
        {"enemyType": kind, "totalToSpawn": count, "totalInLevelAtOnce": count, "chanceToSpawn": 1,
         "activateWhen": 0, "preSpawned": True}]}}


def conversation(name, delay=0.0):
    # The object takes the conversation's last name: a slash in a name would read as a path in references.
    return {"name": name.split("/")[-1], "components": [{"type": "LevelActivityConversation",
                                                         "fields": {"conversationFile": "Comic/" + name,
                                                                    "delay": delay}}]}


def bucket():
    return {"type": "PickupControl", "fields": {"defaultShardBucket": [{"colour": "Blue", "amount": 2}]}}


def write_level(name, text, components, children=()):
    with open("data/Levels/%s.txt" % name, "w") as f:
        f.write(text)
    level = {"name": name, "components": [{"type": "AmbienceHelper",
                                           "fields": {"id": name, "ambience": ["Ambience_Machines"]}}] + components,
             "children": [{"template": "Prefabs/PlayerPath/PlayerPathControl", "name": "PlayerPathControl"}]
             + list(children)}
    with open("data/Prefabs/LevelData/%s.json" % name, "w") as f:
        json.dump(level, f, indent=1, ensure_ascii=False)


def write_levels():
    write_level("Terminal01", """#######
#..J..#
#.....#
#E...E#
#.....#
#.P.P.#
#######
FOOTER
the justice engine's generator, which only the hack opens
10,TAG:Generator
""", [
        level_control("Terminal01", "The justice terminal: no blade harms the generator; get close and hack it, "
                      "and a turret takes its place.", "Justice", "GhostThug", "Terminal01",
                      specialPowerResourcePath="Prefabs/SpecialPower/SpecialHack",
                      preLevelActivities=[{"ref": "Intro#LevelActivityConversation"}],
                      midLevelActivities=[{"ref": "Struck#LevelActivityJusticeTerminalAttacked"}]),
        enemies("GhostThug", 2),
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "Terminal01-Hack", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 1,
            "requiredEnemyType": "JusticeEngineGenerator", "targetIsOneNamedEnemy": True,
            "optionalCustomMissionNameKey": "TerminalHackTheGenerator"}},
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "Terminal01-Guards", "rewardTokens": 1, "rewardCredits": 100, "targetKillCount": 2,
            "requiredEnemyType": "GhostThug"}},
        bucket(),
    ], [conversation("Terminal01/Intro", 0.5),
        {"name": "Struck", "components": [{"type": "LevelActivityJusticeTerminalAttacked", "fields": {
            "conversationFileRose": "Comic/Terminal01/RoseStrikes"}}]}])

    write_level("PowerCore01", """#########
#E.....E#
#.w...w.#
#...C...#
#.w...w.#
#.......#
#.P...P.#
#########
""", [
        level_control("PowerCore01", "The core room: four couplings shield the core; once they are broken the core "
                      "shows its bar and the first blow destroys it.", "Story", "GhostThug", "PowerCore01",
                      render="Prefabs/LevelRender/Core01Reactor",
                      preLevelActivities=[{"ref": "Intro#LevelActivityConversation"}]),
        enemies("GhostThug", 2),
        {"type": "MissionObjectivePowerCorePrimary", "fields": {
            "missionID": "PowerCore01-BlowTheCore", "isPrimaryObjective": True, "rewardTokens": 1,
            "destroyedWeakSpotsActivity": {"ref": "Exposed#LevelActivityPowerCoreWeakened"}}},
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "PowerCore01-Guards", "rewardTokens": 1, "rewardCredits": 100, "targetKillCount": 2,
            "requiredEnemyType": "GhostThug"}},
        bucket(),
    ], [conversation("PowerCore01/Intro", 0.5),
        # The shield down, Rose and Wolf are called away and Doc comes back, hurt, for the last blow.
        {"name": "Exposed", "components": [{"type": "LevelActivityPowerCoreWeakened", "fields": {
            "exitNowDialogueName": "Comic/PowerCore01/Exposed",
            "missionObjectivePowerCorePrimary": {"ref": "#MissionObjectivePowerCorePrimary"}}}]}])

    write_level("Train01", """#########
#K..K..K#
#.......#
#...E...#
#.......#
#.P...P.#
#########
FOOTER
Kurtz stands here
31,TAG:KurtzSpawn
""", [
        level_control("Train01", "The train: Kurtz holds the cockpit; once he is beaten the train runs wild and "
                      "its three controls must be broken within a few rounds.", "Story", "Kurtz", "Train01",
                      preLevelActivities=[{"ref": "Intro#LevelActivityConversation"}]),
        {"type": "LevelControlManageEnemies", "fields": {"spawnInitialEnemiesInBlock": True, "levelEnemyTypes": [
            {"enemyType": "Kurtz", "totalToSpawn": 1, "totalInLevelAtOnce": 1, "chanceToSpawn": 1,
             "activateWhen": 0, "spawnAtTag": "KurtzSpawn", "preSpawned": True}]}},
        # The first goal only names the fight; the beaten Kurtz swaps in the timed one.
        {"type": "MissionObjectiveTriggerFromActivity", "fields": {
            "missionID": "Train01-Kurtz", "isPrimaryObjective": True,
            "optionalCustomMissionNameKey": "Train01StopKurtz"}},
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "Train01-BeatKurtz", "rewardTokens": 1, "rewardCredits": 100, "targetKillCount": 1,
            "requiredEnemyType": "Kurtz", "targetIsOneNamedEnemy": True,
            "completeLevelActivies": [{"ref": "Beaten#LevelActivityKurtzKilledTrain"}]}},
        bucket(),
    ], [conversation("Train01/Intro", 0.5),
        # The timed goal waits off the level's list (its rounds count from the swap on).
        {"name": "Beaten", "components": [{"type": "LevelActivityKurtzKilledTrain", "fields": {
            "newPrimary": {"ref": "Beaten/Controls#MissionObjectiveKillEnemiesTimed"},
            "conversation": "Comic/Train01/KurtzBeaten"}}],
         "children": [{"name": "Controls", "components": [{"type": "MissionObjectiveKillEnemiesTimed", "fields": {
             "missionID": "Train01-Controls", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 3,
             "requiredEnemyType": "TrainControls", "turnLimit": 8}}]}]}])

    write_level("EngineEntry01", """#########
#E.....E#
#.......#
#...E...#
#.......#
#.P...P.#
#########
FOOTER
Seven comes through the crystal here
40,TAG:Seven
""", [
        level_control("EngineEntry01", "The engine's entry: a crystal shows in the second round and Seven comes "
                      "through it in the third.", "Story", "GhostThug", "EngineEntry01",
                      midLevelActivities=[{"ref": "Crystal#LevelActivityEngineEntryCrystal"}]),
        enemies("GhostThug", 3),
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "EngineEntry01-Clear", "isPrimaryObjective": True, "rewardTokens": 1,
            "targetKillCount": 3, "requiredEnemyType": "GhostThug"}},
        bucket(),
    ], [{"name": "Crystal", "components": [{"type": "LevelActivityEngineEntryCrystal", "fields": {
        "cystalSpawnID": "Comic/EngineEntry01/Crystal", "sevenSpawnID": "Comic/EngineEntry01/SevenJoins",
        "crystalTrigger": {"ref": "Crystal/Glow#TriggerStandard"}, "roundAppears": 1, "roundDisappears": 2}}],
        "children": [{"name": "Glow", "components": [{"type": "TriggerStandard"}]}]}])

    write_level("CoreEntry01", """#########
#E..E..E#
#.......#
#.......#
#.......#
#.P...P.#
#########
""", [
        level_control("CoreEntry01", "The core's entry: rusting platforms over the shaft; clear the guards and "
                      "the platforms give way under everyone.", "Story", "GhostThug", "CoreEntry01",
                      render="Prefabs/LevelRender/CoreEntry01Platforms",
                      preLevelActivities=[{"ref": "Intro#LevelActivityConversation"}]),
        enemies("GhostThug", 3),
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "CoreEntry01-Clear", "isPrimaryObjective": True, "rewardTokens": 1,
            "targetKillCount": 3, "requiredEnemyType": "GhostThug",
            "completeLevelActivies": [{"ref": "Collapse#LevelActivityConversation"},
                                      {"ref": "Fall#LevelActivityCollapsePlatform"}]}},
        bucket(),
    ], [conversation("CoreEntry01/Intro", 0.5), conversation("CoreEntry01/Collapse"),
        {"name": "Fall", "components": [{"type": "LevelActivityCollapsePlatform"}]}])


def write_core_entry_render():
    # The core entry's scenery: the yard's look, with two platforms (left and right of the board's middle)
    # that the characters standing on them fall with.
    with open("data/Prefabs/LevelRender/Level0Yard.json") as f:
        look = json.load(f)
    look["name"] = "CoreEntry01Platforms"
    fields = dict(look["components"][0]["fields"])
    fields.update({"collapsePlatformFXTrigger": {"ref": "CollapseFX#TriggerStandard"},
                   "deactivateOnCollapse": [{"ref": "CollectibleGrid"}],
                   "platformObjects": [{"ref": "PlatformLeft"}, {"ref": "PlatformRight"}],
                   "platformBoundaries": [{"ref": "BoundaryLeft#WayPointPath"},
                                          {"ref": "BoundaryRight#WayPointPath"}]})
    look["components"][0] = {"type": "LevelRenderCoreEntryExplode", "fields": fields}

    def boundary(name, x0, x1):
        corners = [(x0, -20), (x1, -20), (x1, 20), (x0, 20)]
        return {"name": name, "components": [{"type": "WayPointPath"}], "children": [
            {"name": "WayPoint%d" % i, "transform": {"position": [x, 0, z]},
             "components": [{"type": "WayPoint"}]} for i, (x, z) in enumerate(corners)]}
    look["children"] += [{"name": "CollapseFX", "components": [{"type": "TriggerStandard"}]},
                         {"name": "PlatformLeft"}, {"name": "PlatformRight"},
                         boundary("BoundaryLeft", -20, 0), boundary("BoundaryRight", 0, 20)]
    with open("data/Prefabs/LevelRender/CoreEntry01Platforms.json", "w") as f:
        json.dump(look, f, indent=1, ensure_ascii=False)


TERMS = [
    ("LevelName/Terminal01", "The Justice Terminal", "Das Gerechtigkeitsterminal", "Le Terminal de justice"),
    ("LevelName/PowerCore01", "The Core Room", "Der Kernraum", "La Salle du cœur"),
    ("LevelName/CoreEntry01", "The Core's Entry", "Der Zugang zum Kern", "L'Accès au cœur"),
    ("LevelName/Train01", "The Runaway Train", "Der führerlose Zug", "Le Train fou"),
    ("CustomObjectiveName/Train01StopKurtz", "Stop Kurtz", "Haltet Kurtz auf", "Arrêtez Kurtz"),
    ("LevelName/EngineEntry01", "The Engine's Entry", "Der Eingang der Maschine", "L'Entrée du moteur"),
    ("CustomObjectiveName/TerminalHackTheGenerator", "Hack the generator", "Hacke den Generator",
     "Piratez le générateur"),
    ("CharacterName/JusticeEngineGenerator", "Justice engine generator", "Generator der Gerechtigkeitsmaschine",
     "Générateur du moteur de justice"),
    ("CharacterName/JusticeEngineGeneratorPlural", "Justice engine generators",
     "Generatoren der Gerechtigkeitsmaschine", "Générateurs du moteur de justice"),
    ("CharacterName/TrainControls", "Train controls", "Zugsteuerung", "Commandes du train"),
    ("CharacterName/TrainControlsPlural", "Train controls", "Zugsteuerungen", "Commandes du train"),
    ("Power/Name/Hack", "Hack", "Hacken", "Piratage"),
    ("Power/Desc/Hack", "Break into a justice engine generator near you: it shuts down and a turret takes "
     "its place.", "Dringe in einen Generator der Gerechtigkeitsmaschine in deiner Nähe ein: Er schaltet ab, und "
     "ein Geschütz nimmt seinen Platz ein.", "Pénètre dans un générateur du moteur de justice près de toi : il "
     "s'éteint et une tourelle prend sa place."),
]


def write_terms():
    def q(s):
        return '"%s"' % s.replace('"', '""') if any(c in s for c in ',"') else s
    with open("data/Localization/ScriptedObjects.csv", "w") as f:
        f.write("Term,English,German,French\n")
        for row in TERMS:
            f.write(",".join(q(s) for s in row) + "\n")


write_conversations()
write_core_entry_render()
write_levels()
write_terms()
