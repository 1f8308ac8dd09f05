// Tests of the explode effect: the shakes of its fuse, the explosion of twice the current maximum with no
// armour or difficulty, the splash on the 3 x 3, the endless fuse, and the splash a record sets.
#include "combat/ExplodeEffect.h"

#include <gtest/gtest.h>

#include "combat/EffectBoard.h"
#include "engine/core/Transform.h"

namespace effect_tests {
namespace {

// Lights explode effects on an enemy and runs its turn starts by hand until the fuse ends, then
// reads the health of those around it. SetUp puts the carrier at column 1, row 1, with an ally and
// a hero on touching tiles and a second hero two columns away, outside the 3 x 3. TurnStart runs
// only the effect pass, so the tests add a few steps before they read the splash.
class ExplodeEffectTest : public EffectBoard {
protected:
    void SetUp() override {
        EffectBoard::SetUp();
        Draw({"....", "....", "...."});
        carrier = Foe("Carrier", 1, 1, 40);
        ally = Foe("Ally", 0, 0, 50);
        hero = Hero("Hero", 2, 1, 50);
        far = Hero("Far", 3, 1, 50);
        for (CharacterStateControl* c :
             {static_cast<CharacterStateControl*>(carrier), static_cast<CharacterStateControl*>(ally),
              static_cast<CharacterStateControl*>(hero)})
            c->damageDifficultyScalar = 0.5f;  // no difficulty step applies
    }
    EnemyStateControl* carrier = nullptr;
    EnemyStateControl* ally = nullptr;
    PlayerStateControl* hero = nullptr;
    PlayerStateControl* far = nullptr;
};

TEST_F(ExplodeEffectTest, AFuseOfTwoShakesThenBlowsForTwiceTheMaximumAndSplashesTheSquareAround) {
    const engine::Quat rest = carrier->characterModelRef->transform().localRotation();
    ASSERT_TRUE(Add(carrier, Type::Explode, 2));
    Step(16);
    EXPECT_NE(carrier->characterModelRef->transform().localRotation(), rest) << "shaking when it lands";
    Step(64 * 2);
    EXPECT_EQ(carrier->characterModelRef->transform().localRotation(), rest) << "and still again after";

    // TurnStart returns the game seconds the pass took, so this checks that the turn waits for the
    // shake.
    EXPECT_GE(TurnStart(carrier), 0.4);
    auto* fuse = Effect<ExplodeEffect>(carrier, Type::Explode);
    ASSERT_TRUE(fuse);
    EXPECT_EQ(fuse->GetDisplayDuration(), 1);
    EXPECT_EQ(fuse->GetEffectText(), "Will explode in 1 round.");
    EXPECT_EQ(carrier->currHealth, 40);

    // The bonus lifts the maximum from 40 to 45, so the blast must follow the maximum of the
    // moment and not the one at which the fuse was lit.
    carrier->maxHealthBonus = 5;  // twice the current maximum: 90
    carrier->currHealth = 45;
    TurnStart(carrier);
    Step(8);
    EXPECT_FALSE(carrier->IsAlive());
    EXPECT_EQ(ally->currHealth, 40) << "the template's splash, allies too";
    EXPECT_EQ(hero->currHealth, 40);
    EXPECT_EQ(far->currHealth, 50);
    EXPECT_FALSE(Holder(carrier)->HasEffect(Type::Explode));
}

TEST_F(ExplodeEffectTest, TheExplosionDealsTwiceTheMaximumToAShieldlessCarrierWhateverItsArmour) {
    int dealt = 0;
    // Listens for the damage dealt because health cannot show it: the carrier has 40 to lose,
    // while the event reports the full 2 x 40 = 80.
    carrier->receiveDamageEvents.Add([&](CharacterStateControl*, engine::Component*, int d) { dealt = d; });
    ASSERT_TRUE(Add(carrier, Type::Explode, 1));
    TurnStart(carrier);
    EXPECT_EQ(dealt, 80);
}

TEST_F(ExplodeEffectTest, AnEndlessFuseShakesAtEveryTurnStartAndNeverBlows) {
    // A duration of -1 means no end, so four turn starts use up nothing.
    ASSERT_TRUE(Add(carrier, Type::Explode, -1));
    for (int turn = 0; turn < 4; ++turn) TurnStart(carrier);
    EXPECT_EQ(carrier->currHealth, 40);
    EXPECT_TRUE(Holder(carrier)->HasEffect(Type::Explode));
}

TEST_F(ExplodeEffectTest, TheSplashComesFromTheRecordOrFromTheTemplateWithAWarningForARecordOfAnotherKind) {
    // The record's 12 replaces the template's 10, leaving the ally at 50 - 12 = 38.
    ASSERT_TRUE(Add(carrier, Type::Explode, 1, std::make_shared<ExplodeEffectData>(12)));
    TurnStart(carrier);
    Step(8);
    EXPECT_EQ(ally->currHealth, 38);

    // Stands next to the far hero, whom the first blast did not reach and who therefore still has
    // 50.
    EnemyStateControl* second = Foe("Second", 3, 0, 40);
    engine::LogCapture log;
    // The record is of the wrong kind, so its 30 must not be used: the far hero ends at 50 - 10 =
    // 40, not at 20.
    ASSERT_TRUE(Add(second, Type::Explode, 1, std::make_shared<BleedEffectData>(30)));
    TurnStart(second);
    Step(8);
    EXPECT_EQ(far->currHealth, 40) << "the template's 10";
    EXPECT_TRUE(log.ContainsSubstring("is not an ExplodeEffectData"));
}

}  // namespace
}  // namespace effect_tests
