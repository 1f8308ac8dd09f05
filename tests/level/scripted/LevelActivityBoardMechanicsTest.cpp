// The bridge and Mad Dog board mechanics: the first fallen generator releases only the held-back wave
// entries and the second hides the effect; the turrets come when the servitor is below 0.6 of its health
// (not at it) or dead, and a turret without a tile waits for a later turn end without a second conversation;
// the round counter clears the Zeridid tiles and draws the next pattern.
#include "level/scripted/LevelActivityBoardMechanics.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "enemies/BossBoard.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "engine/core/Log.h"
#include "items/CollectibleSwitcher.h"
#include "level/LevelControlManageEnemiesWaves.h"

namespace enemy_tests {
namespace {

// Builds on the boss board and adds one count over the session's turn list, which the turret test
// reads after each run.
class LevelActivityBoardMechanicsTest : public BossBoard {
protected:
    int TurretsOnTheList() const {
        int n = 0;
        // The condition adds 1 or 0, and the null check comes first so that an empty entry in the
        // list is skipped rather than read.
        for (const auto& c : session->characterTurnList) n += c && c->characterType == CharacterType::Turret;
        return n;
    }
};

TEST_F(LevelActivityBoardMechanicsTest, TheFirstGeneratorReleasesTheHeldBackMutantsAndTheSecondHidesTheEffect) {
    DrawRecorded({"MMM"});
    auto* waves = engine::SceneObject::Create("Waves")->AddComponent<LevelControlManageEnemiesWaves>();
    // Two waves hold three entries: 999 and 3 in the first, 999 in the second. The held-back
    // entries sit in different waves, so releasing only the first wave would be noticed.
    waves->enemyWaves.resize(2);
    waves->enemyWaves[0].waveData.resize(2);
    waves->enemyWaves[0].waveData[0].waitUntilRound = 999;
    waves->enemyWaves[0].waveData[1].waitUntilRound = 3;
    waves->enemyWaves[1].waveData.resize(1);
    waves->enemyWaves[1].waveData[0].waitUntilRound = 999;
    auto* barrier = engine::SceneObject::Create("Barrier")->AddComponent<LevelActivityBridgeBarrier>();
    auto* fx = engine::SceneObject::Create("FX")->AddComponent<TriggerStandard>();
    barrier->firstStageFX = fx;
    barrier->enemyspawner = waves;
    auto* generator = engine::SceneObject::Create("Generator")->AddComponent<GeneratorStateControl>();
    auto* other = engine::SceneObject::Create("Other")->AddComponent<EnemyStateControl>();

    // A kill of another kind must leave the stage alone, so it is reported before any generator
    // has moved the stage on.
    barrier->CharacterKilled(other);
    EXPECT_EQ(barrier->stage, LevelActivityBridgeBarrier::Stage::On) << "only generators count";
    barrier->CharacterKilled(generator);
    EXPECT_EQ(barrier->stage, LevelActivityBridgeBarrier::Stage::Flickering);
    // The held-back 999 becomes 1, while the entry that waits for round 3 keeps its own number.
    EXPECT_EQ(waves->enemyWaves[0].waveData[0].waitUntilRound, 1);
    EXPECT_EQ(waves->enemyWaves[0].waveData[1].waitUntilRound, 3) << "other entries untouched";
    EXPECT_EQ(waves->enemyWaves[1].waveData[0].waitUntilRound, 1);
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    // The same generator is reported again to stand for the second one: the activity goes by the
    // number of reports, not by which object fell. This time the effect goes off and the stage
    // stays where it was.
    barrier->CharacterKilled(generator);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_EQ(barrier->stage, LevelActivityBridgeBarrier::Stage::Flickering);

    // This barrier has neither a spawner nor an effect assigned. The kill must still move the
    // stage on, with the missing spawner logged exactly once.
    auto* lonely = engine::SceneObject::Create("Lonely")->AddComponent<LevelActivityBridgeBarrier>();
    engine::LogCapture log;
    lonely->CharacterKilled(generator);
    EXPECT_EQ(log.CountText("LevelActivityBridgeBarrier has no reference to enemy spawner!"), 1);
    EXPECT_EQ(lonely->stage, LevelActivityBridgeBarrier::Stage::Flickering);
}

TEST_F(LevelActivityBoardMechanicsTest, TurretsComeBelowSixTenthsOfTheServitorOrAtItsDeath) {
    // Each pass draws its board and places a servitor anew, so the health route and the death
    // route are tried separately with a turrets activity that has not been activated yet.
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed);
        DrawRecorded({"MMM"});
        auto* servitor = PlaceEnemy<EnemyPathFinder>("Servitor", 0, 0, 100);
        servitor->characterType = CharacterType::Justice_Servitor;
        // The session gets its copy of the loop's turn list after the servitor is placed; the
        // activity is then checked against the session's lists.
        session->characterTurnList = loop->characterTurnList;
        auto* turrets = engine::SceneObject::Create("Turrets")->AddComponent<LevelActivitySpawnBridgeTurrets>();
        // 60 of 100 is exactly 0.6 and must not activate; 59 of 100 is 0.59 and must.
        servitor->SetHealth(60);
        EXPECT_FALSE(turrets->CheckMidLevelActivation()) << "at 0.6 exactly";
        if (killed) {
            // Health stays at 60 on this route, so only the move from the turn list to the killed
            // list can bring the activation.
            session->characterTurnList.clear();
            session->charactersKilled.emplace_back(servitor);
        } else {
            servitor->SetHealth(59);
        }
        EXPECT_TRUE(turrets->CheckMidLevelActivation());
        EXPECT_TRUE(turrets->wasActivated);
    }
}

