# The story sequences that wait for a condition of the fight (a boss at its floor, a generator or a logic gate
# broken, a round reached, a hero shocked), placed in the levels whose story they tell: Malady's first flight
# in her den, Kurtz's fall in his ward, the bridge hall's barrier and turrets, the colony's moving bridge,
# the train roof's door, Zero's live barriers, the terminal's logic gates, Six at the chapel's memorial and
# Malady's flight from the core's entry to her last stand at the escape pods. scripts/place-story-sequences.py
# merges PLACEMENTS, CONVERSATIONS and TERMS into its own tables and runs the placements after its own; each
# placement puts its objects into children whose names start with "Story", so that a later
# run strips and replaces them. The looks and board objects these levels need are written here too.
import json
import os

from story_levels import (DOC, KURTZ, MALADY, ROSE, SEVEN, SIX, WOLF, add_to_list, component, figure, level_fields,
                          place_activity, ref, spot)

LEVELS = "data/Prefabs/LevelData"
BOARDS = "data/Levels"


# (level, name): [(speaker, English, German, French)]
CONVERSATIONS = {
    ("Den01", "MutantsArrive"): [
        (MALADY, "You brought the whole colony down on my den. Fine. Let the mutants have you.",
         "Ihr habt die ganze Kolonie auf meine Höhle gehetzt. Schön. Sollen die Mutanten euch haben.",
         "Vous avez attiré toute la colonie sur mon repaire. Soit. Que les mutants vous prennent."),
        (ROSE, "She is leaving us to them. Wolf, watch the doors!",
         "Sie überlässt uns ihnen. Wolf, pass auf die Türen auf!",
         "Elle nous abandonne à eux. Wolf, surveille les portes !")],
    ("Den01", "MaladyFled"): [
        (WOLF, "The lights are going... something in the air... Rose, I can't stand.",
         "Die Lichter gehen aus... etwas liegt in der Luft... Rose, ich kann nicht stehen.",
         "Les lumières s'éteignent... quelque chose dans l'air... Rose, je ne tiens plus debout.")],
    ("Lab02", "KurtzFalls"): [
        (KURTZ, "Enough! You have ruined a perfectly good ward.",
         "Genug! Ihr habt eine vollkommen gute Station ruiniert.",
         "Assez ! Vous avez ruiné un service parfaitement convenable.")],
    ("Lab02", "KurtzCalls"): [
        (KURTZ, "Subject twelve, wake up. The doctor needs a little time.",
         "Versuchsperson zwölf, aufwachen. Der Doktor braucht ein wenig Zeit.",
         "Sujet douze, réveille-toi. Le docteur a besoin d'un peu de temps.")],
    ("Lab02", "SubjectArrives"): [
        (ROSE, "He beamed in one of his patients. Kurtz is getting away!",
         "Er hat einen seiner Patienten hergebeamt. Kurtz entkommt!",
         "Il a téléporté un de ses patients. Kurtz s'enfuit !")],
    ("ServitorHall01", "TurretsWake"): [
        (ROSE, "The servitor is calling for help. Turrets are rising out of the floor!",
         "Der Diener ruft um Hilfe. Geschütze steigen aus dem Boden!",
         "Le serviteur appelle à l'aide. Des tourelles sortent du sol !")],
    ("Colony01", "BridgeMoves"): [
        (WOLF, "The old colony bridge is moving. Someone still keeps the power on here.",
         "Die alte Brücke der Kolonie bewegt sich. Jemand hält hier noch den Strom am Laufen.",
         "Le vieux pont de la colonie bouge. Quelqu'un garde encore le courant ici.")],
    ("Colony01", "BridgeAlmostThere"): [
        (ROSE, "It is quiet again. Let's cross before the bridge stops for good.",
         "Es ist wieder still. Gehen wir hinüber, bevor die Brücke ganz stehen bleibt.",
         "C'est de nouveau calme. Traversons avant que le pont ne s'arrête pour de bon.")],
    ("Colony01", "BridgeStopped"): [
        (WOLF, "Too late, it has stopped. We will find another way out of the colony.",
         "Zu spät, sie steht. Wir finden einen anderen Weg aus der Kolonie.",
         "Trop tard, il s'est arrêté. Nous trouverons une autre sortie de la colonie.")],
    ("Train01", "RoofDoorOpens"): [
        (DOC, "Door's open! Get down here before the next tunnel takes your heads off.",
         "Die Tür ist offen! Kommt runter, bevor euch der nächste Tunnel die Köpfe abreißt.",
         "La porte est ouverte ! Descendez avant que le prochain tunnel ne vous arrache la tête."),
        (ROSE, "We held the roof, Doc. Now get us off this train.",
         "Wir haben das Dach gehalten, Doc. Jetzt bring uns aus diesem Zug.",
         "Nous avons tenu le toit, Doc. Maintenant, fais-nous descendre de ce train.")],
    ("Reactor01", "DocShocked"): [
        (DOC, "Ow! Those tiles are live. Zero has wired the whole floor.",
         "Au! Die Platten stehen unter Strom. Zero hat den ganzen Boden verdrahtet.",
         "Aïe ! Ces dalles sont sous tension. Zero a électrifié tout le sol.")],
    ("Reactor01", "SevenShocked"): [
        (SEVEN, "The poles bite. Step only where the floor is dark.",
         "Die Masten beißen. Tretet nur dorthin, wo der Boden dunkel ist.",
         "Les pylônes mordent. Ne marchez que là où le sol est sombre.")],
    ("Terminal01", "FirstGate"): [
        (WOLF, "One logic gate down, and a pillar of the bridge came up with it.",
         "Ein Logikgatter weniger, und ein Pfeiler der Brücke ist mit ihm hochgekommen.",
         "Une porte logique de moins, et un pilier du pont s'est levé avec elle.")],
    ("Terminal01", "SecondGate"): [
        (ROSE, "The second pillar stands. The bridge to the terminal is whole again.",
         "Der zweite Pfeiler steht. Die Brücke zum Terminal ist wieder ganz.",
         "Le second pilier est dressé. Le pont vers le terminal est de nouveau entier.")],
    ("CoreEntry01", "MaladyCornered"): [
        (MALADY, "You again. The core is not worth my skin - enjoy the fall, heroes!",
         "Ihr schon wieder. Der Kern ist meine Haut nicht wert - viel Spaß beim Sturz, Helden!",
         "Encore vous. Le cœur ne vaut pas ma peau - bonne chute, les héros !")],
    ("CoreEntry01", "MaladyGone"): [
        (WOLF, "She is running for the escape pods. We finish the guards first, then we hunt her.",
         "Sie rennt zu den Rettungskapseln. Erst die Wachen, dann jagen wir sie.",
         "Elle court vers les capsules de sauvetage. D'abord les gardes, ensuite on la traque.")],
    ("Pods01", "Intro"): [
        (MALADY, "Every pod is locked and my codes are dead. So be it - I stop running here.",
         "Jede Kapsel ist verriegelt und meine Codes sind tot. Gut - hier höre ich auf zu rennen.",
         "Toutes les capsules sont verrouillées et mes codes sont morts. Soit - ici, je cesse de fuir."),
        (ROSE, "No more copies and no more doors, Malady. This ends now.",
         "Keine Kopien und keine Türen mehr, Malady. Das endet jetzt.",
         "Plus de copies ni de portes, Malady. Ça se termine maintenant.")],
    ("Chapel01", "SixAtTheMemorial"): [
        (SIX, "I came to light a candle for the fallen, not to fight you. Not today.",
         "Ich kam, um eine Kerze für die Gefallenen anzuzünden, nicht um zu kämpfen. Nicht heute.",
         "Je suis venu allumer une bougie pour les morts, pas pour vous combattre. Pas aujourd'hui."),
        (ROSE, "Six! He is leaving the memorial... let him go, the zealots come first.",
         "Sechs! Er verlässt die Gedenkstätte... lasst ihn, erst die Eiferer.",
         "Six ! Il quitte le mémorial... laissez-le, les fanatiques d'abord.")],
}

