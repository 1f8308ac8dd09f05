// The zealot avatars: the dash's strike lands without a turn, an ordinary blow turns to the target; the
// scythe's guard pose on a hit.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/ZealotBlade.h"
#include "enemies/ZealotBladeStateControl.h"

namespace avatar_test {
namespace {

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
    static bool InOrInto(engine::Animator* a, const char* state) {
        return a->GetCurrentAnimatorStateInfo(0).IsName(state) ||
               a->GetNextAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(ZealotAvatarTest, TheDashStrikePlaysWithoutATurnWhileAnOrdinaryBlowTurnsToTheTarget) {
    auto* blade = MakeAvatar<game::ZealotBlade, game::ZealotBladeStateControl>(ZealotController());
    auto* logic = dynamic_cast<game::ZealotBladeStateControl*>(blade->characterStateControl.get());
    auto* target = MakeAvatar<game::ZealotBlade>(nullptr, "Target");
    target->transform().SetPosition({3, 0, 0});
    blade->SetLookDirection({0, 0, 1});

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

}  // namespace
}  // namespace avatar_test
