// Tests of the time bomb: its count at the carrier's turn starts, the detonation on the carrier and the 3 x 3
// around it, the template's splash, the endless bomb, and one detonation whatever sets it off.
#include "combat/TimeBombEffect.h"

#include <gtest/gtest.h>

#include "combat/EffectBoard.h"
#include "engine/render/TextMesh.h"

namespace effect_tests {
namespace {

class TimeBombEffectTest : public EffectBoard {
protected:
    // The carrier in the middle of a 4 x 3 board: an ally and a hero beside it, a hero out of reach.
    void SetUp() override {
        EffectBoard::SetUp();
        Draw({"....", "....", "...."});
        carrier = Foe("Carrier", 1, 1, 100);
        ally = Foe("Ally", 0, 0, 100);
        hero = Hero("Hero", 2, 2, 100);
        far = Hero("Far", 3, 1, 100);
    }
    std::string Count() const {
        auto* bomb = Effect<TimeBombEffect>(carrier, Type::TimeBomb);
        return bomb && bomb->durationText ? bomb->durationText->text : "";
    }
    EnemyStateControl* carrier = nullptr;
    EnemyStateControl* ally = nullptr;
    PlayerStateControl* hero = nullptr;
    PlayerStateControl* far = nullptr;
};

TEST_F(TimeBombEffectTest, AStickyBombCountsTwoThenOneAndHitsTheCarrierAndEveryoneAroundIt) {
    ASSERT_TRUE(Add(carrier, Type::TimeBomb, 2, std::make_shared<TimeBombEffectData>(40)));
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Holder(carrier)->GetEffect(Type::TimeBomb)->GetDisplayDuration(), 2);
    TurnStart(carrier);
    EXPECT_EQ(Count(), "2");
    TurnStart(carrier);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(carrier->currHealth, 100);

    TurnStart(carrier);
    Step(64);
    EXPECT_EQ(carrier->currHealth, 60);
    EXPECT_EQ(ally->currHealth, 80) << "allies too";
    EXPECT_EQ(hero->currHealth, 80);
    EXPECT_EQ(far->currHealth, 100);
    EXPECT_FALSE(Holder(carrier)->HasEffect(Type::TimeBomb));
}

TEST_F(TimeBombEffectTest, AnEndlessBombGoesOffAtTheNextTurnStartWithTheTemplatesDamageAndHalfOfItAround) {
    ASSERT_TRUE(Add(carrier, Type::TimeBomb, -1));
    TurnStart(carrier);
    Step(64);
    EXPECT_EQ(carrier->currHealth, 75);
    EXPECT_EQ(ally->currHealth, 88) << "12.5 rounds to the even 12";
    EXPECT_FALSE(Holder(carrier)->HasEffect(Type::TimeBomb));
}

TEST_F(TimeBombEffectTest, AHitForNothingSetsTheBombOff) {
    ASSERT_TRUE(Add(carrier, Type::TimeBomb, 3));
    DamageOptions nothing;
    nothing.ignoreDifficultyAdjustment = true;
    Hit(carrier, 0, nothing);
    Step(64 * 2);
    EXPECT_EQ(carrier->currHealth, 75);
    EXPECT_EQ(hero->currHealth, 88);
    EXPECT_FALSE(Holder(carrier)->HasEffect(Type::TimeBomb));
}

TEST_F(TimeBombEffectTest, AKillingBlowSetsTheBombOffOnceThoughItReachesBothTheDamagedAndTheKilledHook) {
    carrier->currHealth = 10;
    ASSERT_TRUE(Add(carrier, Type::TimeBomb, 3));
    Hit(carrier, 20);
    EXPECT_FALSE(carrier->IsAlive());
    Step(64 * 3);
    EXPECT_EQ(ally->currHealth, 88) << "struck once";
    EXPECT_EQ(hero->currHealth, 88);
    EXPECT_FALSE(Holder(carrier)->HasEffect(Type::TimeBomb));
}

}  // namespace
}  // namespace effect_tests
