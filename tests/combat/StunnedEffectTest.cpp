// Tests of the turn-control kinds (stun, sleep, terror, shaken, action drain): a stunned turn played by the
// game's own turn logic, stacked stuns, waking, the miss draw and the action point.
#include "combat/StunnedEffect.h"

#include <gtest/gtest.h>

#include "combat/ActionDrainEffect.h"
#include "combat/EffectBoard.h"
#include "combat/ShakenEffect.h"
#include "engine/core/Random.h"

namespace effect_tests {
namespace {

// Puts turn-control effects on a foe on a one-row board and checks what its holder then allows.
// Some tests drive turns by hand, with names shown at TurnStart and durations counted down at
// TurnEnd; the first one lets TakeTurn run and steps the clock until its callback fires. Shown
// texts pile up during a test, so a count of a name covers all turns so far. The action drain runs
// as a parameterised test over several allowances.
class StunnedEffectTest : public EffectBoard {};

TEST_F(StunnedEffectTest, AOneTurnStunShowsItselfEndsTheTurnAfterASecondAndGoesWithThePose) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Stun, 1));  // landed during someone else's turn
    EXPECT_TRUE(StunnedPose(foe));

    bool done = false;
    // Read before TakeTurn, so the measured span covers the whole turn: at least the one second of
    // the stun, and under 2.5 with all that surrounds it.
    const double from = engine::Time::time();
    foe->TakeTurn([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }, 64 * 10));
    EXPECT_GE(engine::Time::time() - from, 1.0);
    EXPECT_LT(engine::Time::time() - from, 2.5);
    EXPECT_TRUE(Showed(foe, "Stun"));
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Stun));
    EXPECT_FALSE(StunnedPose(foe));
}

TEST_F(StunnedEffectTest, StackedStunsBlockWithoutTheirNameOnceTheShorterEntryIsSpent) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Stun, 1));
    // The two applications stay separate entries, 1 and 2. The first turn end makes them 0 and 1,
    // and the spent entry stays listed; the second leaves no time in either, and only then does
    // the effect go.
    ASSERT_TRUE(Add(foe, Type::Stun, 2));
    TurnStart(foe);
    EXPECT_EQ(std::count(Shown(foe).begin(), Shown(foe).end(), "Stun"), 1);
    TurnEnd(foe);
    EXPECT_EQ(Holder(foe)->GetEffect(Type::Stun)->GetDurations(), (std::vector<int>{0, 1}));

    TurnStart(foe);
    EXPECT_EQ(std::count(Shown(foe).begin(), Shown(foe).end(), "Stun"), 1) << "no name at the second start";
    EXPECT_FALSE(Holder(foe)->CanMove());
    TurnEnd(foe);
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Stun));
}

TEST_F(StunnedEffectTest, AnyHitWakesASleeperAndThePoseStaysWhileAStunRemains) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Sleep, 3));
    ASSERT_TRUE(Add(foe, Type::Stun, 3));
    DamageOptions nothing;
    nothing.ignoreDifficultyAdjustment = true;  // a true 0: the difficulty step never leaves less than 1
    Hit(foe, 0, nothing);
    Step(2);
    EXPECT_TRUE(Showed(foe, "Woken"));
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Sleep));
    EXPECT_EQ(foe->currHealth, 30);
    EXPECT_TRUE(StunnedPose(foe)) << "the stun still holds the pose";
    // Sleep and stun share one pose, so it may end only when the last effect that holds it is
    // gone.
    Holder(foe)->RemoveEffect(Type::Stun);
    EXPECT_FALSE(StunnedPose(foe));

    engine::Localization::SetLanguage("German");
    ASSERT_TRUE(Add(foe, Type::Sleep, 3));
    Hit(foe, 0, nothing);
    Step(2);
    EXPECT_TRUE(Showed(foe, "Geweckt"));
}

TEST_F(StunnedEffectTest, AShakenAttackDrawsOnceAndDealsAllOrNothing) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Shaken, 2));
    int misses = 0, hits = 0;
    // Each seed is used twice. The first pass records the first two random values; after
    // reseeding, the modifier must consume exactly the first, so the next value drawn has to equal
    // the second. A draw of exactly 0.5 counts as a miss.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        const float draw = engine::Random::Value();
        const float after = engine::Random::Value();
        engine::Random::Seed(seed);
        const float modifier = Holder(foe)->GetAttackDamageModifier();
        EXPECT_EQ(modifier, draw <= 0.5f ? 0.0f : 1.0f);
        EXPECT_EQ(engine::Random::Value(), after) << "one draw per attack";
        (modifier == 0.0f ? misses : hits)++;
    }
    // Both outcomes must turn up among the forty seeds, or the comparison above would have tried
    // only one branch.
    EXPECT_GT(misses, 0);
    EXPECT_GT(hits, 0);
    Effect<ShakenEffect>(foe, Type::Shaken)->missChance = 1.0f;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Holder(foe)->GetAttackDamageModifier(), 0.0f);
}

TEST_F(StunnedEffectTest, TerrorShowsItsNameAtEveryTurnStartAndCountsDownAtTheEnd) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Terror, 1));
    EXPECT_FALSE(Holder(foe)->CanAttack());
    TurnStart(foe);
    EXPECT_TRUE(Showed(foe, "Terror"));
    TurnEnd(foe);
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Terror));
}

// Actions allowed before the drain, while drained and after it ends.
struct DrainCase {
    int allowed, drained, after;
};
class ActionDrainTest : public EffectBoard, public testing::WithParamInterface<DrainCase> {};

TEST_P(ActionDrainTest, TheDrainGivesBackOnlyAnActionItTookAndNoneBeyondSix) {
    const DrainCase& c = GetParam();
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    foe->numActionsAllowedPerTurn = c.allowed;
    foe->numActionsRemainThisTurn = c.allowed;
    ASSERT_TRUE(Add(foe, Type::Action_Drained, 1));
    ASSERT_TRUE(Add(foe, Type::Action_Drained, 1));  // a second application takes nothing more
    EXPECT_EQ(foe->numActionsAllowedPerTurn, c.drained);
    TurnEnd(foe);
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Action_Drained));
    EXPECT_EQ(foe->numActionsAllowedPerTurn, c.after);
}

// From 0 nothing can be taken, so nothing comes back. From 7 the drain leaves 6, and giving the
// action back would pass the limit of six, so it stays at 6; from 6 the way is 5 and back to 6.
INSTANTIATE_TEST_SUITE_P(Allowances, ActionDrainTest,
                         testing::Values(DrainCase{1, 0, 1}, DrainCase{2, 1, 2}, DrainCase{0, 0, 0},
                                         DrainCase{6, 5, 6}, DrainCase{7, 6, 6}));

}  // namespace
}  // namespace effect_tests
