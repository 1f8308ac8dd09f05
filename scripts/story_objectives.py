"""Story sequences that end in a conversation and a new primary objective, each placed in the level whose
story it scripts; place-story-sequences.py merges these tables into its own and runs the placements after
its own (so a placement here may build on what that script placed in the same level, as in Yard01)."""
import copy
import json
import os

from story_conditions import look_from_yard, save_json
from story_levels import DOC, ROSE, SEVEN, SIX, SPIKE, WOLF, add_to_list, component, insert_objective, level_fields, \
    ref, story_child


# (level, name) -> [((speaker, portrait, panel style), English, German, French)]
CONVERSATIONS = {
    ("Yard01", "SpikeDown"): [
        (ROSE, "Spike is gone, but his boys are still in the yard.",
         "Spike ist weg, aber seine Jungs sind noch im Hof.",
         "Spike est parti, mais ses gars sont encore dans la cour."),
        (WOLF, "No more coming through the gate. Finish the ones that stayed.",
         "Durchs Tor kommt keiner mehr. Erledigt die, die geblieben sind.",
         "Plus personne ne passe le portail. Finissons ceux qui sont restés.")],
    ("Sewer01", "BeaterDown"): [
        (WOLF, "The beater is smashed. Hear that? The roaches have lost their nerve.",
         "Der Klopfer ist hin. Hörst du? Die Schaben haben den Mut verloren.",
         "Le batteur est en miettes. Tu entends ? Les cafards ont perdu leur aplomb."),
        (ROSE, "Then we clear the nest before they find it again.",
         "Dann räumen wir das Nest, bevor sie ihn wiederfinden.",
         "Alors nettoyons le nid avant qu'ils ne le retrouvent.")],
    ("Clinic01", "EvidenceFound"): [
        (ROSE, "Kurtz's patient files. Names, doses... these people never agreed to any of it.",
         "Kurtz' Patientenakten. Namen, Dosen... diese Leute haben nie eingewilligt.",
         "Les dossiers des patients de Kurtz. Des noms, des doses... ces gens n'ont jamais rien accepté."),
        (WOLF, "Then nobody leaves to tell him we have them. Clear the wards.",
         "Dann geht keiner, um ihm zu sagen, dass wir sie haben. Räumt die Stationen.",
         "Alors personne ne part lui dire qu'on les a. Nettoyons les salles.")],
    ("Lobby01", "DoorsOpen"): [
        (ROSE, "The doors to the engine are open. Its last guards stand between me and the way in.",
         "Die Tore zur Maschine sind offen. Ihre letzten Wächter stehen mir im Weg.",
         "Les portes du moteur sont ouvertes. Ses derniers gardes me barrent le passage.")],
    ("Lab01", "Reinforcements"): [
        (DOC, "Seven, listen. Footsteps in the corridor. The lab has called for help.",
         "Sieben, hör doch. Schritte im Gang. Das Labor hat Hilfe gerufen.",
         "Sept, écoute. Des pas dans le couloir. Le labo a appelé des renforts."),
        (SEVEN, "Let them come. Stay behind me, Doc, and we finish this together.",
         "Sollen sie kommen. Bleib hinter mir, Doc, wir bringen das zusammen zu Ende.",
         "Qu'ils viennent. Reste derrière moi, Doc, on termine ça ensemble.")],
    ("Depot02", "Outnumbered"): [
        (WOLF, "There are too many of them, Rose. We can't hold the bay.",
         "Das sind zu viele, Rose. Die Rampe halten wir nicht.",
         "Ils sont trop nombreux, Rose. On ne tiendra pas le quai."),
        (ROSE, "Then we break out. I've sprung the gate lock - run for it!",
         "Dann brechen wir aus. Ich habe das Torschloss geknackt - lauft!",
         "Alors on s'évade. J'ai forcé la serrure du portail - courez !")],
    ("EngineCore01", "MalwareGone"): [
        (WOLF, "The spike is down and the avatars have fled. The engine is calling its last guard.",
         "Der Stachel ist gefallen, die Avatare sind geflohen. Die Maschine ruft ihren letzten Wächter.",
         "La pointe est tombée et les avatars ont fui. Le moteur appelle son dernier garde."),
        (ROSE, "Then we break it too, and this heart stops for good.",
         "Dann zerschlagen wir den auch, und dieses Herz steht für immer still.",
         "Alors brisons-le aussi, et ce cœur s'arrêtera pour de bon.")],
    ("Canal01", "SixFleesPre"): [
        (SIX, "You fight well for strays. The canal keeps my secrets without me.",
         "Ihr kämpft gut für Streuner. Der Kanal hütet meine Geheimnisse auch ohne mich.",
         "Vous vous battez bien pour des errants. Le canal garde mes secrets sans moi.")],
    ("Canal01", "SixFleesPost"): [
        (WOLF, "He's gone again. His ward still hums over the lock - break it.",
         "Er ist wieder weg. Sein Bann summt noch über der Schleuse - zerbrecht ihn.",
         "Il est encore parti. Sa garde bourdonne toujours sur l'écluse - brisez-la.")],
    ("Canal01", "SixLeavesPre"): [
        (SIX, "My ward... You will pay for that. Children, hold them here!",
         "Mein Bann... Dafür werdet ihr bezahlen. Kinder, haltet sie hier fest!",
         "Ma garde... Vous le paierez. Mes enfants, retenez-les ici !")],
    ("Canal01", "SixLeavesPost"): [
        (ROSE, "He ran the moment his ward broke. Coward.",
         "Er ist geflohen, sobald sein Bann brach. Feigling.",
         "Il a fui dès que sa garde s'est brisée. Lâche.")],
    ("Canal01", "ClearTheLock"): [
        (WOLF, "Only his mutants are left on the lock. Finish them.",
         "Auf der Schleuse sind nur noch seine Mutanten. Erledigt sie.",
         "Il ne reste que ses mutants sur l'écluse. Achevez-les.")],
}

