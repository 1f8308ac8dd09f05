#!/usr/bin/env python3
# Places the one-off story sequences and the objective kinds that no level had yet into the level templates
# whose story they belong to, with their conversations in English, German and French
# and their terms in data/Localization/StorySequences.csv. Each placement lives in one child object of the
# level (its name starts with "Story") and in the level lists that name it, so running this again replaces
# what it placed before and leaves the rest of the level alone. Run from the repository's top after the
# level generators (make-scripted-object-levels.py and the others), since they rewrite whole levels.
import json, os

from conversation_files import write_comic_panels, write_terms
from story_levels import (DOC, ROSE, SEVEN, WOLF, add_to_list, component, figure, insert_objective, level_fields,
                          path, place_activity, ref, spot)
# Sequences placed by modules of their own; their tables are merged into this script's below.
import story_activities
import story_conditions
import story_objectives

LEVELS = "data/Prefabs/LevelData"

# (level, name): [(speaker, English, German, French)]
CONVERSATIONS = {
    ("EngineEntry01", "Arrival"): [
        (ROSE, "So this is the engine's door. Something inside is still awake.",
         "Das ist also das Tor der Maschine. Drinnen ist noch etwas wach.",
         "Voilà donc la porte du moteur. Quelque chose à l'intérieur veille encore."),
        (WOLF, "A servitor is walking out to meet us. Stay close, Rose.",
         "Ein Diener kommt uns entgegen. Bleib dicht bei mir, Rose.",
         "Un serviteur vient à notre rencontre. Reste près de moi, Rose.")],
    ("EngineEntry01", "FloorLights"): [
        (ROSE, "The floor lights up under our feet. The engine has seen us.",
         "Der Boden leuchtet unter unseren Füßen. Die Maschine hat uns gesehen.",
         "Le sol s'allume sous nos pieds. Le moteur nous a vus.")],
    ("Gunline01", "GunnerBeamsOut"): [
        (("Gunner", "", "RightBattle"), "You hit harder than they told me. This line is yours - for today.",
         "Ihr schlagt härter zu, als man mir sagte. Die Linie gehört euch - für heute.",
         "Vous frappez plus fort qu'on ne me l'avait dit. La ligne est à vous - pour aujourd'hui."),
        (ROSE, "It's beaming out again. Let it run, the gun line is clear.",
         "Er beamt sich wieder fort. Lass ihn laufen, die Linie ist frei.",
         "Il se téléporte encore. Laisse-le filer, la ligne est libre.")],
    ("Yard01", "SpikeArrives"): [
        (("Spike", "", "RightBattle"), "My yard, my rules. Burn them, boys!",
         "Mein Hof, meine Regeln. Brennt sie nieder, Jungs!",
         "Ma cour, mes règles. Brûlez-les, les gars !"),
        (WOLF, "That's Spike himself. Drive him off and the gang breaks.",
         "Das ist Spike selbst. Vertreib ihn und die Bande zerfällt.",
         "C'est Spike en personne. Chasse-le et le gang se disperse.")],
    ("Docks01", "FirstJackal"): [
        (ROSE, "One jackal down. The rest of the pack will not forget his face... or mine.",
         "Ein Schakal weniger. Der Rest des Rudels wird sein Gesicht nicht vergessen... und meins auch nicht.",
         "Un chacal de moins. Le reste de la meute n'oubliera pas son visage... ni le mien.")],
    ("Clinic01", "HunterHunts"): [
        (WOLF, "That zozezi has our scent. It is hunting now - keep moving!",
         "Der Zozezi hat unsere Witterung. Jetzt jagt er - bleibt in Bewegung!",
         "Ce zozezi a flairé notre piste. Il chasse maintenant - restez en mouvement !")],
    ("Reactor01", "ZeroTakesMeds"): [
        (("Zero", "", "RightBattle"), "You think a few cuts will stop me? One dose and the pain is gone.",
         "Ihr glaubt, ein paar Schnitte halten mich auf? Eine Dosis und der Schmerz ist weg.",
         "Vous croyez que quelques coupures m'arrêteront ? Une dose et la douleur s'en va."),
        (ROSE, "He is faster now. Break his charge before he gets away from us.",
         "Er ist jetzt schneller. Brecht seine Ladung, bevor er uns entkommt.",
         "Il est plus rapide. Brisez sa charge avant qu'il ne nous échappe.")],
    ("Reactor01", "SevenDown"): [
        (DOC, "Seven! No... the reactor takes the strongest of us first.",
         "Sieben! Nein... der Reaktor holt sich zuerst die Stärksten.",
         "Sept ! Non... le réacteur emporte d'abord les plus forts.")],
    ("Reactor01", "DocDown"): [
        (SEVEN, "Doc is down. Finish this for him.",
         "Doc ist gefallen. Bringt das für ihn zu Ende.",
         "Doc est tombé. Finissez ça pour lui.")],
    ("EngineCore01", "SphereLocks"): [
        (SEVEN, "The engine's heart is still. Now the sphere will try to keep us in it.",
         "Das Herz der Maschine steht still. Jetzt will die Kugel uns darin festhalten.",
         "Le cœur du moteur s'est tu. Maintenant la sphère va vouloir nous y garder.")],
    ("EngineCore01", "SphereLocked"): [
        (ROSE, "A force field, all around us. Wolf, find the ship's frequency and get us out.",
         "Ein Kraftfeld, rings um uns. Wolf, such die Frequenz des Schiffs und hol uns raus.",
         "Un champ de force tout autour de nous. Wolf, trouve la fréquence du vaisseau et sors-nous de là.")],
    ("Finale01", "HomeAgain"): [
        (ROSE, "Zero is finished. Take me home - the garden is still burning.",
         "Zero ist erledigt. Bring mich nach Hause - der Garten brennt noch.",
         "Zero est fini. Ramène-moi chez moi - le jardin brûle encore.")],
    ("Finale01", "FireOut"): [
        (WOLF, "The fire is out. It will grow back, Rose. So will we.",
         "Das Feuer ist aus. Es wächst wieder nach, Rose. Wir auch.",
         "Le feu est éteint. Il repoussera, Rose. Nous aussi."),
        (ROSE, "Then let it grow. We have earned a quiet season.",
         "Dann soll es wachsen. Wir haben uns eine ruhige Zeit verdient.",
         "Alors qu'il repousse. Nous avons mérité une saison tranquille.")],
    ("Lab02", "ShowdownLost"): [
        (("Kurtz", "", "RightBattle"), "Lie still. My ward has room for every one of you.",
         "Liegt still. Meine Station hat Platz für jeden von euch.",
         "Restez allongés. Mon service a de la place pour chacun de vous.")],
    ("Lab01", "DocCured"): [
        (DOC, "I was sure that was the end of me. What did you do, Seven?",
         "Ich dachte, das wäre mein Ende. Was hast du getan, Sieben?",
         "J'étais sûr que c'était ma fin. Qu'as-tu fait, Sept ?"),
        (SEVEN, "What the voices taught me. Get up, Doc, the lab is not empty.",
         "Was die Stimmen mich gelehrt haben. Steh auf, Doc, das Labor ist nicht leer.",
         "Ce que les voix m'ont appris. Debout, Doc, le labo n'est pas vide.")],
    ("Train01", "SubjectsArrive"): [
        (ROSE, "Kurtz is down, but his last subject is beaming aboard!",
         "Kurtz liegt am Boden, aber seine letzte Versuchsperson beamt an Bord!",
         "Kurtz est à terre, mais son dernier sujet se téléporte à bord !")],
    ("Train01", "SubjectsAboard"): [
        (WOLF, "Only the one. Leave it be and break those controls!",
         "Nur die eine. Lass sie und zerschlag die Steuerung!",
         "Un seul. Laisse-le et brise ces commandes !")],
    ("Training01", "JusticeLesson"): [
        (DOC, "The drill is done. Now the justice power: I have filled your coins, use them on the mutants.",
         "Die Übung ist vorbei. Jetzt die Macht der Gerechtigkeit: Eure Münzen sind voll, nutzt sie gegen "
         "die Mutanten.",
         "L'exercice est fini. Maintenant le pouvoir de justice : vos pièces sont pleines, utilisez-les "
         "contre les mutants.")],
    ("Training01", "JusticeAgain"): [
        (DOC, "Four mutants again. You know how the justice power works.",
         "Wieder vier Mutanten. Ihr wisst, wie die Macht der Gerechtigkeit wirkt.",
         "Encore quatre mutants. Vous savez comment marche le pouvoir de justice.")],
}

