// SpecialWeaponShotPowers: the point-blank shot's bonus on top of the charged attack, the ricochet's
// readiness and bounce order, and neither being ready for an owner without a ranged weapon.
#include "powers/SpecialWeaponShotPowers.h"

#include <gtest/gtest.h>

#include "enemies/DestructibleBarrierStateControl.h"
#include "powers/TargetedPowerFixture.h"

using namespace game;
using Race = CharacterRace;
using Status = SpecialPower::ReadyStatus;

namespace {

// Each test arms the hero at (0, 2), loads a power from its template and places foes around him.
// Arm's last number is the weapon's range, which the ricochet checks apart from the power's own
// range.
class SpecialWeaponShotPowersTest : public testing_support::TargetedPowerFixture {
protected:
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        hero = Hero(0, 2);
    }
    std::vector<std::string> Names(const std::vector<engine::Ref<CharacterStateControl>>& list) {
        std::vector<std::string> names;
        // An empty reference becomes "none", so a gap in the list shows up in the comparison
        // instead of crashing it.
        for (const auto& c : list) names.push_back(c ? c->gameObject()->name : "none");
        return names;
    }
    PlayerStateControl* hero = nullptr;
};

TEST_F(SpecialWeaponShotPowersTest, PointBlankAddsTwiceTheStrengthToTheChargedAttackAndUsesItUp) {
    Arm(hero, "WolfChokeGun", 4.5f);
    auto* shot = Load<SpecialPointBlankShotTargeted>(hero, "SpecialPointBlankShotTargeted");
    EnemyStateControl* target = Foe("Target", 1, 2);
    hero->modSTR = 5;
    hero->roundRangedPoints = 4;
    hero->SetAttackScore(12);
    // Makes sure that the target itself does not alter the charged value, so the 22 below splits
    // cleanly into 10 of bonus and 12 of attack.
    ASSERT_EQ(hero->CalculateFinalAttackValue(target), 12);
    Act(shot, target);
    EXPECT_EQ(Lost(target), 22) << "2 × 5 + 12";
    EXPECT_EQ(hero->roundRangedPoints, 0);
    EXPECT_EQ(hero->attackScore(), hero->CalculateCurrentAttackStrength()) << "nothing charged is left";

    auto* beater = Stand<DestructibleBarrierStateControl>("Beater", 1, 3, Race::OBSTACLE);
    beater->characterType = CharacterType::Beater;
    // Neither this scale nor the Beater standing near changes the bonus for CYBER, which stays at
    // 2 × 5 = 10.
    shot->mutantBonusScale = 3.0f;
    EXPECT_EQ(shot->GetDamageBonus(Race::CYBER), 10);
}

TEST_F(SpecialWeaponShotPowersTest, WithoutARangedWeaponNeitherShotIsReadySoNothingIsPaidForNothing) {
    Arm(hero, "DocTuffGloves", 4.5f);
    Foe("Near", 1, 2);
    Foe("Next", 1, 3);
    auto* shot = Load<SpecialPointBlankShotTargeted>(hero, "SpecialPointBlankShotTargeted");
    auto* ricochet = Load<SpecialRicochetSimple>(hero, "SpecialRicochet");
    for (SpecialPowerSelectUnit* power : std::vector<SpecialPowerSelectUnit*>{shot, ricochet}) {
        SCOPED_TRACE(power->gameObject()->name);
        Charge(power, hero);
        // Targets are in reach and the power is charged, so the missing ranged weapon is what
        // keeps it from being ready.
        EXPECT_TRUE(power->AnyValidTargetInRange());
        EXPECT_FALSE(power->IsReady());
        // With an argument, Status is the fixture's helper; before a :: it is the alias from the
        // top of the file, since that lookup passes over functions.
        EXPECT_EQ(Status(power), Status::NoTarget);
    }
}

