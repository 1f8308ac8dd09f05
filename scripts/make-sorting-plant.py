#!/usr/bin/env python3
# Writes the sorting plant level: its scenery (data/Prefabs/LevelRender/Plant01Works.json: the yard's scenery
# plus a side wall of sliding blocks, a floor strip released by the wall, a hologram drone, a crate conveyor
# and falling debris), its board text, its level template and its texts. Run from the repository's top.
import copy, json

COLS, ROWS = 8, 3           # side wall on the right: 8 blocks a row along z, 3 rows
STRIP_ROWS, STRIP_COLS = 2, 8  # floor strip on the left: 2 lines along x of 8 blocks along z

def block(name, pos, colour):
    return {"name": name, "transform": {"position": pos},
            "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                           {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit", "color": colour}]}}]}

def cells(cols, rows, f):
    return [{"animDataRows": [f(c, r) for r in range(rows)]} for c in range(cols)]

# The side wall (on the right, 8 x 3 blocks from (5.8, 0.5, -3.5)): a bulge runs along it, then the whole wall
# breathes out and back; the first step and the breath release the floor strip's next pattern.
wall_steps = []
for k in range(COLS):
    wall_steps.append({"animTransitionTime": 0.35, "postAnimDelay": 0.05,
                       "animDataCols": cells(COLS, ROWS, lambda c, r, k=k: 2 if c == k else (1 if abs(c - k) == 1 else 0))})
wall_steps.append({"animTransitionTime": 0.8, "postAnimDelay": 0.6, "animDataCols": cells(COLS, ROWS, lambda c, r: 1 - r % 2)})
wall_steps.append({"animTransitionTime": 0.8, "postAnimDelay": 0.3, "animDataCols": cells(COLS, ROWS, lambda c, r: 0)})
for s in (0, len(wall_steps) - 2):
    wall_steps[s]["sendReadyEventOnStart"] = {"ref": "Machinery/FloorStrip#AnimatedWallAnimData"}