# (term, English, German, French)
TERMS = [
    ("CustomObjectiveName/Yard01FinishTheGang", "Finish off Spike's gang", "Erledige Spikes Bande",
     "Achevez le gang de Spike"),
    ("CustomObjectiveName/Sewer01SmashTheBeater", "Smash the roach beater", "Zerschlage den Schabenklopfer",
     "Brisez le batteur à cafards"),
    ("CustomObjectiveName/Sewer01KillTheRoaches", "Kill the roaches", "Töte die Schaben", "Tuez les cafards"),
    ("CustomObjectiveName/Clinic01FindTheFiles", "Find Kurtz's patient files", "Finde Kurtz' Patientenakten",
     "Trouvez les dossiers des patients de Kurtz"),
    ("CustomObjectiveName/Clinic01NoWitnesses", "Leave no one to warn Kurtz", "Lass niemanden Kurtz warnen",
     "Ne laissez personne prévenir Kurtz"),
    ("CustomObjectiveName/Lobby01FirstGuard", "Bring down a lobby guard", "Schalte einen Wächter der Halle aus",
     "Abattez un garde du hall"),
    ("CustomObjectiveName/Lobby01ThroughTheDoors", "Clear the way to the engine",
     "Mach den Weg zur Maschine frei", "Dégagez le chemin du moteur"),
    ("CustomObjectiveName/Lab01Reinforcements", "Beat the lab's reinforcements",
     "Besiege die Verstärkung des Labors", "Battez les renforts du labo"),
    ("CustomObjectiveName/Depot02HoldOut", "Hold the bay for 3 rounds", "Halte die Rampe 3 Runden lang",
     "Tenez le quai pendant 3 manches"),
    ("CustomObjectiveName/Depot02BreakOut", "Break out through the gate", "Brich durch das Tor aus",
     "Évadez-vous par le portail"),
    ("CustomObjectiveName/EngineCore01LastGuard", "Break the engine's last guard",
     "Zerschlage den letzten Wächter der Maschine", "Brisez le dernier garde du moteur"),
]

# Mission IDs of the objectives placed on levels' own objects (the rest live in "Story" children).
TERMS += [
    ("LevelName/Canal01", "The Canal Lock", "Die Kanalschleuse", "L'Écluse du canal"),
    ("CustomObjectiveName/Canal01BreakTheWard", "Break Six's ward on the lock", "Zerbrich Sechs' Bann auf der Schleuse",
     "Brisez la garde de Six sur l'écluse"),
    ("CustomObjectiveName/Canal01ClearTheLock", "Clear the mutants off the lock",
     "Vertreibe die Mutanten von der Schleuse", "Chassez les mutants de l'écluse"),
]

