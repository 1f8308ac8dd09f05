// SpecialLuckyShot: the reward tables (and the medium and large coins that are dropped, not lost), the
// shot fired whatever the reels say, the heal and the achievement of the best results, and the charged
// attack used up.
#include "powers/SpecialLuckyShot.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "powers/TargetedPowerFixture.h"
#include "save/ZQAchievements.h"

using namespace game;
using Result = slot_wheel_detail::Result;
using Drop = std::vector<std::pair<PickupType, int>>;
using P = PickupType;

namespace {

// Builds a finished spin by hand, so the tests choose the outcome and no wheel has to turn.
SlotMachineSpin Spin(Result result, std::vector<SpecialType> schools, int damage = 0) {
    SlotMachineSpin spin;
    spin.resultType = result;
    spin.resultsTypes = std::move(schools);
    spin.totalAttackDamage = damage;
    return spin;
}

TEST(SpecialLuckyShotRewards, EachResultDropsItsCountsAndTheMediumAndLargeCoinsAreDroppedToo) {
    using S = SpecialType;
    struct Case {
        const char* what;
        SlotMachineSpin spin;
        // Compared as a list, so the order of the entries counts as well as the numbers: justice
        // coins come before hearts, and hearts before the coins.
        Drop drops;
    } cases[] = {
        {"four hearts", Spin(Result::FourOfAKind, {S::Health}), {{P::JusticeCoin, 2}, {P::HealthHeart, 4}}},
        {"jackpot", Spin(Result::Jackpot, {S::Justice}), {{P::JusticeCoin, 4}, {P::HealthHeart, 2}}},
        {"four melee",
         Spin(Result::FourOfAKind, {S::Melee}),
         {{P::JusticeCoin, 3}, {P::HealthHeart, 1}, {P::Coin_Large, 4}}},
        {"three melee",
         Spin(Result::ThreeOfAKind, {S::Melee}),
         {{P::JusticeCoin, 1}, {P::HealthHeart, 1}, {P::Coin_Med, 5}}},
        {"three will",
         Spin(Result::ThreeOfAKind, {S::Will}),
         {{P::JusticeCoin, 1}, {P::HealthHeart, 1}, {P::Coin_Med, 1}, {P::Coin_Large, 2}}},
        {"two pairs",
         Spin(Result::TwoPair, {S::Will, S::Ranged}),
         {{P::JusticeCoin, 1}, {P::HealthHeart, 1}, {P::Coin_Med, 4}}},
        {"a pair of ranged", Spin(Result::OnePair, {S::Ranged}), {{P::Coin, 4}, {P::Coin_Med, 1}}},
        {"nothing", Spin(Result::Nothing, {}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpecialLuckyShot::Drops(SpecialLuckyShot::RewardFor(c.spin)), c.drops);
    }
    const SpecialLuckyShot::Reward health =
        SpecialLuckyShot::RewardFor(Spin(Result::FourOfAKind, {S::Health}));
    EXPECT_TRUE(health.heal);
    EXPECT_TRUE(health.achievement);
    // The whole list is compared, so Focus must be the only effect that four ranged symbols give.
    EXPECT_EQ(SpecialLuckyShot::RewardFor(Spin(Result::FourOfAKind, {S::Ranged})).effects,
              std::vector<PersistentEffectType>{PersistentEffectType::Focus});
    // Three hearts are not enough for the achievement; four are, as checked above.
    EXPECT_FALSE(SpecialLuckyShot::RewardFor(Spin(Result::ThreeOfAKind, {S::Health})).achievement);
}

// The wrong length can be too short or too long: a pair expects one school and gets two, while two
// pairs expect two and get one. Neither may yield part of a reward.
TEST(SpecialLuckyShotRewards, ASchoolListOfTheWrongLengthGivesNothingAndIsLogged) {
    struct Case {
        SlotMachineSpin spin;
        const char* message;
    } cases[] = {
        {Spin(Result::ThreeOfAKind, {}),
         "LuckyShot - ThreePair result but not 1 entry in resultsTypes list."},
        {Spin(Result::TwoPair, {SpecialType::Will}),
         "LuckyShot - TwoPair result but not 2 resultsTypes listed."},
        {Spin(Result::OnePair, {SpecialType::Will, SpecialType::Melee}),
         "LuckyShot - OnePair result but not 1 entry in resultsTypes list."},
        {Spin(Result::Jackpot, {}), "LuckyShot - FourOfAKind result but not 1 entry in resultsTypes list."},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message logged by an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        // The result must equal a default Reward, with no drops, heal, effects or achievement left
        // in it.
        EXPECT_EQ(SpecialLuckyShot::RewardFor(c.spin), SpecialLuckyShot::Reward{});
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
    }
}

class SpecialLuckyShotTest : public testing_support::TargetedPowerFixture {
protected:
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        hero = Hero(0, 2);
        Arm(hero, "WolfChokeGun", 5.0f);
        target = Foe("Target", 2, 2);
        lucky = Load<SpecialLuckyShot>(hero, "SpecialLuckyShot");
        hud = engine::SceneObject::Create("Hud")->AddComponent<testing_support::AimHud>();
        achievements = engine::SceneObject::Create("Achievements")->AddComponent<ZQAchievements>();
        // The points and the attack score start above zero, so the test can see the shot use them
        // up.
        hero->roundRangedPoints = 3;
        hero->SetAttackScore(9);
    }
    PlayerStateControl* hero = nullptr;
    EnemyStateControl* target = nullptr;
    SpecialLuckyShot* lucky = nullptr;
    testing_support::AimHud* hud = nullptr;
    ZQAchievements* achievements = nullptr;
};

TEST_F(SpecialLuckyShotTest, FourHeartsHealTheOwnerReportTheJackpotAndFireTheMachinesDamage) {
    hero->currHealth = 70;
    // The spin's damage of 17 differs from the attack score of 9, so the target's loss shows which
    // of the two was fired.
    hud->nextSpin = Spin(Result::FourOfAKind, {SpecialType::Health}, 17);
    Act(lucky, target);
    EXPECT_EQ(hud->spins, 1);
    // From 70 to 80, so the heal is worth 10 here.
    EXPECT_EQ(hero->currHealth, 80);
    EXPECT_EQ(Lost(target), 17);
    // The full list is compared, so the achievement must be reported exactly once.
    EXPECT_EQ(achievements->activated, std::vector<std::string>{"luckyShotJackpot"});
    EXPECT_EQ(hero->roundRangedPoints, 0);
    EXPECT_EQ(hero->attackScore(), hero->CalculateCurrentAttackStrength()) << "the charged attack is used up";
}

TEST_F(SpecialLuckyShotTest, NothingStillFiresAndReportsNothing) {
    // No symbols match, but the spin still carries 6 damage and the shot must deliver it.
    hud->nextSpin = Spin(Result::Nothing, {}, 6);
    Act(lucky, target);
    EXPECT_EQ(Lost(target), 6);
    EXPECT_TRUE(achievements->activated.empty());

    hud->nextSpin = Spin(Result::Jackpot, {SpecialType::Justice}, 4);
    Act(lucky, target);
    // Lost counts from the start of the test: 6 from the first shot and 4 from this one.
    EXPECT_EQ(Lost(target), 10);
    // A jackpot reports the same achievement as four hearts. The single entry comes from this
    // second shot, as the list was empty after the first.
    EXPECT_EQ(achievements->activated, std::vector<std::string>{"luckyShotJackpot"});
}

}  // namespace
