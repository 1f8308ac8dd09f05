// SpecialEnergyChain: the links' damage with its floor, the order by distance from the first target (ties in
// turn-list order), a picked object taking the minimum, and the boss's use that pays nothing.
#include "powers/SpecialEnergyChain.h"

#include <gtest/gtest.h>

#include "enemies/DestructibleBarrierStateControl.h"
#include "powers/TargetedPowerFixture.h"

using namespace game;
using Race = CharacterRace;

namespace {

class SpecialEnergyChainTest : public testing_support::TargetedPowerFixture {
protected:
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        hero = Hero(0, 2);
        chain = Load<SpecialEnergyChain>(hero, "SpecialEnergyChain");
    }
    std::vector<std::string> Order(CharacterStateControl* first) {
        std::vector<std::string> names;
        for (CharacterStateControl* c : chain->ChainOrder(first)) names.push_back(c->gameObject()->name);
        return names;
    }
    PlayerStateControl* hero = nullptr;
    SpecialEnergyChain* chain = nullptr;
};

TEST_F(SpecialEnergyChainTest, EachLinkHalvesDownToTheFloorInTheOrderOfDistanceFromTheFirstTarget) {
    // Listed far first: the order comes from the distance to the first target, not from the list.
    EnemyStateControl* c = Foe("C", 6, 2);
    EnemyStateControl* b = Foe("B", 5, 2);
    EnemyStateControl* a = Foe("A", 3, 2);
    EnemyStateControl* first = Foe("First", 2, 2);
    Stand<DestructibleBarrierStateControl>("Crate", 4, 4, Race::OBSTACLE);
    EXPECT_EQ(Order(first), (std::vector<std::string>{"First", "A", "B", "C"})) << "no other object joins";
    Act(chain, first);
    EXPECT_EQ(Lost(first), 15);
    EXPECT_EQ(Lost(a), 7);
    EXPECT_EQ(Lost(b), 5) << "3 raised to the minimum";
    EXPECT_EQ(Lost(c), 5);
}

TEST_F(SpecialEnergyChainTest, EqualDistancesKeepTheTurnListOrder) {
    EnemyStateControl* first = Foe("First", 3, 2);
    Foe("Up", 3, 4);
    Foe("Down", 3, 0);
    Foe("Near", 4, 2);
    EXPECT_EQ(Order(first), (std::vector<std::string>{"First", "Near", "Up", "Down"}));
}

TEST_F(SpecialEnergyChainTest, APickedObjectTakesTheMinimumAndTheBossPaysNothing) {
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 2, 2, Race::OBSTACLE);
    EnemyStateControl* man = Foe("Man", 3, 2);
    Charge(chain, hero);
    engine::RoutineHandle run =
        hero->StartRoutine(chain->DoPowerAuto(engine::Ref<CharacterStateControl>(crate)));
    StepUntil([&] { return !run.IsRunning(); });
    EXPECT_EQ(Lost(crate), 5);
    EXPECT_EQ(Lost(man), 7);
    EXPECT_EQ(chain->powerCollected(), chain->powerCost) << "DoPowerAuto pays nothing";
    EXPECT_EQ(hero->numActionsRemainThisTurn, 2);
}

}  // namespace