OBJECTIVES = {"Sewer01-Beater", "Clinic01-Files", "Lobby01-FirstGuard", "Depot02-HoldOut"}


def convo(level, name):
    assert (level, name) in CONVERSATIONS, (level, name)
    return "Comic/%s/%s" % (level, name)


def kill_objective(mission, name_key, **fields):
    """A primary-to-be: swapped in by its activity, which sets how many are left to beat."""
    return {"type": "MissionObjectiveKillEnemies", "fields": dict(
        {"missionID": mission, "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 1,
         "optionalCustomMissionNameKey": name_key}, **fields)}


def side_goal(kind, mission, name_key, activities, **fields):
    """A side objective of the level whose completion starts the story."""
    return {"type": kind, "fields": dict(
        {"missionID": mission, "optionalCustomMissionNameKey": name_key, "rewardTokens": 0, "rewardCredits": 40,
         "completeLevelActivies": activities}, **fields)}


def story_with_goal(level, name, activity, goal_name, goal, goal_field="newPrimaryObjective", before=()):
    """A "Story" child of the level: the sequence (after any `before` components) and, beneath it, the
    primary it swaps in, which `goal_field` of the sequence names."""
    activity["fields"][goal_field] = ref("%s/%s#%s" % (name, goal_name, goal["type"]))
    level["children"].append({"name": name, "components": list(before) + [activity],
                              "children": [{"name": goal_name, "components": [goal]}]})


def level_objective(level, mission):
    return next(c for c in level["components"] if c.get("fields", {}).get("missionID") == mission)


# ---- The placements ----

def spike_yard(level):
    # Once Spike is driven off, his waves stop and the thugs still in the yard become the goal.
    drive_off = component(story_child(level, "StorySpike")["children"][0], "MissionObjectiveKillEnemies")
    drive_off["fields"].setdefault("completeLevelActivies", []).append(ref("StorySpikeDown#LevelActivitySpikeBossKilled"))
    story_with_goal(level, "StorySpikeDown", {"type": "LevelActivitySpikeBossKilled", "fields": {
        "dialogueToPlay": convo("Yard01", "SpikeDown"),
        "levelControlManageEnemies": ref("#LevelControlManageEnemiesWaves")}},
                    "Gang", kill_objective("Yard01-Gang", "Yard01FinishTheGang"))


def sewer(level):
    # Smashing the roach beater breaks the gobblers' nerve: then only the roaches still have to die.
    insert_objective(level, side_goal(
        "MissionObjectiveKillEnemies", "Sewer01-Beater", "Sewer01SmashTheBeater",
        [ref("StoryBeater#LevelActivityBeatersDestroyed")], targetKillCount=1, requiredEnemyType="Beater",
        targetIsOneNamedEnemy=True))
    story_with_goal(level, "StoryBeater", {"type": "LevelActivityBeatersDestroyed", "fields": {
        "killRoachesDialogueName": convo("Sewer01", "BeaterDown"),
        "levelControlManageEnemies": ref("#LevelControlManageEnemies")}},
                    "Roaches",
                    kill_objective("Sewer01-Roaches", "Sewer01KillTheRoaches", requiredEnemyType="Gobbler"))


def clinic(level):
    # Kurtz's files turn up among what the clinic's staff drop: after a word over them, no more files drop
    # and whoever is left must not get away to warn him.
    insert_objective(level, side_goal(
        "MissionObjectiveCollectItems", "Clinic01-Files", "Clinic01FindTheFiles",
        [ref("StoryFiles#LevelActivityConversation"), ref("StoryFiles#LevelActivityEvidenceCollected")],
        numberItems=1, typeofItem="Evidence"))
    level["children"].append({"name": "StoryFiles", "components": [
        {"type": "LevelActivityConversation", "fields": {"conversationFile": convo("Clinic01", "EvidenceFound")}},
        {"type": "LevelActivityEvidenceCollected", "fields": {
            "newPrimaryObjective": ref("StoryFiles/Witnesses#MissionObjectiveKillEnemies")}}],
        "children": [{"name": "Witnesses", "components": [kill_objective("Clinic01-Witnesses", "Clinic01NoWitnesses")]}]})


