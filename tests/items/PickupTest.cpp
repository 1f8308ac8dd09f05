// Tests of the pickup base: it lands after its arrival flight, lies through two player turn starts, flashes
// on the third and vanishes at the fourth (enemy turns do not count, and never with the countdown off); a
// pickup collected while flashing goes back to the pool at once and its countdown ends with it.
#include <gtest/gtest.h>

#include "items/PickupBoard.h"

namespace pickup_tests {
namespace {

using T = game::PickupType;

class PickupTest : public PickupBoard {
protected:
    // A test pickup landed on (1,0), a player on (0,0) and an enemy on (2,0).
    void SetUp() override {
        PickupBoard::SetUp();
        Draw({"peH"});
        UseTestKind(T::Coin);
        pickup = control->CreatePickup(T::Coin, {}, false, nullptr);
        ASSERT_TRUE(pickup);
    }
    void Land(bool autoDestruct = true) {
        pickup->autoDestruct = autoDestruct;
        pickup->Spawn(Tile(2, 0), Tile(0, 0)->transform().position(), 0.0f, true);
        Step(40);  // the flight takes half a second
    }
    void PlayerTurns(int n) {
        for (int i = 0; i < n; ++i) pickup->CharacterTurnStarts(players.front());
    }
    bool Gone() const {
        return !pickup->isActive() && Tile(2, 0)->pickups.empty() && control->activePickups.empty() &&
               !pickup->gameObject()->activeSelf();
    }

    engine::Ref<game::Pickup> pickup;
};

TEST_F(PickupTest, ALandedPickupLiesStillFlashesOnItsLastPlayerTurnStartAndThenVanishes) {
    Land();
    EXPECT_EQ(pickup->GetAutoDestructCount(), 4);
    for (int i = 0; i < 5; ++i) pickup->CharacterTurnStarts(enemy);
    PlayerTurns(2);
    Step(10);
    EXPECT_TRUE(pickup->isActive());
    EXPECT_EQ(pickup->transform().localScale.x, 1.0f) << "no flash before the last turn start";

    PlayerTurns(1);
    bool swelled = false;
    for (int i = 0; i < 40; ++i) {
        Step();
        swelled = swelled || pickup->transform().localScale.x > 1.05f;
    }
    EXPECT_TRUE(swelled) << "it flashes while one turn start is left";
    EXPECT_TRUE(pickup->isActive());

    PlayerTurns(1);
    Step(40);
    EXPECT_TRUE(Gone());
}

TEST_F(PickupTest, WithoutTheCountdownAPickupNeverVanishes) {
    Land(false);
    PlayerTurns(10);
    Step(60);
    EXPECT_TRUE(pickup->isActive());
    EXPECT_EQ(Tile(2, 0)->pickups.size(), 1u);
    EXPECT_EQ(pickup->transform().localScale.x, 1.0f);
}

TEST_F(PickupTest, APickupCollectedWhileFlashingGoesBackInThatStepAndItsCountdownDiesWithIt) {
    Land();
    PlayerTurns(3);
    Step(5);
    pickup->PickedUp(players.front());
    EXPECT_TRUE(Gone());

    // The pool hands the same object out again; the old countdown must not take its new life.
    game::Pickup* again = control->CreatePickup(T::Coin, {}, false, nullptr);
    ASSERT_EQ(again, pickup.get());
    Land();
    PlayerTurns(1);
    Step(60);
    EXPECT_TRUE(pickup->isActive());
    EXPECT_EQ(Tile(2, 0)->pickups.size(), 1u);
    EXPECT_EQ(pickup->GetAutoDestructCount(), 3);
}

}  // namespace
}  // namespace pickup_tests
