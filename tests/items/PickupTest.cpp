// Tests of the pickup base: it lands after its arrival flight, lies through two player turn starts, flashes
// on the third and vanishes at the fourth (enemy turns do not count, and never with the countdown off); a
// pickup collected while flashing goes back to the pool at once and its countdown ends with it; the arc
// and growth of a drop, the crate flight into its receiver, hiding under an enemy, and collection of an
// inactive pickup.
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
    EXPECT_EQ(pickup->transform().localScale().x, 1.0f) << "no flash before the last turn start";

    PlayerTurns(1);
    bool swelled = false;
    for (int i = 0; i < 40; ++i) {
        Step();
        swelled = swelled || pickup->transform().localScale().x > 1.05f;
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
    EXPECT_EQ(pickup->transform().localScale().x, 1.0f);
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

// A pickup kind with a render root of its own, as the real templates have.
class RootedPickupTest : public PickupBoard {
protected:
    void SetUp() override {
        PickupBoard::SetUp();
        Draw({"pHHe"});
        engine::TemplateBuilder b("Rooted");
        auto* kind = b.root()->AddComponent<TestPickup>();
        kind->pickupType = T::Coin;
        engine::SceneObject* render = b.AddChild(b.root(), "Render");
        kind->renderRoot = render;
        b.Register("Prefabs/Test/RootedPickup");
        control->coinResource = "Prefabs/Test/RootedPickup";
        pickup = control->CreatePickup(T::Coin, {}, false, nullptr);
        ASSERT_TRUE(pickup);
        root = pickup->renderRoot;
        control->pickupEvents.Add(this, &RootedPickupTest::Collected);
    }
    void Collected(game::CharacterStateControl* who, game::Pickup*) { collectors.push_back(who); }

    engine::Ref<game::Pickup> pickup;
    engine::Ref<engine::SceneObject> root;
    std::vector<game::CharacterStateControl*> collectors;
};

TEST_F(RootedPickupTest, ADropArcsInOneUnitHighOverHalfASecondGrowingFromAFifthToFullSize) {
    const engine::Vec3 from = Tile(1, 0)->transform().position();
    pickup->Spawn(Tile(2, 0), from, 0.0f, true);
    const engine::Vec3 rest = pickup->transform().position();
    EXPECT_NEAR(root->transform().localScale().x, 0.2f, 0.02f);
    Step(16);  // a quarter second: half way
    const float lineY = (from.y + rest.y) * 0.5f;
    EXPECT_NEAR(root->transform().position().y - lineY, 1.0f, 0.1f);
    EXPECT_NEAR(root->transform().localScale().x, 0.6f, 0.05f);
    Step(18);
    EXPECT_NEAR(root->transform().position().y, rest.y, 1e-4f);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.0f);
    EXPECT_EQ(pickup->GetAutoDestructCount(), 4);
}

TEST_F(RootedPickupTest, ACratePickupFliesTwoUnitsHighIntoItsReceiverAfterSixTenthsAndIsCollectedOnce) {
    game::PlayerStateControl* player = players.front();
    pickup->SpawnForCratePickup(Tile(2, 0), player);
    EXPECT_TRUE(control->activePickups.empty()) << "a crate pickup is never listed";
    EXPECT_TRUE(Tile(2, 0)->pickups.empty());
    Step(38);  // 0.59 s: still waiting in the crate
    EXPECT_TRUE(collectors.empty());
    Step(18);  // a quarter second into the flight
    const engine::Vec3 source = Tile(2, 0)->GetLocator()->position();
    const engine::Vec3 target = player->characterModelRef->transform().position();
    EXPECT_GT(pickup->transform().position().y - (source.y + target.y) * 0.5f, 1.5f);
    Step(20);
    ASSERT_EQ(collectors.size(), 1u);
    EXPECT_EQ(collectors.front(), player);
    Step(10);
    EXPECT_EQ(collectors.size(), 1u);
}

TEST_F(RootedPickupTest, AHiddenPickupShrinksAwayInAFifthOfASecondAndGrowsBackWhenShown) {
    pickup->pickupBehaviour = game::Pickup::PickupBehaviour::NoEnemies;
    EXPECT_FALSE(pickup->IsCollectedBy(enemy, false));
    pickup->Spawn(Tile(2, 0), Tile(2, 0)->transform().position(), 0.0f, true);
    Step(40);
    pickup->HidePickup();
    Step(6);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_LT(root->transform().localScale().x, 1.0f);
    Step(8);
    EXPECT_FALSE(root->activeSelf()) << "gone after 0.2 s";
    pickup->ShowPickup();
    EXPECT_TRUE(root->activeSelf());
    Step(14);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.0f);
    EXPECT_TRUE(pickup->IsCollectedBy(players.front(), false));
}

TEST_F(RootedPickupTest, APickupCollectedWhileItsObjectIsInactiveStillLeavesItsTileAndTheList) {
    pickup->Spawn(Tile(2, 0), Tile(2, 0)->transform().position(), 0.0f, true);
    Step(40);
    pickup->gameObject()->SetActive(false);
    pickup->PickedUp(players.front());
    EXPECT_TRUE(Tile(2, 0)->pickups.empty());
    EXPECT_TRUE(control->activePickups.empty());
    // The pool hands it out again.
    EXPECT_EQ(control->CreatePickup(T::Coin, {}, false, nullptr), pickup.get());
}

}  // namespace
}  // namespace pickup_tests