def core_room(level):
    # With the four couplings broken the exits lock and blowing the exposed core is announced as the goal.
    component(level, "MissionObjectivePowerCorePrimary")["fields"]["destroyedWeakSpotsActivity"] = \
        ref("StoryExposed#LevelActivityDestroyExposedPowerCore")
    level["children"].append({"name": "StoryExposed", "components": [{"type": "LevelActivityDestroyExposedPowerCore", "fields": {
        "newPrimary": ref("#MissionObjectivePowerCorePrimary")}}]})


def write_lobby_look():
    """The glass lobby's look: the yard's, with the engine doors' glow that its trigger lights."""
    glow = {"components": [
        {"type": "MeshFilter", "fields": {"mesh": "Cylinder"}},
        {"type": "MeshRenderer", "enabled": False, "fields": {
            "materials": [{"shader": "Additive", "color": [1.0, 0.8, 0.45, 0.8]}],
            "castShadows": False, "receiveShadows": False}},
        {"type": "TargetVisibility"}]}
    look_from_yard("EngineLobby", "LevelRender", {"customTrigger": ref("Doors#TriggerStandard")}, [
        {"name": "Doors", "components": [{"type": "TriggerStandard"}], "children": [
            dict(copy.deepcopy(glow), name=name, transform={"position": [x, 1.5, 5], "scale": [1.2, 1.5, 0.3]})
            for name, x in (("DoorWest", -1.0), ("DoorEast", 1.0))]}])


def lobby(level):
    # The first guard down opens the engine's doors; the guards still standing are the last thing in the way.
    level_fields(level)["levelRenderResource"] = "Prefabs/LevelRender/EngineLobby"
    insert_objective(level, side_goal(
        "MissionObjectiveKillEnemies", "Lobby01-FirstGuard", "Lobby01FirstGuard",
        [ref("StoryDoors#LevelActivityEngineLobbyDoors")], targetKillCount=1, requiredEnemyType="JackalThug"))
    story_with_goal(level, "StoryDoors", {"type": "LevelActivityEngineLobbyDoors", "fields": {
        "killRemainingEnemiesDialogue": convo("Lobby01", "DoorsOpen"),
        "levelControlManageEnemies": ref("#LevelControlManageEnemies")}},
                    "Way", kill_objective("Lobby01-Way", "Lobby01ThroughTheDoors"))


def lab(level):
    # The lab's first two foes beaten, Doc hears its reinforcements; they all come at once.
    fields = level_fields(level)
    fields["comment"] = fields["comment"].split(";")[0] + (
        "; then a floaty freak drifting over the vats and an elevated human at its console, and once they are "
        "beaten the lab's reinforcements come in all at once.")
    at = next(i for i, c in enumerate(level["components"]) if c["type"].startswith("LevelControlManageEnemies"))
    entries = level["components"][at]["fields"].get("levelEnemyTypes") or [
        d for w in level["components"][at]["fields"]["enemyWaves"][:1] for d in w["waveData"]]
    first = [{"enemyType": e["enemyType"], "totalToSpawn": e["totalToSpawn"],
              "totalInLevelAtOnce": e["totalInLevelAtOnce"], "spawnAtTag": e["spawnAtTag"], "prespawn": True}
             for e in entries]
    # The second wave comes only when the story calls it.
    second = [{"enemyType": "Zozezi", "totalToSpawn": 2, "totalInLevelAtOnce": 2, "spawnAtTag": "",
               "waitUntilRound": 99}]
    level["components"][at] = {"type": "LevelControlManageEnemiesWaves", "fields": {"enemyWaves": [
        {"waveData": first}, {"waveData": second}]}}
    clear = level_objective(level, "Lab01-Clear")["fields"]
    clear.setdefault("completeLevelActivies", []).append(ref("StoryBackup#LevelActivityDocMeetsSevenReinforcements"))
    story_with_goal(level, "StoryBackup", {"type": "LevelActivityDocMeetsSevenReinforcements", "fields": {
        "conversationResource": convo("Lab01", "Reinforcements"),
        "levelControlManageEnemies": ref("#LevelControlManageEnemiesWaves")}},
                    "Backup", kill_objective("Lab01-Backup", "Lab01Reinforcements"), goal_field="newPrimary")