TERMS = [
    ("ObjectiveDataFriendName/Doc", "Doc", "Doc", "Doc"),
    ("CharacterName/Generator", "Generator", "Generator", "Générateur"),
    ("CharacterName/ZerididBox", "Zeridid Crate", "Zeridid-Kiste", "Caisse de zeridid"),
    ("CharacterName/LifeSupport", "Life Support Unit", "Lebenserhaltung", "Unité de survie"),
    ("CustomObjectiveName/Training01JusticeLesson", "Beat the mutants with the justice power",
     "Besiege die Mutanten mit der Macht der Gerechtigkeit", "Battez les mutants avec le pouvoir de justice"),
    ("CustomObjectiveName/Training01UseJustice", "Use a justice power", "Setze eine Macht der Gerechtigkeit ein",
     "Utilisez un pouvoir de justice"),
]


def convo(level, name):
    assert (level, name) in CONVERSATIONS, (level, name)
    return "Comic/%s/%s" % (level, name)


def is_ours(value):
    return isinstance(value, dict) and isinstance(value.get("ref"), str) and value["ref"].startswith("Story")


def strip(level):
    """Takes out everything an earlier run placed: Story children and every reference to them."""
    level["children"] = [c for c in level.get("children", []) if not c.get("name", "").startswith("Story")]

    def clean(j):
        if isinstance(j, dict):
            for k in list(j):
                v = j[k]
                if isinstance(v, list):
                    j[k] = [x for x in v if not is_ours(x)]
                    for x in j[k]:
                        clean(x)
                elif is_ours(v):
                    del j[k]
                else:
                    clean(v)
        elif isinstance(j, list):
            for x in j:
                clean(x)
    clean(level["components"])
    level["components"] = [c for c in level["components"]
                           if c.get("fields", {}).get("missionID") not in OUR_OBJECTIVES]


