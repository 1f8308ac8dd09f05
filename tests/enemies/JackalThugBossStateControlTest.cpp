// Spike, the jackal boss: his health floor and the exit it queues once, the despawn that drops nothing, his
// one self heal, and which of the fire bomb and the fire strike the square around him allows.
#include <gtest/gtest.h>

#include "BossBoard.h"
#include "enemies/JackalThugBossStateControl.h"
#include "items/PickupControl.h"
#include "scripting/LevelActivityBossExits.h"

namespace enemy_tests {
namespace {

// Checks Spike's end and his powers by hitting him or running DoSpecialPowers, then reading his
// own counters and what the session recorded. Spike() sets the health floor and the exit before
// SetUpBoss, because that is when he passes himself to the exit. The session keeps queued
// activities in a list, so a test can count them and start one itself. The power tests use a floor
// of 0, which leaves him without an exit.
class SpikeTest : public BossBoard {
protected:
    JackalThugBossStateControl* Spike(int col, int row, int health = 40, int floor = 10) {
        auto* spike = PlaceEnemy<EnemyPathFinder, JackalThugBossStateControl>("Spike", col, row, health);
        spike->minimumHealth = floor;
        auto* exit = engine::SceneObject::Create("Exit", spike->gameObject())
                         ->AddComponent<LevelActivitySpikeKilled>();
        // With a floor of 0 the exit component is still created but not assigned, so he dies like
        // an ordinary enemy.
        if (floor > 0) spike->activityWhenKilled = exit;
        SetUpBoss(spike, col, row);
        return spike;
    }
};

TEST_F(SpikeTest, TheFloorHoldsOnlyBelowItAndTheExitIsQueuedOnce) {
    DrawRecorded({"MMMMM", "MMMMp"});
    JackalThugBossStateControl* spike = Spike(0, 1, 20, 10);
    ASSERT_EQ(spike->activityWhenKilled->spikeControl.get(), spike) << "he hands himself to his exit";
    // 20 less 10 is exactly the floor, which is still allowed health and must not start the exit.
    Hit(spike, 10);
    EXPECT_EQ(spike->currHealth, 10);
    EXPECT_TRUE(session->queued.empty()) << "landing exactly on the floor starts nothing";
    // 10 less 1 would be 9, below the floor, so his health is put back to 10 and the exit is
    // queued.
    Hit(spike, 1);
    EXPECT_EQ(spike->currHealth, 10);
    ASSERT_EQ(session->queued.size(), 1u) << "the next 1-point hit does";
    EXPECT_EQ(session->queued[0], spike->activityWhenKilled.get());
    Hit(spike, 5);
    EXPECT_EQ(session->queued.size(), 1u) << "queued once";
    EXPECT_TRUE(spike->IsAlive());
    // Being held at the floor is not a kill; one is reported only when the exit despawns him.
    EXPECT_TRUE(session->killed.empty());
}

TEST_F(SpikeTest, AFloorOfZeroDiesTheOrdinaryWay) {
    DrawRecorded({"MMMMM", "MMMMp"});
    JackalThugBossStateControl* spike = Spike(0, 1, 20, 0);
    Hit(spike, 25);
    EXPECT_FALSE(spike->IsAlive());
    EXPECT_TRUE(session->queued.empty());
    EXPECT_EQ(session->KillsOf(spike), 1);
}

TEST_F(SpikeTest, AFloorWithoutAnExitActivityIsLoggedAndHolds) {
    DrawRecorded({"MMMMM", "MMMMp"});
    // Built without Spike(), because that helper assigns an exit whenever the floor is above 0.
    auto* spike = PlaceEnemy<EnemyPathFinder, JackalThugBossStateControl>("Spike", 0, 1, 20);
    spike->minimumHealth = 10;
    SetUpBoss(spike, 0, 1);
    engine::LogCapture log;
    // 20 less 15 would be 5, so the floor of 10 has to hold even though there is no exit to queue.
    Hit(spike, 15);
    EXPECT_TRUE(log.ContainsSubstring("reached its health floor with no exit activity"));
    EXPECT_EQ(spike->currHealth, 10);
    EXPECT_TRUE(session->queued.empty());
}

TEST_F(SpikeTest, TheDespawnDropsNothingPlaysNoDeathAndReportsTheKillOnce) {
    DrawRecorded({"MMMMM", "MMMMp"});
    JackalThugBossStateControl* spike = Spike(0, 1, 20, 10);
    Hit(spike, 15);
    ASSERT_EQ(session->queued.size(), 1u);
    // Taken from the board by position, so the check for drops does not depend on where the
    // despawned boss thinks he stands.
    FieldElement* tile = Tile(0, 1);
    // Starting the queued activity by hand plays the part of the level and runs the whole path
    // from exit to despawn.
    Run(spike, session->queued[0]->StartActivity());
    EXPECT_EQ(spike->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(session->KillsOf(spike), 1);
    EXPECT_FALSE(spike->characterModelRef->gameObject()->activeSelf());
    EXPECT_TRUE(tile->pickups.empty()) << "no heart, no drop";
    EXPECT_TRUE(spike->IsAlive()) << "no death: his health stays at the floor";
}

TEST_F(SpikeTest, HeHealsOnceAtAQuarterByHalfHisMaximumFixedAtInitUsingNoAction) {
    DrawRecorded({"MMMMMMM", "MMMMMMp"});
    JackalThugBossStateControl* spike = Spike(0, 1, 40, 0);
    // Half of the 40 he had at set-up. The sum below relies on it: 15 plus 20 gives 35, whereas
    // half of the later maximum of 60 would give 45.
    EXPECT_EQ(spike->healAmount, 20);
    spike->maxHealth = 60;  // a later change of the maximum leaves the heal as it was
    spike->SetHealth(15);   // exactly a quarter of 60
    spike->numActionsRemainThisTurn = 2;
    Run(spike, spike->DoSpecialPowers());
    EXPECT_EQ(spike->currHealth, 35);
    EXPECT_TRUE(spike->hasUsedHealPower);
    EXPECT_TRUE(spike->turnEnded);
    EXPECT_EQ(spike->numActionsRemainThisTurn, 2);
    spike->SetHealth(5);
    // The heal ended his turn, so the flag is cleared to let the second call through. At 5 he is
    // well under a quarter of 60, which leaves hasUsedHealPower as the reason he does not heal
    // again.
    spike->turnEnded = false;
    Run(spike, spike->DoSpecialPowers());
    EXPECT_EQ(spike->currHealth, 5) << "only once";
}

TEST_F(SpikeTest, TheFireBombNeedsNobodyBesideHimAndTheFireStrikeSomebody) {
    DrawRecorded({"MMMMMMM", "MMMMMMp"});
    JackalThugBossStateControl* spike = Spike(0, 1, 40, 0);
    Arm(spike, 3);
    // Both countdowns are at 0, so both powers are due and only the tiles beside him decide
    // between them.
    spike->turnsBeforeDanceOfDeath = 0;
    spike->turnsBeforeVitalStrike = 0;
    spike->numActionsRemainThisTurn = 2;
    Run(spike, spike->DoSpecialPowers());
    EXPECT_EQ(spike->fireBombsThrown(), 1) << "the player stands far off";
    EXPECT_EQ(spike->fireStrikesMade(), 0);
    EXPECT_EQ(spike->numActionsRemainThisTurn, 1);

    PlayerStateControl* near = PlacePlayer("Near", 1, 0);
    const int before = near->currHealth;
    // Makes the bomb due again after the first throw. Without this, its absence in the next pass
    // could be put down to the countdown and not to the player at 1,0.
    spike->turnsBeforeDanceOfDeath = 0;
    spike->turnEnded = false;
    Run(spike, spike->DoSpecialPowers());
    EXPECT_EQ(spike->fireBombsThrown(), 1) << "no bomb with a hostile beside him";
    EXPECT_EQ(spike->fireStrikesMade(), 1);
    Step(8);
    // The strike has two parts, 5 points at once and a Fire effect left on the victim, and both
    // are checked.
    EXPECT_EQ(near->currHealth, before - 5);
    EXPECT_TRUE(near->persistentStateControl->HasEffect(PersistentEffectType::Fire));
}

}  // namespace
}  // namespace enemy_tests
