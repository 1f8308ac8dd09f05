// Zero at his first encounter: the war cry's rhythm, a due knock-back that waits for an adjacent player
// without holding back the rest, and his exit queued once at his floor.
#include <gtest/gtest.h>

#include "BossBoard.h"
#include "enemies/ZeroChapter1Control.h"
#include "scripting/LevelActivityBossExits.h"

namespace enemy_tests {
namespace {

// Drives Zero's control directly on small drawn boards, without the turn loop. The fixture places
// him with 60 health and a floor of 10, hangs his exit activity on a child object, and then sets
// him up as a boss. Each case prepares his counters or his health and runs one of his routines to
// its end.
class ZeroChapter1Test : public BossBoard {
protected:
    ZeroChapter1Control* Zero(int col, int row) {
        auto* zero = PlaceEnemy<EnemyPathFinder, ZeroChapter1Control>("Zero", col, row, 60);
        zero->activityWhenKilled =
            engine::SceneObject::Create("Exit", zero->gameObject())->AddComponent<LevelActivityZeroKilled>();
        zero->minimumHealth = 10;
        SetUpBoss(zero, col, row);
        return zero;
    }
};

TEST_F(ZeroChapter1Test, TheWarCryComesInHisSecondTurnThenEverySeventh) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMM"});
    ZeroChapter1Control* zero = Zero(0, 0);
    PlaceEnemy<EnemyPathFinder>("Ally", 4, 2);
    PlacePlayer("Off the lines", 2, 1);
    std::vector<int> cryTurns;
    for (int turn = 1; turn <= 16; ++turn) {
        StartTurn(zero);
        // The count is a running total, so a cry belongs to this turn only if the total grew:
        // turns 2, 2 + 7 = 9 and 9 + 7 = 16.
        const int before = zero->warCries();
        Run(zero, zero->DoSpecialPowers());
        if (zero->warCries() > before) cryTurns.push_back(turn);
    }
    EXPECT_EQ(cryTurns, (std::vector<int>{2, 9, 16}));
}

TEST_F(ZeroChapter1Test, ADueKnockbackWithNobodyBesideHimDoesNotHoldBackTheCharge) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMM"});
    ZeroChapter1Control* zero = Zero(0, 0);
    PlacePlayer("On his row", 4, 0);
    zero->turnsBeforeKnockback = 0;
    zero->turnsBeforeCharge = 0;
    // Kept above zero so that only the knock-back and the charge are due.
    zero->turnsBeforePower = 5;
    zero->numActionsRemainThisTurn = 2;
    Run(zero, zero->DoSpecialPowers());
    EXPECT_EQ(zero->turnsBeforeKnockback, 0) << "still due";
    EXPECT_EQ(zero->turnsBeforeCharge, 3) << "the charge ran and restarted from its subsequent value";
}

TEST_F(ZeroChapter1Test, AtHisFloorHeQueuesHisExitOnceAndItTakesHimOff) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMM"});
    ZeroChapter1Control* zero = Zero(0, 0);
    ASSERT_EQ(zero->activityWhenKilled->zeroChapter1Control.get(), zero);
    // 60 - 55 = 5 is below the floor of 10, so this hit already queues the exit; the next one must
    // not add a second entry.
    Hit(zero, 55);
    Hit(zero, 3);
    ASSERT_EQ(session->queued.size(), 1u);
    Run(zero, session->queued[0]->StartActivity());
    EXPECT_EQ(zero->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(session->KillsOf(zero), 1);
}

}  // namespace
}  // namespace enemy_tests