TEST_F(LevelActivityBoardMechanicsTest, ATurretWithoutATileStaysCountedAndComesAtALaterRunWithoutTheConversation) {
    DrawRecorded({"MMMM"});
    // Players may spawn on none of the four tiles of this row, and enemies only on column 1. That
    // leaves a single place for the two turrets.
    for (int col = 0; col < 4; ++col) {
        Tile(col, 0)->allowPlayerSpawn = false;
        Tile(col, 0)->allowEnemySpawn = col == 1;
    }
    auto* anchor = PlaceEnemy<EnemyPathFinder>("Anchor", 3, 0);
    auto* turrets = engine::SceneObject::Create("Turrets")->AddComponent<LevelActivitySpawnBridgeTurrets>();
    // Setting the flag by hand skips the servitor's condition, so the test can start the activity
    // directly.
    turrets->wasActivated = true;
    Run(anchor, turrets->StartActivity());
    EXPECT_TRUE(turrets->shownDialogue);
    // The count is what is still owed, not what was placed: two turrets in all, one on the list
    // and one waiting.
    EXPECT_EQ(turrets->numTurretsToSpawn, 1) << "one free tile, one turret";
    EXPECT_EQ(TurretsOnTheList(), 1);
    EXPECT_TRUE(turrets->CheckMidLevelActivation()) << "asks again at the next turn end";
    // Opening column 2 gives the waiting turret its tile. The second run places just that one,
    // which brings the count to 0 and the list to 2, and the activity stops asking.
    Tile(2, 0)->allowEnemySpawn = true;
    Run(anchor, turrets->StartActivity());
    EXPECT_EQ(turrets->numTurretsToSpawn, 0);
    EXPECT_EQ(TurretsOnTheList(), 2);
    EXPECT_FALSE(turrets->CheckMidLevelActivation());
}

TEST_F(LevelActivityBoardMechanicsTest, TheCounterClearsZerididThenDrawsTheNextPatternAndFollowsTheRound) {
    // The two rows hold three Zeridid tiles, so the later count of 0 comes from the clearing and
    // not from an empty start.
    DrawRecorded({"ZZM", "MZM"});
    auto* numbers = engine::SceneObject::Create("Numbers")->AddComponent<LevelActivityMadDogNumbers>();
    auto* switcher = numbers->gameObject()->AddComponent<CollectibleSwitcher>();
    numbers->collectibleSwitcher = switcher;
    switcher->AddNewPatternData();
    switcher->AddNewPatternData();
    session->roundCount = 0;
    EXPECT_FALSE(numbers->CheckMidLevelActivation()) << "not in the first round";
    session->roundCount = 2;
    // The counter starts two rounds behind the session, so following the round count can be told
    // apart from adding one: the result must be 2, not 1.
    numbers->currentRound = 0;
    // Clearing and drawing are called one after the other by hand, with the count in between.
    // Counting after the draw would also include whatever the next pattern puts on the board.
    numbers->ClearZerididFromBoard();
    int zeridid = 0;
    // A tile may hold no collectible at all, so the pointer is tested before its type is read and
    // an empty tile counts as cleared.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            if (Collectible* c = Tile(col, row)->GetCollectible()) zeridid += c->type == CollectibleType::Zeridid;
    EXPECT_EQ(zeridid, 0);
    numbers->UpdateBoardWithRoundNumber();
    EXPECT_EQ(numbers->currentRound, 2) << "follows the round count";
}

}  // namespace
}  // namespace enemy_tests