# Side goals of every kind the levels lacked, each where the level's story gives it a point: (kind, fields).
SIDE_OBJECTIVES = {
    "Alley01": [("MissionObjectiveKillMultipleEnemies", {"targetKillCount": 2, "requiredEnemyType": "GhostThug"})],
    "Docks01": [("MissionObjectiveKillEnemiesType", {"targetKillCount": 2,
                                                     "requiredEnemyTypes": ["JackalThug", "JackalBomber"]}),
                ("MissionObjectiveKillEnemiesOr", {"targetEnemyTypes": ["JackalLieutenant", "JackalCollector"]})],
    "Chapel01": [("MissionObjectiveNoPowersUsed", {})],
    "Foundry01": [("MissionObjectiveKillMultipleEnemiesRound", {"targetKillCount": 2,
                                                                "requiredEnemyType": "MortarBot"})],
    "Sewer01": [("MissionObjectiveCollectTiles", {"targetTiles": "Health", "targetNumber": 12})],
    "Clinic01": [("MissionObjectiveAllPlayersSurvive", {})],
    "Lab02": [("MissionObjectiveFullHealth", {})],
    "Lab01": [("MissionObjectiveCompletePrimaryAndProtect", {"protectType": "Player_Char", "numAllowedToDie": 0,
                                                             "characterNameLocKey": "Doc"})],
    "Duel01": [("MissionObjectiveNoShields", {})],
    "Finale01": [("MissionObjectiveNoJusticePowersUsed", {})],
    "Arena01": [("MissionObjectiveTurnCountIsBelow", {"targetTurnCount": 10})],
    "Gunline01": [("MissionObjectiveMakeLongMove", {"moveLength": 6})],
    "Workshop01": [("MissionObjectivePowerUsed", {"powerID": "SpecialEMPRound", "requiredUses": 1}),
                   ("MissionObjectiveKillWithPowerClass", {"powerType": "Ranged", "targetNumberOfKills": 1})],
    "Training01": [("MissionObjectiveAllPowerColoursUsed", {})],
    "Colony01": [("MissionObjectiveSpecifiedPlayersUsed", {"playersNeeded": ["Rose", "Wolf"]})],
    "Depot01": [("MissionObjectiveKillAllWaves", {})],
    "Yard01": [("MissionObjectiveKillEnemiesOverRounds", {})],
    "Street01": [("MissionObjectiveProtectAndKillEnemies", {
        "protectCharacterType": "Player_Char", "playerToProtect": "Doc", "numberAllowedToDie": 0,
        "friendNameKey": "Doc", "killEnemyType": "Zozezi", "requiredKillCount": 2})],
    "Escape01": [("MissionObjectiveEscapeSequence", {"exitsOpenOnRounds": [3, 6]})],
    "Rooftop01": [("MisionObjectiveGetNamedPlayersToExitTimed", {"playersToEscape": ["Rose"], "turnLimit": 10}),
                  ("MissionObjectiveGetToExitWithItem", {"numberItemsRequired": 1, "typeofItem": "Coin"})],
}