wall = {"name": "SideWall", "transform": {"position": [0, 0, 0]},
        "components": [{"type": "AnimatedWall", "fields": {
            "role": "Wall", "combinedMeshObject": {"ref": "Machinery/SideWall/Merged#MeshFilter"},
            "topCube": {"ref": "Machinery/SideWall/Block_0_0"}, "gridSizeCol": COLS, "gridSizeRow": ROWS,
            "offsetUnitSize": [-0.22, 0, 0]}},
            {"type": "AnimatedWallAnimData", "fields": {
                "targetWall": {"ref": "Machinery/SideWall#AnimatedWall"}, "animationSequence": wall_steps}}],
        # The merged mesh counts its vertices from the top cube, so its object stands where that block stood.
        "children": [{"name": "Merged", "transform": {"position": [5.8, 0.5, -3.5]}, "components": [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit", "color": [0.34, 0.37, 0.42, 1]}]}}]}]}
for r in range(ROWS):
    for c in range(COLS):
        wall["children"].append(block("Block_%d_%d" % (r, c), [5.8, 0.5 + r, -3.5 + c], [0.34, 0.37, 0.42, 1]))

strip_steps = [{"animTransitionTime": 0.5, "animDataCols": cells(STRIP_COLS, STRIP_ROWS, lambda c, r, k=k: (c + r + k) % 2)}
               for k in range(2)]
strip = {"name": "FloorStrip", "transform": {"position": [0, 0, 0]},
         "components": [{"type": "AnimatedWall", "fields": {
             "role": "Floor", "combinedMeshObject": {"ref": "Machinery/FloorStrip/Merged#MeshFilter"},
             "topCube": {"ref": "Machinery/FloorStrip/Tile_0_0"}, "gridSizeCol": STRIP_COLS, "gridSizeRow": STRIP_ROWS,
             "offsetUnitSize": [0, 0.18, 0]}},
             {"type": "AnimatedWallAnimData", "fields": {
                 "targetWall": {"ref": "Machinery/FloorStrip#AnimatedWall"}, "incrementedByAction": True,
                 "animationSequence": strip_steps}}],
         "children": [{"name": "Merged", "transform": {"position": [-7.5, -0.45, -3.5]}, "components": [
             {"type": "MeshFilter"},
             {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit", "color": [0.36, 0.31, 0.22, 1]}]}}]}]}
for r in range(STRIP_ROWS):
    for c in range(STRIP_COLS):
        strip["children"].append(block("Tile_%d_%d" % (r, c), [-7.5 - r, -0.45, -3.5 + c], [0.36, 0.31, 0.22, 1]))

def point(name, pos):
    return {"name": name, "transform": {"position": pos}}
spots = [("Left", [-9, 3.5, 2], [-4.5, 2.6, 3.2], [-5, 6, 10]),
         ("Middle", [0, 6, 10], [0.5, 2.8, 4.6], [6, 6, 10]),
         ("Right", [9, 3.5, 2], [4.8, 2.6, 3.0], [9, 4, -2])]
projector = {"name": "HologramDrone", "transform": {"position": [0, 6, 12]},
             "components": [{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                            {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit", "color": [0.2, 0.22, 0.26, 1]}]}},
                            {"type": "HologramProjector", "fields": {
                                "positions": [{"startPosition": {"ref": "Machinery/DroneSpots/%sStart" % n},
                                               "onScreenPosition": {"ref": "Machinery/DroneSpots/%sShow" % n},
                                               "offscreenposition": {"ref": "Machinery/DroneSpots/%sLeave" % n}}
                                              for n, _, _, _ in spots],
                                "deactivateThisWhileInactive": {"ref": "Machinery/HologramDrone/Hologram"},
                                "wifiFX": {"ref": "Machinery/HologramDrone/Signal#TriggerStandard"},
                                "movementSpeed": 2.5}}],
             "children": [
                 {"name": "Hologram", "transform": {"position": [0, -0.9, 0], "scale": [0.6, 1.2, 0.6]},
                  "components": [{"type": "MeshFilter", "fields": {"mesh": "Cylinder"}},
                                 {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Additive", "color": [0.2, 0.8, 1.0, 0.45]}], "castShadows": False}}]},
                 {"name": "Signal", "components": [{"type": "TriggerStandard"}], "children": [
                     {"name": "Rings", "components": [
                         {"type": "ParticleSystem", "fields": {"duration": 0.5, "looping": False, "playOnAwake": False,
                                                               "startLifetime": [0.5, 0.7], "startSpeed": [1.2, 1.8], "startSize": [0.06, 0.1],
                                                               "startColor": [0.3, 0.9, 1.0, 1], "startColorMax": [0.7, 1, 1, 1], "maxParticles": 40,
                                                               "rateOverTime": 0, "bursts": [{"time": 0, "count": 18}], "shape": "Sphere",
                                                               "shapeRadius": 0.2, "simulationSpace": "World", "colorOverLifetimeEnd": [0.3, 0.9, 1, 0]}},
                         {"type": "TargetPlayParticles"}]}]}]}
drone_spots = {"name": "DroneSpots", "children": []}
for n, a, b, c in spots:
    drone_spots["children"] += [point(n + "Start", a), point(n + "Show", b), point(n + "Leave", c)]

# The conveyor runs along +x between the board and the wall; its surface is a sibling, so that
# only the crates ride.
crates = []
for i, (x, size, colour) in enumerate([(0, 0.5, [0.55, 0.36, 0.18, 1]), (3.2, 0.4, [0.45, 0.3, 0.15, 1]),
                                       (6.1, 0.55, [0.6, 0.4, 0.2, 1]), (9.3, 0.45, [0.3, 0.45, 0.5, 1])]):
    c = block("Crate%d" % i, [0, 0.15 + size / 2, x], colour)  # along the belt's own z
    c["transform"]["scale"] = [size, size, size]
    crates.append(c)
conveyor = {"name": "Conveyor", "transform": {"position": [-6.5, 0, 4.4], "rotation": [0, 90, 0]},
            "components": [{"type": "ConveyorBeltSequence", "fields": {
                "distance": 12.5, "speed": {"keys": [{"time": 0, "value": 0.0}, {"time": 1.5, "value": 0.9}]},
                "randomSpeedMultiplierMin": 0.9, "randomSpeedMultiplierMax": 1.1, "scaleInOut": True,
                "whooshSFX": "ConveyorWhoosh", "whooshDelay": 0.1}}],
            "children": crates}
belt = {"name": "BeltSurface", "transform": {"position": [-0.25, 0.07, 4.4], "scale": [13, 0.14, 0.8]},
        "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                       {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit", "color": [0.12, 0.12, 0.13, 1]}]}}]}

pieces = []
for i in range(6):
    p = {"name": "Piece%d" % i, "transform": {"position": [2.6 + i * 0.5, 5 + (i % 2) * 0.6, 5.3 + (i % 3) * 0.3],
                                               "scale": [0.3, 0.3, 0.3]},
         "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                        {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit", "color": [0.42, 0.38, 0.33, 1]}]}},
                        {"type": "BoxCollider"}, {"type": "Rigidbody"}]}
    pieces.append(p)
debris = {"name": "Debris", "components": [{"type": "FallingDebrisController", "fields": {
    "itemRigidBodies": [{"ref": "Machinery/Debris/Piece%d#Rigidbody" % i} for i in range(6)],
    "minTime": 3, "maxTime": 8, "groundCollider": {"ref": "Machinery/Debris/Ground#BoxCollider"}}}],
    "children": pieces + [{"name": "Ground", "transform": {"position": [4, -0.5, 5.6], "scale": [5, 1, 2]},
                           "components": [{"type": "BoxCollider"}]}]}

render = json.load(open('data/Prefabs/LevelRender/Level0Yard.json'))
render['name'] = 'Plant01Works'
render['children'].append({"name": "Machinery", "children": [wall, strip, drone_spots, projector, conveyor, belt, debris]})
json.dump(render, open('data/Prefabs/LevelRender/Plant01Works.json', 'w'), indent=1, ensure_ascii=False)

open('data/Levels/Plant01.txt', 'w').write('\n'.join([
    "#######",
    "#E.E.E#",
    "#..#..#",
    "#.....#",
    "#.#.#.#",
    "#.....#",
    "#P.P.P#",
    "###X###",
    "FOOTER",
    "the sorting crew - two spider bots and a raider by the conveyor",
    "8,FACING:south",
    "10,FACING:south",
    "12,FACING:south",
]) + '\n')

level = {"name": "Plant01", "components": [
    {"type": "AmbienceHelper", "fields": {"id": "Plant01", "ambience": ["Ambience_Machines"]}},
    {"type": "LevelControl", "fields": {
        "comment": "The sorting plant: a raider and two spider bots among the plant's sliding walls, a crate conveyor, a watching drone and falling scrap.",
        "levelNameKey": "Plant01", "levelName": "Plant01", "missionType": "Story", "musicTrackName": "YardTheme",
        "enemyPreview": "SpiderBot", "objectiveType": "ELIMINATION", "justiceCoinAllocation": 1,
        "levelTextResource": "Levels/Plant01", "levelRenderResource": "Prefabs/LevelRender/Plant01Works",
        "allowedCharacters": ["Rose", "Wolf", "Doc"], "partyMaxSize": 3}},
    {"type": "LevelControlManageEnemies", "fields": {"spawnInitialEnemiesInBlock": True, "levelEnemyTypes": [
        {"enemyType": "SpiderBot", "totalToSpawn": 2, "totalInLevelAtOnce": 2, "chanceToSpawn": 1, "activateWhen": 0, "preSpawned": True},
        {"enemyType": "Zozezi", "totalToSpawn": 1, "totalInLevelAtOnce": 1, "chanceToSpawn": 1, "activateWhen": 0, "preSpawned": True}]}},
    {"type": "MissionObjectiveKillEnemies", "fields": {
        "missionID": "Plant01-ClearTheLine", "optionalCustomMissionNameKey": "Plant01ClearTheLine",
        "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 3}},
    {"type": "PickupControl", "fields": {"defaultShardBucket": [{"colour": "Yellow", "amount": 2}]}}]}
json.dump(level, open('data/Prefabs/LevelData/Plant01.json', 'w'), indent=2, ensure_ascii=False)

with open('data/Localization/PlantLevel.csv', 'w') as f:
    f.write('Term,English,German,French\n')
    f.write('LevelName/Plant01,The Sorting Plant,Die Sortieranlage,Le Centre de tri\n')
    f.write('CustomObjectiveName/Plant01ClearTheLine,Clear the sorting line,Räume die Sortierstraße,Dégagez la chaîne de tri\n')