TEST_F(SpecialWeaponShotPowersTest, TheRicochetWantsTwoEnemiesAndOneInWeaponRange) {
    Arm(hero, "WolfChokeGun", 2.0f);
    auto* ricochet = Load<SpecialRicochetSimple>(hero, "SpecialRicochet");
    // A power range of 10 takes in both foes, which leaves the weapon's 2 as the limit: Far stands
    // 5 away from the hero.
    ricochet->powerRange = 10;
    Charge(ricochet, hero);
    EnemyStateControl* far = Foe("Far", 5, 2);
    Foe("Farther", 6, 4);
    EXPECT_EQ(Status(ricochet), Status::NoTarget) << "two enemies, none in weapon range";
    EXPECT_FALSE(ricochet->IsReady());

    // Far is now 1 away while Farther stays out of weapon range, so one enemy in range is enough
    // if a second exists.
    Place(far, 1, 2);
    EXPECT_EQ(Status(ricochet), Status::Ready);
    EXPECT_TRUE(ricochet->IsReady());

    // Drops Farther, the last to join, so Far is in range but has nobody to pass the shot on to.
    session->characterTurnList.pop_back();
    EXPECT_EQ(Status(ricochet), Status::NoTarget) << "one enemy alone";
}

TEST_F(SpecialWeaponShotPowersTest, ASuperRicochetBouncesNearestFirstObjectsLastAndTiesInTurnOrder) {
    Arm(hero, "WolfChokeGun", 10.0f);
    auto* ricochet = Load<SpecialRicochetSimple>(hero, "SpecialRicochetSuper");
    ASSERT_EQ(ricochet->numRicochets, 3);
    EnemyStateControl* target = Foe("Target", 2, 2);
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 1, 2, Race::OBSTACLE);
    Foe("Far", 6, 2);
    Foe("Near", 3, 2);
    // The distances that explain the order are taken from the hero, not from the struck target:
    // Near is 3 away and Far 6. The target itself is not in the list.
    EXPECT_EQ(Names(ricochet->BounceTargets(target)), (std::vector<std::string>{"Near", "Far"}))
        << "a crate is no hostile to bounce to";
    // Were it one, it would come last whatever its distance.
    EnemyStateControl* near = Find<EnemyStateControl>("Near");
    // The result works like a comparison: 1 puts the first argument later. The crate is closer to
    // the hero, 1 against 3, and still goes behind.
    EXPECT_EQ(ricochet->SortByDistanceAndIsDestructible(crate, near), 1);
    EXPECT_EQ(ricochet->SortByDistanceAndIsDestructible(near, crate), -1);
    EXPECT_EQ(ricochet->SortByDistanceAndIsDestructible(near, Find("Far")), -1);

    // Two at the same distance keep the order of the turn list.
    Foe("Up", 0, 4);
    Foe("Down", 0, 0);
    std::vector<std::string> order = Names(ricochet->BounceTargets(target));
    // Up and Down are both 2 from the hero and so come before Near at 3, though Near is the
    // closest to the target. The limit of three bounces leaves out Far.
    EXPECT_EQ(order, (std::vector<std::string>{"Up", "Down", "Near"}));

    // The list stands in order of arrival: hero, Target, Crate, Far, Near, Up, Down. Two pops
    // remove Down and Up, and index 2 is then the crate; a change to the order of the lines above
    // would shift these.
    session->characterTurnList.pop_back();
    session->characterTurnList.pop_back();
    session->characterTurnList.erase(session->characterTurnList.begin() + 2);  // the crate
    hero->SetAttackScore(9);
    Act(ricochet, target, 200);
    // The target takes the full score of 9. For the bounces it is enough that both foes lose
    // something, so their exact damage is left open.
    EXPECT_EQ(Lost(target), 9);
    EXPECT_GT(Lost(Find<EnemyStateControl>("Near")), 0);
    EXPECT_GT(Lost(Find<EnemyStateControl>("Far")), 0);
    EXPECT_EQ(Lost(crate), 0);
}

}  // namespace
