// Tests of the IK control: weight shifting and the lean's rates, planted and lazy feet, the stun blend, the
// look at a hostile that moves; and the idle look-around's choice of targets.
#include <gtest/gtest.h>

#include "HumanoidRig.h"
#include "avatars/Enemy.h"
#include "avatars/LookAtController.h"
#include "avatars/Player.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "support/BoardFixture.h"

using avatar_test::Find;
using avatar_test::RigWithIK;
using engine::Vec3;
using game::CharacterStateControl;
using game::IKControl;
using State = game::CharacterStateControl::State;

namespace {

// Provides a level session and puts every character it makes on the session's turn list. The
// watcher is the enemy under test, and the heroes are the hostiles it may look at.
class IKControlTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        session = engine::SceneObject::Create("Session")->AddComponent<game::LevelSession>();
    }
    // The watcher starts out waiting for its turn, the state in which the tests expect planted
    // feet and a look at moving hostiles.
    game::EnemyStateControl* Watcher() {
        auto* logic = CreateCharacter<game::EnemyStateControl, game::Enemy>("Watcher");
        logic->state = State::WaitingForTurn;
        session->characterTurnList.emplace_back(logic);
        return logic;
    }
    game::PlayerStateControl* Hero(const char* name, Vec3 at) {
        auto* logic = CreateCharacter<game::PlayerStateControl, game::Player>(name);
        logic->characterModelRef->transform().SetPosition(at);
        logic->state = State::WaitingForTurn;
        session->characterTurnList.emplace_back(logic);
        return logic;
    }
    // The cast is unchecked. It holds because the fixture creates its characters with Enemy or
    // Player as the view.
    static game::Character* Avatar(CharacterStateControl* logic) {
        return static_cast<game::Character*>(logic->characterModelRef.get());
    }
    // The path is the one BuildSkeleton lays out, so RigWithIK must have run on this character
    // first; otherwise Find returns null and is dereferenced.
    static Vec3 LeftFoot(CharacterStateControl* logic) {
        return Find(logic->characterModelRef->gameObject(), "Body/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot")
            ->transform()
            .position();
    }
    game::LevelSession* session = nullptr;
};

TEST_F(IKControlTest, WeightShiftIsIgnoredWithoutHipsOrWhenSwitchedOff) {
    struct Case {
        const char* name;
        bool withHips;
        bool disabled;
    } cases[] = {{"no hips", false, false}, {"switched off", true, true}};
    for (const Case& c : cases) {
        // The settings are made in the configure callback because support for weight shifting has
        // to be decided from them when the control is created.
        IKControl* ik = RigWithIK(Avatar(Watcher()), [&](IKControl& k) {
            if (!c.withHips) k.weightRoot.Reset();
            k.disableWeightShift = c.disabled;
        });
        EXPECT_FALSE(ik->supportsWeightShift) << c.name;
        // With shifting unsupported, all three calls must leave the control as it was, so tracking
        // stays off and both leans stay at zero.
        ik->WeightShiftOn();
        ik->SetFrontWeight(1.0f);
        ik->SetLeanWeight(Vec3::zero(), {1, 0, 0});
        EXPECT_FALSE(ik->doTrackWeightShift) << c.name;
        EXPECT_EQ(ik->frontLean, 0.0f) << c.name;
        EXPECT_EQ(ik->sideLean, 0.0f) << c.name;
    }
}