def depot(level):
    # Three rounds in the loading bay and the raiders still come: the party breaks out through the gate.
    insert_objective(level, {"type": "MissionObjectiveSurviveNTurns", "fields": {
        "missionID": "Depot02-HoldOut", "optionalCustomMissionNameKey": "Depot02HoldOut", "rewardTokens": 0,
        "rewardCredits": 40, "targetTurnCount": 3,
        "completeLevelActivies": [ref("StoryBreakOut#LevelActivityJailbreakWolfOutnumbered")]}})
    story_with_goal(level, "StoryBreakOut", {"type": "LevelActivityJailbreakWolfOutnumbered", "fields": {
        "conversationFile": convo("Depot02", "Outnumbered")}},
                    "Gate", {"type": "MissionObjectiveGetToExit", "fields": {
                        "missionID": "Depot02-BreakOut", "isPrimaryObjective": True, "rewardTokens": 1,
                        "optionalCustomMissionNameKey": "Depot02BreakOut", "surviveForTurns": -1}})


def engine_heart(level):
    # The engine's heart wakes its two avatars at the first blow (none come after them) and sends its guard once
    # the spike is struck;
    # the spike's fall beams the avatars out and leaves the guard to beat.
    at = next(i for i, c in enumerate(level["components"]) if c["type"].startswith("LevelControlManageEnemies"))
    level["components"][at] = {"type": "LevelControlManageEnemiesJusticePillars", "fields": {
        "initialEnemies": [{"enemyType": "Malware_Spike", "totalToSpawn": 1, "spawnAtTag": "SpikeSpawn",
                            "preSpawned": True}],
        "enemiesPostAttack": [{"enemyType": "ClawBot", "totalToSpawn": 1, "spawnAtTag": "AvatarSpawn"}],
        "numAvatarsToSpawnSequence": [2, 0]}}
    # The avatars patrol until the first blow of the fight.
    add_to_list(level, "midLevelActivities", ref("StoryMalware#LevelActivityAvatarsAlertOnCombat"))
    spike = level_objective(level, "EngineCore01-Spike")["fields"]
    spike.setdefault("completeLevelActivies", []).append(ref("StoryMalware#LevelActivityMalwareDestroyed"))
    story_with_goal(level, "StoryMalware", {"type": "LevelActivityMalwareDestroyed", "fields": {
        "dialogueToPlay": convo("EngineCore01", "MalwareGone"),
        "levelControlManageEnemies": ref("#LevelControlManageEnemiesJusticePillars")}},
                    "Guards", kill_objective("EngineCore01-Guards", "EngineCore01LastGuard"),
                    before=[{"type": "LevelActivityAvatarsAlertOnCombat"}])


# Level name -> function (or list of functions) taking the level JSON.
PLACEMENTS = {"Yard01": spike_yard, "Sewer01": sewer, "Clinic01": clinic, "Core01": core_room, "Lobby01": lobby,
              "Lab01": lab, "Depot02": depot, "EngineCore01": engine_heart}


CANAL = ["###########",
         "#.E..E..E.#",
         "#.........#",
         "#...W.....#",
         "#.........#",
         "#..#...#..#",
         "#.........#",
         "#..P...P..#",
         "#####X#####"]


def write_six_who_flees():
    """Six as the canal meets him: the Confessor who beams away at his floor instead of dying, and whose
    departure the level's own special data words."""
    with open("data/Prefabs/EnemyControl/EnemyInitiateConfessorControl.json") as f:
        six = json.load(f)
    six["name"] = "EnemySixBossControl"
    logic = component(six, "InitiateConfessorControl")["fields"]
    logic.update({"characterType": "Six_Boss", "characterNameKey": "Six", "runsAwayWhenKilled": True,
                  "killsOtherEnemiesOnDeath": False, "activityWhenKilled": ref("Exit#LevelActivitySixKilled")})
    six["children"].append({"name": "Exit", "components": [{"type": "LevelActivitySixKilled"}]})
    save_json("data/Prefabs/EnemyControl/EnemySixBossControl.json", six)


