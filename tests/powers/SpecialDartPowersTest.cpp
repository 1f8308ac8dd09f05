// SpecialDartPowers: damage by race and statistic, the effect each dart carries to its target, the poison
// that a mutant turns into regeneration, and the shock dart's fixed stun; each dart is shot for real from
// its template and lands through its projectile.
#include "powers/SpecialDartPowers.h"

#include <gtest/gtest.h>

#include "combat/PersistentTargetedEffectData.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/loc/Localization.h"
#include "powers/TargetedPowerFixture.h"
#include "save/ZQAchievements.h"

using namespace game;
using Race = CharacterRace;
using E = PersistentEffectType;

namespace {

// Loads each dart from its template, shoots it at targets of different races and reads the health
// lost and the turns of the effect it left. SetUp supplies the hero who shoots and an achievements
// component that records what was reached. Act plays a whole shot including the projectile's
// landing, while DamageAgainst and GetDamage give the figures without a shot. Where a test needs
// other numbers than the template's, it changes the loaded dart or the hero before shooting.
class SpecialDartPowersTest : public testing_support::TargetedPowerFixture {
protected:
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        achievements = engine::SceneObject::Create("Achievements")->AddComponent<ZQAchievements>();
        hero = Hero();
    }
    ZQAchievements* achievements = nullptr;
    PlayerStateControl* hero = nullptr;
};

TEST_F(SpecialDartPowersTest, TheRazorDartCutsByRaceAndBleedsLongestTheLiving) {
    struct Case {
        Race race;
        int damage, bleed;
    } cases[] = {
        {Race::OUTSIDER, 8, 1},  // 0.8 × 10
        {Race::ORGANIC, 10, 3},
    };
    auto* dart = Load<SpecialIronDart>(hero, "SpecialIronDart");
    // The shot needs the projectile, so a template without one stops the test before the dart is
    // fired.
    ASSERT_TRUE(dart && dart->projectileDart);
    int col = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.race));
        // Each case gets a new target in the next column, so damage and bleeding from one race
        // cannot add to the other's.
        EnemyStateControl* target = Foe("Target", col++, 2, c.race);
        Act(dart, target);
        EXPECT_EQ(Lost(target), c.damage);
        EXPECT_EQ(Turns(target, E::Bleed), c.bleed);
    }
    EXPECT_EQ(dart->GetRangeString(), engine::Localization::Get("Power/UnlimitedRange"));

    // No cyber bleed on the template: a machine bleeds for the effect's own default.
    EnemyStateControl* machine = Foe("Machine", 5, 2, Race::CYBER);
    Act(dart, machine);
    ASSERT_TRUE(machine->persistentStateControl->HasEffect(E::Bleed));
    // Compared with the effect's own value and not a number, so the check holds if that default is
    // changed.
    EXPECT_EQ(Turns(machine, E::Bleed),
              machine->persistentStateControl->GetEffect(E::Bleed)->defaultDuration);
}

TEST_F(SpecialDartPowersTest, ABeaterTakesTheCyberScaleOtherObjectsTheObstacleScale) {
    auto* dart = Load<SpecialShockDart>(hero, "SpecialShockDart");
    auto* beater = Stand<DestructibleBarrierStateControl>("Beater", 2, 2, Race::OBSTACLE);
    // The object is a barrier by class and an obstacle by race, so the type alone makes it count
    // as a beater; with the type taken away below, the same object falls back to 10.
    beater->characterType = CharacterType::Beater;
    EXPECT_EQ(dart->DamageAgainst(beater), 15) << "1.5 × 10 as for a machine";
    beater->characterType = CharacterType::Undefined;
    EXPECT_EQ(dart->DamageAgainst(beater), 10);
}

