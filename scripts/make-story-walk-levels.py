#!/usr/bin/env python3
# Writes the story levels whose cinematics walk the board: the courtyard with its beacon fight
# ("Courtyard01"), the lobby ("Lobby01") and the free fall ("FreeFall01"): their templates under
# data/Prefabs/LevelData/, their boards under data/Levels/, their conversations under
# data/Dialogues/Comic/<Level>/ in English, German and French, and their terms in
# data/Localization/StoryWalkLevels.csv. Run from the repository's top after changing anything here.
import json, os

from conversation_files import write_comic_panels, write_terms
from story_levels import DOC, KURTZ, ROSE, SEVEN, SIX, WOLF

SCAVENGER = "Prefabs/Avatars/DecorativeScavengerAvatar"


def ref(path):
    return {"ref": path}


def at(x, z, y=0.0):
    return {"position": [x, y, z]}


def figure(name, x, z, turn=0):
    return {"template": SCAVENGER, "name": name,
            "transform": {"position": [x, 0, z], "rotation": [0, turn, 0]}}


def spot(name, x, z, turn=0):
    return {"name": name, "transform": {"position": [x, 0, z], "rotation": [0, turn, 0]}}


def path(name, points):
    # A path object with fewer than two way points has none.
    assert len(points) >= 2, name
    return {"name": name, "components": [{"type": "WayPointPath"}],
            "children": [dict(spot("WayPoint%d" % i, x, z), components=[{"type": "WayPoint"}])
                         for i, (x, z) in enumerate(points)]}


def level_control(name, comment, text, party, mandatory, **lists):
    fields = {"comment": comment, "levelNameKey": name, "levelName": name, "missionType": "Story",
              "musicTrackName": "YardTheme", "objectiveType": "ELIMINATION", "justiceCoinAllocation": 1,
              "levelTextResource": "Levels/" + name, "levelRenderResource": "Prefabs/LevelRender/Level0Yard",
              "allowedCharacters": party, "partyMaxSize": len(party), "mandatoryCharacter": mandatory}
    fields.update(lists)
    return {"type": "LevelControl", "fields": fields}


def enemies(*kinds):
    return {"type": "LevelControlManageEnemies", "fields": {"spawnInitialEnemiesInBlock": True, "levelEnemyTypes": [
        {"enemyType": kind, "totalToSpawn": total, "totalInLevelAtOnce": once, "chanceToSpawn": 1,
         "activateWhen": 0, "spawnAtTag": tag, "preSpawned": True} for kind, total, once, tag in kinds]}}


def pickups(colour):
    return {"type": "PickupControl", "fields": {"defaultShardBucket": [{"colour": colour, "amount": 2}]}}


def player_path():
    return {"template": "Prefabs/PlayerPath/PlayerPathControl", "name": "PlayerPathControl"}


# ---- Conversations: (speaker, portrait, side, English, German, French) ----

