#!/usr/bin/env python3
# Writes two short story levels, their conversations (English, German, French) and their terms:
# "Bridge01", Malady's bridge (at her floor she flees and leaves four advanced decoys to hunt), and
# "Interior01", Mad Dog's interior (the reveal, then the round counter drawn on the board in Zeridid tiles).
# Run from the repository's top after changing anything here.
import csv, io, json, os

from conversation_files import speaker_name

def dump(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write('\n')

def line(who, text, left=True, suffix=''):
    return {"Animation": "EntryLeft" if left else "EntryRight", "Background": "Plain",
            "PanelStyle": "LeftBattle" if left else "RightBattle", "CharacterPortrait": who + "FullBody",
            "CharacterName": speaker_name(who, suffix), "CharacterEmotion": "Determined" if who == "Rose" else "Serious",
            "Dialogue": text}

# name -> [(speaker, left, en, de, fr)]
conversations = {
    "Bridge01/Intro": [
        ("Rose", True, "Malady is on the bridge. She will not stand and fight for long.",
         "Malady ist auf der Brücke. Sie wird nicht lange kämpfen.",
         "Malady est sur le pont. Elle ne se battra pas longtemps."),
        ("Wolf", False, "Then we hit her hard before she slips away.",
         "Dann treffen wir sie hart, bevor sie entwischt.",
         "Alors frappons fort avant qu'elle ne file."),
    ],
    "Bridge01/Alert": [
        ("Wolf", False, "She is gone, and she left copies behind. Break every one of them!",
         "Sie ist weg und hat Kopien zurückgelassen. Zerschlagt jede einzelne!",
         "Elle a filé en laissant des copies. Brisez-les toutes !"),
    ],
    "Interior01/PreReveal": [
        ("Rose", True, "Mad Dog's den. Something big hums behind these walls.",
         "Mad Dogs Bau. Hinter diesen Wänden summt etwas Großes.",
         "Le repaire de Mad Dog. Quelque chose d'énorme bourdonne derrière ces murs."),
    ],
    "Interior01/PostReveal": [
        ("Wolf", False, "The walls are open. He wants an audience.",
         "Die Wände sind offen. Er will Zuschauer.",
         "Les murs sont ouverts. Il veut un public."),
    ],
    "Interior01/Counter": [
        ("Rose", True, "He is counting the rounds on the floor. Let's end it before he runs out of numbers.",
         "Er zählt die Runden auf dem Boden. Machen wir Schluss, bevor ihm die Zahlen ausgehen.",
         "Il compte les manches sur le sol. Finissons-en avant qu'il n'ait plus de chiffres."),
    ],
}
for name, lines in conversations.items():
    for lang, suffix in ((2, ''), (3, '.de'), (4, '.fr')):
        dump('data/Dialogues/Comic/%s%s.json' % (name, suffix), [line(l[0], l[lang], l[1], suffix) for l in lines])

terms = [
    ("LevelName/Bridge01", "Malady's Bridge", "Maladys Brücke", "Le Pont de Malady"),
    ("LevelName/Interior01", "Mad Dog's Den", "Mad Dogs Bau", "Le Repaire de Mad Dog"),
    ("CustomObjectiveName/Bridge01CatchMalady", "Corner Malady", "Stellt Malady", "Coincez Malady"),
    ("CustomObjectiveName/Interior01StopMadDog", "Stop Mad Dog in his den", "Haltet Mad Dog in seinem Bau auf",
     "Arrêtez Mad Dog dans son repaire"),
]
with open('data/Localization/StoryBoardLevels.csv', 'w', encoding='utf-8', newline='') as f:
    w = csv.writer(f, lineterminator='\n')
    w.writerow(["Term", "English", "German", "French"])
    w.writerows(terms)

def level(name, comment, text, enemies, objective, mid, children, extra=()):
    with open('data/Levels/%s.txt' % name, 'w') as f:
        f.write(text)
    comps = [{"type": "LevelControl", "fields": {
        "comment": comment, "levelNameKey": name, "levelName": name, "missionType": "Story",
        "musicTrackName": "YardTheme", "enemyPreview": enemies[0]["enemyType"], "objectiveType": "ELIMINATION",
        "justiceCoinAllocation": 1, "levelTextResource": "Levels/" + name,
        "levelRenderResource": "Prefabs/LevelRender/Level0Yard", "allowedCharacters": ["Rose", "Wolf"],
        "partyMaxSize": 2, "mandatoryCharacter": "Rose",
        "midLevelActivities": mid}},
        {"type": "LevelControlManageEnemies", "fields": {"spawnInitialEnemiesInBlock": True,
                                                          "levelEnemyTypes": enemies}},
        objective,
        {"type": "PickupControl", "fields": {"defaultShardBucket": [{"colour": "Blue", "amount": 2}]}}]
    comps += list(extra)
    dump('data/Prefabs/LevelData/%s.json' % name, {
        "name": name, "components": comps,
        "children": [{"template": "Prefabs/PlayerPath/PlayerPathControl", "name": "PlayerPathControl"}] + children})

def enemy(kind, count, template=None):
    e = {"enemyType": kind, "totalToSpawn": count, "totalInLevelAtOnce": count, "chanceToSpawn": 1,
         "activateWhen": 0, "preSpawned": True}
    if template: e["enemyTemplate"] = template
    return e

level("Bridge01", "Malady's bridge: at her floor she flees and leaves four advanced decoys; break them all.",
      "########\n#..E...#\n#......#\n#.#..#.#\n#......#\n#.P..P.#\n########\n",
      [enemy("Malady", 1)],
      {"type": "MissionObjectiveTriggerFromActivity", "fields": {
          "missionID": "Bridge01-Malady", "isPrimaryObjective": True, "rewardTokens": 1,
          "optionalCustomMissionNameKey": "Bridge01CatchMalady"}},
      [{"ref": "Intro#LevelActivityConversationOnTurn"}, {"ref": "Flight#LevelActivityMaladyBossBridge"}],
      [{"name": "Intro", "components": [{"type": "LevelActivityConversationOnTurn", "fields": {
           "activateOnTurn": 0, "conversation": "Comic/Bridge01/Intro"}}]},
       {"name": "Flight", "components": [{"type": "LevelActivityMaladyBossBridge", "fields": {
           "conversationAfterAlert": "Comic/Bridge01/Alert",
           "missionObjectiveTriggerFromActivity": {"ref": "#MissionObjectiveTriggerFromActivity"}}}]}])

# The counter's digits, 0 to 9, in Zeridid (5) on a 3 x 5 grid in the middle of the 8 x 8 board.
digits = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"]
patterns = []
for d in digits:
    cols = [{"patternDataRows": [0] * 8} for _ in range(8)]
    for r in range(5):
        for c in range(3):
            if d[r * 3 + c] == '1':
                cols[c + 2]["patternDataRows"][r + 1] = 5
    patterns.append({"patternDataCols": cols})

level("Interior01", "Mad Dog's interior: the walls open, and a counter of the rounds is drawn on the board.",
      "........\n...E....\n........\n........\n........\n........\n........\n.P....P.\n",
      [enemy("MadDog", 1, "Prefabs/EnemyControl/EnemyMadDogBossControl")],
      {"type": "MissionObjectiveKillEnemies", "fields": {
          "missionID": "Interior01-Boss", "isPrimaryObjective": True, "rewardTokens": 1, "targetKillCount": 1,
          "requiredEnemyType": "MadDog", "targetIsOneNamedEnemy": True,
          "optionalCustomMissionNameKey": "Interior01StopMadDog"}},
      [{"ref": "Reveal#LevelActivityMadDogIntro"}, {"ref": "Counter#LevelActivityMadDogNumbers"},
       {"ref": "#LevelActivityBossDespawn"}],
      [{"name": "Reveal", "components": [{"type": "LevelActivityMadDogIntro", "fields": {
           "dialoguePreInteriorReveal": "Comic/Interior01/PreReveal",
           "dialoguePostInteriorReveal": "Comic/Interior01/PostReveal",
           "dialoguePostCounterReveal": "Comic/Interior01/Counter",
           "levelActivityMadDogNumbers": {"ref": "Counter#LevelActivityMadDogNumbers"}}}]},
       {"name": "Counter", "components": [
           {"type": "LevelActivityMadDogNumbers", "fields": {"collectibleSwitcher": {"ref": "Counter#CollectibleSwitcher"}}},
           {"type": "CollectibleSwitcher", "fields": {"patterns": patterns}}]}],
      [{"type": "LevelActivityBossDespawn", "fields": {"bossType": "MadDog"}}])
