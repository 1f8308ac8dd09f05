// The boss-phase sequences: Malady's bridge flight raises four advanced decoys one per frame and completes
// its objective only on the last decoy's fall; Zero takes his drugs strictly below the threshold and never
// while charging; Kurtz's fall, placed in a level's list, takes over his exit at the level's set-up.
#include "level/scripted/LevelActivityBossPhases.h"

#include <gtest/gtest.h>

#include "enemies/BossBoard.h"
#include "engine/core/Log.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "scripting/LevelActivityBossExits.h"
#include "enemies/ZeroBossControl.h"
#include "scripting/MissionObjectiveSpecialKinds.h"

namespace enemy_tests {
namespace {

// Adds a count of the decoys on the session's turn list, used to watch them arrive frame by frame.
class LevelActivityBossPhasesTest : public BossBoard {
protected:
    int Decoys() const {
        int n = 0;
        // The cast gives null for other characters and for empty entries, so only real decoys add
        // 1.
        for (const auto& c : session->characterTurnList) n += dynamic_cast<EnemyMaladyDecoyStateControl*>(c.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(LevelActivityBossPhasesTest, MaladysFlightPlacesFourAdvancedDecoysOnePerFrameAndTheLastCompletesTheHunt) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMM", "MMMMM"});
    auto* malady = PlaceEnemy<EnemyPathFinder, EnemyMaladyStateControl>("Malady", 0, 0, 60);
    malady->characterType = CharacterType::Malady;
    // The turn list is copied before Init, so Malady is already on the session's list when the
    // activity looks for her.
    session->characterTurnList = loop->characterTurnList;
    auto* bridge = engine::SceneObject::Create("Bridge")->AddComponent<LevelActivityMaladyBossBridge>();
    auto* hunt = bridge->gameObject()->AddComponent<MissionObjectiveTriggerFromActivity>();
    bridge->missionObjectiveTriggerFromActivity = hunt;
    bridge->Init();
    // Init gives Malady a health floor of 5. The activation waits for her wish to leave, which the
    // test sets by hand.
    EXPECT_EQ(malady->minimumHealth, 5);
    EXPECT_FALSE(bridge->CheckMidLevelActivation());
    malady->wantsToExitLevel = true;
    ASSERT_TRUE(bridge->CheckMidLevelActivation());

    engine::RoutineHandle run = bridge->StartRoutine(bridge->StartActivity());
    // Stepping stops at the first frame that shows a decoy. If all four came at once, the count
    // here would be 4 instead of 1.
    ASSERT_TRUE(StepUntil([&] { return Decoys() > 0; }, 64 * 5));
    EXPECT_EQ(Decoys(), 1) << "one decoy a frame";
    // An early kill while the others are still coming does not end the hunt.
    auto first = session->characterTurnList.back();
    first->KillCharacter(KillOptions{});
    // The test reports the kill itself. For a moment no decoy is left on the board, yet the hunt
    // must stay open because three are still to come.
    bridge->CharacterKilled(first.get());
    EXPECT_FALSE(hunt->isCompleted);
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 64));
    EXPECT_TRUE(bridge->decoysDeployed);
    std::vector<EnemyMaladyDecoyStateControl*> decoys;
    for (const auto& c : session->characterTurnList)
        if (auto* d = dynamic_cast<EnemyMaladyDecoyStateControl*>(c.get())) decoys.push_back(d);
    // Four were placed and the early kill took one off the list, which leaves three.
    ASSERT_EQ(decoys.size(), 3u);
    for (auto* d : decoys) {
        EXPECT_TRUE(d->isAdvancedDecoy);
        EXPECT_EQ(d->currHealth, d->maxHealth);
    }
    // The objective is checked before each kill, so it must still be open with one decoy standing
    // and close only after the last report.
    for (size_t i = 0; i < decoys.size(); ++i) {
        EXPECT_FALSE(hunt->isCompleted);
        decoys[i]->KillCharacter(KillOptions{});
        bridge->CharacterKilled(decoys[i]);
    }
    EXPECT_TRUE(hunt->isCompleted);
    EXPECT_EQ(bridge->activityPhase, LevelActivityMaladyBossBridge::ActivityPhase::Complete);
    // A second start in any later phase ends at once.
    engine::RoutineHandle again = bridge->StartRoutine(bridge->StartActivity());
    // No step is taken after the start, so the routine must have finished within the call that
    // started it.
    EXPECT_FALSE(again.IsRunning());
}

TEST_F(LevelActivityBossPhasesTest, ZeroTakesDrugsOnlyStrictlyBelowTheThresholdAndNotWhileCharging) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMM"});
    auto* zero = PlaceEnemy<EnemyPathFinder, ZeroBossControl>("Zero", 0, 0, 100);
    zero->characterType = CharacterType::ZeroBoss;
    session->characterTurnList = loop->characterTurnList;
    auto* drugs = engine::SceneObject::Create("Drugs")->AddComponent<LevelActivityZeroTakesDrugs>();
    drugs->hpThreshold = 0.5f;
    // 50 of 100 equals the threshold of 0.5, and the comparison is strict.
    zero->SetHealth(50);
    EXPECT_FALSE(drugs->CheckMidLevelActivation()) << "at the threshold";
    // 40 of 100 is below the threshold, so only the charging status can hold the activity back.
    // Unplugging him at the same health lets it through.
    zero->SetHealth(40);
    zero->setChargeStatus(ZeroBossControl::ChargeStatus::Charging);
    EXPECT_FALSE(drugs->CheckMidLevelActivation()) << "charging";
    zero->setChargeStatus(ZeroBossControl::ChargeStatus::Unplugged);
    ASSERT_TRUE(drugs->CheckMidLevelActivation());
    // Starting from 80, a heal of 50 would give 130, so the expected 100 shows the cap at the
    // maximum. The raised threshold keeps 80 of 100 below it.
    zero->SetHealth(80);
    drugs->hpThreshold = 0.9f;
    Run(zero, drugs->StartActivity());
    EXPECT_EQ(zero->modAGL, 30);
    EXPECT_TRUE(zero->immuneToToxicEnvironment);
    EXPECT_EQ(zero->currHealth, 100) << "healed by 50, never above the maximum";
    EXPECT_FALSE(drugs->CheckMidLevelActivation()) << "once a level";
}

TEST_F(LevelActivityBossPhasesTest, KurtzsFallTakesOverTheExitHisTemplateBringsAtTheLevelsSetUp) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMM"});
    auto* fall = engine::SceneObject::Create("Fall")->AddComponent<LevelActivityKurtzKilledRunsAway>();
    {
        // The capture lives only in this block, so the single warning counted belongs to the first
        // Init, when there is no Kurtz.
        engine::LogCapture log;
        fall->Init();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "no Kurtz on the board: said, nothing taken";
    }
    auto* kurtz = PlaceEnemy<EnemyPathFinder, EnemyKurtzStateControl>("Kurtz", 0, 0, 60);
    session->characterTurnList = loop->characterTurnList;
    auto* generic = engine::SceneObject::Create("Exit")->AddComponent<LevelActivityBossDespawn>();
    // Kurtz already carries another exit when Init runs for the second time, so the test proves
    // that it is replaced and not merely filled in when empty.
    kurtz->activityWhenKilled = generic;
    fall->Init();
    EXPECT_EQ(kurtz->activityWhenKilled.get(), fall);
    EXPECT_EQ(fall->kurtzControl.get(), kurtz);
}

}  // namespace
}  // namespace enemy_tests