CONVERSATIONS = {
    "Courtyard01": {
        "ShuttleLeaves": [
            (ROSE, "Zero is boarding that shuttle. We are too late to stop it.",
             "Zero steigt in die Fähre. Wir kommen zu spät, um sie aufzuhalten.",
             "Zero monte dans la navette. Nous arrivons trop tard pour l'arrêter."),
            (SEVEN, "The beacon stays with me. Turn back, all of you.",
             "Das Leuchtfeuer bleibt bei mir. Kehrt um, alle.",
             "La balise reste avec moi. Faites demi-tour, tous.")],
        "SevenFalls": [
            (SEVEN, "Enough... the voices are louder than your blades.",
             "Genug... die Stimmen sind lauter als eure Klingen.",
             "Assez... les voix sont plus fortes que vos lames.")],
        "SixArrives": [
            (SIX, "Six takes what Seven dropped. Mutants, hold the yard.",
             "Sechs nimmt, was Sieben fallen ließ. Mutanten, haltet den Hof.",
             "Six prend ce que Sept a laissé tomber. Mutants, tenez la cour.")],
        "ClearTheYard": [
            (ROSE, "The beacon is free. Clear the yard before more of them come.",
             "Das Leuchtfeuer ist frei. Räumt den Hof, bevor mehr von ihnen kommen.",
             "La balise est libre. Nettoyez la cour avant que d'autres n'arrivent.")],
        "Escape": [
            (WOLF, "The core under this yard is humming. Run for the gate!",
             "Der Kern unter dem Hof summt. Lauft zum Tor!",
             "Le cœur sous cette cour bourdonne. Courez vers la porte !")],
        "SevenHearsVoices": [
            (SEVEN, "They are calling me back. I have to finish this.",
             "Sie rufen mich zurück. Ich muss das zu Ende bringen.",
             "Ils me rappellent. Je dois en finir.")],
        "SevenArrives": [
            (SEVEN, "Go. The core will not wait for any of us.",
             "Geht. Der Kern wartet auf keinen von uns.",
             "Partez. Le cœur n'attendra aucun de nous.")],
    },
    "Lobby01": {
        "ServitorPre": [
            (ROSE, "Something is moving behind the lobby's glass.",
             "Hinter dem Glas der Eingangshalle bewegt sich etwas.",
             "Quelque chose bouge derrière la vitre du hall.")],
        "ServitorPost": [
            (ROSE, "A servitor at its post. It will lock the doors when the fighting stops.",
             "Ein Diener auf seinem Posten. Er verriegelt die Türen, sobald der Kampf endet.",
             "Un serviteur à son poste. Il verrouillera les portes dès la fin du combat.")],
        "Victory": [
            (ROSE, "The lobby is ours. Where are the others?",
             "Die Halle gehört uns. Wo sind die anderen?",
             "Le hall est à nous. Où sont les autres ?")],
        "Regroup": [
            (DOC, "Here, all three of us. Seven carried me half the way.",
             "Hier, wir drei. Sieben hat mich den halben Weg getragen.",
             "Ici, tous les trois. Sept m'a porté la moitié du chemin."),
            (WOLF, "Then we go on together. The lift is this way.",
             "Dann gehen wir zusammen weiter. Der Aufzug ist dort.",
             "Alors on continue ensemble. L'ascenseur est par là.")],
    },
    "FreeFall01": {
        "BeamIn": [
            (ROSE, "Doc's beacon is on the ward. Beam us over before it drops out of reach.",
             "Docs Leuchtfeuer ist auf der Station. Beam uns hinüber, bevor sie außer Reichweite fällt.",
             "La balise de Doc est sur le service. Téléporte-nous avant qu'il ne tombe hors de portée.")],
        "Aboard": [
            (SEVEN, "We are aboard, and the whole floor is falling.",
             "Wir sind an Bord, und der ganze Boden fällt.",
             "Nous sommes à bord, et tout le sol tombe.")],
        "SevenArrives": [
            (SEVEN, "The floor is falling with us. Let me look over the edge.",
             "Der Boden fällt mit uns. Lass mich über den Rand sehen.",
             "Le sol tombe avec nous. Laisse-moi regarder par-dessus le bord.")],
        "SevenAtTheEdge": [
            (SEVEN, "Nothing below but wind. My worm hole would tear us apart here.",
             "Unter uns nur Wind. Mein Wurmloch würde uns hier zerreißen.",
             "Rien en dessous que du vent. Mon trou de ver nous déchirerait ici.")],
        "KurtzArrives": [
            (KURTZ, "A falling ward still has a doctor. Hold still for your injection.",
             "Auch eine fallende Station hat einen Arzt. Haltet still für eure Spritze.",
             "Même un service qui tombe a son médecin. Ne bougez pas pour votre piqûre.")],
        "SixArrives": [
            (SIX, "Six rides the wreck down with you.",
             "Sechs reitet das Wrack mit euch hinunter.",
             "Six descend l'épave avec vous.")],
        "HostileSevenArrives": [
            (SEVEN, "Another me? Then only one of us lands.",
             "Noch ein Ich? Dann landet nur einer von uns.",
             "Un autre moi ? Alors un seul de nous atterrit.")],
        "SevenFalls": [
            (ROSE, "Seven! Seven, answer me!",
             "Sieben! Sieben, antworte!",
             "Sept ! Sept, réponds-moi !")],
        "SevenVictory": [
            (SEVEN, "The core is open. When it goes, the fall ends with it.",
             "Der Kern ist offen. Wenn er hochgeht, endet der Sturz mit ihm.",
             "Le cœur est ouvert. Quand il sautera, la chute finira avec lui.")],
    },
}

