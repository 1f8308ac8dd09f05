// Story activities that drive a level's board: the bridge barrier whose first fallen generator lets the
// held-back mutants in, the turrets that join once the justice servitor is badly hurt, and in Mad Dog's
// interior the opening reveal and the round counter drawn onto the board in coloured tiles.
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class CollectibleSwitcher;
class LevelControlManageEnemiesWaves;
class TriggerStandard;

namespace bridge_barrier_detail {
VQZ_ENUM(Stage, On = 0, Flickering = 1, Off = 2)
}

class LevelActivityBridgeBarrier : public LevelActivity {
public:
    using Stage = bridge_barrier_detail::Stage;

    engine::Ref<TriggerStandard> firstStageFX;
    engine::Ref<LevelControlManageEnemiesWaves> enemyspawner;
    Stage stage = Stage::On;

    // Acts only through its hook.
    engine::Routine StartActivity() override { co_return; }
    void CharacterKilled(CharacterStateControl* character) override;
    // Held-back wave entries (waiting for round 999) may spawn from round 1 on.
    void EnableMutantSpawns();
};

class LevelActivitySpawnBridgeTurrets : public LevelActivity {
public:
    static constexpr float kServitorHealthFraction = 0.6f;

    std::string convoBeforeTurretSpawn = "4.05.D";
    int numTurretsToSpawn = 2;
    bool wasActivated = false;
    bool shownDialogue = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
    // Turrets without a free tile stay counted for a later run.
    void SpawnTurrets();
};

class LevelActivityMadDogNumbers;

class LevelActivityMadDogIntro : public LevelActivity {
public:
    std::string dialoguePreInteriorReveal;
    std::string dialoguePostInteriorReveal;
    std::string dialoguePostCounterReveal;
    engine::Ref<LevelActivityMadDogNumbers> levelActivityMadDogNumbers;
    bool wasActivated = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityMadDogNumbers : public LevelActivity {
public:
    engine::Ref<CollectibleSwitcher> collectibleSwitcher;
    int currentRound = -1;

    // At the end of a round's last turn, from the first round on.
    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
    void UpdateBoardWithRoundNumber();
    void ClearZerididFromBoard();
};

}  // namespace game