def write_canal_level():
    # Six holds the canal lock behind his psychic ward with two of his mutants: at his floor he beams away,
    # and when his ward breaks he leaves if he still can; his mutants are left to beat either way.
    with open(os.path.join("data/Levels", "Canal01.txt"), "w") as f:
        f.write("\n".join(CANAL) + "\nFOOTER\nSix stands at the far end of the lock\n13,TAG:CanalSix\n13,FACING:south\n"
                "his mutants on the lock gates\n16,TAG:CanalMutant\n19,TAG:CanalMutant\n16,FACING:south\n"
                "19,FACING:south\nhis psychic ward hums over the water\n")
    c = lambda n: convo("Canal01", n)
    level = {"name": "Canal01", "components": [
        {"type": "AmbienceHelper", "fields": {"id": "Canal01", "ambience": ["Ambience_Wind"]}},
        {"type": "LevelControl", "fields": {
            "comment": "The canal lock: Six holds it behind a psychic ward with two mutants; he beams away at his "
                       "floor or when the ward breaks, and his mutants are left to beat.",
            "levelNameKey": "Canal01", "levelName": "Canal01", "missionType": "Story", "musicTrackName": "YardTheme",
            "enemyPreview": "InitiateConfessor", "enemyPreviewMutant": True, "objectiveType": "ELIMINATION",
            "justiceCoinAllocation": 1, "levelTextResource": "Levels/Canal01",
            "levelRenderResource": "Prefabs/LevelRender/Level0Yard", "allowedCharacters": ["Rose", "Wolf"],
            "partyMaxSize": 2, "mandatoryCharacter": "Rose"}},
        {"type": "LevelControlManageEnemies", "fields": {"spawnInitialEnemiesInBlock": True, "levelEnemyTypes": [
            {"totalInLevelAtOnce": 1, "chanceToSpawn": 1, "activateWhen": 0, "preSpawned": True,
             "enemyType": "Six_Boss", "totalToSpawn": 1, "spawnAtTag": "CanalSix"},
            {"totalInLevelAtOnce": 2, "chanceToSpawn": 1, "activateWhen": 0, "preSpawned": True,
             "enemyType": "Zozezi", "totalToSpawn": 2, "spawnAtTag": "CanalMutant"}]}},
        {"type": "LevelControlSpecialData", "fields": {"sixDespawnPreConvo": c("SixFleesPre"),
                                                       "sixDespawnPostConvo": c("SixFleesPost")}},
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "Canal01-Ward", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 1,
            "requiredEnemyType": "PsychicWard", "targetIsOneNamedEnemy": True,
            "optionalCustomMissionNameKey": "Canal01BreakTheWard",
            "completeLevelActivies": [ref("StoryWard#LevelActivityCanalWardDestroyed")]}},
        {"type": "PickupControl", "fields": {"defaultShardBucket": [{"colour": "Blue", "amount": 2}]}}],
        "children": [{"template": "Prefabs/PlayerPath/PlayerPathControl", "name": "PlayerPathControl"},
                     {"name": "StoryWard", "components": [{"type": "LevelActivityCanalWardDestroyed", "fields": {
                         "sixLeavesPreDialogue": c("SixLeavesPre"), "sixLeavesPostDialogue": c("SixLeavesPost"),
                         "killRemainingEnemiesDialogue": c("ClearTheLock"),
                         "levelControlManageEnemies": ref("#LevelControlManageEnemies"),
                         "newPrimaryObjective": ref("StoryWard/Rest#MissionObjectiveKillEnemies")}}],
                      "children": [{"name": "Rest", "components": [
                          kill_objective("Canal01-Rest", "Canal01ClearTheLock")]}]}]}
    save_json(os.path.join("data/Prefabs/LevelData", "Canal01.json"), level)


def write_extras():
    """What these sequences need beside the levels they change: looks, Six's template and the canal level."""
    write_lobby_look()
    write_six_who_flees()
    write_canal_level()
