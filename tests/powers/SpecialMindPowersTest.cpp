// SpecialMindPowers: the overload's blast on the target and the machines around it, and the levitation's
// targets, its damage past armour and the length of the lift.
#include "powers/SpecialMindPowers.h"

#include <gtest/gtest.h>

#include "enemies/DestructibleBarrierStateControl.h"
#include "powers/TargetedPowerFixture.h"

using namespace game;
using Race = CharacterRace;
using E = PersistentEffectType;

namespace {

// Board shared by both powers: SetUp puts the hero at column 0, row 2, and each test adds its own
// targets around that spot.
class SpecialMindPowersTest : public testing_support::TargetedPowerFixture {
protected:
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        hero = Hero(0, 2);
    }
    PlayerStateControl* hero = nullptr;
};

TEST_F(SpecialMindPowersTest, TheOverloadStunsTheMachinesItHitsAndSparesTheLivingBesideTheTarget) {
    auto* overload = Load<SpecialOverload>(hero, "SpecialOverload");
    // The man at (3, 3) touches both machines, so the blast around the machine at (3, 2) reaches
    // past him to the diagonal (4, 3) while he must stay unhurt.
    EnemyStateControl* machine = Foe("Machine", 3, 2, Race::CYBER);
    EnemyStateControl* diagonal = Foe("Diagonal", 4, 3, Race::CYBER);
    EnemyStateControl* man = Foe("Man", 3, 3, Race::ORGANIC);
    auto* robot = Stand<PlayerStateControl>("Robot", 2, 2, Race::CYBER);
    Act(overload, machine);
    EXPECT_EQ(Lost(machine), 15);
    EXPECT_EQ(Turns(machine, E::Stun), 3);
    EXPECT_EQ(Lost(diagonal), 15);
    EXPECT_EQ(Turns(diagonal, E::Stun), 3);
    EXPECT_EQ(Lost(man), 0) << "a living neighbour is spared";
    EXPECT_EQ(Lost(robot), 0) << "the hero's own side is never hit";

    // Aimed at directly, a living target does take damage, but half of a machine's 15 and with no
    // stun.
    Act(overload, man);
    EXPECT_EQ(Lost(man), 8) << "7.5 to even";
    EXPECT_FALSE(man->persistentStateControl->HasEffect(E::Stun));

    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 5, 0, Race::OBSTACLE);
    Act(overload, crate);
    EXPECT_EQ(Lost(crate), 0);
}

TEST_F(SpecialMindPowersTest, LevitationTakesOnlyWhatMayFlyHurtsPastArmourAndLastsASecondAndAHalf) {
    auto* levitate = Load<SpecialLevitate>(hero, "SpecialLevitate");
    EnemyStateControl* mutant = Foe("Mutant", 2, 2, Race::OUTSIDER);
    EnemyStateControl* heavy = Foe("Heavy", 1, 2);
    // The two crate checks further down differ in this flag alone, so it decides the answer for
    // barriers as well as for enemies.
    heavy->canBeLevitated = false;
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 1, 3, Race::OBSTACLE);
    crate->isPowerTarget = true;
    EXPECT_TRUE(levitate->IsValidTarget(mutant));
    EXPECT_FALSE(levitate->IsValidTarget(heavy));
    EXPECT_TRUE(levitate->IsValidTarget(crate));
    crate->canBeLevitated = false;
    EXPECT_FALSE(levitate->IsValidTarget(crate));

    hero->modWILL = 8;
    const engine::Vec3 ground = mutant->characterModelRef->transform().position();
    // The lift is started by itself, apart from the power's activation, so that the frames counted
    // below belong to the flight and nothing else.
    engine::RoutineHandle lift = hero->StartRoutine(levitate->LevitateCharacter(mutant));
    Step(32);
    EXPECT_GT(mutant->characterModelRef->transform().position().y, ground.y + 2.0f) << "up in the air";
    // Counting resumes from the 32 frames already stepped. At 64 frames a second, 1.5 s is 96
    // frames, and the tolerance of 0.05 s allows about three either way; the cap of 200 ends the
    // loop if the lift never finishes.
    int frames = 32;
    while (lift.IsRunning() && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 64.0, 1.5, 0.05);
    EXPECT_LT(engine::Vec3::Distance(mutant->characterModelRef->transform().position(), ground), 1e-3f);

    Act(levitate, mutant);
    EXPECT_EQ(Lost(mutant), 10) << "1.25 × 8";
}

}  // namespace
