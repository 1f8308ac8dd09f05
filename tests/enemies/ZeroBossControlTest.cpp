// Zero at the reactor and in the final level: when a charge begins, what breaks it, what it gives, which
// charge power a charged Zero picks, and the final form's timers and its strike that needs two foes.
#include <gtest/gtest.h>

#include <set>

#include "BossBoard.h"
#include "avatars/ReactorPole.h"
#include "enemies/ReactorPoleStateControl.h"
#include "enemies/ZeroBossControl.h"
#include "powers/SpecialSevenFoldStrike.h"

namespace enemy_tests {
namespace {

using ChargeStatus = ZeroBossControl::ChargeStatus;
using ArrowDirection = game_field_arrow_detail::ArrowDirection;

class ZeroTest : public BossBoard {
protected:
    // Places him and runs the boss set-up, then listens to his banners. They go into a set, so a
    // test can ask whether a banner was shown but not how often.
    ZeroBossControl* Zero(int col, int row, int health = 120) {
        auto* zero = PlaceEnemy<EnemyPathFinder, ZeroBossControl>("Zero", col, row, health);
        SetUpBoss(zero, col, row);
        zero->bannerEvents.Add(
            [this](CharacterStateControl*, const std::string& text, bool) { banners.insert(text); });
        return zero;
    }
    // A pole counts as full only at its maximum, which is the health given here: 30 is full, 29 is
    // not.
    ReactorPoleStateControl* Pole(int col, int row, int health = 30) {
        auto* pole = Place<ReactorPoleStateControl, ReactorPole>("Pole", col, row, health);
        pole->characterRace = CharacterRace::OBSTACLE;
        return pole;
    }
    std::set<std::string> banners;
};

// Each condition is broken on its own while the others hold, so a refusal points at one cause. The
// pole on 2,2 is diagonal to Zero on 1,1, which still counts as beside him.
TEST_F(ZeroTest, HeChargesOnlyOnARechargeTileBesideAPoleAtFullHealth) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMp"});
    ReactorPoleStateControl* pole = Pole(2, 2);
    ZeroBossControl* zero = Zero(1, 1);
    EXPECT_FALSE(zero->ShouldBeginCharge()) << "no recharge tag";
    Tile(1, 1)->tags.push_back("Recharge");
    EXPECT_TRUE(zero->ShouldBeginCharge());
    // ShouldBeginCharge does more than answer: on success it also remembers the pole he will draw
    // from.
    EXPECT_EQ(zero->chargingFromReactor.get(), pole);
    pole->SetHealth(29);
    EXPECT_FALSE(zero->ShouldBeginCharge()) << "the pole is not full";
    // The pole is made full again first, so that only the status can be what refuses.
    pole->SetHealth(30);
    zero->setChargeStatus(ChargeStatus::Unplugged);
    EXPECT_FALSE(zero->ShouldBeginCharge()) << "not while unplugged";
}

TEST_F(ZeroTest, ThirtyNineDamageWhileChargingKeepsTheChargeFortyUnplugs) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMp"});
    Pole(2, 2);
    ZeroBossControl* zero = Zero(1, 1);
    Tile(1, 1)->tags.push_back("Recharge");
    // His last action: beginning the charge spends it and asks for the end of the turn.
    zero->numActionsRemainThisTurn = 1;
    Run(zero, zero->ChargeZero());
    ASSERT_EQ(zero->chargeStatus(), ChargeStatus::Charging);
    EXPECT_EQ(zero->numActionsRemainThisTurn, 0);
    EXPECT_TRUE(zero->endTurnRequested);
    EXPECT_TRUE(banners.count("ABSORB ENERGY"));
    // The damage adds up across blows: 20 and 19 make 39, and the single point after them reaches
    // 40. No one blow comes near the limit.
    Hit(zero, 20);
    Hit(zero, 19);
    EXPECT_EQ(zero->chargeStatus(), ChargeStatus::Charging);
    Hit(zero, 1);
    EXPECT_EQ(zero->chargeStatus(), ChargeStatus::Unplugged);
    EXPECT_TRUE(banners.count("UNPLUGGED"));
}

TEST_F(ZeroTest, AnyDamageToThePoleUnplugsHim) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMp"});
    ReactorPoleStateControl* pole = Pole(2, 2);
    ZeroBossControl* zero = Zero(1, 1);
    Tile(1, 1)->tags.push_back("Recharge");
    Run(zero, zero->ChargeZero());
    ASSERT_EQ(zero->chargeStatus(), ChargeStatus::Charging);
    // One point on the pole is enough, against the 40 it takes on Zero himself. The two frames
    // after it leave time for the news to reach him.
    Hit(pole, 1);
    Step(2);
    EXPECT_EQ(zero->chargeStatus(), ChargeStatus::Unplugged);
}

TEST_F(ZeroTest, AChargeCompletesOnlyWithAllActionsLeftAndHealsATenth) {
    DrawRecorded({"MMMMp", "MMMMM", "MMMMM"});  // the player stands in no line of his
    ZeroBossControl* zero = Zero(0, 0, 120);
    zero->SetHealth(50);
    // The status is set directly, with no pole on the board, so nothing but his actions can decide
    // whether the charge completes.
    zero->setChargeStatus(ChargeStatus::Charging);
    // Keeps the pound from falling due during either pass.
    zero->turnsBeforePound = 5;
    zero->numActionsRemainThisTurn = 1;
    zero->evaluatedMovement = true;
    Run(zero, zero->EvaluateTurnPhaseCoroutine());
    EXPECT_EQ(zero->chargeStatus(), ChargeStatus::Charging) << "one action short";
    EXPECT_EQ(zero->currHealth, 50);
    // Two actions are his full number. The turn flags are set back by hand too, since the first
    // pass has already used them.
    zero->numActionsRemainThisTurn = 2;
    zero->turnEnded = false;
    zero->evaluatedMovement = false;
    Run(zero, zero->EvaluateTurnPhaseCoroutine());
    EXPECT_EQ(zero->chargeStatus(), ChargeStatus::Charged);
    // A tenth of the maximum of 120, not of the 50 he has left: 12 points, which take him to 62.
    EXPECT_EQ(zero->lastChargeHeal(), 12);
    EXPECT_EQ(zero->currHealth, 62);
    EXPECT_TRUE(banners.count("ZERIDID CHARGE"));
}

