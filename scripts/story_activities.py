# The framework's level activities placed where a level's story gives them a point: the hazards (the zeridid
# crate in Zero's reactor hall, the air plant's failing life support), the state setters (the clinic's hurt
# Wolf, the docks' dawn written to the save, the haywire flame turret, the engine's heart drinking the justice
# powers, the last stand's charged Rose, the air plant's plants), the conversation triggers (Wolf's first
# kill and the lieutenant's fall in the alley, the slicer's rage in the sewer, the first loot of the market,
# the foundry's bombs and a fallen Wolf, Kurtz's curse and forced mutation in his ward), Zero marked in the
# ambush, the street's pacing watcher, and the ship's hangar (a level of its own: the teleporter pad that
# opens for a moment each round, Doc beamed down, a wait that turns into the way out).
# scripts/place-story-sequences.py merges PLACEMENTS, CONVERSATIONS, TERMS and OBJECTIVES into its own tables
# and runs the placements after its own; each placement puts its objects into children whose names start
# with "Story", so that a later run strips and replaces them. The looks, boards and the hangar are written by
# write_extras.
import json
import os

from story_levels import (DOC, KURTZ, ROSE, SEVEN, WOLF, add_to_list, component, insert_objective, level_fields,
                          place_activity, ref)
from story_conditions import load_look, set_board, set_footer_lines, shown_by_trigger

ZERO = ("Zero", "", "RightBattle")
LEVELS = "data/Prefabs/LevelData"
BOARDS = "data/Levels"