TEST_F(IKControlTest, SideLeanFollowsAtTenPerSecondTheFrontLeanDecaysAtHalfWhileTrackingAndFasterAfter) {
    // Offsets of 0.1 on a single axis each let the hip position show the two leans separately,
    // side on x and front on z.
    IKControl* ik = RigWithIK(Avatar(Watcher()), [](IKControl& k) {
        k.leanRightOffset = {0.1f, 0, 0};
        k.leanForwardOffset = {0, 0, 0.1f};
    });
    ik->WeightShiftOn();
    ik->SetFrontWeight(1.0f);
    // Heading right of the weight path under the body: the lean goes right, saturating at 2.
    ik->SetLeanWeight(Vec3::zero(), {0.3f, 0, 0});
    // The lean is twice the sideways distance: 0.3 gives 0.6, while 3.0 would give 6 and is held
    // at 2.
    EXPECT_NEAR(ik->sideLean, 0.6f, 1e-4f);
    ik->SetLeanWeight(Vec3::zero(), {3.0f, 0, 0});
    EXPECT_FLOAT_EQ(ik->sideLean, 2.0f);
    // A target of 1 is set by hand so that four frames are too few to reach it and the rate can be
    // read from sideLeanCurrent.
    ik->sideLean = 1.0f;
    Step(4);
    EXPECT_NEAR(ik->sideLeanCurrent, 10.0f * 4 * kFrame, 1e-4f);
    EXPECT_NEAR(ik->frontLean, 1.0f - 0.5f * 4 * kFrame, 1e-4f);
    engine::Transform& hips = Find(ik->gameObject(), "Body/Hips")->transform();
    // The hips are compared with sideLean itself, while sideLeanCurrent is still on its way there.
    EXPECT_NEAR(hips.localPosition().x, 0.1f * ik->sideLean, 1e-4f);
    EXPECT_NEAR(hips.localPosition().z, 0.1f * ik->frontLean, 1e-4f);

    ik->WeightShiftOff();
    EXPECT_EQ(ik->sideLean, 0.0f);
    EXPECT_EQ(ik->frontLean, 0.0f);
    // WeightShiftOff has just cleared the front lean, so it is set again to measure the faster
    // decay that applies once tracking is off.
    ik->frontLean = 1.0f;
    // The side lean's target drops to zero at once but its current value does not, so the fall is
    // measured from here.
    float side = ik->sideLeanCurrent;
    Step(2);
    EXPECT_NEAR(ik->sideLeanCurrent, side - 10.0f * 2 * kFrame, 1e-4f);
    EXPECT_NEAR(ik->frontLean, 1.0f - 3.3333333f * 2 * kFrame, 1e-4f);
    // Long enough for both values to run out. The exact comparison with zero shows that they stop
    // there and do not overshoot.
    Step(64);
    EXPECT_EQ(ik->sideLeanCurrent, 0.0f);
    EXPECT_EQ(ik->frontLean, 0.0f);
    EXPECT_NEAR(hips.localPosition().x, 0.0f, 1e-5f);
}

TEST_F(IKControlTest, StandingFeetArePlantedAndWalkingFeetStayWhereTheyWereWhileTheHipsShift) {
    game::EnemyStateControl* watcher = Watcher();
    IKControl* ik = RigWithIK(Avatar(watcher), [](IKControl& k) {
        k.goalStrength = 1.0f;
        // The plant positions are relative to the avatar. With the body at (2, 0, 3), the left
        // foot belongs at (1.88, 0.1, 3.05).
        k.footPlantPositionLeft = {-0.12f, 0.1f, 0.05f};
        k.footPlantPositionRight = {0.12f, 0.1f, 0.05f};
    });
    Avatar(watcher)->transform().SetPosition({2, 0, 3});
    Step(2);
    EXPECT_LT(Vec3::Distance(LeftFoot(watcher), Vec3{1.88f, 0.1f, 3.05f}), 0.01f);

    // Walking: the plant gives way to the lazy feet, which hold last frame's place as the body moves on.
    watcher->state = State::Movement;
    // One frame in the walking state comes before the foot is sampled, so the place to be held is
    // no longer the standing plant.
    Step(1);
    ik->WeightShiftOn();
    Vec3 before = LeftFoot(watcher);
    // The body moves 0.02 but the foot may drift by less than 0.005, while the hips must follow
    // the body all the way.
    Avatar(watcher)->transform().SetPosition({2.02f, 0, 3});
    Step(1);
    EXPECT_LT(Vec3::Distance(LeftFoot(watcher), before), 0.005f);
    EXPECT_NEAR(Find(watcher->characterModelRef->gameObject(), "Body/Hips")->transform().position().x, 2.02f,
                1e-4f);
}

