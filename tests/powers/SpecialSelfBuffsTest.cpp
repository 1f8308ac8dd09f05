// Self buffs and incoming-damage powers: the numbers a hero's own powers give it, through the real damage
// routine of the character and its effect holder.
#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialIncomingDamage.h"
#include "powers/SpecialSelfBuffs.h"
#include "support/BoardFixture.h"
#include "support/EffectKinds.h"
#include "support/NullCharacterView.h"

using namespace game;

namespace self_buffs_test {
// A power that turns every shot back while armed.
class TurnBackPower : public SpecialPower {
public:
    // Returned as is by IsActive, so a test can switch the power on without running an activation.
    bool armed = false;
    // Counts the questions. Since the answer is always yes, a count of 0 shows that an unarmed
    // power was passed over and not merely overruled.
    int asked = 0;
    bool IsActive() override { return armed; }
    bool ReflectProjectiles(Projectile*) override {
        ++asked;
        return true;
    }
};
}  // namespace self_buffs_test
using self_buffs_test::TurnBackPower;
VQZ_COMPONENT(TurnBackPower, game::SpecialPower) {}

namespace {

// Sets up heroes with one or two powers and sends hits through the character's own ReceiveDamage
// routine, so the powers act where they would in a fight. The usual path is Make, Give, Run on the
// activation and then Hit, whose result is the health lost. Turn starts and ends are not played by
// a level here: a test runs the power's own turn routine when it wants time to pass.
class SpecialSelfBuffsTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard("......\n......\n");
    }

    // Everyone stands on row 0, so the column alone has to differ between characters. The health
    // given is both the current and the maximum value; tests that need a wounded hero lower
    // currHealth afterwards.
    template <typename Logic = PlayerStateControl>
    Logic* Make(const std::string& name, int col, int health) {
        return CreateStandingCharacter<Logic>(board, name, col, 0, health);
    }

    // Makes a charged power and enters it in the character's slot, where the damage and reflection
    // code can find it. Two powers on one character need different slots, or the second would take
    // the place of the first.
    template <typename Power>
    Power* Give(CharacterStateControl* c, int slot = 0) {
        auto* p = engine::SceneObject::Create("Power", c->gameObject())->AddComponent<Power>();
        p->Init(c);
        p->powerCost = 1;
        p->SetReadyInstantly();
        c->specialPowers()[slot] = p;
        return p;
    }

    void Run(engine::Routine routine, CharacterStateControl* on) { RunToEnd(std::move(routine), on, 2000); }

    // Health lost to one hit from the dealer.
    int Hit(CharacterStateControl* victim, engine::Component* dealer, int damage) {
        // The difference is signed: a hit that heals, as with the bullet catch, would come out
        // negative. That test reads the health directly.
        const int before = victim->currHealth;
        Run(victim->ReceiveDamage(dealer, {}, damage), victim);
        return before - victim->currHealth;
    }

    // What matters about this shot is its type: the powers tell projectiles from melee weapons by
    // the component that deals the damage.
    Projectile* AShot() { return engine::SceneObject::Create("Shot")->AddComponent<Projectile>(); }

    // Has no owner until a test calls Init on it, which is needed only where the power strikes
    // back at the attacker.
    WeaponMelee* AClaw() { return engine::SceneObject::Create("Claw")->AddComponent<WeaponMelee>(); }

    GameField* board = nullptr;
};

