// Tests of the attack modifiers (strengthen, weaken, focus, sure strike) through the game's own attack: the
// damage product, rounding down, stacked durations, the extra critical chance and the one critical blow.
#include "combat/StrengthenEffect.h"

#include <gtest/gtest.h>

#include "combat/EffectBoard.h"

namespace effect_tests {
namespace {

class StrengthenEffectTest : public EffectBoard {
protected:
    // An enemy with a 7-point blow beside a hero that takes it; no critical hit unless forced.
    void SetUp() override {
        EffectBoard::SetUp();
        Draw({"...."});
        attacker = Foe("Attacker", 1, 0);
        target = Hero("Target", 2, 0, 50);
        Arm(attacker, 1)->Init(attacker);
        attacker->canDoCriticalHit = false;
    }
    void Attack() {
        attacker->SetAttackScore(7);
        attacker->numActionsRemainThisTurn = 1;
        engine::RoutineHandle attack = attacker->StartRoutine(
            attacker->AttackActionCoroutine(target->characterFieldElement, target->characterModelRef));
        ASSERT_TRUE(StepUntil([&] { return !attack.IsRunning(); }, 64 * 10));
        Step(8);
    }
    EnemyStateControl* attacker = nullptr;
    PlayerStateControl* target = nullptr;
};

TEST_F(StrengthenEffectTest, AWeakenedBlowOfSevenDealsThreeAndStrengthenWithWeakenMakesFiveEighths) {
    ASSERT_TRUE(Add(attacker, Type::Weaken, 2));
    Attack();
    EXPECT_EQ(target->currHealth, 47);
    ASSERT_TRUE(Add(attacker, Type::Strengthened, 2));
    EXPECT_FLOAT_EQ(Holder(attacker)->GetAttackDamageModifier(), 0.625f);
    Attack();
    EXPECT_EQ(target->currHealth, 43) << "7 x 0.625 = 4.375, rounded down";
}

TEST_F(StrengthenEffectTest, StrengthenAppliedTwiceLastsItsLongestEntryAndMultipliesOnce) {
    ASSERT_TRUE(Add(attacker, Type::Strengthened, 2));
    ASSERT_TRUE(Add(attacker, Type::Strengthened, 3));
    EXPECT_FLOAT_EQ(Holder(attacker)->GetAttackDamageModifier(), 1.25f);
    for (int turn = 1; turn <= 3; ++turn) {
        EXPECT_TRUE(Holder(attacker)->HasEffect(Type::Strengthened)) << "turn " << turn;
        TurnStart(attacker);
        TurnEnd(attacker);
    }
    EXPECT_FALSE(Holder(attacker)->HasEffect(Type::Strengthened));
    EXPECT_EQ(std::count(Shown(attacker).begin(), Shown(attacker).end(), "Strengthened"), 3);
}

TEST_F(StrengthenEffectTest, ASureStrikeMakesTheNextBlowCriticalAndEndsWithItWhateverItsDuration) {
    attacker->modSTR = 10;  // a critical blow deals one and a half times
    bool critical = false;
    target->damageResolvedEvents.Add(
        [&](CharacterStateControl*, const DamageOutcome& o) { critical = o.critical; });
    ASSERT_TRUE(Add(attacker, Type::AutoCrit, 5));
    EXPECT_TRUE(Holder(attacker)->GiveAutoCrit());
    Attack();
    EXPECT_TRUE(critical);
    EXPECT_EQ(target->currHealth, 40) << "10.5 rounds to the even 10";
    EXPECT_FALSE(Holder(attacker)->HasEffect(Type::AutoCrit));
    Attack();
    EXPECT_FALSE(critical);
    EXPECT_EQ(target->currHealth, 33);
}

TEST_F(StrengthenEffectTest, FocusAddsAQuarterToTheCriticalChance) {
    ASSERT_TRUE(Add(attacker, Type::Focus, 2));
    EXPECT_FLOAT_EQ(Holder(attacker)->GetExtraCriticalChance(), 0.25f);
}

}  // namespace
}  // namespace effect_tests