TEST_F(IKControlTest, AStunBlendsOnceAndAReversalFallsFromWhereTheRiseBegan) {
    game::EnemyStateControl* watcher = Watcher();
    IKControl* ik = RigWithIK(Avatar(watcher), [](IKControl&) {});
    engine::Animator* anim = Avatar(watcher)->animator.get();
    ASSERT_TRUE(ik->supportsStunned);
    Avatar(watcher)->Stunned(true);
    // The repeated call must not start a second blend, which would raise the parameter twice as
    // fast as the check allows.
    Avatar(watcher)->Stunned(true);
    Step(10);
    EXPECT_NEAR(anim->GetFloat("Stunned"), 3.3333333f * 10 * kFrame, 1e-4f) << "a single blend";
    Step(20);
    EXPECT_FLOAT_EQ(anim->GetFloat("Stunned"), 1.0f);

    Avatar(watcher)->Stunned(false);
    // Forty frames are enough to bring the parameter down to zero, so the next rise starts from
    // the bottom.
    Step(40);
    Avatar(watcher)->Stunned(true);
    Step(3);
    Avatar(watcher)->Stunned(false);  // the fall's first step is taken at once
    Step(1);
    // The fall is expected to count down from 1, not from the small value that three frames of
    // rising reach. Two steps have been taken, one inside the call and one in the frame.
    EXPECT_NEAR(anim->GetFloat("Stunned"), 1.0f - 3.3333333f * 2 * kFrame, 1e-4f);
    EXPECT_FALSE(ik->isStunned);
}

TEST_F(IKControlTest, AWaitingCharacterLooksAtTheHostileThatMovesAndFadesTheLookOutOverASecond) {
    game::EnemyStateControl* watcher = Watcher();
    IKControl* ik = RigWithIK(Avatar(watcher), [](IKControl&) {});
    // This hero stays in the waiting state throughout, so lookAtPosition must never settle on him.
    game::PlayerStateControl* still = Hero("Still", {-3, 0, 0});
    game::PlayerStateControl* mover = Hero("Mover", {4, 0, 2});
    (void)still;
    Step(8);
    EXPECT_EQ(ik->lookAtWeight, 0.0f) << "nobody moves";

    mover->state = State::Movement;
    // Thirty-two frames are half a second, so a look that takes one second to build up stands near
    // 0.5.
    Step(32);
    EXPECT_NEAR(ik->lookAtWeight, 0.5f, 2 * kFrame);
    float eyes = ik->eyeHeight->transform().position().y;
    EXPECT_NEAR(ik->lookAtPosition.x, 4.0f, 1e-4f);
    // The point is raised to the watcher's own eye height, which keeps the look level.
    EXPECT_NEAR(ik->lookAtPosition.y, eyes, 1e-4f);
    Step(40);
    EXPECT_EQ(ik->lookAtWeight, 1.0f);

    mover->state = State::TurnComplete;
    // He is moved away as he stops. If his position were still being followed, x would read 0 here
    // and not 4.
    mover->characterModelRef->transform().SetPosition({0, 0, 5});
    Step(32);
    EXPECT_NEAR(ik->lookAtWeight, 0.5f, 2 * kFrame);
    EXPECT_NEAR(ik->lookAtPosition.x, 4.0f, 1e-4f) << "the last point is kept while the look fades";
    Step(34);
    EXPECT_EQ(ik->lookAtWeight, 0.0f);

    // A stunned watcher does not follow anyone.
    ik->isStunned = true;
    // The weight is already zero at this point, so the check is that it does not begin to rise.
    mover->state = State::Attack;
    Step(16);
    EXPECT_EQ(ik->lookAtWeight, 0.0f);
}

TEST_F(IKControlTest, TheLookAroundNeverTurnsWithoutItsRoutineAndNeverPicksTheTargetItHas) {
    game::EnemyStateControl* watcher = Watcher();
    RigWithIK(Avatar(watcher), [](IKControl&) {});
    auto* look = Avatar(watcher)->gameObject()->AddComponent<game::LookAtController>();
    engine::Transform& head =
        Find(Avatar(watcher)->gameObject(), "Body/Hips/Spine/Chest/Neck/Head")->transform();
    game::PlayerStateControl* hero = Hero("Hero", {3, 0, 0});
    // A target alone must have no effect: the weight stays at zero and the head keeps facing
    // forward for as long as the target-finding routine has not been started.
    look->lookAtTarget = hero->characterModelRef->preferredAttackTransform().gameObject();
    Step(30);
    EXPECT_EQ(look->weight, 0.0f);
    EXPECT_FALSE(look->targetFindingStarted());
    EXPECT_LT(Vec3::Angle(head.forward(), Vec3::forward()), 1.0f);
    EXPECT_EQ(look->GetRandomHostileTarget(), nullptr) << "the only hostile is already looked at";

    game::PlayerStateControl* other = Hero("Other", {-3, 0, 0});
    // The choice is random, so one draw could be right by luck. If both heroes were equally
    // likely, eight correct draws in a row would happen once in 256 runs.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(look->GetRandomHostileTarget(),
                  other->characterModelRef->preferredAttackTransform().gameObject());
}

}  // namespace