// With a vitality of 12 and a maximum of 50, a hero at 30 gets all 12, one at 45 gets 5 and one at
// 49 gets 1. GetHealAmount must give the capped number before the power is used, and the heal must
// then match it.
TEST_F(SpecialSelfBuffsTest, HealMyselfHealsItsVitalityUpToTheMaximumAndIsNotReadyAtFullHealth) {
    struct Case {
        int health, healed;
    } cases[] = {{45, 5}, {30, 12}, {49, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        auto* hero = Make("Hero", 0, 50);
        hero->modVIT = 12;
        hero->currHealth = c.health;
        auto* heal = Give<SpecialHealMyself>(hero);
        ASSERT_TRUE(heal->IsReady());
        EXPECT_EQ(heal->GetHealAmount(), c.healed);
        Run(heal->CharacterPowerActivated(), hero);
        EXPECT_EQ(hero->currHealth, c.health + c.healed);
        EXPECT_EQ(heal->powerCollected(), 0) << "paid";
        // The next case puts its hero on the same tile. Destroying the object does not stand in
        // for clearing the tile, so both are done, with a step to let the removal take effect.
        engine::Destroy(hero->gameObject());
        board->GetElement(0, 0)->RemoveObject();
        Step();
    }
    auto* full = Make("Full", 1, 50);
    auto* heal = Give<SpecialHealMyself>(full);
    EXPECT_FALSE(heal->IsReady());
    // The reason has to be full health and not a missing charge, as Give has already filled the
    // power.
    SpecialPower::ReadyStatusInfo info;
    heal->GetReadyStatus(info);
    EXPECT_EQ(info.status, SpecialPower::ReadyStatus::MaxHealth);
}

TEST_F(SpecialSelfBuffsTest,
       BarrierShieldsAndGuardsAgainstZerididPoisonForOneRoundThenDisarmsAtTheNextTurnStart) {
    auto* hero = Make("Hero", 0, 30);
    auto* barrier = Give<SpecialBarrier>(hero);
    Run(barrier->CharacterPowerActivated(), hero);
    EXPECT_TRUE(barrier->IsActive());
    EXPECT_FALSE(barrier->IsReady()) << "armed";
    EXPECT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Invulnerable));
    EXPECT_TRUE(hero->persistentStateControl->HasTemporaryImmunity(PersistentEffectType::ZerididPoison));
    // The barrier ends with the owner's turn start routine; no hit is needed to use it up.
    Run(barrier->CharacterTurnBegins(), hero);
    EXPECT_FALSE(barrier->IsActive());
}

// The shirt counts turn ends, not hits. Each pass takes a hit of 6 for 3 and then ends a turn;
// after the third end the same hit costs the full 6.
TEST_F(SpecialSelfBuffsTest, IronShirtHalvesEveryHitThroughTheOwnersThirdTurnEnd) {
    auto* hero = Make("Hero", 0, 60);
    auto* shirt = Give<SpecialIronShirt>(hero);
    Run(shirt->CharacterPowerActivated(), hero);
    EXPECT_TRUE(shirt->ShouldShowPowerDisplay());
    for (int turnEnd = 1; turnEnd <= 3; ++turnEnd) {
        SCOPED_TRACE(turnEnd);
        EXPECT_EQ(Hit(hero, nullptr, 6), 3);
        Run(shirt->CharacterTurnEnds(), hero);
    }
    EXPECT_FALSE(shirt->IsActive());
    EXPECT_EQ(Hit(hero, nullptr, 6), 6);
}

// Half of 9 is 4.5 and the hero loses 4. The claw between the shots is there to show that the
// count of three goes down for projectiles alone: the shield still halves two more shots after it,
// and the next one costs 9.
TEST_F(SpecialSelfBuffsTest, BallisticShieldTakesHalfOfThreeShotsAndLeavesMeleeHitsAlone) {
    auto* hero = Make("Hero", 0, 60);
    auto* shield = Give<SpecialBallisticShield>(hero);
    Run(shield->CharacterPowerActivated(), hero);
    Projectile* shot = AShot();
    EXPECT_EQ(Hit(hero, shot, 9), 4);
    EXPECT_EQ(Hit(hero, AClaw(), 9), 9) << "a melee hit uses no count";
    EXPECT_EQ(Hit(hero, shot, 9), 4);
    EXPECT_EQ(Hit(hero, shot, 9), 4);
    EXPECT_FALSE(shield->IsActive());
    EXPECT_EQ(Hit(hero, shot, 9), 9);
}

TEST_F(SpecialSelfBuffsTest, BulletCatchTurnsTheNextShotIntoHealthWithoutLosingAttackScore) {
    auto* hero = Make("Hero", 0, 25);
    hero->currHealth = 20;
    hero->SetAttackScore(9);
    // Both powers are armed together, and each must react to its own kind of hit only, whichever
    // slot it sits in.
    auto* dodgeMelee = Give<SpecialMeleeDodge>(hero, 1);
    auto* bulletCatch = Give<SpecialBulletCatch>(hero, 0);
    Run(bulletCatch->CharacterPowerActivated(), hero);
    Run(dodgeMelee->CharacterPowerActivated(), hero);
    Hit(hero, AShot(), 7);
    // Starting from 20, the shot of 7 would lead to 27, but the maximum of 25 caps it.
    EXPECT_EQ(hero->currHealth, 25);
    EXPECT_EQ(hero->attackScore(), 9);
    EXPECT_FALSE(bulletCatch->IsActive());
    EXPECT_TRUE(dodgeMelee->IsActive()) << "a shot is no melee hit";
    EXPECT_EQ(Hit(hero, AClaw(), 7), 0);
    EXPECT_FALSE(dodgeMelee->IsActive());
}