TERMS = [
    ("LevelName/Courtyard01", "The Beacon Courtyard", "Der Leuchtfeuerhof", "La Cour de la balise"),
    ("CharacterName/Six", "Six", "Sechs", "Six"),
    ("CustomObjectiveName/Courtyard01Beacon", "Take the beacon from Seven", "Nimm Sieben das Leuchtfeuer ab",
     "Reprenez la balise à Sept"),
    ("CustomObjectiveName/Courtyard01Sweep", "Clear the courtyard", "Räume den Hof", "Nettoyez la cour"),
    ("LevelName/Lobby01", "The Glass Lobby", "Die Glashalle", "Le Hall de verre"),
    ("CustomObjectiveName/Lobby01Hold", "Clear the lobby", "Räume die Halle", "Nettoyez le hall"),
    ("LevelName/FreeFall01", "The Free Fall", "Der freie Fall", "La Chute libre"),
    ("CustomObjectiveName/FreeFall01Survive", "Fight on the falling floor", "Kämpfe auf dem fallenden Boden",
     "Combattez sur le sol qui tombe"),
]


def write_conversations():
    for level, convos in CONVERSATIONS.items():
        for name, lines in convos.items():
            write_comic_panels(level, name, lines)


def convo(level, name):
    return "Comic/%s/%s" % (level, name)


def courtyard():
    c = lambda n: convo("Courtyard01", n)
    return {"name": "Courtyard01", "components": [
        {"type": "AmbienceHelper", "fields": {"id": "Courtyard01", "ambience": ["Ambience_Wind"]}},
        level_control("Courtyard01", "The beacon courtyard: Zero's shuttle lifts off, Seven guards the beacon until "
                      "her floor, Six and his mutants walk in, the yard is cleared and the party escapes before "
                      "the core blows.", "Levels/Courtyard01", ["Rose", "Wolf"], "Rose",
                      enemyPreview="Seven_Hostile",
                      preLevelActivities=[ref("Shuttle#LevelActivityShuttleTakesOffWithZero")],
                      preVictoryLevelActivities=[ref("Escape#LevelActivityCourtyard")]),
        enemies(("Seven_Hostile", 1, 1, "SevenSpawn"), ("Zozezi", 2, 2, "YardMutant")),
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "Courtyard01-Beacon", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 1,
            "requiredEnemyType": "Seven_Hostile", "targetIsOneNamedEnemy": True,
            "optionalCustomMissionNameKey": "Courtyard01Beacon",
            "completeLevelActivies": [ref("Beacon#LevelActivityBeaconSevenOrKansaKilled"),
                                      ref("Phases#LevelActivitySwitchObjectiveKillRemaining")]}},
        pickups("Blue")],
        "children": [
            player_path(),
            {"name": "Shuttle", "components": [{"type": "LevelActivityShuttleTakesOffWithZero", "fields": {
                "zero": ref("Shuttle/Zero#DecorativeCharacter"), "malady": ref("Shuttle/Malady#DecorativeCharacter"),
                "zeroDestination": ref("Shuttle/ZeroSeat"), "maladyDestination": ref("Shuttle/MaladySeat")}}],
             "children": [figure("Zero", -2.5, 5.0, 90), figure("Malady", -3.5, 5.0, 90),
                          spot("ZeroSeat", 2.0, 6.5), spot("MaladySeat", 1.0, 6.5)]},
            {"name": "Beacon", "components": [{"type": "LevelActivityBeaconSevenOrKansaKilled", "fields": {
                "sevenKansaDefeatedConvo": c("SevenFalls"), "sixAndMutantsSpawnedConvo": c("SixArrives"),
                "decorativeSix": ref("Beacon/Six#DecorativeCharacter"), "decorativeSixWalkTo": ref("Beacon/SixSpot"),
                "decorativeMutants": [ref("Beacon/MutantA#DecorativeCharacter"),
                                      ref("Beacon/MutantB#DecorativeCharacter")],
                "mutantWalkTo": [ref("Beacon/MutantASpot"), ref("Beacon/MutantBSpot")]}}],
             "children": [figure("Six", 6.0, 3.0, -90), figure("MutantA", 6.0, 2.0, -90),
                          figure("MutantB", 6.0, 4.0, -90), spot("SixSpot", 5.0, 3.0),
                          spot("MutantASpot", 5.0, 2.0), spot("MutantBSpot", 5.0, 4.0)]},
            {"name": "Phases", "components": [{"type": "LevelActivitySwitchObjectiveKillRemaining", "fields": {
                "newPrimaryObjective": ref("Phases/Sweep#MissionObjectiveKillEnemies"),
                "optionalDialogue": c("ClearTheYard")}}],
             "children": [{"name": "Sweep", "components": [{"type": "MissionObjectiveKillEnemies", "fields": {
                 "missionID": "Courtyard01-Sweep", "optionalCustomMissionNameKey": "Courtyard01Sweep",
                 "isPrimaryObjective": True, "rewardTokens": 1}}]}]},
            {"name": "Escape", "components": [{"type": "LevelActivityCourtyard", "fields": {
                "decorativeSeven": ref("Escape/Seven#DecorativeCharacter"), "sevenWalkHere": ref("Escape/SevenRun"),
                "preDialogueEscape": c("Escape"), "postDialogueSevenHearsVoices": c("SevenHearsVoices"),
                "postDialogueSevenArrives": c("SevenArrives"),
                "characterWaypoints": [ref("Escape/FirstRun"), ref("Escape/SecondRun")]}}],
             "children": [figure("Seven", 6.5, -1.0, -90),
                          path("SevenRun", [(6.5, -1.0), (4.5, -1.0), (3.0, 0.0)]),
                          path("FirstRun", [(-2.0, -4.0), (-4.0, -5.5)]),
                          path("SecondRun", [(2.0, -4.0), (-3.0, -5.5)])]},
        ]}