TEST_F(ZeroTest, ChargedHeBlastsAPlayerBesideHimElseChargesTheFirstInLine) {
    DrawRecorded({"MMMMMM", "MMMMMM", "MMMMMM", "MMMMMM"});
    ZeroBossControl* zero = Zero(2, 1);
    zero->turnsBeforePound = 5;
    zero->setChargeStatus(ChargeStatus::Charged);
    // Neither beside Zero on 2,1 nor on his row or column, so both charge powers lack a target and
    // the charge must not be wasted.
    PlayerStateControl* far = PlacePlayer("Far", 5, 3);  // in line with nobody
    Run(zero, zero->DoSpecialPowers());
    EXPECT_EQ(zero->chargeStatus(), ChargeStatus::Charged) << "nobody beside him or in line: he keeps it";
    // Diagonally beside him but on neither his row nor his column, so the blast has a target and
    // the run has none.
    PlacePlayer("Beside", 3, 2);
    Run(zero, zero->DoSpecialPowers());
    EXPECT_EQ(zero->chargeStatus(), ChargeStatus::Unplugged);
    EXPECT_TRUE(banners.count("KNOCKBACK BLAST"));
    EXPECT_FALSE(banners.count("BESERK CHARGE"));
    (void)far;
}

// Rows count upward, so a player on row 4 lies Up from row 2 and one on row 0 lies Down. A player
// on a diagonal is in no line and gives Undefined.
TEST_F(ZeroTest, TheChargeRunsTowardTheFirstPlayerInTurnOrderOnHisRowOrColumn) {
    struct Case {
        int col, row;
        ArrowDirection expected;
    };
    // Zero stands at column 2, row 2.
    const Case cases[] = {{3, 2, ArrowDirection::Right}, {4, 2, ArrowDirection::Right},
                          {0, 2, ArrowDirection::Left},  {2, 0, ArrowDirection::Down},
                          {2, 4, ArrowDirection::Up},    {4, 4, ArrowDirection::Undefined}};
    for (const Case& c : cases) {
        DrawRecorded({"MMMMM", "MMMMM", "MMMMM", "MMMMM", "MMMMM"});
        ZeroBossControl* zero = Zero(2, 2);
        PlacePlayer("P", c.col, c.row);
        EXPECT_EQ(boss_pattern::FirstPlayerInLine(zero), c.expected) << c.col << "," << c.row;
        // Clears the board at the end of each round, so the one drawn after the loop also starts
        // empty.
        TearDown();
        SetUp();
    }
    DrawRecorded({"MMMMM", "MMMMM", "MMMMM", "MMMMM", "MMMMM"});
    ZeroBossControl* zero = Zero(2, 2);
    // Both players are two tiles from Zero, so distance cannot decide between them. The first one
    // placed comes earlier in the turn list and gives Up.
    PlacePlayer("Column", 2, 4);
    PlacePlayer("Row", 0, 2);
    EXPECT_EQ(boss_pattern::FirstPlayerInLine(zero), ArrowDirection::Up)
        << "the earlier in the turn list decides";
}

// Follows the counters through successive calls. One is due only once it is below 0, a call to
// DoSpecialPowers carries out one power at most, and a strike that finds too few foes leaves its
// counter as it was.
TEST_F(ZeroTest, TheFinalFormsTimersAreDueOnlyBelowZeroAndItNeverStrikesOneFoe) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMp"});
    auto* zero = PlaceEnemy<EnemyPathFinder, ZeroBossFinalLevelControl>("Zero", 0, 0, 140);
    // The strike is hung beneath him before the boss set-up runs, and the assertion after it makes
    // sure he really has one. Without it the last checks would prove nothing.
    engine::SceneObject::Create("Strike", zero->gameObject())->AddComponent<SpecialSevenFoldStrike>();
    SetUpBoss(zero, 0, 0);
    ASSERT_TRUE(zero->specialSevenFoldStrike);
    EXPECT_EQ(zero->turnsBeforePound, 0);
    zero->numActionsRemainThisTurn = 2;
    Run(zero, zero->DoSpecialPowers());
    EXPECT_EQ(zero->numActionsRemainThisTurn, 2) << "a counter at 0 is not yet due";
    // Starting the turn takes the counters from 0 to -1, which makes them due.
    StartTurn(zero);
    EXPECT_EQ(zero->turnsBeforePound, -1);
    Run(zero, zero->DoSpecialPowers());
    EXPECT_EQ(zero->turnsBeforePound, 2) << "the pound came first, in his first turn";
    EXPECT_EQ(zero->turnsBeforeStun, -1) << "the blow waits for the next call";
    // Puts the blow off, so the strike is the one power still due. With a single hostile on the
    // board it is not made, and its counter stays at -1, still due.
    zero->turnsBeforeStun = 5;
    Run(zero, zero->DoSpecialPowers());
    EXPECT_EQ(zero->strikesMade(), 0) << "one hostile only";
    EXPECT_EQ(zero->turnsBeforeStrike, -1);
}

}  // namespace
}  // namespace enemy_tests
