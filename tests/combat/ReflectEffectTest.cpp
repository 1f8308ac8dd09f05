// Tests of the shields and blindness: an endless reflect used up by one shot but holding through its end
// visual, a one-turn shield that holds until the carrier's next turn, a melee blow turned back on its
// striker, and blindness shown and counted.
#include "combat/ReflectEffect.h"

#include <gtest/gtest.h>

#include "combat/EffectBoard.h"
#include "combat/InvulnerableEffect.h"

namespace effect_tests {
namespace {

class ReflectEffectTest : public EffectBoard {};

TEST_F(ReflectEffectTest, AnEndlessReflectTurnsBackOneShotAndOneMoreWithinItsHalfSecondEnd) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Reflect, -1));
    Step(32);  // the shield is up
    EXPECT_TRUE(foe->CheckProjectileReflection(nullptr));
    EXPECT_TRUE(Effect<ReflectEffect>(foe, Type::Reflect)->isEnding());
    Step(16);  // a quarter of a second later
    EXPECT_TRUE(foe->CheckProjectileReflection(nullptr)) << "still turned back during the end";
    Step(24);
    EXPECT_FALSE(foe->CheckProjectileReflection(nullptr));
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Reflect));
}

TEST_F(ReflectEffectTest, AOneTurnShieldCancelsEveryHitUntilTheCarriersNextTurnStart) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Invulnerable, 1));
    for (int i = 0; i < 3; ++i) {
        Hit(foe, 5);
        Step(2);
    }
    EXPECT_EQ(foe->currHealth, 30);
    EXPECT_EQ(std::count(Shown(foe).begin(), Shown(foe).end(), "Invulnerable!"), 3);
    TurnEnd(foe);  // not counted at the turn end
    EXPECT_TRUE(Holder(foe)->HasEffect(Type::Invulnerable));
    TurnStart(foe);
    Step(40);
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Invulnerable));
    Hit(foe, 5);
    Step(2);
    EXPECT_EQ(foe->currHealth, 25);
}

TEST_F(ReflectEffectTest, AMeleeBlowOnAReflectorHurtsTheStrikerAndLandsNoEffect) {
    Draw({"...."});
    EnemyStateControl* striker = Foe("Striker", 0, 0);
    EnemyStateControl* mirror = Foe("Mirror", 1, 0);
    Weapon* claws = Arm(striker, 1);
    claws->Init(striker);
    ASSERT_TRUE(Add(mirror, Type::Reflect, 2));
    DamageOptions blow;
    blow.optionalEffects.emplace_back(Type::Poison, 3, false, 0.0f);
    mirror->StartRoutine(mirror->ReceiveDamage(claws, {}, 6, std::move(blow)));
    Step(8);
    EXPECT_EQ(mirror->currHealth, 30);
    EXPECT_EQ(striker->currHealth, 24);
    EXPECT_FALSE(Holder(mirror)->HasEffect(Type::Poison));
    EXPECT_TRUE(Holder(mirror)->HasEffect(Type::Reflect)) << "a counted reflect outlasts the hit";
}

TEST_F(ReflectEffectTest, BlindnessShowsAtItsTurnStartsAndGoesAtTheEndOfTheSecond) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Blind, 2));
    EXPECT_FALSE(Holder(foe)->CanAttack());
    for (int turn = 1; turn <= 2; ++turn) {
        TurnStart(foe);
        EXPECT_EQ(std::count(Shown(foe).begin(), Shown(foe).end(), "Blind"), turn);
        TurnEnd(foe);
    }
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Blind));
}

}  // namespace
}  // namespace effect_tests