# Side objectives sit on the level's own object, where the level reads its objectives; their mission IDs
# mark them as placed here, so that a later run takes them out first.
OUR_OBJECTIVES = {"Training01-UseJustice"} | {
    "%s-%s" % (level, kind) for level, goals in SIDE_OBJECTIVES.items() for kind, _ in goals}


def side_objectives(level):
    for kind, fields in SIDE_OBJECTIVES.get(level["name"], []):
        add_objective(level, {"type": kind, "fields": dict(
            {"missionID": "%s-%s" % (level["name"], kind), "rewardTokens": 0, "rewardCredits": 40}, **fields)})


def add_objective(level, objective):
    assert objective["fields"]["missionID"] in OUR_OBJECTIVES, objective
    insert_objective(level, objective)


# ---- The placements, one per level ----

def engine_entry(level):
    # The arrival at the engine: the grid waits for the intro, which lights it after Rose and a servitor walk
    # in.
    c = lambda n: convo("EngineEntry01", n)
    level_fields(level)["manualSpawnCollectibleGrid"] = True
    add_to_list(level, "preLevelActivities", ref("StoryArrival#LevelActivityEngineEntryIntro"))
    level["children"].append({"name": "StoryArrival", "components": [{"type": "LevelActivityEngineEntryIntro", "fields": {
        "introConvo": c("Arrival"), "afterGridSpawnConvo": c("FloorLights"),
        "decorativeRose": ref("StoryArrival/Rose#DecorativeCharacter"),
        "decorativeServitor": ref("StoryArrival/Servitor#DecorativeCharacter"),
        "rosePath": ref("StoryArrival/RoseIn#WayPointPath"),
        "servitorPath": ref("StoryArrival/ServitorIn#WayPointPath")}}],
        "children": [figure("Rose", -5.5, -3.0, 90), figure("Servitor", 5.5, 3.0, -90),
                     path("RoseIn", [(-5.5, -3.0), (-4.5, -3.0)]),
                     path("ServitorIn", [(5.5, 3.0), (4.5, 3.0)])]})


def lab(level):
    # Seven finds Doc wounded among the vats: he runs in from the corridor, cures him, and they fight on.
    fields = level_fields(level)
    fields.update({"allowedCharacters": ["Seven", "Doc"], "partyMaxSize": 2, "mandatoryCharacter": "Seven",
                   "comment": "The abandoned lab: Seven runs in to Doc, who lies wounded, and cures him; then a "
                              "floaty freak drifting over the vats and an elevated human at its console."})
    add_to_list(level, "preLevelActivities", ref("StoryCure#LevelActivitySevenRunsOnScreen"),
                ref("StoryCure#LevelActivitySevenCuresDoc"))
    level["children"].append({"name": "StoryCure", "components": [
        {"type": "LevelActivitySevenRunsOnScreen", "fields": {"runFromTransform": ref("StoryCure/Corridor"),
                                                              "speedInSeconds": 2}},
        {"type": "LevelActivitySevenCuresDoc", "fields": {"postCureConvo": convo("Lab01", "DocCured"),
                                                          "healthFX": ref("StoryCure/Glow#TriggerStandard")}}],
        "children": [spot("Corridor", -7.0, -3.0, 90),
                     {"name": "Glow", "components": [{"type": "TriggerStandard"}]}]})


