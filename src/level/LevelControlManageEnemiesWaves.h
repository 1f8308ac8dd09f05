// LevelControlManageEnemiesWaves and LevelControlManageEnemiesWavesWithIgnoreType: enemies in waves; a wave
// is left once it has nothing more to spawn and its enemies are dead (or it says the next may start
// early); the ignore-type variant lets some kinds stay on the board without holding the next wave back.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "level/ManageEnemies.h"

namespace game {

class LevelControlManageEnemiesWaves : public ManageEnemies {
public:
    struct WaveData {
        CharacterType enemyType = CharacterType::Undefined;
        int totalToSpawn = 0;
        int totalInLevelAtOnce = 0;
        std::string spawnAtTag;
        bool prespawn = false;
        int waitUntilRound = -1;
        bool respawnEndOfRoundOnly = false;
    };
    struct EnemyWave {
        bool nextWaveStartsBeforeEnemiesKilled = false;
        bool waveIsGlobalGroup = false;
        bool resetWaitToZeroNoEnemies = false;
        std::vector<WaveData> waveData;
    };

    int debugWave = 0;
    int wave = 0;
    int spawnIndex = 0;
    std::vector<EnemyWave> enemyWaves;

    void PopulateEnemies(bool isEndOfRound) override;
    void StopAllSpawning();
    void StopSpawningWave(int index);
    // Every wave has passed and no enemy is left.
    bool complete() const;
    // Spawns the whole of that wave at once, whatever its limits; `wave` stays as it is.
    void ForceToWave(int newWave, bool forceSpawnAnim, bool stopAllSpawning);
    int CountUnSpawnedEnemies() const;
    static int CountEnemiesOfType(CharacterType type) { return CountCharactersOfType(type); }
};

class LevelControlManageEnemiesWavesWithIgnoreType : public ManageEnemies {
public:
    struct WaveData {
        CharacterType enemyType = CharacterType::Undefined;
        int totalToSpawn = 0;
        int totalInLevelAtOnce = 0;
        std::string spawnAtTag;
        bool respawnEndOfRoundOnly = false;
    };
    struct EnemyWave {
        bool nextWaveStartsBeforeEnemiesKilled = false;
        bool waveIsGlobalGroup = false;
        std::vector<WaveData> waveData;
    };

    int wave = 0;
    int spawnIndex = 0;
    std::vector<EnemyWave> enemyWaves;
    std::vector<CharacterType> ignoreTypes;

    void PopulateEnemies(bool isEndOfRound) override;
    bool IsIgnoringType(CharacterType type) const;
    bool complete() const;
};

}  // namespace game

VQZ_STRUCT(game::LevelControlManageEnemiesWaves::WaveData, enemyType, totalToSpawn, totalInLevelAtOnce,
           spawnAtTag, prespawn, waitUntilRound, respawnEndOfRoundOnly)
VQZ_STRUCT(game::LevelControlManageEnemiesWaves::EnemyWave, nextWaveStartsBeforeEnemiesKilled,
           waveIsGlobalGroup, resetWaitToZeroNoEnemies, waveData)
VQZ_STRUCT(game::LevelControlManageEnemiesWavesWithIgnoreType::WaveData, enemyType, totalToSpawn,
           totalInLevelAtOnce, spawnAtTag, respawnEndOfRoundOnly)
VQZ_STRUCT(game::LevelControlManageEnemiesWavesWithIgnoreType::EnemyWave, nextWaveStartsBeforeEnemiesKilled,
           waveIsGlobalGroup, waveData)