def lobby():
    c = lambda n: convo("Lobby01", n)
    return {"name": "Lobby01", "components": [
        {"type": "AmbienceHelper", "fields": {"id": "Lobby01", "ambience": ["Ambience_Machines"]}},
        level_control("Lobby01", "The glass lobby: a servitor walks to its post, the raiders are cleared, then the "
                      "party and the decorative Wolf, Seven and Doc regroup and run on.", "Levels/Lobby01",
                      ["Rose"], "Rose", enemyPreview="JackalThug",
                      midLevelActivities=[ref("Servitor#LevelActivityLockoutServitor")],
                      preVictoryLevelActivities=[ref("Regroup#LevelActivityLobbyComplete")]),
        enemies(("JackalThug", 3, 2, "LobbyThug")),
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "Lobby01-Hold", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 3,
            "optionalCustomMissionNameKey": "Lobby01Hold"}},
        pickups("Red")],
        "children": [
            player_path(),
            {"name": "Servitor", "components": [{"type": "LevelActivityLockoutServitor", "fields": {
                "convoPre": c("ServitorPre"), "convoPost": c("ServitorPost"),
                "servitorDecorative": ref("Servitor/Figure#DecorativeCharacter"),
                "servitorDestination": ref("Servitor/Post")}}],
             "children": [figure("Figure", 6.0, 4.0, -90), spot("Post", 5.0, 4.0, 180)]},
            {"name": "Regroup", "components": [{"type": "LevelActivityLobbyComplete", "fields": {
                "victoryConvo": c("Victory"), "postRunOnScreenConvo": c("Regroup"),
                "decorativeWolf": ref("Regroup/Wolf#DecorativeCharacter"),
                "decorativeSeven": ref("Regroup/Seven#DecorativeCharacter"),
                "decoractiveDoc": ref("Regroup/Doc#DecorativeCharacter"),
                "characterWaypoints0": [ref("Regroup/HeroIn"), ref("Regroup/HeroIn"), ref("Regroup/WolfIn"),
                                        ref("Regroup/SevenIn"), ref("Regroup/DocIn")],
                "characterWaypoints1": [ref("Regroup/HeroOut"), ref("Regroup/HeroOut"), ref("Regroup/WolfOut"),
                                        ref("Regroup/SevenOut"), ref("Regroup/DocOut")]}}],
             "children": [figure("Wolf", -6.0, 1.0, 90), figure("Seven", -6.0, 2.0, 90), figure("Doc", -6.0, 3.0, 90),
                          path("HeroIn", [(0.0, 0.0), (0.0, 1.0)]), path("WolfIn", [(-4.0, 1.0), (-2.0, 1.0)]),
                          path("SevenIn", [(-4.0, 2.0), (-2.0, 2.0)]), path("DocIn", [(-4.0, 3.0), (-2.0, 3.0)]),
                          path("HeroOut", [(0.0, 6.0), (0.0, 8.0)]), path("WolfOut", [(-1.0, 6.0), (-1.0, 8.0)]),
                          path("SevenOut", [(-2.0, 6.0), (-2.0, 8.0)]), path("DocOut", [(-3.0, 6.0), (-3.0, 8.0)])]},
        ]}