TERMS = [
    ("CharacterName/LogicGate", "Logic Gate", "Logikgatter", "Porte logique"),
    ("LevelName/Pods01", "The Escape Pods", "Die Rettungskapseln", "Les Capsules de sauvetage"),
    ("CustomObjectiveName/PodsStopMalady", "Stop Malady at the pods", "Halte Malady bei den Kapseln auf",
     "Arrêtez Malady près des capsules"),
]


def convo(level, name):
    assert (level, name) in CONVERSATIONS, (level, name)
    return "Comic/%s/%s" % (level, name)


def glow(name, colour, position, scale, shape="Sphere"):
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "MeshFilter", "fields": {"mesh": shape}},
                           {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Unlit", "color": colour}]}}]}


def shown_by_trigger(name, *shapes, active=True):
    """A trigger whose shapes show while it is on (hidden again when it is switched off)."""
    return {"name": name, "active": active, "components": [{"type": "TriggerStandard"}],
            "children": [{"name": "Show", "components": [{"type": "TargetVisibility"}], "children": list(shapes)}]}


def set_board(name, rows):
    """Rewrites the board rows of a level text, keeping its footer (tags and notes)."""
    path = os.path.join(BOARDS, name + ".txt")
    with open(path) as f:
        text = f.read()
    old, footer = text.split("FOOTER\n", 1) if "FOOTER\n" in text else (text, None)
    assert len(old.split()) == len(rows) and all(len(r) == len(rows[0]) for r in rows), name
    with open(path, "w") as f:
        f.write("\n".join(rows) + "\n" + ("" if footer is None else "FOOTER\n" + footer))


def set_footer_lines(name, marker, lines):
    """Puts `lines` after the note `marker` of a level text's footer (replacing what an earlier run put there)."""
    path = os.path.join(BOARDS, name + ".txt")
    with open(path) as f:
        text = f.read()
    head, footer = text.split("FOOTER\n", 1) if "FOOTER\n" in text else (text, "")
    kept = footer.split(marker + "\n", 1)[0]
    with open(path, "w") as f:
        f.write(head + "FOOTER\n" + kept + marker + "\n" + "".join(l + "\n" for l in lines))


# ---- The looks and the board object ----

def load_look(name):
    with open("data/Prefabs/LevelRender/%s.json" % name) as f:
        return json.load(f)


def save_json(path, obj):
    with open(path, "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def look_from_yard(name, kind, extra_fields, extra_children):
    look = load_look("Level0Yard")
    fields = dict(look["components"][0]["fields"])
    fields.update(extra_fields)
    look.update({"name": name, "components": [{"type": kind, "fields": fields}]})
    look["children"] = look["children"] + extra_children
    save_json("data/Prefabs/LevelRender/%s.json" % name, look)


def write_colony_bridge_look():
    # The bridge's deck lights run along the top of the colony's far wall while its motor is on.
    lights = [glow("Deck%d" % i, [0.35, 0.85, 1.0, 1], [-4.0 + 2.0 * i, 1.34, 3.5], [0.6, 0.08, 0.4], "Cube")
              for i in range(5)]
    look_from_yard("ColonyBridge", "LevelRender", {"customTrigger": ref("Bridge#TriggerStandard")},
                   [shown_by_trigger("Bridge", *lights)])


def write_train_roof_look():
    # The roof hatch on the far edge, and Doc kneeling at its lock; opened, light shines up out of it.
    hatch = glow("Hatch", [0.9, 0.8, 0.3, 1], [-2.5, 1.33, 2.5], [0.9, 0.1, 0.8], "Cube")
    light = glow("Light", [1.0, 0.95, 0.7, 0.6], [-2.5, 1.9, 2.5], [0.7, 1.1, 0.6], "Cylinder")
    doc = {"template": "Prefabs/Avatars/DecorativeScavengerAvatar", "name": "Doc",
           "transform": {"position": [-1.5, 1.28, 2.5], "rotation": [0, 180, 0]}}
    look_from_yard("TrainRoof", "LevelRenderTrainRoof",
                   {"decorativeDoc": ref("Doc#Animator"), "openDoor": ref("Door#TriggerStandard")},
                   [doc, hatch, shown_by_trigger("Door", light)])


def write_logic_gate():
    # A board object of its own: the gate's tile, its character and its figure (a humming switch box).
    save_json("data/Prefabs/Tiles/TileLogicGate.json", {
        "name": "TileLogicGate", "layer": 8, "components": [
            {"type": "BoxCollider", "fields": {"size": [1, 0.2, 1], "center": [0, -0.1, 0]}},
            {"type": "FieldElement", "fields": {"TileCharacter": "Q", "terrain": "LogicGate",
                                                "allowCollectibleSpawn": False}},
            {"type": "InitCommandHandlerBarrier"}]})
    save_json("data/Prefabs/Terrain/LogicGateStateControl.json", {
        "name": "LogicGateStateControl", "components": [
            {"type": "DestructibleBarrierStateControl", "fields": {
                "characterType": "Logic_Gate", "characterRace": "OBSTACLE", "characterNameKey": "LogicGate",
                "characterModelResourcePath": "Prefabs/Avatars/LogicGateAvatar", "maxHealth": 8,
                "numActionsAllowedPerTurn": 1, "preSpawned": True, "createCharacterVisionIfNull": False,
                "splashDamage": 0, "spawnHeartOnDestruction": False}},
            {"type": "PersistentStateControl"}]})
    with open("data/Prefabs/Avatars/GeneratorAvatar.json") as f:
        avatar = json.load(f)
    avatar["name"] = "LogicGateAvatar"
    avatar["components"][0]["type"] = "LogicGate"

    def recolour(o):
        for c in o.get("components", []):
            for m in c.get("fields", {}).get("materials", []):
                if isinstance(m, dict) and m.get("color") == [0.75, 0.5, 0.2, 1]:
                    m["color"] = [0.3, 0.5, 0.9, 1]
        for ch in o.get("children", []):
            recolour(ch)
    recolour(avatar)
    save_json("data/Prefabs/Avatars/LogicGateAvatar.json", avatar)
    board = "data/Prefabs/Board/GameField.json"
    with open(board) as f:
        text = f.read()
    if "TileLogicGate" not in text:
        text = text.replace('{ "template": "Prefabs/Tiles/TileLifeSupport" } ]',
                            '{ "template": "Prefabs/Tiles/TileLifeSupport" },\n'
                            '                    { "template": "Prefabs/Tiles/TileLogicGate" } ]')
        assert "TileLogicGate" in text
        with open(board, "w") as f:
            f.write(text)


# ---- The placements, one per level ----

def den(level):
    # Malady's first flight: her floor is fixed at the start; at it, the colony's mutants walk in, she and her
    # claw bots leave, the grid goes dark, her reinforcements stop and the heroes collapse from her gas.
    c = lambda n: convo("Den01", n)
    comps = level["components"]
    # Her den sends claw bots in waves now (the flight stops the first); the generic exit is this sequence.
    comps[:] = [x for x in comps if x.get("type") != "LevelActivityBossDespawn"]
    fields = level_fields(level)
    fields["midLevelActivities"] = [r for r in fields.get("midLevelActivities", [])
                                    if r != ref("#LevelActivityBossDespawn")]
    for i, x in enumerate(comps):
        if x.get("type") == "LevelControlManageEnemies":
            comps[i] = {"type": "LevelControlManageEnemiesWaves", "fields": {"enemyWaves": [{"waveData": [
                {"enemyType": "Malady", "totalToSpawn": 1, "totalInLevelAtOnce": 1, "spawnAtTag": "MaladySpawn",
                 "prespawn": True},
                {"enemyType": "ClawBot", "totalToSpawn": 3, "totalInLevelAtOnce": 2, "spawnAtTag": "BotSpawn",
                 "prespawn": True}]}]}}
    fields["comment"] = ("The hacker's den: Malady arms an overwatch, lays mines and hides among her copies while "
                         "her claw bots come two at a time; at her floor the mutants walk in, she flees and her "
                         "gas fells the heroes.")
    add_to_list(level, "midLevelActivities", ref("StoryFlight#LevelActivityMaladyBossBattle1"))
    level["children"].append({"name": "StoryFlight", "components": [{"type": "LevelActivityMaladyBossBattle1", "fields": {
        "conversationAfterMutants": c("MutantsArrive"), "conversationAfterMaladyFlees": c("MaladyFled"),
        "levelControlManageEnemies": ref("#LevelControlManageEnemiesWaves"), "maladyMinHealth": 10,
        "decorativeMutants": [ref("StoryFlight/MutantA#DecorativeCharacter"),
                              ref("StoryFlight/MutantB#DecorativeCharacter")],
        "mutantWalkTo": [ref("StoryFlight/MutantASpot"), ref("StoryFlight/MutantBSpot")]}}],
        "children": [figure("MutantA", -5.5, 3.0, 90), figure("MutantB", 5.5, 3.0, -90),
                     spot("MutantASpot", -3.5, 3.0), spot("MutantBSpot", 3.5, 3.0)]})


def ward(level):
    # Kurtz's fall in his ward: he collapses, calls a test subject in and beams away while it fights on.
    c = lambda n: convo("Lab02", n)
    add_to_list(level, "midLevelActivities", ref("StoryFall#LevelActivityKurtzKilledRunsAway"))
    level["children"].append({"name": "StoryFall", "components": [{"type": "LevelActivityKurtzKilledRunsAway", "fields": {
        "convoFilePreFalldown": c("KurtzFalls"), "convoFileInitial": c("KurtzCalls"),
        "convoFileAfterTestSubject": c("SubjectArrives"), "mutantTeleportFX": ref("StoryFall/BeamIn#TriggerStandard")}}],
        "children": [shown_by_trigger("BeamIn", glow("Beam", [0.5, 1.0, 0.4, 0.6], [0, 1, 0], [0.6, 2.0, 0.6],
                                                      "Cylinder"))]})


SERVITOR_HALL = ["#########",
                 "#E..E..E#",
                 "#.#...#.#",
                 "#g.....g#",
                 "#.#...#.#",
                 "#.......#",
                 "#.P...P.#",
                 "####X####"]


def servitor_hall(level):
    # The servitor's bridge hall: two generators keep its barrier up; the first one broken lets the mutants
    # held behind it in, and once the servitor is badly hurt two turrets rise to guard it.
    c = lambda n: convo("ServitorHall01", n)
    set_board("ServitorHall01", SERVITOR_HALL)
    comps = level["components"]
    for i, x in enumerate(comps):
        if x.get("type") == "LevelControlManageEnemies":
            comps[i] = {"type": "LevelControlManageEnemiesWaves", "fields": {"enemyWaves": [{"waveData": [
                {"enemyType": "Justice_Servitor", "totalToSpawn": 1, "totalInLevelAtOnce": 1,
                 "spawnAtTag": "ServitorSpawn", "prespawn": True},
                # Held behind the barrier until its first generator falls.
                {"enemyType": "Zozezi", "totalToSpawn": 2, "totalInLevelAtOnce": 2, "waitUntilRound": 999}]}]}}
    fields = level_fields(level)
    fields["comment"] = ("The servitor's bridge hall: an armoured servitor shrugs off unpowered blows, pulses the "
                         "powers out of anyone beside it and burns foes in its line; two generators hold a "
                         "barrier that keeps mutants out, and turrets rise once the servitor is badly hurt.")
    add_to_list(level, "midLevelActivities", ref("StoryBarrier#LevelActivityBridgeBarrier"),
                ref("StoryBarrier#LevelActivitySpawnBridgeTurrets"))
    level["children"].append({"name": "StoryBarrier", "components": [
        {"type": "LevelActivityBridgeBarrier", "fields": {
            "firstStageFX": ref("StoryBarrier/Flicker#TriggerStandard"),
            "enemyspawner": ref("#LevelControlManageEnemiesWaves")}},
        {"type": "LevelActivitySpawnBridgeTurrets", "fields": {"convoBeforeTurretSpawn": c("TurretsWake")}}],
        "children": [shown_by_trigger("Flicker", glow("Barrier", [0.4, 0.7, 1.0, 0.4], [0, 0.6, 2.6],
                                                       [6.5, 1.2, 0.1], "Cube"))]})


def colony(level):
    # The colony's bridge: its motor starts in the second round, and once the colony is quiet it stops short.
    c = lambda n: convo("Colony01", n)
    fields = level_fields(level)
    fields["levelRenderResource"] = "Prefabs/LevelRender/ColonyBridge"
    add_to_list(level, "midLevelActivities", ref("StoryBridge#LevelActivityActivateColonyBridge"))
    add_to_list(level, "postLevelActivities", ref("StoryBridge#LevelActivityColonyBridgeStops"))
    level["children"].append({"name": "StoryBridge", "components": [
        {"type": "LevelActivityActivateColonyBridge", "fields": {"activateOnTurn": 2,
                                                                 "bridgeActivatedConvo": c("BridgeMoves")}},
        {"type": "LevelActivityColonyBridgeStops", "fields": {"convoNameAlmostThere": c("BridgeAlmostThere"),
                                                              "convoNameComplete": c("BridgeStopped")}}]})


def train(level):
    # Once the train is won the roof hatch opens: Doc has hacked its lock and calls the heroes down.
    fields = level_fields(level)
    fields["levelRenderResource"] = "Prefabs/LevelRender/TrainRoof"
    fields["comment"] = ("The train: Kurtz holds the roof over the cockpit; once he is beaten the train runs wild "
                         "and its three controls must be broken within a few rounds; then Doc opens the roof "
                         "hatch.")
    place_activity(level, "postLevelActivities", "StoryRoof", "LevelActivityTrainRoofSurvived", {
        "completedLevelConvo": convo("Train01", "RoofDoorOpens")})


def reactor(level):
    # Doc and Seven may come along to the pole hall; the first shock each takes from a live tile or a pole
    # has their word.
    c = lambda n: convo("Reactor01", n)
    fields = level_fields(level)
    # Doc first after Rose, so the party the map offers first brings him to the live floor.
    fields["allowedCharacters"] = ["Rose", "Doc", "Wolf", "Seven"]
    place_activity(level, "midLevelActivities", "StoryShocks", "LevelActivityZeroZerididBarriers", {
        "convoDoc": c("DocShocked"), "convoSeven": c("SevenShocked")})


TERMINAL = ["#######",
            "#..J..#",
            "#Q...Q#",
            "#E...E#",
            "#.....#",
            "#.P.P.#",
            "#######"]


def terminal(level):
    # Two logic gates guard the terminal; each one broken raises a pillar of the bridge to it.
    c = lambda n: convo("Terminal01", n)
    set_board("Terminal01", TERMINAL)
    add_to_list(level, "midLevelActivities", ref("StoryGates#LevelActivityLogicGateDestroyed"))

    def pillar(name, x):
        return {"name": name, "transform": {"position": [x, 0, 3.2]},
                "components": [{"type": "JusticeInteriorBridgeTile", "fields": {
                    "loweredHeight": -1.0, "interval": 1.0, "delay": 0.5, "pillar": ref("StoryGates/%s/Stone" % name),
                    "activateFX": ref("StoryGates/%s/Dust#TriggerStandard" % name)}}],
                "children": [glow("Stone", [0.55, 0.55, 0.6, 1], [0, 0.3, 0], [0.8, 0.6, 0.8], "Cube"),
                             shown_by_trigger("Dust", glow("Cloud", [0.8, 0.75, 0.6, 0.5], [0, 0.2, 0],
                                                           [1.2, 0.4, 1.2]))]}
    level["children"].append({"name": "StoryGates", "components": [{"type": "LevelActivityLogicGateDestroyed", "fields": {
        "bridge": [ref("StoryGates/PillarA#JusticeInteriorBridgeTile"),
                   ref("StoryGates/PillarB#JusticeInteriorBridgeTile")],
        "convosOnDestruction": [c("FirstGate"), c("SecondGate")]}}],
        "children": [pillar("PillarA", -1.0), pillar("PillarB", 1.0)]})


CHAPEL = ["###########",
          "#E...E...E#",
          "#.........#",
          "#......E..#",
          "#E#.....#.#",
          "#.........#",
          "#.........#",
          "#..P...P..#",
          "#####X#####"]


def chapel(level):
    # Six kneels at the chapel's memorial when the heroes come in; at the end of the first turn he says why
    # he came and beams away.
    comps = level["components"]
    spawner = component(level, "LevelControlManageEnemies")["fields"]["levelEnemyTypes"]
    spawner[:] = [e for e in spawner if e.get("spawnAtTag") != "StoryMemorial"]
    spawner.append({"enemyType": "InitiateConfessor", "totalToSpawn": 1, "totalInLevelAtOnce": 1, "chanceToSpawn": 1,
                    "activateWhen": 0, "spawnAtTag": "StoryMemorial", "preSpawned": True})
    # His leaving is reported like a kill: the chapel is won on its four zealots, whatever else falls.
    for x in comps:
        if x.get("fields", {}).get("missionID") == "Chapel01-Clear":
            x["type"] = "MissionObjectiveKillEnemiesType"
            x["fields"]["requiredEnemyTypes"] = ["ZealotScythe", "ZealotAngel", "ZealotFist", "ZealotBlade"]
    set_board("Chapel01", CHAPEL)
    set_footer_lines("Chapel01", "Six kneels at the memorial by the west wall", ["45,TAG:StoryMemorial",
                                                                                 "45,FACING:east"])
    place_activity(level, "midLevelActivities", "StoryMemorial", "LevelActivitySixMemorialFallen", {
        "conversationFile": convo("Chapel01", "SixAtTheMemorial"), "delay": 0.5})


CORE_ENTRY = ["#########",
              "#E..E..E#",
              "#...E...#",
              "#.......#",
              "#.......#",
              "#.P...P.#",
              "#########"]


def core_entry(level):
    # Malady covers the guards on the platforms; beaten down to her floor she taunts them and flees for the
    # escape pods (her last stand there is the Pods01 level).
    c = lambda n: convo("CoreEntry01", n)
    spawner = component(level, "LevelControlManageEnemies")["fields"]["levelEnemyTypes"]
    spawner[:] = [e for e in spawner if e.get("enemyType") != "Malady"]
    # First, so that she takes her own tile before the guards spread over the spawn tiles.
    spawner.insert(0, {"enemyType": "Malady", "totalToSpawn": 1, "totalInLevelAtOnce": 1, "chanceToSpawn": 1,
                       "activateWhen": 0, "spawnAtTag": "StoryMalady", "preSpawned": True})
    set_board("CoreEntry01", CORE_ENTRY)
    set_footer_lines("CoreEntry01", "Malady watches over the guards from the middle of the platforms",
                     ["22,TAG:StoryMalady", "22,FACING:south"])
    place_activity(level, "midLevelActivities", "StoryMaladyFlees", "LevelActivityMaladyKilledRunsAway", {
        "convoFilePre": c("MaladyCornered"), "convoFilePost": c("MaladyGone")})


PODS = ["#########",
        "#.E.E.E.#",
        "#.......#",
        "#.#...#.#",
        "#.......#",
        "#.P...P.#",
        "####X####"]


def write_escape_pods_level():
    # Malady's last stand, a level of its own by the station's escape pods: made whole here, since no level
    # generator knows it.
    with open(os.path.join(BOARDS, "Pods01.txt"), "w") as f:
        f.write("\n".join(PODS) + "\nFOOTER\nMalady with her back to the locked pods\n13,TAG:PodsMalady\n"
                "13,FACING:south\nher last claw bots at the pod hatches\n11,TAG:PodsBot\n15,TAG:PodsBot\n")
    level = {"name": "Pods01", "components": [
        {"type": "AmbienceHelper", "fields": {"id": "Pods01", "ambience": ["Ambience_Machines"]}},
        {"type": "LevelControl", "fields": {
            "comment": "The escape pods: Malady's last stand with her back to the locked pods; she can no longer "
                       "flee, so this time she falls.",
            "levelNameKey": "Pods01", "levelName": "Pods01", "missionType": "Story", "musicTrackName": "YardTheme",
            "enemyPreview": "Malady", "objectiveType": "ELIMINATION", "justiceCoinAllocation": 1,
            "levelTextResource": "Levels/Pods01", "levelRenderResource": "Prefabs/LevelRender/EscapePods",
            "allowedCharacters": ["Rose", "Wolf", "Doc", "Seven"], "partyMaxSize": 2, "mandatoryCharacter": "Rose",
            "preLevelActivities": [ref("StoryPods#LevelActivityConversation")],
            "midLevelActivities": [ref("StoryPods#LevelActivityMaladyBossEscapePods")]}},
        {"type": "LevelControlManageEnemies", "fields": {"spawnInitialEnemiesInBlock": True, "levelEnemyTypes": [
            {"totalInLevelAtOnce": 1, "chanceToSpawn": 1, "activateWhen": 0, "preSpawned": True,
             "enemyType": "Malady", "totalToSpawn": 1, "spawnAtTag": "PodsMalady"},
            {"totalInLevelAtOnce": 2, "chanceToSpawn": 1, "activateWhen": 0, "preSpawned": True,
             "enemyType": "ClawBot", "totalToSpawn": 2, "spawnAtTag": "PodsBot"}]}},
        {"type": "MissionObjectiveKillEnemies", "fields": {
            "missionID": "Pods01-Boss", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 1,
            "requiredEnemyType": "Malady", "targetIsOneNamedEnemy": True,
            "optionalCustomMissionNameKey": "PodsStopMalady"}},
        {"type": "PickupControl", "fields": {"defaultShardBucket": [{"colour": "Blue", "amount": 2}]}}],
        "children": [{"template": "Prefabs/PlayerPath/PlayerPathControl", "name": "PlayerPathControl"},
                     {"name": "StoryPods", "components": [
                         {"type": "LevelActivityConversation", "fields": {"conversationFile": convo("Pods01", "Intro"),
                                                                          "delay": 0.5}},
                         {"type": "LevelActivityMaladyBossEscapePods"}]}]}
    save_json(os.path.join(LEVELS, "Pods01.json"), level)


def write_escape_pods_look():
    # Three pods behind the far wall, their hatch lamps red on top of it: locked.
    pods = []
    for i, x in enumerate((-3.0, 0.0, 3.0)):
        pods.append(glow("Pod%d" % i, [0.7, 0.72, 0.75, 1], [x, 1.0, 3.9], [1.2, 1.6, 1.2], "Cylinder"))
        pods.append(glow("Lamp%d" % i, [1.0, 0.15, 0.1, 1], [x, 1.45, 3.0], [0.35, 0.35, 0.35]))
    look_from_yard("EscapePods", "LevelRenderShipEscapePods", {}, [{"name": "Pods", "children": pods}])


PLACEMENTS = {"Den01": den, "Lab02": ward, "ServitorHall01": servitor_hall, "Colony01": colony, "Train01": train,
              "Reactor01": reactor, "Terminal01": terminal, "Chapel01": chapel, "CoreEntry01": core_entry}


def write_extras():
    write_colony_bridge_look()
    write_train_roof_look()
    write_logic_gate()
    write_escape_pods_look()
    write_escape_pods_level()