def power_core(level):
    # The core is gone: the party runs to the relay marks and beams up to the ship, where the free fall begins.
    add_to_list(level, "preVictoryLevelActivities", ref("StoryBeamUp#LevelActivityTeleportToSpaceShip"))
    level["children"].append({"name": "StoryBeamUp", "components": [{"type": "LevelActivityTeleportToSpaceShip", "fields": {
        "position0": ref("StoryBeamUp/Mark0"), "position1": ref("StoryBeamUp/Mark1"),
        "position2": ref("StoryBeamUp/Mark2"), "position3": ref("StoryBeamUp/Mark3")}}],
        "children": [spot("Mark0", -2.0, -2.0), spot("Mark1", 2.0, -2.0), spot("Mark2", -2.0, 1.0),
                     spot("Mark3", 2.0, 1.0)]})


def train(level):
    # Kurtz's last subject beams aboard once he falls; the controls still decide the level.
    c = lambda n: convo("Train01", n)
    add_to_list(level, "midLevelActivities", ref("StorySubjects#LevelActivitySpawnSubjectFive"))
    # One more foe on the board: the timed goal gives back the rounds it costs.
    beaten = next(c for c in level["children"] if c.get("name") == "Beaten")
    controls = next(c for c in beaten["children"] if c.get("name") == "Controls")
    component(controls, "MissionObjectiveKillEnemiesTimed")["fields"]["turnLimit"] = 11
    level["children"].append({"name": "StorySubjects", "components": [{"type": "LevelActivitySpawnSubjectFive", "fields": {
        "spawnDialogue": c("SubjectsArrive"), "hasSpawnedDialogue": c("SubjectsAboard"),
        "enemyManager": ref("#LevelControlManageEnemies"), "numFreaksToSpawn": 1}}]})


def training(level):
    # After the drill, Doc's justice lesson: coins for the justice power and four mutants to use it on.
    c = lambda n: convo("Training01", n)
    drill = component(level, "MissionObjectiveKillEnemies")["fields"]
    drill.setdefault("completeLevelActivies", []).append(ref("StoryJustice#LevelActivityJusticePowerTutorial"))
    fields = level_fields(level)
    fields["comment"] = ("Training yard: the four heroes drill their aimed powers on four raiders; then Doc's "
                         "justice lesson brings four mutants to beat with the justice power.")
    level["children"].append({"name": "StoryJustice", "components": [
        {"type": "LevelActivityJusticePowerTutorial", "fields": {
            "conversationFile": c("JusticeLesson"), "conversationFileSubsequent": c("JusticeAgain"),
            "setJusticeCoinsTo": 10, "newPrimaryObjective": ref("StoryJustice/Mutants#MissionObjectiveKillEnemies")}}],
        "children": [{"name": "Mutants", "components": [
            # Marked primary already: the swap puts it at the head of the level's objectives as it stands.
            {"type": "MissionObjectiveKillEnemies", "fields": {
                "missionID": "Training01-Justice", "optionalCustomMissionNameKey": "Training01JusticeLesson",
                "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 4,
                "requiredEnemyType": "Zozezi"}}]}]})
    # A side goal the level keeps from the start, since the level reads its objectives off its own object.
    add_objective(level, {"type": "MissionObjectiveJusticePowersUsed", "fields": {
        "missionID": "Training01-UseJustice", "optionalCustomMissionNameKey": "Training01UseJustice",
        "rewardTokens": 0, "rewardCredits": 25}})


def yard(level):
    # Spike's entrance in his yard: a word from him, then driving him off is announced as the goal.
    add_to_list(level, "midLevelActivities", ref("StorySpike#LevelActivitySpikeBossSpawned"))
    level["children"].append({"name": "StorySpike", "components": [{"type": "LevelActivitySpikeBossSpawned", "fields": {
        "conversationFileName": convo("Yard01", "SpikeArrives"),
        "newPrimary": ref("StorySpike/DriveOff#MissionObjectiveKillEnemies")}}],
        "children": [{"name": "DriveOff", "components": [{"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "Yard01-Boss", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 1,
            "requiredEnemyType": "JackalThug_Boss", "targetIsOneNamedEnemy": True,
            "optionalCustomMissionNameKey": "YardDriveOffSpike"}}]}]})


