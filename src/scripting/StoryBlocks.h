// The steps that the story activities chain: a conversation waited for, the enemies left, the swap of the
// primary objective with its banner, the stop of spawning, the exits locked or unlocked, the level's scene
// effect, a boss taken away, a character beamed out and an enemy beamed in.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class EnemyStateControl;
class MissionObjective;

namespace story {

// What the steps need of the level beyond the session: its spawner and its definition's object. The level's
// turn loop registers the one implementation; without it (rules tests) the steps that need it do nothing.
class StoryLevel {
public:
    virtual ~StoryLevel() = default;
    // One kind of the general spawner; every entry of every wave of a wave spawner; the first wave emptied
    // and told to let the next start before its enemies are dead. Each does nothing on another spawner.
    virtual void StopEnemySpawning(CharacterType type) = 0;
    virtual void StopAllWaveSpawning() = 0;
    virtual void CloseFirstEnemyWave() = 0;
    virtual engine::SceneObject* LevelDefinitionObject() const = 0;
};
void SetStoryLevel(StoryLevel* level);
StoryLevel* CurrentStoryLevel();

// The level's turn list and its killed list (empty without a level).
const std::vector<engine::Ref<CharacterStateControl>>& TurnList();
const std::vector<engine::Ref<CharacterStateControl>>& KilledList();
// Every character of the turn list has come onto the board (also when the list is empty).
bool EveryoneOnTheBoard();

// Plays the conversation with no background and waits for its end; passes in the same step where the level
// shows none (the table-top demonstration) or has no conversation player.
engine::Routine ConversationStep(std::string conversation);
// Enemies of the turn list, on the board or still arriving.
int EnemyCount();
// Every primary objective leaves the level's list; this one is told and goes first.
void ObjectiveSwap(MissionObjective* objective);
// Opens the new-primary banner with the objective's title; false when the level has no banner.
bool Banner(MissionObjective* objective);
// Waits, a frame at a time, while the banner opens or shows.
engine::Routine BannerWait();
// Swap, banner, wait.
engine::Routine NewPrimaryStep(engine::Ref<MissionObjective> objective);
// Every kind of the level's general spawner, one kind of it, or every entry of every wave of a wave spawner.
void StopAllEnemiesSpawning();
void StopEnemySpawning(CharacterType type);
void StopAllWaveSpawning();
// Locks every open exit of the scene, or unlocks every locked one with "Get to the exit".
void ExitLock();
void ExitUnlock();
// Fires (or takes back) the level look's designer-wired effect, when it has one.
void SceneTrigger();
void SceneTriggerOff();
// The boss's own Despawn, awaited by whoever awaits this; logged and at once for a character that is no
// leaving boss.
engine::Routine BossDespawn(engine::Ref<EnemyStateControl> boss, std::string activity);
// The talk around a boss's departure: 1 s, the conversation before (when named), 0.5 s, the despawn
// awaited, 0.25 s, the conversation after (when named).
engine::Routine BossExitTalk(engine::Ref<EnemyStateControl> boss, std::string before, std::string after,
                             std::string activity);
void BeamOut(CharacterStateControl* character);
// An enemy of the kind made on the level's spawner and set up on a tile found for it (with the tag); none
// when no tile or template is found.
EnemyStateControl* EnemySpawn(CharacterType type, const std::string& tag = {});

}  // namespace story
}  // namespace game
