// The population strategies of particular story levels: the justice pillars (initial groups, a second
// group once the malware spike is hit, batches of engine avatars), the justice interior (avatars after
// damage) and the Kurtz showdown (turrets after his death, then backups in rotation).
#pragma once

#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/ManageEnemies.h"

namespace game {

class EnemyEngineAvatarStateControl;

namespace story_strategy_detail {
VQZ_ENUM(PillarsPhase, InitialEnemies = 0, AttackEnemies = 1, Complete = 2)
VQZ_ENUM(ShowdownPhase, InitialEnemies = 0, WaitForBackups = 1, SpawnBackups = 2)
}  // namespace story_strategy_detail

class LevelControlManageEnemiesJusticePillars : public ManageEnemies {
public:
    using Phase = story_strategy_detail::PillarsPhase;
    struct EnemyGroup {
        CharacterType enemyType = CharacterType::Undefined;
        int totalToSpawn = 0;
        std::string spawnAtTag;
        bool preSpawned = false;
    };

    std::vector<EnemyGroup> initialEnemies;
    std::vector<EnemyGroup> enemiesPostAttack;
    bool disableAllSpawning = false;
    bool avatarsSpawnPassive = true;
    std::vector<int> numAvatarsToSpawnSequence = {2, 4, 6};
    int avatarSpawnIndex = 0;
    bool prespawnAvatars = true;
    std::vector<engine::Ref<EnemyEngineAvatarStateControl>> avatars;
    Phase phase = Phase::InitialEnemies;
    bool malwareSpikeAttacked = false;

    void Init() override;
    void PopulateEnemies(bool isEndOfRound) override;
    void CharacterDamaged(CharacterStateControl* character) override;
    EnemyStateControl* SpawnEnemy(CharacterType enemyType, bool preSpawn, const std::string& spawnAtTag);
    bool AllAvatarsKilled() const;
    int GetNumberOfEnemiesInSecondGroup() const;
    // What the second group still holds comes onto the board now, even with spawning switched off: a story
    // that counts those enemies as its target must also bring them.
    void SpawnSecondGroupNow() { SpawnGroups(enemiesPostAttack); }

private:
    // Spawns what the groups still hold; false when every group was already empty.
    bool SpawnGroups(std::vector<EnemyGroup>& groups);
};

class LevelControlManageEnemiesJusticeInterior : public ManageEnemies {
public:
    struct InitialEnemy {
        CharacterType enemyType = CharacterType::Undefined;
        int totalToSpawn = 0;
        std::string spawnAtTag;
    };

    std::vector<InitialEnemy> initialEnemies;
    bool allEnemiesSpawned = false;
    bool doSpawnAvatars = false;
    std::vector<int> numAvatarsToSpawnSequence = {1, 2, 4};
    int avatarSpawnIndex = 0;
    std::vector<engine::Ref<EnemyStateControl>> avatars;

    void Init() override;
    void PopulateEnemies(bool isEndOfRound) override;
    void CharacterDamaged(CharacterStateControl* character) override;
    EnemyStateControl* SpawnEnemy(CharacterType enemyType, bool preSpawn, const std::string& spawnAtTag);
};

class LevelControlManageEnemiesKurtzShowdown : public ManageEnemies {
public:
    using Phase = story_strategy_detail::ShowdownPhase;
    using WaveData = LevelControlManageEnemiesWaves::WaveData;

    int debugWave = 0, wave = 0, spawnIndex = 0;
    std::vector<WaveData> initialEnemies;
    int numInitialEnemiesKilledBeforeNextGroup = 2;
    bool doSpawnTurretsOnKurtzDeath = true;
    int numberOfTurretsToSpawn = 2;
    int numTurretsSpawned = 0;
    std::vector<CharacterType> backupTypesToSpawn;
    int totalNumberOfEnemiesAllowed = 5;
    std::string backupSpawnTag = "Backup";
    int currentBackupIndex = 0;
    Phase phase = Phase::InitialEnemies;

    void PopulateEnemies(bool isEndOfRound) override;
    bool SpawnEnemy(CharacterType enemyType, bool prespawn, const std::string& spawnAtTag);
};

}  // namespace game

VQZ_STRUCT(game::LevelControlManageEnemiesJusticePillars::EnemyGroup, enemyType, totalToSpawn, spawnAtTag,
           preSpawned)
VQZ_STRUCT(game::LevelControlManageEnemiesJusticeInterior::InitialEnemy, enemyType, totalToSpawn, spawnAtTag)
