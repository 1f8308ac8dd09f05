// The enemy avatar base and the root-motion walk start: a hit while walking, the turn in place before a run,
// the one-tile walk.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/EnemyRootMotion.h"

namespace avatar_test {
namespace {

using game::EnemyRootMotion;

// The values are picked so that changes show: "MovementSpeed" starts at 1 and the overlay layer at
// weight 0. Only the turn clips carry root motion, at 360 degrees a second to either side, so the
// run itself moves nobody.
std::shared_ptr<engine::AnimatorController> RootMotionController() {
    return engine::AnimatorController::Parse(R"({
      "parameters": [{"name": "Walk", "type": "Bool"}, {"name": "MovementSpeed", "type": "Float", "default": 1},
                     {"name": "RunBegins", "type": "Bool"}],
      "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 0.6, "loop": true},
                {"name": "RunBegins", "length": 0.4}, {"name": "Damage", "length": 0.4},
                {"name": "DamageMove", "length": 0.4},
                {"name": "TurnInPlaceLeft", "length": 1, "loop": true, "rootMotion": {"angularSpeed": -360}},
                {"name": "TurnInPlaceRight", "length": 1, "loop": true, "rootMotion": {"angularSpeed": 360}},
                {"name": "RunBeginsOverlay", "length": 0.4}, {"name": "AdditiveIdle", "length": 1, "loop": true}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                   {"name": "Idle"}, {"name": "Run"}, {"name": "RunBegins"}, {"name": "Damage"}, {"name": "DamageMove"},
                   {"name": "TurnInPlaceLeft"}, {"name": "TurnInPlaceRight"}]},
                 {"name": "Overlay", "weight": 0, "blending": "Additive", "defaultState": "AdditiveIdle",
                  "states": [{"name": "AdditiveIdle"}, {"name": "RunBeginsOverlay"}]}]
    })",
                                             "Animations/TestRootMotion");
}

class EnemyRootMotionTest : public AvatarFixture {
protected:
    EnemyRootMotion* Walker() {
        EnemyRootMotion* a = MakeAvatar<EnemyRootMotion>(RootMotionController());
        a->useRootMotion = true;
        // Faces +z, the direction against which the tests place their tiles ahead or behind.
        a->transform().SetRotation(engine::Quat::LookRotation({0, 0, 1}));
        return a;
    }
    // Runs the walk's start to its end, then two more frames so that the animator takes up the
    // state it was sent to. A failed ASSERT here leaves this helper, not the calling test.
    void Begin(EnemyRootMotion* a, std::vector<engine::Ref<game::FieldElement>> path) {
        engine::RoutineHandle r = a->StartRoutine(a->MovementBegin(std::move(path)));
        ASSERT_TRUE(StepUntil([&] { return !r.IsRunning(); }, 64 * 5));
        Step(2);
    }
    // Accepts a state that is current or still being blended in, so the checks do not depend on
    // the length of the blend.
    static bool InOrInto(engine::Animator* a, const char* state) {
        return a->GetCurrentAnimatorStateInfo(0).IsName(state) ||
               a->GetNextAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(EnemyRootMotionTest, AFirstTileBehindTurnsInPlaceBeforeTheRunWhileOneAheadStartsWithRun) {
    EnemyRootMotion* behind = Walker();
    // The controller must be recognised as having the state, or the check for "RunBegins" below
    // would have nothing to find.
    ASSERT_TRUE(behind->hasRunBeginsState);
    Begin(behind, {MakeTile({0, 0, -1})});
    // A dot product of 0.8 is about 37 degrees, so the figure has to be roughly turned round, from
    // facing +z to -z, by the time the start is over.
    EXPECT_GE(engine::Vec3::Dot(behind->transform().forward(), {0, 0, -1}), 0.8f) << "it turned first";
    EXPECT_TRUE(InOrInto(behind->animator.get(), "RunBegins"));

    EnemyRootMotion* ahead = Walker();
    // Stands 5 units aside, and its tile is placed from there: 0.5 across and 0.866 ahead make a
    // distance of 1.
    ahead->transform().SetPosition({5, 0, 0});
    // 30° off its facing: within the cone, so no turn and the plain run even though it has "RunBegins".
    Begin(ahead, {MakeTile({5.0f + 0.5f, 0, 0.866f})});
    EXPECT_TRUE(InOrInto(ahead->animator.get(), "Run"));
}

TEST_F(EnemyRootMotionTest, AOneTileWalkSetsMovementSpeedZeroWithoutTheRunOverlay) {
    EnemyRootMotion* one = Walker();
    Begin(one, {MakeTile({0, 0, 1})});
    // The default is 1, so a 0 here must have been set by the start of the walk.
    EXPECT_EQ(one->animator->GetFloat("MovementSpeed"), 0.0f);
    EXPECT_EQ(one->animator->GetLayerWeight(1), 0.0f);

    EnemyRootMotion* two = Walker();
    Begin(two, {MakeTile({0, 0, 1}), MakeTile({0, 0, 2})});
    EXPECT_EQ(two->animator->GetFloat("MovementSpeed"), 1.0f);
    // Layer 1 is the overlay, raised from its default weight of 0 once the path has a second tile.
    EXPECT_EQ(two->animator->GetLayerWeight(1), 1.0f);
}

TEST_F(EnemyRootMotionTest, AHitWhileWalkingPlaysDamageMoveAndAllowsTheStepThreeSeconds) {
    EnemyRootMotion* walker = Walker();
    // Puts the logic into its movement state by hand; that is what makes the hit count as one
    // while walking, without an actual walk.
    walker->characterStateControl->state = game::CharacterStateControl::State::Movement;
    engine::RoutineHandle hit = walker->StartRoutine(walker->Damaged({0, 0, -3}, false));
    // The damage clips last 0.4 seconds, so one second is enough for the routine to end.
    ASSERT_TRUE(StepUntil([&] { return !hit.IsRunning(); }, 64));
    EXPECT_EQ(walker->moveToTileTimer, game::Character::kDamagedTimeAllowedForTileMove);
    // Fixes the number itself, so changing the constant also fails this test.
    EXPECT_EQ(walker->moveToTileTimer, 3.0f);
}

}  // namespace
}  // namespace avatar_test
