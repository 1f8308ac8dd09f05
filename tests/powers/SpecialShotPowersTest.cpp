// SpecialShotPowers: the flechette's scaled damage and bleeding, the rocket's charge-attack damage, the
// sonic round's hits by race around the target, and the satellite strike on an object.
#include "powers/SpecialShotPowers.h"

#include <gtest/gtest.h>

#include "enemies/DestructibleBarrierStateControl.h"
#include "powers/TargetedPowerFixture.h"

using namespace game;
using Race = CharacterRace;
using E = PersistentEffectType;

namespace {

// Fires each of four shot powers once or twice from a hero at (0, 2) and compares the health lost
// with the damage rule of that power. Each test loads the power from its template, so the factors
// come from there unless the test changes them. The fixture's hero has a strength of 10, which the
// expected numbers rest on.
class SpecialShotPowersTest : public testing_support::TargetedPowerFixture {
protected:
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        hero = Hero(0, 2);
    }
    PlayerStateControl* hero = nullptr;
};

TEST_F(SpecialShotPowersTest, AFlechetteShotScalesStrengthToEvenAndBleedsThreeTurnsWithOrWithoutItsMuzzle) {
    auto* flechette = Load<SpecialFlechetteShot>(hero, "SpecialFlechetteShot");
    hero->modSTR = 6;
    EnemyStateControl* target = Foe("Target", 2, 2, Race::CYBER);
    Act(flechette, target);
    EXPECT_EQ(Lost(target), 10) << "1.75 × 6 = 10.5, to even";
    EXPECT_EQ(Turns(target, E::Bleed), 3);

    // Without the muzzle effect the shot must still run through and deal its damage.
    flechette->weaponFX.Reset();
    EnemyStateControl* other = Foe("Other", 3, 3);
    Act(flechette, other);
    EXPECT_EQ(Lost(other), 10);
}

TEST_F(SpecialShotPowersTest, TheRocketDealsWhatTheChargeAttackWouldDealNow) {
    auto* rocket = Load<SpecialRPG>(hero, "SpecialRPG");
    EnemyStateControl* target = Foe("Target", 3, 2);
    hero->SetAttackScore(14);
    // Asked after the score is set and before the rocket flies, so the expected value is the
    // charge attack at the moment of use, whatever number that is.
    const int charge = hero->CalculateFinalAttackValue(target);
    Act(rocket, target, 200);
    EXPECT_EQ(Lost(target), charge);
}

// Man and Machine touch the target's tile, one straight and one diagonally. Each takes the factor
// of its own race: 15 for ORGANIC, 10 for CYBER. The target's loss of 10 also shows that the
// centre is hit once, not a second time by the surrounding blast.
TEST_F(SpecialShotPowersTest, TheSonicRoundHitsEveryoneAroundTheTargetByTheirOwnRace) {
    auto* sonic = Load<SpecialSonicBarrage>(hero, "SpecialSonicBarrage");
    EnemyStateControl* target = Foe("Target", 3, 2, Race::CYBER);
    EnemyStateControl* man = Foe("Man", 3, 3, Race::ORGANIC);
    EnemyStateControl* machine = Foe("Machine", 4, 1, Race::CYBER);
    Act(sonic, target);
    EXPECT_EQ(Lost(target), 10);
    EXPECT_EQ(Lost(man), 15);
    EXPECT_EQ(Lost(machine), 10);
    EXPECT_TRUE(man->persistentStateControl->HasEffect(E::Shaken));
}

TEST_F(SpecialShotPowersTest, TheSatelliteStrikeHitsAnObjectWithTheFullStrength) {
    auto* strike = Load<SpecialSatelliteStrike>(hero, "SpecialSatelliteStrike");
    // Makes the ORGANIC factor differ from the full strength. The crate still loses 10, while the
    // last check gives 0.5 × 10 = 5, so objects do not borrow that factor.
    strike->damageScaleOrganic = 0.5f;
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 5, 4, Race::OBSTACLE);
    Act(strike, crate);
    EXPECT_EQ(Lost(crate), 10);
    EXPECT_EQ(strike->GetDamage(Race::ORGANIC), 5);
}

}  // namespace