def free_fall():
    c = lambda n: convo("FreeFall01", n)
    return {"name": "FreeFall01", "components": [
        {"type": "AmbienceHelper", "fields": {"id": "FreeFall01", "ambience": ["Ambience_Wind"]}},
        level_control("FreeFall01", "The free fall: the party beams aboard, Seven looks over the edge and loses his worm hole, Kurtz "
                      "arrives for his patients, and when the floor is cleared the exposed core explodes.",
                      "Levels/FreeFall01", ["Seven", "Rose"], "Seven", enemyPreview="Kurtz_Boss",
                      preLevelActivities=[ref("Fall#LevelActivityTeleportArriveShip")],
                      midLevelActivities=[ref("Fall#LevelActivityFreeFall")],
                      preVictoryLevelActivities=[ref("Fall#LevelActivityFreeFallComplete")]),
        enemies(("Kurtz_Boss", 1, 1, "KurtzSpawn"), ("Zozezi", 3, 2, "FallMutant")),
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "FreeFall01-Survive", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 3,
            "requiredEnemyType": "Zozezi", "optionalCustomMissionNameKey": "FreeFall01Survive"}},
        pickups("Green")],
        "children": [
            player_path(),
            {"name": "Fall", "components": [
                {"type": "LevelActivityFreeFall", "fields": {
                    "sevenSpawnConvoID": c("SevenArrives"), "sevenSpawnAfterLooksAtEdge": c("SevenAtTheEdge"),
                    "kurtzSpawnsID": c("KurtzArrives"), "sixSpawnsID": c("SixArrives"),
                    "hostileSevenSpawnsID": c("HostileSevenArrives"), "sevenDeathDialogue": c("SevenFalls"),
                    "navigateToEdge": ref("Fall/ToTheEdge"), "navigateBackToStart": ref("Fall/BackAgain")}},
                {"type": "LevelActivityTeleportArriveShip", "fields": {
                    "preTeleportConvo": c("BeamIn"), "postTeleportConvo": c("Aboard")}},
                {"type": "LevelActivityFreeFallComplete", "fields": {
                    "sevenRunPath": ref("Fall/SevenOff"), "sevenVictoryDialogueID": c("SevenVictory")}}],
             "children": [path("ToTheEdge", [(-3.0, -2.5), (-4.5, -3.5)]), path("BackAgain", [(-3.0, -2.5), (-2.0, -2.5)]),
                          path("SevenOff", [(0.0, -4.5), (3.0, -5.5)])]},
        ]}


BOARDS = {
    "Courtyard01": ("#########\n#...E...#\n#.E...E.#\n#.......#\n#.......#\n#.......#\n#.P...P.#\n#########\n",
                    ["the shuttle's courtyard: Seven guards the beacon while Zero's shuttle lifts off",
                     "13,TAG:SevenSpawn", "13,FACING:south", "20,TAG:YardMutant", "24,TAG:YardMutant"]),
    "Lobby01": ("#########\n#..E.E..#\n#.......#\n#...E...#\n#.......#\n#.......#\n#...P...#\n#########\n",
                ["the glass lobby: raiders hold the doors while a servitor walks to its post",
                 "12,TAG:LobbyThug", "14,TAG:LobbyThug", "31,TAG:LobbyThug"]),
    "FreeFall01": ("#########\n#...E...#\n#.E...E.#\n#.......#\n#.......#\n#.......#\n#.P...P.#\n#########\n",
                   ["the falling floor: the ward drops through the dark with everyone on it",
                    "13,TAG:KurtzSpawn", "13,FACING:south", "20,TAG:FallMutant", "24,TAG:FallMutant"]),
}


def main():
    for make in (courtyard, lobby, free_fall):
        level = make()
        with open("data/Prefabs/LevelData/%s.json" % level["name"], "w") as f:
            json.dump(level, f, indent=1, ensure_ascii=False)
            f.write("\n")
    for name, (board, footer) in BOARDS.items():
        with open("data/Levels/%s.txt" % name, "w") as f:
            f.write(board + "FOOTER\n" + "\n".join(footer) + "\n")
    write_conversations()
    write_terms("data/Localization/StoryWalkLevels.csv", TERMS)


if __name__ == "__main__":
    main()
