// Tests of the per-turn kinds (poison, zeridid poison, fire, bleeding, virus, regeneration): what each deals
// or heals at the carrier's turn start, with and without difficulty scaling, what a second application
// changes, and when each ends.
#include "combat/PoisonEffect.h"

#include <gtest/gtest.h>

#include "combat/BleedEffect.h"
#include "combat/BurnEffect.h"
#include "combat/EffectBoard.h"
#include "combat/RegenEffect.h"
#include "combat/VirusEffect.h"

namespace effect_tests {
namespace {

class PoisonEffectTest : public EffectBoard {};

// The pointer taken after the first application is read again after the second, so the poison must
// stay one object: a second application adds an entry to its durations and leaves its amount
// alone.
TEST_F(PoisonEffectTest, PoisonKeepsTheDamageOfItsFirstApplicationAndShowsItWithItsName) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0);
    ASSERT_TRUE(Add(foe, Type::Poison, 3, std::make_shared<PoisonEffectData>(7)));
    auto* poison = Effect<PoisonEffect>(foe, Type::Poison);
    ASSERT_TRUE(poison);
    EXPECT_EQ(poison->DamagePerTurn, 7);
    ASSERT_TRUE(Add(foe, Type::Poison, 2, std::make_shared<PoisonEffectData>(2)));
    EXPECT_EQ(poison->DamagePerTurn, 7);
    EXPECT_EQ(poison->GetDurations(), (std::vector<int>{3, 2}));
    EXPECT_EQ(poison->GetEffectText(), "Takes 7 damage each round.");

    TurnStart(foe);
    // A foe made without a health argument has 30, so 23 is one hit of 7. Amounts that added up
    // would leave 21, and the later record taking over would leave 28.
    EXPECT_EQ(foe->currHealth, 23);
    EXPECT_TRUE(Showed(foe, "Poison\n -7 HP!"));
}

// What each kind deals at a turn start to a victim whose difficulty halves what it takes.
struct HitCase {
    const char* name;
    Type type;
    // Null means the effect is added without a record, so the amount comes from the effect itself.
    std::shared_ptr<PersistentTargetedEffectData> data;
    int expected;
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}
class PerTurnHitTest : public EffectBoard, public testing::WithParamInterface<HitCase> {};

TEST_P(PerTurnHitTest, EachKindHitsAtTheTurnStartAndOnlyFireAndBleedingIgnoreTheDifficulty) {
    const HitCase& c = GetParam();
    Draw({"..."});
    EnemyStateControl* foe = Foe("Foe", 1, 0, 45);
    // Half of 7 is 3.5 and has to come out as 4. Fire and bleeding must ignore the scalar: a tenth
    // of 45 gives a bleed of 4, where halving would leave 2.
    foe->damageDifficultyScalar = 0.5f;
    ASSERT_TRUE(Add(foe, c.type, 3, c.data));
    TurnStart(foe);
    EXPECT_EQ(45 - foe->currHealth, c.expected);
    EXPECT_TRUE(Holder(foe)->HasEffect(c.type)) << "a survivor keeps the effect";
}

// The lambda turns the case name into the test's suffix. GoogleTest accepts letters, digits and
// underscores there and no duplicates, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PerTurnHitTest,
    testing::Values(HitCase{"Poison7Halved", Type::Poison, std::make_shared<PoisonEffectData>(7), 4},
                    HitCase{"PoisonTemplateHalved", Type::Poison, nullptr, 2},
                    HitCase{"ZerididPoisonHalved", Type::ZerididPoison, nullptr, 2},
                    HitCase{"VirusHalved", Type::Virus, nullptr, 2},
                    HitCase{"FireUnscaled", Type::Fire, nullptr, 3},
                    HitCase{"BleedUnscaled", Type::Bleed, nullptr, 4},
                    HitCase{"BleedRecordUnscaled", Type::Bleed, std::make_shared<BleedEffectData>(6), 6}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(PoisonEffectTest, AKillingPoisonRemovesItselfRightAfterItsDamage) {
    Draw({"..."});
    EnemyStateControl* foe = Foe("Foe", 1, 0, 5);
    int removed = 0;
    // The count goes through a reference to the local, so an effect reported as removed by two
    // hooks would show as 2.
    Holder(foe)->effectRemovedEvents.Add([&](CharacterStateControl*) { ++removed; });
    ASSERT_TRUE(Add(foe, Type::Poison, 3, std::make_shared<PoisonEffectData>(7)));
    // The hook is started directly instead of through TurnStart, so the phase has to be set by
    // hand first; which hook clears the effect after a death depends on it.
    foe->currTurnPhase = CharacterStateControl::TurnPhase::Start;
    engine::RoutineHandle hook = Holder(foe)->StartRoutine(Holder(foe)->TargetTurnBegins(foe));
    // Its own start phase: the killed hook leaves the effect to the poison's turn hook.
    ASSERT_TRUE(StepUntil([&] { return !hook.IsRunning(); }));
    EXPECT_FALSE(foe->IsAlive());
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Poison));
    EXPECT_EQ(removed, 1);
}

