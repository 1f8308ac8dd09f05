// Tests of the death curse: the warning at each turn start, the strike for the whole health, and a shielded
// carrier that survives it without its curse.
#include "combat/CursedEffect.h"

#include <gtest/gtest.h>

#include "combat/EffectBoard.h"

namespace effect_tests {
namespace {

class CursedEffectTest : public EffectBoard {};

TEST_F(CursedEffectTest, ACurseWarnsTurnByTurnAndThenDealsTheWholeHealth) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0, 30);
    foe->damageDifficultyScalar = 0.5f;  // no difficulty spares the cursed
    ASSERT_TRUE(Add(foe, Type::Cursed, 2));
    EXPECT_EQ(Holder(foe)->GetEffect(Type::Cursed)->GetEffectText(), "Will die in 2 rounds.");
    TurnStart(foe);
    EXPECT_TRUE(Showed(foe, "DEATH IN\n2 TURNS"));
    TurnStart(foe);
    EXPECT_TRUE(Showed(foe, "DEATH IN\n1 TURN"));
    EXPECT_TRUE(foe->IsAlive());
    TurnStart(foe);
    EXPECT_FALSE(foe->IsAlive());
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Cursed));

    engine::Localization::SetLanguage("French");
    EXPECT_EQ(CursedEffect::DeathInText(1), "MORT DANS\n1 TOUR");
    EXPECT_EQ(CursedEffect::DeathInText(4), "MORT DANS\n4 TOURS");
}

TEST_F(CursedEffectTest, AnInvulnerableCarrierSurvivesTheStrikeAndLosesItsCurse) {
    Draw({"...."});
    EnemyStateControl* foe = Foe("Foe", 1, 0, 30);
    ASSERT_TRUE(Add(foe, Type::Cursed, 1));
    ASSERT_TRUE(Add(foe, Type::Invulnerable, 3));
    TurnStart(foe);  // the warning
    TurnStart(foe);  // the strike
    EXPECT_EQ(foe->currHealth, 30);
    EXPECT_FALSE(Holder(foe)->HasEffect(Type::Cursed));
    EXPECT_TRUE(Showed(foe, "Invulnerable!"));
}

}  // namespace
}  // namespace effect_tests