// The dodge brings the damage to 0 and is used up by it, while the shirt in the other slot remains
// active because its end depends on turns.
TEST_F(SpecialSelfBuffsTest, DodgeABulletCancelsTheShotAndIronShirtStaysArmed) {
    auto* hero = Make("Hero", 0, 25);
    auto* dodge = Give<SpecialDodgeABullet>(hero, 0);
    auto* shirt = Give<SpecialIronShirt>(hero, 1);
    Run(dodge->CharacterPowerActivated(), hero);
    Run(shirt->CharacterPowerActivated(), hero);
    EXPECT_EQ(Hit(hero, AShot(), 8), 0);
    EXPECT_FALSE(dodge->IsActive());
    EXPECT_TRUE(shirt->IsActive());
}

// A hit of 6 lifts a score of 10 to 16. From 18 it would reach 24 and stops at the weapon's
// maximum of 20, and a score already at 20 stays there.
TEST_F(SpecialSelfBuffsTest, AbsorbEnergyRaisesTheAttackScoreByTheDamageUpToTheWeaponMaximum) {
    struct Case {
        int score, want;
    } cases[] = {{10, 16}, {18, 20}, {20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        auto* hero = Make("Hero", 0, 60);
        auto* weapon = engine::SceneObject::Create("Weapon", hero->gameObject())->AddComponent<WeaponMelee>();
        // This is the cap the expected scores rest on, so it is set before the weapon is
        // initialised and handed its owner.
        weapon->maxDamage = 20;
        hero->weapon = weapon;
        weapon->Init(hero);
        hero->SetAttackScore(c.score);
        auto* absorb = Give<SpecialAbsorbEnergy>(hero);
        Run(absorb->CharacterPowerActivated(), hero);
        Hit(hero, nullptr, 6);
        EXPECT_EQ(hero->attackScore(), c.want);
        Run(absorb->CharacterTurnBegins(), hero);
        EXPECT_FALSE(absorb->IsActive()) << "gone at the owner's next turn start";
        engine::Destroy(hero->gameObject());
        board->GetElement(0, 0)->RemoveObject();
        Step();
    }
}

TEST_F(SpecialSelfBuffsTest, TheReflectionCheckAsksArmedPowersOnly) {
    auto* hero = Make("Hero", 0, 25);
    auto* power = Give<TurnBackPower>(hero);
    Projectile* shot = AShot();
    EXPECT_FALSE(hero->CheckProjectileReflection(shot)) << "not armed: not asked";
    EXPECT_EQ(power->asked, 0);
    // Changing this flag alone turns the answer from false to true, with the same hero, shot and
    // slot as before.
    power->armed = true;
    EXPECT_TRUE(hero->CheckProjectileReflection(shot));
    EXPECT_EQ(power->asked, 1);
}

}  // namespace

namespace {

TEST_F(SpecialSelfBuffsTest, BurningSoulSetsMeleeAttackersOnFireAndLeavesShootersAlone) {
    auto* hero = Make("Hero", 0, 30);
    auto* brute = Make<EnemyStateControl>("Brute", 1, 30);
    auto* soul = Give<SpecialBurningSoul>(hero);
    Run(soul->CharacterPowerActivated(), hero);
    ASSERT_TRUE(soul->IsActive());
    auto* claw = AClaw();
    // Ties the claw to the brute, so that the power can get from the weapon that hit to the
    // character that has to burn.
    claw->Init(brute);
    Hit(hero, claw, 3);
    ASSERT_TRUE(brute->persistentStateControl->HasEffect(PersistentEffectType::Fire))
        << "a melee attacker burns";
    auto* shooter = Make<EnemyStateControl>("Shooter", 2, 30);
    Hit(hero, AShot(), 3);
    EXPECT_FALSE(shooter->persistentStateControl->HasEffect(PersistentEffectType::Fire));
}

}  // namespace