TEST_F(PoisonEffectTest, FireNeverBurnsOutByItselfUnlessItsTemplateLimitsIt) {
    Draw({"..."});
    EnemyStateControl* foe = Foe("Foe", 1, 0, 100);
    ASSERT_TRUE(Add(foe, Type::Fire, 1));
    // Five turn ends against a duration of 1: an effect that counted down would be gone after the
    // first.
    for (int turn = 0; turn < 5; ++turn) TurnEnd(foe);
    auto* fire = Effect<BurnEffect>(foe, Type::Fire);
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->GetDurations(), std::vector<int>{1}) << "never counted";

    // With the flag cleared, the entry of 1 runs out at the next turn end. The raw pointer must
    // not be read after that, so the check goes through the holder.
    fire->infiniteDuration = false;
    TurnEnd(foe);
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Fire));
}

struct BleedCase {
    const char* name;
    bool player;
    SaveControl::Difficulty difficulty;
    int maxHealth;
    int expected;
};
void PrintTo(const BleedCase& c, std::ostream* os) {
    *os << c.name;
}
class BleedShareTest : public EffectBoard, public testing::WithParamInterface<BleedCase> {};

TEST_P(BleedShareTest, BleedingTakesATenthOfTheBaseMaximumHalvedForPlayersOnEasy) {
    const BleedCase& c = GetParam();
    // The difficulty sits in a shared singleton, so each case sets its own, and does it before the
    // bleed is added because the share is read straight after the application.
    SaveControl::instance()->SetDifficulty(c.difficulty);
    Draw({"..."});
    CharacterStateControl* carrier =
        c.player ? static_cast<CharacterStateControl*>(Hero("Hero", 1, 0)) : Foe("Foe", 1, 0);
    carrier->maxHealth = c.maxHealth;
    carrier->maxHealthBonus = 20;  // bonuses do not count
    ASSERT_TRUE(Add(carrier, Type::Bleed, 2));
    // A tenth of 45 is 4.5 and gives 4, or 2 for a player on Easy; a tenth of 3 would round to 0
    // and is raised to 1. Had the bonus counted, 65 would give at least 6.
    EXPECT_EQ(Effect<BleedEffect>(carrier, Type::Bleed)->DamagePerTurn, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Carriers, BleedShareTest,
    testing::Values(BleedCase{"PlayerOnEasy", true, SaveControl::Difficulty::Easy, 45, 2},
                    BleedCase{"PlayerOnNormal", true, SaveControl::Difficulty::Normal, 45, 4},
                    BleedCase{"EnemyOnEasy", false, SaveControl::Difficulty::Easy, 45, 4},
                    BleedCase{"AtLeastOne", false, SaveControl::Difficulty::Normal, 3, 1}),
    [](const testing::TestParamInfo<BleedCase>& info) { return std::string(info.param.name); });

TEST_F(PoisonEffectTest, RegenerationHealsAFifthOfTheCurrentMaximumOrTheLatestRecordsAmount) {
    Draw({"..."});
    EnemyStateControl* foe = Foe("Foe", 1, 0, 30);
    foe->maxHealthBonus = 7;  // current maximum 37
    foe->currHealth = 10;
    ASSERT_TRUE(Add(foe, Type::Regen, 3));
    double seconds = TurnStart(foe);
    // A fifth of 37 is 7.4, healed as 7; a fifth of the base 30 would be 6 and leave 16.
    EXPECT_EQ(foe->currHealth, 17);
    EXPECT_TRUE(Showed(foe, "Regeneration\n +7 HP!"));
    EXPECT_GE(seconds, 1.0);

    ASSERT_TRUE(Add(foe, Type::Regen, 3, std::make_shared<RegenEffectData>(3)));
    TurnStart(foe);
    EXPECT_EQ(foe->currHealth, 20);
    ASSERT_TRUE(Add(foe, Type::Regen, 3));  // the latest application carries no record
    TurnStart(foe);
    // The earlier record of 3 is not remembered: the fifth of the maximum is back, so 20 becomes
    // 27 and not 23.
    EXPECT_EQ(foe->currHealth, 27);
}

TEST_F(PoisonEffectTest, AVirusHoldsTheTurnASecondAfterItsHitAndLeavesADeadCarrierToItsNextHook) {
    Draw({"..."});
    EnemyStateControl* foe = Foe("Foe", 1, 0, 2);
    ASSERT_TRUE(Add(foe, Type::Virus, 3));
    EXPECT_GE(TurnStart(foe), 1.0);
    EXPECT_FALSE(foe->IsAlive());
    // Unlike poison, the virus stays on the carrier it has just killed until the turn-end hook, so
    // whatever runs between the two still finds it on a dead character.
    EXPECT_TRUE(Holder(foe)->HasEffect(Type::Virus));
    TurnEnd(foe);
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Virus));
}

}  // namespace
}  // namespace effect_tests
