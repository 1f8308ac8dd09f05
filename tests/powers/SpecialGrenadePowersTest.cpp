// SpecialGrenadePowers: who the flash and toxin grenades find around the target and when they are hit, the
// stun carried by the stun grenade, and the damage the fire bomb hands its molotov by race.
#include "powers/SpecialGrenadePowers.h"

#include <gtest/gtest.h>

#include "combat/Projectile.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "powers/TargetedPowerFixture.h"
#include "save/ZQAchievements.h"

using namespace game;
using Race = CharacterRace;
using E = PersistentEffectType;

namespace {

// The tests share one small board: the target has an enemy on the tile above and on the one below,
// an ally and a crate to its left, and one enemy three tiles away. A single grenade on the target
// thus shows both whom the splash reaches and whom it spares. Moving a piece changes the
// expectations of several tests.
class SpecialGrenadePowersTest : public testing_support::TargetedPowerFixture {
protected:
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        hero = Hero(0, 2);
        //  row 3:  .  .  A  N  .  .  .     T: the target, N: an enemy beside it, A: the hero's ally,
        //  row 2:  H  .  C  T  .  .  F     C: a crate, F: an enemy far away, W: a weak enemy beside it
        //  row 1:  .  .  .  W  .  .  .
        target = Foe("Target", 3, 2);
        beside = Foe("Beside", 3, 3, Race::CYBER);
        weak = Foe("Weak", 3, 1);
        // With one health left the splash kills it. A test that needs it alive after the hit has
        // to raise this first, as the toxin and fire bomb tests do.
        weak->currHealth = 1;
        far = Foe("Far", 6, 2);
        ally = Stand<PlayerStateControl>("Ally", 2, 3);
        crate = Stand<DestructibleBarrierStateControl>("Crate", 2, 2, Race::OBSTACLE);
    }
    PlayerStateControl* hero = nullptr;
    PlayerStateControl* ally = nullptr;
    EnemyStateControl *target = nullptr, *beside = nullptr, *weak = nullptr, *far = nullptr;
    DestructibleBarrierStateControl* crate = nullptr;
};

TEST_F(SpecialGrenadePowersTest, AFlashBlindsTheHostilesAroundTheTargetOnlyASecondAfterTheLanding) {
    auto* flash = Load<SpecialFlashGrenade>(hero, "SpecialFlashGrenade");
    ASSERT_TRUE(flash && flash->molotov);
    std::vector<std::string> around;
    // The comparison below is ordered as well: the three names come back in the order in which
    // SetUp placed them.
    for (const auto& c : flash->HostilesAround(target, flash->blindRange))
        around.push_back(c->gameObject()->name);
    EXPECT_EQ(around, (std::vector<std::string>{"Target", "Beside", "Weak"}))
        << "no destructible, nobody of the hero's side, nobody out of range";

    // PowerAction is started directly here instead of through Act, so the target has to be set by
    // hand first.
    flash->targetCharacter = target;
    engine::RoutineHandle run = hero->StartRoutine(flash->PowerAction(), "Action");
    // The grenade's isActive going true and then false marks the flight and the landing. The
    // second that delays the blindness is counted from that moment, not from the start of the
    // routine.
    engine::Ref<Projectile> grenade(flash->molotov.get());
    ASSERT_TRUE(StepUntil([&] { return grenade->isActive; }));
    ASSERT_TRUE(StepUntil([&] { return !grenade->isActive; }));
    Step(60);  // just short of a second after the landing
    EXPECT_FALSE(target->persistentStateControl->HasEffect(E::Blind));
    StepUntil([&] { return !run.IsRunning(); });

    EXPECT_EQ(Turns(target, E::Blind), 1);
    EXPECT_EQ(Turns(beside, E::Blind), 1);
    EXPECT_FALSE(weak->IsAlive()) << "the splash killed it";
    // It was among the hostiles found around the target, but it died of the splash before the
    // blindness was handed out.
    EXPECT_FALSE(weak->persistentStateControl->HasEffect(E::Blind)) << "a dead character gets nothing";
    // The element type is spelled out because a braced list of different pointer types has no
    // common type to deduce.
    for (CharacterStateControl* spared : std::vector<CharacterStateControl*>{ally, crate, far, hero})
        EXPECT_FALSE(spared->persistentStateControl->HasEffect(E::Blind)) << spared->gameObject()->name;
    EXPECT_EQ(Lost(target), 5) << "half the agility";
}

TEST_F(SpecialGrenadePowersTest, ToxinFollowsVitalityAndRacePoisonsAndAMutantIsAnAchievement) {
    auto* achievements = engine::SceneObject::Create("Achievements")->AddComponent<ZQAchievements>();
    auto* toxin = Load<SpecialToxinGrenade>(hero, "SpecialToxinGrenade");
    // The two statistics are set far apart so that the result tells them apart: half of 14 is 7,
    // while half of 2 would be 1.
    hero->modAGL = 2;
    hero->modVIT = 14;
    EXPECT_EQ(toxin->GetDamageAmount(), 7) << "vitality, not agility";
    beside->characterRace = Race::OUTSIDER;
    // It must survive the splash, since a dead character receives no effect and the last check
    // would fail.
    weak->currHealth = 100;
    weak->characterRace = Race::CYBER;
    Act(toxin, target);
    EXPECT_EQ(Turns(target, E::Poison), 3);
    EXPECT_TRUE(beside->persistentStateControl->HasEffect(E::Regen));
    // The whole list is compared, so the two poisoned enemies must not add an entry of their own.
    EXPECT_EQ(achievements->activated, std::vector<std::string>{"poisonMutantRegen"});
    EXPECT_TRUE(weak->persistentStateControl->HasEffect(E::Poison)) << "a custom duration of 0 for machines";
}

TEST_F(SpecialGrenadePowersTest, TheStunGrenadeCarriesItsStunAndFollowsWillpower) {
    auto* stun = Load<SpecialStunGrenade>(hero, "SpecialStunGrenade");
    // Half of 16 gives the 8 expected below.
    hero->modWILL = 16;
    Act(stun, target);
    EXPECT_EQ(Lost(target), 8);
    EXPECT_EQ(Turns(target, E::Stun), 2);
}

TEST_F(SpecialGrenadePowersTest, AFireBombOnAMutantHandsItsMolotovTheMutantScale) {
    auto* bomb = Load<SpecialFireBomb>(hero, "SpecialFireBomb");
    hero->modSTR = 8;
    target->characterRace = Race::OUTSIDER;
    weak->currHealth = 100;
    EXPECT_EQ(bomb->GetDamageAmount(Race::OUTSIDER), 10) << "1.25 × 8";
    Act(bomb, target);
    EXPECT_EQ(Lost(target), 10);
    // Had the splash halved the mutant's 10, the neighbours would lose 5. The 4 shows that the
    // damage is worked out again for the race of each one hit.
    EXPECT_EQ(Lost(weak), 4) << "the splash asks the power for the organic neighbour: half of 8";
    EXPECT_EQ(Lost(beside), 4);
}

}  // namespace
