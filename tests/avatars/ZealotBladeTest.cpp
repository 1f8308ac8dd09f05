// The zealot avatars: the dash's strike lands without a turn, an ordinary blow turns to the target; the
// scythe's guard pose on a hit; the confessor powers up its eye beam while it turns toward its line.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/EyeBeam.h"
#include "avatars/InitiateConfessor.h"
#include "avatars/ZealotBlade.h"
#include "enemies/InitiateConfessorControl.h"
#include "enemies/ZealotBladeStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/render/LineRenderer.h"

namespace avatar_test {
namespace {

// Supplies a small animator controller with the attack and damage states the zealots play, and
// checks how attacks drive both animation and facing. Each test puts the avatar on a known look
// direction, starts an attack, steps a few frames and reads the animator and currentLookDirection.
// The confessor test also follows a routine over time, from the power-up sound to the moment its
// beam shows.
std::shared_ptr<engine::AnimatorController> ZealotController() {
    return engine::AnimatorController::Parse(R"({
      "parameters": [{"name": "Walk", "type": "Bool"}],
      "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Attack", "length": 0.5},
                {"name": "ZealotSpecialAttack", "length": 0.5}, {"name": "Damage", "length": 0.4},
                {"name": "DamageSpecial", "length": 0.4}, {"name": "DamageMove", "length": 0.4}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle"}, {"name": "Attack"}, {"name": "ZealotSpecialAttack"}, {"name": "Damage"},
        {"name": "DamageSpecial"}, {"name": "DamageMove"}]}]
    })",
                                             "Animations/TestZealot");
}

class ZealotAvatarTest : public AvatarFixture {
protected:
    // A state counts as soon as the animator is blending toward it, because a check one or two
    // frames after the request can fall inside the transition.
    static bool InOrInto(engine::Animator* a, const char* state) {
        return a->GetCurrentAnimatorStateInfo(0).IsName(state) ||
               a->GetNextAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(ZealotAvatarTest, TheDashStrikePlaysWithoutATurnWhileAnOrdinaryBlowTurnsToTheTarget) {
    auto* blade = MakeAvatar<game::ZealotBlade, game::ZealotBladeStateControl>(ZealotController());
    auto* logic = dynamic_cast<game::ZealotBladeStateControl*>(blade->characterStateControl.get());
    auto* target = MakeAvatar<game::ZealotBlade>(nullptr, "Target");
    // Straight along x while the blade looks along z, so a turn to the target changes the look
    // direction from (0, 0, 1) to (1, 0, 0).
    target->transform().SetPosition({3, 0, 0});
    blade->SetLookDirection({0, 0, 1});

    // This flag alone separates the two halves of the test: the same AttackInit call on the same
    // target picks another state and leaves the facing alone.
    logic->specialAttackActive = true;
    blade->AttackInit(target);
    Step(2);
    EXPECT_TRUE(InOrInto(blade->animator.get(), "ZealotSpecialAttack"));
    EXPECT_EQ(blade->currentLookDirection, (engine::Vec3{0, 0, 1})) << "no turn";

    logic->specialAttackActive = false;
    blade->AttackInit(target);
    Step(2);
    EXPECT_TRUE(InOrInto(blade->animator.get(), "Attack"));
    EXPECT_EQ(blade->currentLookDirection, (engine::Vec3{1, 0, 0}));
}

TEST_F(ZealotAvatarTest, TheConfessorPowersUpTurningTowardItsLineAndBeamsAfterTheDelay) {
    auto* confessor = MakeAvatar<game::InitiateConfessor, game::InitiateConfessorControl>(ZealotController());
    auto* beamObject = engine::SceneObject::Create("EyeBeam");
    beamObject->transform().SetParent(&confessor->transform(), false);
    beamObject->AddComponent<engine::LineRenderer>();
    confessor->eyeBeam = beamObject->AddComponent<game::EyeBeam>();
    // Body and look direction both begin along z, a quarter turn from the beam's line, so the turn
    // can be measured.
    confessor->transform().SetForward({0, 0, 1});
    confessor->SetLookDirection({0, 0, 1});

    // The line rises by 0.4; dropping the height and normalising gives the look direction (1, 0,
    // 0) checked below.
    confessor->StartRoutine(confessor->ActivateBeamFX({1, 0.4f, 0}, 0.5f));
    Step(1);
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("SixWeaponPowerUp"));
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("SpecialPowerActivation"));
    EXPECT_TRUE(InOrInto(confessor->animator.get(), "Attack"));
    EXPECT_EQ(confessor->currentLookDirection, (engine::Vec3{1, 0, 0})) << "the line, flattened";
    // The look direction changes at once but the body lags: after one frame it has turned less
    // than 60 degrees.
    EXPECT_GT(confessor->transform().forward().z, 0.5f) << "a turn, not a snap";
    EXPECT_FALSE(confessor->eyeBeam->IsShowing());

    // Counting starts one frame into the routine, which the two-frame tolerance absorbs.
    EXPECT_NEAR(SecondsUntil([&] { return confessor->eyeBeam->IsShowing(); }), 0.5f, kFrame * 2);
    // More than 0.95 along x means within about 18 degrees of the line.
    EXPECT_GT(confessor->transform().forward().x, 0.95f) << "facing its line by the time it beams";
}

}  // namespace
}  // namespace avatar_test