def save_json(path, obj):
    with open(path, "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


# (level, name): [(speaker, English, German, French)]
CONVERSATIONS = {
    ("Reactor01", "CrateBurst"): [
        (DOC, "That crate held raw zeridid. It's in the air now - every breath will burn.",
         "In der Kiste war rohes Zeridid. Jetzt ist es in der Luft - jeder Atemzug brennt.",
         "Cette caisse contenait du zeridid brut. Il est dans l'air - chaque souffle va brûler."),
        (ROSE, "Then we end this fast, before the hall ends us.",
         "Dann machen wir schnell Schluss, bevor die Halle uns erledigt.",
         "Alors finissons vite, avant que la salle ne nous achève.")],
    ("Holdout01", "UnitDown"): [
        (WOLF, "The unit's down. The foul air stops, and what's left of it is clean.",
         "Die Anlage ist hin. Die schlechte Luft hört auf, und was übrig ist, ist sauber.",
         "L'unité est à terre. L'air vicié s'arrête, et ce qui reste est pur.")],
    ("Clinic01", "WolfHurt"): [
        (WOLF, "That orderly caught me in the corridor. I'll live - just don't ask me to run.",
         "Der Pfleger hat mich im Flur erwischt. Ich überlebe es - nur verlang nicht, dass ich renne.",
         "Cet infirmier m'a eu dans le couloir. Je survivrai - ne me demande juste pas de courir.")],
    ("Docks01", "Dawn"): [
        (ROSE, "The jackals are gone and the sun is coming up over the water.",
         "Die Schakale sind fort, und über dem Wasser geht die Sonne auf.",
         "Les chacals sont partis et le soleil se lève sur l'eau.")],
    ("Docks01", "TurretHaywire"): [
        (WOLF, "The crane's turret is sparking - it's burning anything that moves now, theirs or ours!",
         "Der Geschützturm am Kran sprüht Funken - er brennt jetzt alles nieder, was sich bewegt, ihre wie unsere!",
         "La tourelle de la grue crache des étincelles - elle brûle tout ce qui bouge, eux comme nous !")],
    ("EngineCore01", "JusticeDrained"): [
        (ROSE, "My justice power... it's gone quiet. The engine's heart is drinking it.",
         "Meine Macht der Gerechtigkeit... sie ist verstummt. Das Herz der Maschine trinkt sie.",
         "Mon pouvoir de justice... il s'est tu. Le cœur du moteur le boit."),
        (WOLF, "Then we do it the old way. Blade and bolt.",
         "Dann eben auf die alte Art. Klinge und Bolzen.",
         "Alors à l'ancienne. Lame et carreau.")],
    ("Finale01", "GardenCharge"): [
        (ROSE, "The garden remembers me. I can feel every power ready in my hands.",
         "Der Garten erinnert sich an mich. Ich spüre jede Macht bereit in meinen Händen.",
         "Le jardin se souvient de moi. Je sens chaque pouvoir prêt dans mes mains.")],
    ("Alley01", "WolfFirstKill"): [
        (WOLF, "One ghost less in this alley. Who's next?",
         "Ein Geist weniger in dieser Gasse. Wer ist der Nächste?",
         "Un fantôme de moins dans cette ruelle. Au suivant ?")],
    ("Alley01", "LieutenantDown"): [
        (ROSE, "Their lieutenant is down. Without him the gang won't hold together long.",
         "Ihr Leutnant liegt am Boden. Ohne ihn hält die Bande nicht lange zusammen.",
         "Leur lieutenant est à terre. Sans lui, le gang ne tiendra pas longtemps.")],
    ("Sewer01", "SlicerRages"): [
        (WOLF, "The slicer's gone wild - keep your distance or it'll cut you to pieces!",
         "Der Schlitzer ist außer sich - haltet Abstand, sonst zerlegt er euch!",
         "Le trancheur est devenu fou - gardez vos distances ou il vous découpera !")],
    ("Market01", "FirstLoot"): [
        (WOLF, "Stolen coin, back where it belongs. The stall keepers will thank us.",
         "Gestohlenes Geld, zurück, wo es hingehört. Die Händler werden uns danken.",
         "L'argent volé revient à sa place. Les marchands nous remercieront.")],
    ("Foundry01", "BombsOnTheFloor"): [
        (ROSE, "Bomb bots on the foundry floor. Keep them away from each other - and from us.",
         "Bombenbots in der Gießerei. Haltet sie voneinander fern - und von uns.",
         "Des robots bombes dans la fonderie. Tenez-les éloignés les uns des autres - et de nous.")],
    ("Foundry01", "WolfDown"): [
        (ROSE, "Wolf! ...He's down. I'll finish this for both of us.",
         "Wolf! ...Er ist gefallen. Ich bringe das für uns beide zu Ende.",
         "Wolf ! ...Il est tombé. Je finirai ça pour nous deux.")],
    ("Lab02", "CursedRose"): [
        (KURTZ, "Feel that, my dear? A little something in your blood. It will not kill you quickly.",
         "Spürst du das, meine Liebe? Ein kleines Etwas in deinem Blut. Es tötet dich nicht schnell.",
         "Tu le sens, ma chère ? Un petit quelque chose dans ton sang. Il ne te tuera pas vite."),
        (ROSE, "Then I'll be quick with you.",
         "Dann mache ich mit dir kurzen Prozess.",
         "Alors je ferai vite avec toi.")],
    ("Lab02", "CursedWolf"): [
        (KURTZ, "Hold still, dog. The injection is the kindest thing I have done all week.",
         "Halt still, Hund. Die Spritze ist das Netteste, was ich diese Woche getan habe.",
         "Ne bouge pas, chien. Cette injection est la chose la plus aimable que j'aie faite de la semaine."),
        (WOLF, "Rose... whatever he gave me, it's spreading. Hurry.",
         "Rose... was immer er mir gegeben hat, es breitet sich aus. Beeil dich.",
         "Rose... ce qu'il m'a donné se répand. Fais vite.")],
    ("Lab02", "ForcedMutation"): [
        (KURTZ, "My orderlies were always meant for better things. Let me show you.",
         "Meine Pfleger waren immer für Höheres bestimmt. Lasst es mich euch zeigen.",
         "Mes infirmiers étaient destinés à mieux. Laissez-moi vous montrer.")],
    ("Hangar01", "Intro"): [
        (ROSE, "The ship's hangar. Doc says the teleporter pad by the doors will get us off this thing.",
         "Der Hangar des Schiffs. Doc sagt, das Teleporterfeld an den Toren bringt uns von diesem Ding herunter.",
         "Le hangar du vaisseau. Doc dit que le téléporteur près des portes nous fera quitter cet engin."),
        (WOLF, "If it ever comes on line. Hold them off until it does.",
         "Falls es je anspringt. Halten wir sie auf, bis es so weit ist.",
         "S'il finit par s'allumer. Retenons-les jusque-là.")],
    ("Hangar01", "TeleporterOnline"): [
        (DOC, "The teleporter is on line! It can only hold its lock for a moment each cycle - one of you at a "
              "time. Whoever is closest, go!",
         "Der Teleporter läuft! Er hält seine Verbindung nur einen Augenblick pro Zyklus - immer nur einer von "
         "euch. Wer am nächsten ist, los!",
         "Le téléporteur est en ligne ! Il ne tient son verrouillage qu'un instant par cycle - un seul à la fois. "
         "Le plus proche, vas-y !")],
    ("Hangar01", "PadOpensAgain"): [
        (DOC, "Another cycle - the pad is open again!",
         "Noch ein Zyklus - das Feld ist wieder offen!",
         "Un autre cycle - le téléporteur est de nouveau ouvert !")],
    ("Hangar01", "DocBeamsIn"): [
        (DOC, "I came down the other way to cover you. The pad takes one of us each cycle - whoever moves first "
              "when it opens, go.",
         "Ich bin auf dem anderen Weg heruntergekommen, um euch zu decken. Das Feld nimmt pro Zyklus einen von "
         "uns - wer sich zuerst bewegt, wenn es offen ist, geht.",
         "Je suis descendu par l'autre chemin pour vous couvrir. Le téléporteur prend l'un de nous par cycle - "
         "le premier qui bouge quand il s'ouvre, vas-y.")],
}

# (term, English, German, French)
TERMS = [
    ("CustomObjectiveName/Hangar01Wait", "Hold the hangar until the teleporter comes on line",
     "Halte den Hangar, bis der Teleporter anspringt", "Tenez le hangar jusqu'à ce que le téléporteur s'allume"),
    ("CustomObjectiveName/Hangar01Escape", "Get everyone onto the teleporter pad, one at a time",
     "Bring alle nacheinander auf das Teleporterfeld", "Amenez tout le monde sur le téléporteur, un par un"),
    ("LevelName/Hangar01", "The Ship's Hangar", "Der Schiffshangar", "Le Hangar du vaisseau"),
]

# Mission IDs of the objectives placed on levels' own objects.
OBJECTIVES = set()


def convo(level, name):
    assert (level, name) in CONVERSATIONS, (level, name)
    return "Comic/%s/%s" % (level, name)


# ---- The placements ----

def first_turn_word(conversation):
    # Said as the fight begins, after the start card, so that the card still opens the level.
    return {"type": "LevelActivityConversationOnTurn", "fields": {
        "activateOnTurn": 0, "preDelay": 0.5, "conversation": conversation}}


def reactor(level):
    # A crate of raw zeridid stands in Zero's hall: broken, it fills the hall with zeridid that burns every
    # living thing at each round's end, Zero too until his dose makes him immune.
    level_fields(level)["levelRenderResource"] = "Prefabs/LevelRender/Reactor01Hall"
    add_to_list(level, "midLevelActivities", ref("StoryZeridid#LevelActivityTriggerRenderOnTypeKilled"),
                ref("StoryZeridid#LevelActivityConversationOnTypeKilled"))
    add_to_list(level, "newRoundLevelActivities_neverCleared", ref("StoryZeridid#LevelActivityToxicZeridid"))
    level["children"].append({"name": "StoryZeridid", "components": [
        {"type": "LevelActivityTriggerRenderOnTypeKilled", "fields": {"characterType": "ZerididBox"}},
        {"type": "LevelActivityConversationOnTypeKilled", "fields": {
            "characterType": "ZerididBox", "conversationFile": convo("Reactor01", "CrateBurst")}},
        {"type": "LevelActivityToxicZeridid", "fields": {"damage": 5}}]})


def air_plant(level):
    # The plant's life support unit runs foul: while it stands, its air hurts every living thing at each
    # round's end; broken, it lights the vent at its place. From the second round the zozezis go for the
    # plant's air plants.
    level_fields(level)["levelRenderResource"] = "Prefabs/LevelRender/AirPlant"
    # The plants stand on the board only once it is spawned: they become targets at the first round's end.
    add_to_list(level, "newRoundLevelActivities_neverCleared", ref("StoryAir#LevelActivitySetPotPlantsAsAttackTargets"))
    add_to_list(level, "midLevelActivities", ref("StoryAir#LevelActivityTriggerRenderOnTypeKilled"),
                ref("StoryAir#LevelActivityConversationOnTypeKilled"))
    add_to_list(level, "newRoundLevelActivities_neverCleared", ref("StoryAir#LevelActivityLifeSupportDamage"))
    level["children"].append({"name": "StoryAir", "components": [
        {"type": "LevelActivitySetPotPlantsAsAttackTargets"},
        {"type": "LevelActivityTriggerRenderOnTypeKilled", "fields": {"characterType": "DestructibleLifeSupport"}},
        {"type": "LevelActivityConversationOnTypeKilled", "fields": {
            "characterType": "DestructibleLifeSupport", "conversationFile": convo("Holdout01", "UnitDown")}},
        {"type": "LevelActivityLifeSupportDamage", "fields": {"damagePerRegulator": 2}}]})


def clinic(level):
    # Wolf comes into the clinic hurt: the orderly caught him on the way in.
    add_to_list(level, "preLevelActivities", ref("StoryHurt#LevelActivitySetHealth"))
    add_to_list(level, "midLevelActivities", ref("StoryHurt#LevelActivityConversationOnTurn"))
    level["children"].append({"name": "StoryHurt", "components": [
        {"type": "LevelActivitySetHealth", "fields": {"player": "Wolf", "setAtPercentage": True, "percentage": 0.75}},
        first_turn_word(convo("Clinic01", "WolfHurt"))]})


def docks(level):
    # After the first round the crane's flame turret goes haywire and burns anyone; once the docks are won
    # the night is over, and the save says so: the chapter's map turns to dawn.
    add_to_list(level, "preLevelActivities", ref("StoryHaywire#LevelActivitySetTurretsAttackAnything"))
    add_to_list(level, "midLevelActivities", ref("StoryHaywire#LevelActivityConversationOnTurn"))
    add_to_list(level, "postLevelActivities", ref("StoryDawn#LevelActivityConversation"),
                ref("StoryDawn#LevelActivitySetSaveData"))
    level["children"].append({"name": "StoryHaywire", "components": [
        {"type": "LevelActivitySetTurretsAttackAnything", "fields": {"fritzFXRef": {
            "template": "Prefabs/FX/EnergySpark"}}},
        {"type": "LevelActivityConversationOnTurn", "fields": {
            "activateOnTurn": 1, "conversation": convo("Docks01", "TurretHaywire")}}]})
    level["children"].append({"name": "StoryDawn", "components": [
        {"type": "LevelActivityConversation", "fields": {"conversationFile": convo("Docks01", "Dawn")}},
        {"type": "LevelActivitySetSaveData", "fields": {
            "stringData": [{"key": "MapSunriseCurrentAnim", "value": "Dawn"}],
            "boolData": [{"key": "Docks01_NightOver", "value": True}]}}]})


def engine_heart(level):
    # In the engine's heart the justice powers go quiet.
    add_to_list(level, "preLevelActivities", ref("StoryDrain#LevelActivityRevokeJusticePowers"))
    add_to_list(level, "midLevelActivities", ref("StoryDrain#LevelActivityConversationOnTurn"))
    level["children"].append({"name": "StoryDrain", "components": [
        {"type": "LevelActivityRevokeJusticePowers"}, first_turn_word(convo("EngineCore01", "JusticeDrained"))]})


def last_stand(level):
    # Back in her garden, Rose starts the last stand with every power ready.
    add_to_list(level, "preLevelActivities", ref("StoryCharge#LevelActivityChargePowers"))
    add_to_list(level, "midLevelActivities", ref("StoryCharge#LevelActivityConversationOnTurn"))
    level["children"].append({"name": "StoryCharge", "components": [
        {"type": "LevelActivityChargePowers", "fields": {"player": "Rose"}},
        first_turn_word(convo("Finale01", "GardenCharge"))]})


def alley(level):
    # Wolf's word over his first ghost, Rose's over their lieutenant.
    add_to_list(level, "midLevelActivities", ref("StoryAlley#LevelActivityConversationOnKilledByPlayer"),
                ref("StoryAlley#LevelActivityConversationOnTypeKilled"))
    level["children"].append({"name": "StoryAlley", "components": [
        {"type": "LevelActivityConversationOnKilledByPlayer", "fields": {
            "playerTypes": ["Wolf"], "conversationFile": convo("Alley01", "WolfFirstKill")}},
        {"type": "LevelActivityConversationOnTypeKilled", "fields": {
            "characterType": "GhostLieutenant", "conversationFile": convo("Alley01", "LieutenantDown")}}]})


def sewer(level):
    # Wolf's warning when the slicer rages.
    place_activity(level, "midLevelActivities", "StoryRage", "LevelActivityConversationOnMutantRage", {
        "conversationFile": convo("Sewer01", "SlicerRages")})


def market(level):
    # Wolf's word over the first stolen coin a hero picks up.
    place_activity(level, "midLevelActivities", "StoryLoot", "LevelActivityConversationOnPickupCollected", {
        "pickupType": "Coin", "mustBePickedUpByPlayer": True, "conversation": convo("Market01", "FirstLoot"),
        "postDelay": 0.5})


def foundry(level):
    # Rose's warning once the bomb bots stand on the floor, and her word over a fallen Wolf.
    add_to_list(level, "midLevelActivities", ref("StoryFoundry#LevelActivityConversationOnSpawn"),
                ref("StoryFoundry#LevelActivityConversationOnPlayerKilled"))
    level["children"].append({"name": "StoryFoundry", "components": [
        {"type": "LevelActivityConversationOnSpawn", "fields": {
            "characterType": "BombBot", "conversationFile": convo("Foundry01", "BombsOnTheFloor")}},
        {"type": "LevelActivityConversationOnPlayerKilled", "fields": {
            "playerKilled": "Wolf", "conversation": convo("Foundry01", "WolfDown")}}]})


def ward(level):
    # Kurtz's word over the hero his curse reaches, and before he turns an orderly into something worse.
    add_to_list(level, "midLevelActivities", ref("StoryCurse#LevelActivityLethalInjection"),
                ref("StoryCurse#LevelActivityForcedMutation"))
    level["children"].append({"name": "StoryCurse", "components": [
        {"type": "LevelActivityLethalInjection", "fields": {
            "convoRose": convo("Lab02", "CursedRose"), "convoWolf": convo("Lab02", "CursedWolf")}},
        {"type": "LevelActivityForcedMutation", "fields": {"convo": convo("Lab02", "ForcedMutation")}}]})


def ambush(level):
    # Zero is the one to wear down: marked once everyone is on the board.
    place_activity(level, "midLevelActivities", "StoryMark", "LevelActivityShowPrimaryOnCharacter", {
        "targetCharacterType": "ZeroChapter1"})


def street(level):
    # The watcher paces the street until the fight is won; then he stops and beams out with the lookout.
    staging = next(c for c in level["children"] if c.get("name") == "Staging")
    component(staging, "LevelActivityIntroCharacterOnGrid")["fields"]["looping"] = True
    fields = level_fields(level)
    fields["preVictoryLevelActivities"] = [ref("StoryPacing#LevelActivityStopLoopingDecoratives")] + [
        r for r in fields.get("preVictoryLevelActivities", [])]
    level["children"].append({"name": "StoryPacing", "components": [
        {"type": "LevelActivityStopLoopingDecoratives", "fields": {
            "walkActivities": [ref("Staging#LevelActivityIntroCharacterOnGrid")]}}]})


PLACEMENTS = {"Reactor01": reactor, "Holdout01": air_plant, "Clinic01": clinic, "Docks01": docks,
              "EngineCore01": engine_heart, "Finale01": last_stand, "Alley01": alley, "Sewer01": sewer,
              "Market01": market, "Foundry01": foundry, "Lab02": ward, "Ambush01": ambush, "Street01": street}


# ---- The looks, boards and the hangar ----

def glow_shape(name, position, colour, scale):
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                           {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Unlit", "color": colour}]}}]}


LOOK_FIELDS = ("shadowColor", "jitterCamera", "playShakesDuringEnemyTurn", "ambientColor", "ambientSkyColor",
               "ambientEquatorColor", "ambientGroundColor", "useLinearFog", "fogColor", "fogStart", "fogEnd",
               "useHeightFogIfDesktop", "height", "heightDensity", "environmentFX", "environmentFXPaths",
               "realtimeLight")


def yard_look(name, **fields):
    look = load_look("Level0Yard")
    base = {k: v for k, v in look["components"][0]["fields"].items() if k in LOOK_FIELDS}
    base.update(fields)
    look.update({"name": name, "components": [{"type": "LevelRender", "fields": base}]})
    return look


# Holdout01's life support unit stands at column 5, row 3 of its 11 by 9 board: (-0.5, -1.5) in the world.
VENTS = [[-0.5, 0, -1.5], [-4.5, 0, 3.5], [4.5, 0, 3.5], [-4.5, 0, -3.5]]


def write_air_plant_look():
    # The air plant: the yard's look with four vents; the machinery lights the vent beside a broken unit.
    look = yard_look("AirPlant", customTrigger=ref("Vents#TriggerDestroyedLifeSupport"),
                     fogColor=[0.22, 0.24, 0.28, 1])
    vents = {"name": "Vents", "components": [{"type": "TriggerDestroyedLifeSupport", "fields": {
        "lifeSupportTrigger%d" % i: ref("Vents/Vent%d#TriggerStandard" % i) for i in range(4)}}], "children": []}
    for i, at in enumerate(VENTS):
        vent = shown_by_trigger("Vent%d" % i, glow_shape("Light", [0, 0.6, 0], [0.55, 0.85, 1.0, 0.5],
                                                          [0.5, 0.5, 0.5]))
        vent["transform"] = {"position": at}
        vents["children"].append(vent)
    look["children"].append(vents)
    save_json("data/Prefabs/LevelRender/AirPlant.json", look)


REACTOR = ["#########",
           "#.R...R.#",
           "#......z#",
           "#...E...#",
           "#.......#",
           "#...R...#",
           "#.P...P.#",
           "####X####"]

HANGAR = ["#########",
          "#E..E..E#",
          "#.......#",
          "#.#...#.#",
          "#.......#",
          "#..P.P..#",
          "####X####"]


def write_hangar_level():
    # The ship's hangar, a level of its own: the heroes hold the hangar through the first round; from its end
    # the teleporter pad by the doors opens for a moment at each round's end, one hero at a time; Doc beams
    # down in the second round to cover them.
    with open(os.path.join(BOARDS, "Hangar01.txt"), "w") as f:
        f.write("\n".join(HANGAR) + "\nFOOTER\nthe ship's crew comes in from the far bays\n"
                "the teleporter pad by the hangar doors, dark until the teleporter comes on line\n"
                "58,INIT_STATE:LOCKED\n")
    c = lambda n: convo("Hangar01", n)
    level = {"name": "Hangar01", "components": [
        {"type": "AmbienceHelper", "fields": {"id": "Hangar01", "ambience": ["Ambience_Machines"]}},
        {"type": "LevelControl", "fields": {
            "comment": "The ship's hangar: hold it until the teleporter comes on line, then get everyone "
                       "onto the pad, which opens for a moment each round; Doc beams down to cover them.",
            "levelNameKey": "Hangar01", "levelName": "Hangar01", "missionType": "Story",
            "musicTrackName": "YardTheme", "enemyPreview": "Zozezi", "enemyPreviewMutant": True,
            "objectiveType": "ELIMINATION", "justiceCoinAllocation": 1, "levelTextResource": "Levels/Hangar01",
            "levelRenderResource": "Prefabs/LevelRender/EscapePods", "allowedCharacters": ["Rose", "Wolf"],
            "partyMaxSize": 2, "mandatoryCharacter": "Rose",
            "preLevelActivities": [ref("StoryHangar#LevelActivityConversation")],
            "midLevelActivities": [ref("StoryHangar#LevelActivityShipTeleport"),
                                   ref("StoryHangar#LevelActivityTeleportPlayersAtRound")],
            "newRoundLevelActivities_neverCleared": [ref("StoryHangar#LevelActivityShipTeleport")]}},
        {"type": "LevelControlManageEnemies", "fields": {"spawnInitialEnemiesInBlock": True, "levelEnemyTypes": [
            {"enemyType": "Zozezi", "totalToSpawn": 5, "totalInLevelAtOnce": 3, "chanceToSpawn": 1,
             "activateWhen": 0, "preSpawned": True}]}},
        # Until the teleporter comes on line there is nothing to do but hold: a goal that never ends by
        # itself, which the hidden timer replaces by the way out at the first round's end, when the pad first
        # opens (counted from round 0, where the timer counts from round 1 by default).
        {"type": "MissionObjectiveBlank", "fields": {
            "missionID": "Hangar01-Wait", "isPrimaryObjective": True, "rewardTokens": 0,
            "optionalCustomMissionNameKey": "Hangar01Wait"}},
        {"type": "MissionObjectiveSurviveNTurns", "fields": {
            "missionID": "Hangar01-Online", "secret": True, "rewardTokens": 0, "targetTurnCount": 1,
            "roundAddedOn": 0,
            "completeLevelActivies": [ref("StoryHangar#LevelActivitySwitchPrimary")]}},
        {"type": "PickupControl", "fields": {"defaultShardBucket": [{"colour": "Blue", "amount": 2}]}}],
        "children": [
            {"template": "Prefabs/PlayerPath/PlayerPathControl", "name": "PlayerPathControl"},
            {"name": "StoryHangar", "components": [
                {"type": "LevelActivityConversation", "fields": {"conversationFile": c("Intro"), "delay": 0.5}},
                {"type": "LevelActivitySwitchPrimary", "fields": {
                    "newPrimaryObjective": ref("StoryHangar/Escape#MissionObjectiveGetToExit")}},
                {"type": "LevelActivityShipTeleport", "fields": {
                    "activateConvos": [c("TeleporterOnline"), c("PadOpensAgain")]}},
                {"type": "LevelActivityTeleportPlayersAtRound", "fields": {"teleportPlayers": [
                    {"roundNumber": 1, "playerType": "Doc", "spawnConvo": c("DocBeamsIn")}]}}],
             "children": [{"name": "Escape", "components": [{"type": "MissionObjectiveGetToExit", "fields": {
                 "missionID": "Hangar01-Escape", "isPrimaryObjective": True, "rewardTokens": 1,
                 "rewardCredits": 150, "surviveForTurns": -1, "optionalCustomMissionNameKey": "Hangar01Escape"}}]}]}]}
    save_json(os.path.join(LEVELS, "Hangar01.json"), level)


def place_hangar_on_the_map():
    # A side mission of the ship beside the free fall, at its own place on chapter 4's map.
    path = "data/Prefabs/ChapterGroups/Chapter4Group.json"
    with open(path) as f:
        group = json.load(f)
    kids = group["children"]
    kids[:] = [c for c in kids if c.get("name") != "Hangar"]
    template = next(c for c in kids if c.get("name") == "EscapePods")
    hangar = json.loads(json.dumps(template).replace('"EscapePods/', '"Hangar/').replace('"EscapePods#', '"Hangar#'))
    hangar["name"] = "Hangar"
    hangar["components"][0]["fields"]["anchoredPosition"] = [45, -210]
    for child in hangar["children"]:
        for comp in child.get("components", []):
            if comp["type"] == "UILocalizedText":
                comp["fields"]["term"] = "Map/LocationHangar"
    kids.insert(kids.index(template) + 1, hangar)
    seq = next(c for c in kids if c.get("name") == "Sequence")
    seq["children"] = [a for a in seq["children"] if a.get("name") != "Hangar01"]
    free_fall = next(a for a in seq["children"] if a.get("name") == "FreeFall01")
    links = free_fall["components"][0]["fields"].setdefault("childActivities", [])
    link = ref("Sequence/Hangar01#MapActivityLevel")
    if link not in links:
        links.append(link)
    at = next(i for i, a in enumerate(seq["children"]) if a.get("name") == "Pods01") + 1
    seq["children"].insert(at, {"name": "Hangar01", "components": [{"type": "MapActivityLevel", "fields": {
        "levelResource": "Prefabs/LevelData/Hangar01", "mapLocation": ref("Hangar#MapLocation")}}]})
    with open(path, "w") as f:
        json.dump(group, f, indent=2, ensure_ascii=False)
        f.write("\n")


def write_extras():
    write_air_plant_look()
    set_board("Reactor01", REACTOR)
    set_footer_lines("Reactor01", "a crate of raw zeridid stands by the east wall", [])
    write_hangar_level()
    place_hangar_on_the_map()