TEST_F(SpecialDartPowersTest, TheShockDartStunsForTwoTurnsWhateverTheRace) {
    auto* dart = Load<SpecialShockDart>(hero, "SpecialShockDart");
    EnemyStateControl* machine = Foe("Machine", 2, 2, Race::CYBER);
    EnemyStateControl* man = Foe("Man", 3, 3, Race::ORGANIC);
    Act(dart, machine);
    Act(dart, man);
    EXPECT_EQ(Lost(machine), 15);
    EXPECT_EQ(Turns(machine, E::Stun), SpecialShockDart::kStunTurns);
    EXPECT_EQ(Lost(man), 10);
    // The literal 2 pins the constant used above, so changing kStunTurns fails the test. Race
    // alters the damage, 15 against 10, but not the stun.
    EXPECT_EQ(Turns(man, E::Stun), 2);
}

TEST_F(SpecialDartPowersTest, APoisonDartOnAMutantReportsTheRegenerationAndCarriesNoDamageOfItsOwn) {
    auto* dart = Load<SpecialPoisonDart>(hero, "SpecialPoisonDart");
    EnemyStateControl* mutant = Foe("Mutant", 2, 2, Race::OUTSIDER);
    EnemyStateControl* man = Foe("Man", 3, 2, Race::ORGANIC);
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 2, 3, Race::OBSTACLE);
    // Agility 12 × 0.5 makes the hit 6, which keeps it apart from the 10 carried in the poison
    // data: a mix-up of the two would show.
    hero->modAGL = 12;
    dart->damageScaleOrganic = 0.5f;

    Act(dart, mutant);
    EXPECT_EQ(achievements->activated, std::vector<std::string>{"poisonMutantRegen"});
    ASSERT_TRUE(mutant->persistentStateControl->HasEffect(E::Regen)) << "the holder turns the poison around";
    // The regeneration that replaces the poison brings no data object along, so the poison's
    // damage figure is not carried over.
    EXPECT_EQ(mutant->persistentStateControl->GetEffect(E::Regen)->customDataObject, nullptr);

    Act(dart, man);
    EXPECT_EQ(Lost(man), 6);
    PersistentTargetedEffect* poison = man->persistentStateControl->GetEffect(E::Poison);
    ASSERT_TRUE(poison);
    // The effect holds its data through a base type; the cast comes back null if something other
    // than poison data was attached.
    auto* data = dynamic_cast<PoisonEffectData*>(poison->customDataObject.get());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->poisonDamage, 10);
    EXPECT_EQ(Turns(man, E::Poison), 3);
    EXPECT_EQ(achievements->activated.size(), 1u) << "only a mutant's regeneration is an achievement";

    // The organic scale was halved above, and the 12 shows that it has no effect on objects.
    EXPECT_EQ(dart->GetDamage(crate->characterRace), 12) << "destructible objects take the agility unscaled";
}

TEST_F(SpecialDartPowersTest, TheExplodingDartSplashesEachNeighbourByItsRace) {
    auto* dart = Load<SpecialExplosiveDart>(hero, "SpecialExplosiveDart");
    // The splash is half of what the power deals to the neighbour's own race: 2.0 × 10 = 20 gives
    // the machine 10, and 10 gives the man 5. Halving the target's damage would give both of them
    // 5.
    dart->damageScaleCyber = 2.0f;
    EnemyStateControl* target = Foe("Target", 3, 2, Race::ORGANIC);
    EnemyStateControl* machine = Foe("Machine", 4, 2, Race::CYBER);
    EnemyStateControl* man = Foe("Man", 3, 3, Race::ORGANIC);
    Act(dart, target);
    EXPECT_EQ(Lost(target), 10);
    EXPECT_EQ(Lost(machine), 10) << "half of the power's 20 against a machine";
    EXPECT_EQ(Lost(man), 5);
}

TEST_F(SpecialDartPowersTest, TheGrenadeDartPlantsATimeBomb) {
    auto* dart = Load<SpecialGrenadeDart>(hero, "SpecialGrenadeDart");
    EnemyStateControl* target = Foe("Target", 3, 2);
    Act(dart, target);
    // The dart's own hit lands at once; the bomb is a separate effect that lasts the number of
    // turns set on the dart.
    EXPECT_EQ(Lost(target), 10);
    EXPECT_EQ(Turns(target, E::TimeBomb), dart->explodeDuration);
}

}  // namespace