def docks(level):
    # Rose's word over the first jackal she and Wolf bring down.
    place_activity(level, "midLevelActivities", "StoryFirstKill", "LevelActivityRoseFirstKill", {
        "conversationFileName": convo("Docks01", "FirstJackal")})


def clinic(level):
    # Wolf's warning when the hunter zozezi starts its hunt.
    place_activity(level, "midLevelActivities", "StoryHunt", "LevelActivityLazbotHunting", {
        "conversationFile": convo("Clinic01", "HunterHunts")})


def reactor(level):
    # Below half health Zero doses himself; a fallen Seven or Doc is mourned.
    c = lambda n: convo("Reactor01", n)
    add_to_list(level, "midLevelActivities", ref("StoryReactor#LevelActivityZeroTakesDrugs"),
                ref("StoryReactor#LevelActivityReactorDeathConvo"))
    level["children"].append({"name": "StoryReactor", "components": [
        {"type": "LevelActivityZeroTakesDrugs", "fields": {"hpThreshold": 0.5, "takesMedsConvo": c("ZeroTakesMeds")}},
        {"type": "LevelActivityReactorDeathConvo", "fields": {"sevenIsDeadConvo": c("SevenDown"),
                                                              "docIsDeadConvo": c("DocDown")}}]})


def engine_core(level):
    # Once the engine's heart is beaten the sphere around it locks with a force field.
    c = lambda n: convo("EngineCore01", n)
    level_fields(level)["levelRenderResource"] = "Prefabs/LevelRender/EngineSphere"
    add_to_list(level, "postLevelActivities", ref("StorySphere#LevelActivityActivateForceField"))
    level["children"].append({"name": "StorySphere", "components": [
        {"type": "LevelActivityActivateForceField", "fields": {"convoPre": c("SphereLocks"),
                                                               "convoPost": c("SphereLocked")}},
        {"type": "LevelRenderLockedSphereLink", "fields": {"forceFieldIsOn": False}}]})


def finale(level):
    # After the last stand the party is back in Rose's burning garden, and the fire is put out.
    c = lambda n: convo("Finale01", n)
    level_fields(level)["levelRenderResource"] = "Prefabs/LevelRender/RoseGarden"
    place_activity(level, "postLevelActivities", "StoryGarden", "LevelActivityReturnToGardenWrapUp", {
        "preCleanupConversation": c("HomeAgain"), "postCleanupConversation": c("FireOut")})


