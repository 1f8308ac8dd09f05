// Overwatch: the reaction rule (vision, hostility, once per target, the shot limit, immunity, barriers, a
// dead watcher), what arming and the next turn do, and a watcher without a ranged weapon.
#include <gtest/gtest.h>

#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponRanged.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "powers/PowerBoardFixture.h"
#include "powers/SpecialOverwatch.h"

using namespace game;

namespace {

// Sets a watcher with sight and a ranged weapon in the middle of a nine by nine board, at (4, 4).
// Tests arm the power and then ask CheckForOverwatchAction about one character at a time; an empty
// answer means no reaction.
class SpecialOverwatchTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(9, 9);
        watcher = Place<PlayerStateControl>("Watcher", 4, 4);
        auto* vision =
            engine::SceneObject::Create("Vision", watcher->gameObject())->AddComponent<CharacterVision>();
        // Sight and gun are each initialised with the watcher as owner and also stored in his
        // fields, since the reaction depends on both.
        vision->InitForCharacter(watcher);
        watcher->characterVision = vision;
        auto* gun = engine::SceneObject::Create("Gun", watcher->gameObject())->AddComponent<WeaponRanged>();
        gun->weaponImpactDelay = 0.0f;
        watcher->weapon = gun;
        gun->Init(watcher);
        overwatch = Give<SpecialOverwatch>(watcher);
    }

    // Runs the activation to its end, so that the power is fully armed when the next line asks it
    // for a reaction.
    void Arm() { Run(overwatch->CharacterPowerActivated(), watcher); }

    PlayerStateControl* watcher = nullptr;
    SpecialOverwatch* overwatch = nullptr;
};

TEST_F(SpecialOverwatchTest, ArmingEndsTheTurnAndTheNextTurnDisarms) {
    Arm();
    EXPECT_TRUE(overwatch->IsArmed());
    EXPECT_TRUE(overwatch->ShouldShowPowerDisplay());
    // Arming spends the power's charge but none of the four shots; those are counted separately.
    EXPECT_EQ(overwatch->shotsRemaining, 4);
    EXPECT_EQ(overwatch->powerCollected(), 0);
    Run(overwatch->CharacterTurnBegins(), watcher);
    EXPECT_FALSE(overwatch->IsArmed());
}

// The near enemy is asked before and after arming, so its first refusal comes from the power and
// not from its position. The ally and the crate stand right beside the watcher, which leaves
// hostility, not sight, as the reason they are ignored.
TEST_F(SpecialOverwatchTest, EachHostileInSightIsAnsweredOnceAndOthersNever) {
    auto* near = Place<EnemyStateControl>("Near", 5, 4);
    auto* far = Place<EnemyStateControl>("Far", 8, 8);
    auto* ally = Place<PlayerStateControl>("Ally", 3, 4);
    auto* crate = Place<DestructibleBarrierStateControl>("Crate", 4, 5);
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(near)) << "not armed";
    Arm();
    EXPECT_TRUE(overwatch->CheckForOverwatchAction(near));
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(near)) << "once per arming";
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(far)) << "out of sight";
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(ally));
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(crate));
    // The far one steps into sight: answered then.
    far->characterFieldElement = Tile(5, 5);
    // Being refused while out of sight did not use up this enemy's single reaction, so it is
    // answered once its tile is in view.
    EXPECT_TRUE(overwatch->CheckForOverwatchAction(far));
    // The late arrival is a new enemy on a neighbouring tile, so the watcher's zero health is what
    // refuses it.
    watcher->currHealth = 0;
    auto* late = Place<EnemyStateControl>("Late", 3, 3);
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(late)) << "a dead watcher does not react";
}

TEST_F(SpecialOverwatchTest, AnImmuneTargetCostsNoShotAndIsNotAskedAgain) {
    auto* immune = Place<EnemyStateControl>("Immune", 5, 4);
    immune->immuneToPowers = true;
    Arm();
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(immune));
    EXPECT_EQ(overwatch->shotsRemaining, 4);
    // With the immunity lifted the target would qualify, so a second refusal shows that the first
    // check already marked it as dealt with.
    immune->immuneToPowers = false;
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(immune)) << "spent for this arming";
}

// Five movers compete for four shots, and the fifth gets an empty action, which the loop skips.
TEST_F(SpecialOverwatchTest, AtMostFourShotsThreeSecondsApart) {
    std::vector<EnemyStateControl*> movers;
    // All next to the watcher, so nothing hides one behind another.
    const std::pair<int, int> cells[] = {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}};
    for (auto [col, row] : cells)
        movers.push_back(
            Place<EnemyStateControl>("M" + std::to_string(col) + std::to_string(row), col, row, 99));
    Arm();
    int shots = 0;
    double first = -1, last = -1;
    for (auto* mover : movers) {
        auto action = overwatch->CheckForOverwatchAction(mover);
        if (!action) continue;
        Run(action(mover), mover, 2000);
        ++shots;
        // The clock is read after each reaction has run, so first and last lie three intervals
        // apart: 3 × 3.0 s is 9 s, less 0.1 s for frame rounding.
        const double now = engine::Time::time();
        if (first < 0) first = now;
        last = now;
    }
    EXPECT_EQ(shots, 4);
    EXPECT_EQ(overwatch->shotsRemaining, 0);
    EXPECT_GE(last - first, 3 * 3.0 - 0.1) << "each shot waits out the pause of the one before";
}

TEST_F(SpecialOverwatchTest, AWatcherWithoutARangedWeaponReactsWithNothing) {
    auto* mover = Place<EnemyStateControl>("Mover", 5, 4);
    watcher->weapon = nullptr;
    Arm();
    EXPECT_FALSE(overwatch->CheckForOverwatchAction(mover));
    // A boss's own reaction needs no weapon.
    auto* other = Place<EnemyStateControl>("Other", 3, 4);
    int customRuns = 0;
    // The replacement reaction is a coroutine that counts its run and ends at once. It counts when
    // the returned action is run, not when the check hands it out.
    overwatch->customOverwatch = [&customRuns](CharacterStateControl*) -> engine::Routine {
        ++customRuns;
        co_return;
    };
    auto action = overwatch->CheckForOverwatchAction(other);
    ASSERT_TRUE(action);
    Run(action(other), other);
    EXPECT_EQ(customRuns, 1);
    EXPECT_EQ(overwatch->shotsRemaining, 4) << "a custom reaction spends no shot";
}

}  // namespace
