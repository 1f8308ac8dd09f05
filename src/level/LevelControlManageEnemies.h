// LevelControlManageEnemies: the general population strategy: per enemy kind, how many to spawn in all, how
// many at once, with what chance and from which round; the initial population keeps the array's order.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "level/ManageEnemies.h"

namespace game {

class LevelControlManageEnemies : public ManageEnemies {
public:
    struct LevelEnemyTypes {
        CharacterType enemyType = CharacterType::Undefined;
        int totalToSpawn = 0;        // still to spawn
        int totalInLevelAtOnce = 0;  // most of this kind in the turn list at once
        float chanceToSpawn = 1.0f;  // per attempt
        int activateWhen = 0;        // round count from which the entry spawns
        std::string spawnAtTag;
        bool preSpawned = false;
        bool useSpawnLimitCounter = false;
        int turnsToWaitBeforeRespawn = 0;
        int turnLimitCounter = 0;
        // A template of the kind's own (a boss in another form) in place of the kind's usual one.
        std::string enemyTemplate = {};
    };

    std::vector<LevelEnemyTypes> levelEnemyTypes;
    bool limitTotalEnemies = false;
    int limitEnemyCount = -1;
    int totalNumEnemiesSpawned = 0;
    bool spawnInitialEnemiesInBlock = false;
    bool isInitialSpawn = true;

    void Init() override;
    void PopulateEnemies(bool isEndOfRound) override;
    void StopAllEnemiesSpawning();
    // Undefined stops every entry.
    void StopEnemySpawning(CharacterType characterType);

private:
    // One attempt for an entry; false ends the entry's turn in this pass.
    bool TrySpawn(LevelEnemyTypes& entry);
};

}  // namespace game

VQZ_STRUCT(game::LevelControlManageEnemies::LevelEnemyTypes, enemyType, totalToSpawn, totalInLevelAtOnce,
           chanceToSpawn, activateWhen, spawnAtTag, preSpawned, useSpawnLimitCounter,
           turnsToWaitBeforeRespawn, turnLimitCounter, enemyTemplate)