def glow(name, colour, scale, active=True):
    return {"name": name, "active": active, "transform": {"position": [0, 1, 0], "scale": [scale] * 3},
            "components": [{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                           {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Unlit", "color": colour}]}}]}


def write_level_looks():
    """The two looks these sequences need, made from the looks their levels had."""
    def load(name):
        with open("data/Prefabs/LevelRender/%s.json" % name) as f:
            return json.load(f)

    def save(look):
        with open("data/Prefabs/LevelRender/%s.json" % look["name"], "w") as f:
            json.dump(look, f, indent=1, ensure_ascii=False)
            f.write("\n")

    base_fields = ("shadowColor", "jitterCamera", "playShakesDuringEnemyTurn", "ambientColor", "ambientSkyColor",
                   "ambientEquatorColor", "ambientGroundColor", "useLinearFog", "fogColor", "fogStart", "fogEnd",
                   "useHeightFogIfDesktop", "height", "heightDensity", "environmentFX", "environmentFXPaths",
                   "realtimeLight", "customTrigger")
    sphere = load("Core01Reactor")
    fields = {k: v for k, v in sphere["components"][0]["fields"].items() if k in base_fields}
    fields.update({"objectsWhenForceFieldIsOn": [ref("Field/On")], "objectsWhenForceFieldIsOff": [ref("Field/Off")],
                   "activateForceFieldTrigger": ref("Field#TriggerStandard")})
    sphere.update({"name": "EngineSphere", "components": [{"type": "LevelRenderLockedSphere", "fields": fields}]})
    sphere["children"] = [c for c in sphere["children"] if c.get("name") != "Couplings"] + [
        {"name": "Field", "components": [{"type": "TriggerStandard"}],
         "children": [glow("On", [0.45, 0.8, 1.0, 0.35], 9.0, active=False), glow("Off", [0.2, 0.25, 0.3, 1], 0.6)]}]
    save(sphere)

    garden = load("Level0Yard")
    fields = {k: v for k, v in garden["components"][0]["fields"].items() if k in base_fields}
    # The flames burn among the yard's own effects, which the level lights at its start; putting the fire
    # out switches them off with it.
    fields.update({"fireFX": ref("EnvironmentFX#TriggerStandard"), "postFireFogColor": [0.42, 0.45, 0.5, 1],
                   "postFireFogNear": 20, "postFireFogFar": 80})
    garden.update({"name": "RoseGarden", "components": [{"type": "LevelRenderRoseGardenFire", "fields": fields}]})
    for child in garden["children"]:
        if child.get("name") == "EnvironmentFX":
            flames = glow("Flames", [1.0, 0.45, 0.1, 1], 0.8)
            flames["transform"]["position"] = [-5.5, 0.4, 4.0]
            flames["components"].append({"type": "TargetVisibility"})
            child.setdefault("children", []).append(flames)
    save(garden)


def ward(level):
    # Losing to Kurtz in his ward: his word over the fallen, under a white flash.
    place_activity(level, "postLevelFailActivities", "StoryShowdown", "LevelActivityKurtzShowdownFail", {
        "failDialogue": convo("Lab02", "ShowdownLost")})


def pit(level):
    # Losing in the dog pit ends under Mad Dog's white-out.
    place_activity(level, "postLevelFailActivities", "StoryWhiteOut", "LevelActivityMadDogFailed")


# Level name -> the placements run on it, in order (several sequences may share a level).
PLACEMENTS = {"EngineEntry01": engine_entry, "Lab01": lab, "PowerCore01": power_core, "Train01": train,
              "Training01": training, "Yard01": yard, "Docks01": docks, "Clinic01": clinic, "Reactor01": reactor,
              "EngineCore01": engine_core, "Finale01": finale, "Lab02": ward, "Pit01": pit}
PLACEMENTS = {name: [place] for name, place in PLACEMENTS.items()}


def merge(module):
    """Adds a module's PLACEMENTS (level -> function or list of functions), CONVERSATIONS and TERMS, and
    the mission IDs of the objectives it puts on levels' own objects (OBJECTIVES), which a new run takes out."""
    OUR_OBJECTIVES.update(getattr(module, "OBJECTIVES", ()))
    for name, places in module.PLACEMENTS.items():
        PLACEMENTS.setdefault(name, []).extend(places if isinstance(places, (list, tuple)) else [places])
    assert not set(CONVERSATIONS) & set(module.CONVERSATIONS), set(CONVERSATIONS) & set(module.CONVERSATIONS)
    CONVERSATIONS.update(module.CONVERSATIONS)
    TERMS.extend(module.TERMS)


merge(story_objectives)
merge(story_conditions)
merge(story_activities)


def write_conversations():
    for (level, name), lines in CONVERSATIONS.items():
        write_comic_panels(level, name, lines)


def main():
    for name in sorted(set(PLACEMENTS) | set(SIDE_OBJECTIVES)):
        file = os.path.join(LEVELS, name + ".json")
        with open(file) as f:
            level = json.load(f)
        strip(level)
        level.setdefault("children", [])
        for place in PLACEMENTS.get(name, []):
            place(level)
        side_objectives(level)
        with open(file, "w") as f:
            json.dump(level, f, indent=1, ensure_ascii=False)
            f.write("\n")
    write_conversations()
    write_level_looks()
    story_conditions.write_extras()
    story_objectives.write_extras()
    story_activities.write_extras()
    write_terms("data/Localization/StorySequences.csv", TERMS)


if __name__ == "__main__":
    main()
