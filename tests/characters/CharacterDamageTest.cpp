// Tests of attack, damage and death through the real damage routine, with characters that have no avatar
// to speak of (a view that shows nothing): the difficulty step, double damage on held victims,
// invulnerability, reflection, instant kills, the kind of death, on-hit effects, the once-a-day fudged
// critical, gem revival, the killer's notification and the attack's own bookkeeping. They check health,
// state, the outcome each hit resolves to and the events it raises; the arithmetic alone is in
// DamageResolutionTest.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/Projectile.h"
#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "items/CraftedGem.h"
#include "powers/SpecialAbility.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

using namespace game;

// Sends hits through the real damage and attack routines and records what comes out: health,
// state, events, banners and resolved outcomes. Characters made by the fixture carry a view that
// only counts, a holder for persistent effects and listeners that append to shared lists. A hit is
// started directly as a routine on the victim, while the last two tests run whole attacks from the
// attacker's side. Both lists span all characters of a test, so the last entry belongs to whoever
// resolved last. This character is hostile to everyone but itself, so any two of them can fight.
class Victim : public CharacterStateControl {
public:
    bool IsHostile(CharacterStateControl* other) override { return other && other != this; }
};
VQZ_COMPONENT(Victim, game::CharacterStateControl) {}

// A view that shows nothing but counts the hurt reactions it is asked for.
class HurtView : public testing_support::NullCharacterView {
public:
    int damagedReactions = 0;
    std::vector<std::string> texts;  // the floating texts shown over it
    void DisplayUIInfo(const std::string& info, bool) override { texts.push_back(info); }
    // Counts as soon as it is started and ends without waiting, so a hurt reaction never holds up
    // the damage routine.
    engine::Routine Damaged(engine::Vec3, bool) override {
        ++damagedReactions;
        co_return;
    }
};
VQZ_COMPONENT(HurtView, testing_support::NullCharacterView) {}

// A passive ability with a switch for the outright kill. It keeps each damage amount it is told
// of, so a test sees both whether and with what it was called.
class StrikeAbility : public SpecialAbility {
public:
    bool instantKill = false;
    std::vector<int> inflicted;
    bool TestForInstantKill(CharacterStateControl*) override { return instantKill; }
    void CharacterInflictedDamage(CharacterStateControl*, int damageAmount) override {
        inflicted.push_back(damageAmount);
    }
};
VQZ_COMPONENT(StrikeAbility, game::SpecialAbility) {}

// Counts the kills it is told of. It is inactive unless a test says otherwise, which lets a test
// show that being inactive does not keep the news away.
class KillCounterPower : public SpecialPower {
public:
    bool active = false;
    int kills = 0;
    bool IsActive() override { return active; }
    engine::Routine CharacterKilled(CharacterStateControl*) override {
        ++kills;
        co_return;
    }
};
VQZ_COMPONENT(KillCounterPower, game::SpecialPower) {}

namespace {

class CharacterDamageTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Two rows of four tiles; characters with a column are placed in row 0.
        board = CreateBoard("....\n....\n");
    }

    template <typename Logic = Victim>
    Logic* Make(const std::string& name, int health = 20, int col = -1) {
        auto* c = CreateCharacter<Logic, HurtView>(name, true, health);
        // The extra template keyword is needed because the type of c depends on the template
        // parameter; without it the angle bracket would be read as a comparison.
        auto* holder = c->gameObject()->template AddComponent<PersistentStateControl>();
        // The character points to its holder before the holder is initialised with the character,
        // so each can reach the other from then on.
        c->persistentStateControl = holder;
        holder->Init(c);
        // Ordinary criticals are off so that damage is a fixed number. The once-a-day fudged
        // critical still happens with this off, and its test relies on that.
        c->canDoCriticalHit = false;
        c->state = CharacterStateControl::State::WaitingForTurn;
        // Both listeners write into the fixture's lists through this, so they must not be called
        // once the fixture is gone.
        c->bannerEvents.Add([this](CharacterStateControl* over, const std::string& text, bool) {
            banners.push_back({over, text});
        });
        c->damageResolvedEvents.Add(
            [this](CharacterStateControl*, const DamageOutcome& o) { outcomes.push_back(o); });
        // The default column of -1 leaves the character off the board, which is enough for hits
        // started directly. Tests that attack a tile or look at one have to pass a column.
        if (col >= 0) StandOn(c, board->GetElement(col, 0));
        return c;
    }

    static WeaponMelee* Arm(CharacterStateControl* c, int strength) {
        auto* w = engine::SceneObject::Create("Weapon", c->gameObject())->AddComponent<WeaponMelee>();
        w->baseAttackStength = strength;
        // Without a delay the blow lands at once; the test that wants to see the attack in
        // progress sets its own.
        w->weaponImpactDelay = 0.0f;
        // The character holds the weapon before Init runs, so Init already finds the two linked.
        c->weapon = w;
        w->Init(c);
        return w;
    }

    static CraftedGem* Socket(Weapon* w, const std::string& name) {
        auto* gem = engine::SceneObject::Create(name, w->gameObject())->AddComponent<CraftedGem>();
        gem->itemID = name;
        // Makes room for one more gem before it is added, so the slot count keeps step with the
        // gems however many are socketed.
        w->numItemSlots = static_cast<int>(w->craftedItems.size()) + 1;
        w->craftedItems.emplace_back(gem);
        return gem;
    }

    static HurtView* ViewOf(CharacterStateControl* c) {
        // The unchecked cast holds because Make gives each character a HurtView. A character built
        // another way must not be passed here.
        return static_cast<HurtView*>(c->characterModelRef.get());
    }
    // The outcome of the last hit on any of the characters made here.
    DamageOutcome LastOutcome() const { return outcomes.empty() ? DamageOutcome{} : outcomes.back(); }

    // Starts the victim's damage routine the way every source does.
    static void Hit(CharacterStateControl* victim, engine::Component* source, int damage,
                    std::vector<PersistentEffectSetupData> effects = {}, bool ignoreDifficulty = false,
                    const std::string& prefix = "") {
        // The routine runs up to its first wait inside this call. That is why most tests can check
        // health and events straight after a hit without stepping a frame.
        victim->StartRoutine(victim->ReceiveDamage(source, {}, damage, prefix, true, true, true, true,
                                                   effects, ignoreDifficulty));
    }

    struct Banner {
        CharacterStateControl* over = nullptr;
        std::string text;
    };
    // The last banner raised over any of the characters made here.
    Banner LastBanner() const { return banners.empty() ? Banner{} : banners.back(); }

    GameField* board = nullptr;
    std::vector<Banner> banners;
    // Kept in the order the hits resolve, which for a reflected hit is not the order they were
    // started in.
    std::vector<DamageOutcome> outcomes;
};

TEST_F(CharacterDamageTest, TheDifficultyStepRoundsHalfToEvenAndNeverGoesBelowOne) {
    // The damage is scaled, rounded and then held at one or more: 0.8 x 7 = 5.6 becomes 6, and 0
    // becomes 1 even with a scalar of 1. Ignoring the difficulty skips the floor as well as the
    // scaling, so there 0 stays 0 and 10 stays 10.
    struct Case {
        float scalar;
        int damage;
        bool ignoreDifficulty;
        int dealt;
    } cases[] = {{0.8f, 1, false, 1}, {0.8f, 5, false, 4}, {0.8f, 7, false, 6}, {0.8f, 10, false, 8},
                 {0.8f, 0, false, 1}, {1.0f, 0, false, 1}, {0.8f, 0, true, 0},  {0.8f, 10, true, 10},
                 {0.5f, 5, false, 2}, {0.5f, 7, false, 4}};  // 2.5 -> 2 and 3.5 -> 4
    for (const auto& c : cases) {
        Victim* v = Make("Victim", 30);
        v->damageDifficultyScalar = c.scalar;
        // Starts at -1 so that an event that never came cannot pass for one that reported 0.
        int seen = -1;
        v->receiveDamageEvents.Add([&seen](CharacterStateControl*, engine::Component*, int d) { seen = d; });
        Hit(v, nullptr, c.damage, {}, c.ignoreDifficulty);
        EXPECT_EQ(seen, c.dealt) << c.scalar << " x " << c.damage;
        EXPECT_EQ(v->currHealth, 30 - c.dealt);
    }
}

TEST_F(CharacterDamageTest, AHitOfNothingLandsNoEffectsNoReactionAndReadsAsMissed) {
    Victim* v = Make("Victim", 30);
    // The difficulty has to be ignored here, since its floor would turn the 0 into a hit of 1 and
    // the effect would land.
    Hit(v, nullptr, 0, {PersistentEffectSetupData(PersistentEffectType::Weaken, 2, true, 0.0f)}, true,
        "Ouch");
    EXPECT_EQ(v->currHealth, 30);
    EXPECT_FALSE(v->persistentStateControl->HasEffect(PersistentEffectType::Weaken));
    EXPECT_EQ(ViewOf(v)->damagedReactions, 0);
    DamageOutcome missed = LastOutcome();
    EXPECT_FALSE(missed.landed);
    EXPECT_FALSE(missed.textHidden) << "a miss is told";
    // The miss carries the caller's prefix, so its text is the one for zero damage with that
    // prefix.
    EXPECT_EQ(v->HealthUIInfoText(-missed.dealt, missed.textPrefix), v->HealthUIInfoText(0, "Ouch"));

    // A real hit lands its effects: at once, or after the entry's delay.
    Hit(v, nullptr, 3,
        {PersistentEffectSetupData(PersistentEffectType::Weaken, 2, true, 0.0f),
         PersistentEffectSetupData(PersistentEffectType::Shaken, 2, true, 0.5f)});
    // The view's count runs on through the test, so 1 means that the hit of nothing added none.
    EXPECT_EQ(ViewOf(v)->damagedReactions, 1);
    EXPECT_TRUE(LastOutcome().landed);
    EXPECT_TRUE(v->persistentStateControl->HasEffect(PersistentEffectType::Weaken));
    EXPECT_FALSE(v->persistentStateControl->HasEffect(PersistentEffectType::Shaken));
    // Runs past the half-second delay of the second effect.
    Step(40);
    EXPECT_TRUE(v->persistentStateControl->HasEffect(PersistentEffectType::Shaken));
}

// A blow the victim's guard takes to nothing reads "IMMUNE", not as a miss: the hit carried damage.
TEST_F(CharacterDamageTest, ABlowTheVictimsGuardTakesToNothingReadsAsImmune) {
    Victim* attacker = Make("Attacker");
    WeaponMelee* weapon = Arm(attacker, 1);
    Victim* v = Make("Victim", 30);
    // The guard sits on the victim's own weapon: it is the defender's gem that changes the blow.
    CraftedGem* guard = Socket(Arm(v, 1), "Guard");
    guard->universalDamageAdjustment = true;
    // An adjustment of -1 takes off the whole blow: 6 - 6 = 0.
    guard->damageAdjustmentEntries.push_back({CharacterRace::ORGANIC, -1.0f});
    Hit(v, weapon, 6);
    // The health stays at 30 although the difficulty step lifts a hit to at least 1, so the guard
    // works after that floor and can still bring it to zero.
    EXPECT_EQ(v->currHealth, 30);
    EXPECT_FALSE(LastOutcome().landed);
    ASSERT_FALSE(ViewOf(v)->texts.empty());
    EXPECT_EQ(ViewOf(v)->texts.back(), engine::Localization::Get("Combat/Immune"));
    EXPECT_NE(ViewOf(v)->texts.back(), v->HealthUIInfoText(0, ""));
}

TEST_F(CharacterDamageTest, AHeldVictimTakesDoubleFromWeaponsAndProjectilesOnly) {
    Victim* attacker = Make("Attacker");
    WeaponMelee* weapon = Arm(attacker, 1);
    auto* projectile = engine::SceneObject::Create("Shot")->AddComponent<Projectile>();
    projectile->sourceCharacter = attacker;
    auto* effect = engine::SceneObject::Create("Burn")->AddComponent<PersistentTargetedEffect>();
    auto* power = engine::SceneObject::Create("Power")->AddComponent<SpecialPower>();
    struct Case {
        // Doubling needs both a hold and the right source. A sleeping or stunned victim takes 4 x
        // 2 = 8 from a weapon or a projectile, but only 4 from a lasting effect or a power. Weaken
        // is not a hold, so even the weapon deals 4.
        PersistentEffectType held;
        engine::Component* source;
        int dealt;
    } cases[] = {{PersistentEffectType::Sleep, weapon, 8},
                 {PersistentEffectType::Stun, projectile, 8},
                 {PersistentEffectType::Stun, effect, 4},
                 {PersistentEffectType::Sleep, power, 4},
                 {PersistentEffectType::Weaken, weapon, 4}};
    for (const auto& c : cases) {
        Victim* v = Make("Victim", 30);
        // Asserted because a refused effect would leave the victim unheld and the numbers below
        // would say nothing about doubling.
        ASSERT_TRUE(v->persistentStateControl->AddEffectToCharacter(c.held, 3, false));
        Hit(v, c.source, 4);
        EXPECT_EQ(v->currHealth, 30 - c.dealt) << engine::EnumName(c.held);
        EXPECT_EQ(LastOutcome().doubled, c.dealt == 8) << engine::EnumName(c.held);
    }
    // Read after the whole table, so it also shows that the undoubled hits raised no other banner
    // on top.
    EXPECT_EQ(LastBanner().text, engine::Localization::Get("Power/Damage/DoubleDamage"));
}

TEST_F(CharacterDamageTest, AnInvulnerableVictimLosesNothingAndReportsZero) {
    Victim* v = Make("Victim", 30);
    Arm(v, 2);
    // Set after the weapon is armed, and to a value other than its strength of 2, so that a score
    // reset by the hit would show.
    v->SetAttackScore(9);
    ASSERT_TRUE(
        v->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Invulnerable, 2, false));
    int seen = -1;
    v->receiveDamageEvents.Add([&seen](CharacterStateControl*, engine::Component*, int d) { seen = d; });
    Hit(v, nullptr, 12);
    // The event is still raised, with 0, so a listener hears of the blow even though nothing was
    // lost.
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(v->currHealth, 30);
    EXPECT_EQ(v->attackScore(), 9);
    DamageOutcome shielded = LastOutcome();
    EXPECT_TRUE(shielded.invulnerable);
    EXPECT_TRUE(shielded.textHidden) << "the invulnerability is told instead of the health";
    EXPECT_FALSE(shielded.landed);
    EXPECT_EQ(ViewOf(v)->damagedReactions, 0);
}

TEST_F(CharacterDamageTest, AReflectedMeleeHitSendsTheDamageAsPassedBackThroughTheAttackersOwnPipeline) {
    Victim* attacker = Make("Attacker", 30);
    attacker->damageDifficultyScalar = 0.8f;  // a player on Easy
    WeaponMelee* weapon = Arm(attacker, 1);
    Victim* v = Make("Victim", 30);
    // The victim's own scalar must play no part in what goes back. Halved first, the 6 would
    // return as 3, then 3 x 0.8 = 2.4 would cost the attacker 2 and not 5.
    v->damageDifficultyScalar = 0.5f;
    ASSERT_TRUE(v->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Reflect, 2, false));
    Hit(v, weapon, 6);
    EXPECT_EQ(v->currHealth, 30);
    EXPECT_EQ(attacker->currHealth, 30 - 5);  // 6 x 0.8 = 4.8 rounds to 5
    ASSERT_GE(outcomes.size(), 2u);
    // The hit on the attacker runs inside the victim's routine and finishes before it, so it is
    // the entry before the last.
    EXPECT_EQ(outcomes[outcomes.size() - 2].dealt, 5) << "the attacker's own hit resolves first";
    EXPECT_TRUE(LastOutcome().reflected);
    EXPECT_EQ(LastOutcome().reflectedDamage, 6);
    EXPECT_EQ(LastBanner().text, engine::Localization::Get("Combat/Reflect"));

    // A projectile is turned back by the projectile itself; the damage routine only refuses it.
    auto* shot = engine::SceneObject::Create("Shot")->AddComponent<Projectile>();
    shot->sourceCharacter = attacker;
    Hit(v, shot, 6);
    EXPECT_EQ(v->currHealth, 30);
    // Still 25 from the first reflection: refusing the shot sends no damage to its shooter from
    // here.
    EXPECT_EQ(attacker->currHealth, 25);
    EXPECT_TRUE(v->CheckProjectileReflection(shot));
}

TEST_F(CharacterDamageTest, APassiveAbilityMayKillOutrightOnMeleeAndHearsOfRangedHits) {
    Victim* attacker = Make("Attacker", 30);
    auto* ability = attacker->gameObject()->AddComponent<StrikeAbility>();
    attacker->specialAbility = ability;
    WeaponMelee* weapon = Arm(attacker, 1);
    Victim* v = Make("Victim", 40);
    ability->instantKill = true;
    Hit(v, weapon, 3);
    EXPECT_EQ(v->state, CharacterStateControl::State::Killed);
    EXPECT_TRUE(LastOutcome().instantKill);
    // Twice the victim's health of 40, whatever the blow itself carried, which was 3.
    EXPECT_EQ(LastOutcome().dealt, 80);
    EXPECT_EQ(LastBanner().text, engine::Localization::Get("Combat/FatalBlow"));
    // The banner stands over the one who struck, not over the one who died.
    EXPECT_EQ(LastBanner().over, attacker);

    // The ability still has its outright kill switched on, so only the source makes the difference
    // here.
    Victim* w = Make("Other", 40);
    auto* shot = engine::SceneObject::Create("Shot")->AddComponent<Projectile>();
    shot->sourceCharacter = attacker;
    Hit(w, shot, 3);
    EXPECT_EQ(w->currHealth, 37) << "no outright kill from range";
    // One entry for two hits: the ability was told of the ranged hit, while the melee kill did not
    // go through this call.
    EXPECT_EQ(ability->inflicted, (std::vector<int>{3}));
}

TEST_F(CharacterDamageTest, AnOverkillOfAThirdOfTheMaximumExplodesRobotsAndLasers) {
    auto* laser = engine::SceneObject::Create("Laser")->AddComponent<ProjectileLaser>();
    auto* shot = engine::SceneObject::Create("Shot")->AddComponent<Projectile>();
    // The limit is a share of the maximum, 30 x 0.33 = 9.9 below zero, and not of the health left.
    // The cyber victim explodes even without a source, a laser changes that death to its own kind,
    // and the outsider hit by a shot goes to 10 - 25 = -15 and explodes too.
    struct Case {
        CharacterRace race;
        engine::Component* source;
        int damage;
        SpecialDeathType death;
    } cases[] = {
        {CharacterRace::CYBER, nullptr, 20, SpecialDeathType::Explosive},  // 10 - 20 = -10 <= -9.9
        {CharacterRace::CYBER, nullptr, 19, SpecialDeathType::None},       // -9 stays above -9.9
        {CharacterRace::CYBER, laser, 20, SpecialDeathType::Laser},
        {CharacterRace::OUTSIDER, shot, 25, SpecialDeathType::Explosive},
        {CharacterRace::ORGANIC, nullptr, 25, SpecialDeathType::None},  // no level allows it here
    };
    for (const auto& c : cases) {
        Victim* v = Make("Victim", 30);
        // Lowers only the current health, so the maximum that sets the overkill limit stays 30.
        v->currHealth = 10;
        v->characterRace = c.race;
        Hit(v, c.source, c.damage);
        // Each row kills; the kind of death is decided on top of that.
        EXPECT_EQ(v->state, CharacterStateControl::State::Killed);
        EXPECT_EQ(v->specialDeathType, c.death) << engine::EnumName(c.race) << " " << c.damage;
    }
}

TEST_F(CharacterDamageTest, ARevivalGemSavesItsHolderOnceAndTheKillerIsNotTold) {
    auto* killer = Make<PlayerStateControl>("Killer", 30);
    auto* power =
        engine::SceneObject::Create("Power", killer->gameObject())->AddComponent<KillCounterPower>();
    // Put in the second slot and left inactive, so the count shows that the news reaches powers in
    // slots past the first.
    killer->specialPowers()[1] = power;  // inactive powers hear of kills too
    WeaponMelee* blade = Arm(killer, 1);

    // Stands on column 1, because the tile it leaves on death is checked below.
    Victim* v = Make("Victim", 30, 1);
    WeaponMelee* guard = Arm(v, 1);
    CraftedGem* gem = Socket(guard, "Phoenix");
    gem->providesRessurection = true;
    // Half of the maximum of 30 brings the holder back with 15.
    gem->healthReviveScalar = 0.5f;
    gem->singleUseOnly = true;

    // The damage is passed in with the hit, so 40 lands although the blade's strength is only 1.
    Hit(v, blade, 40);
    EXPECT_EQ(v->state, CharacterStateControl::State::WaitingForTurn);
    EXPECT_EQ(v->currHealth, 15);
    EXPECT_TRUE(v->isInRevival);
    // The gem is marked as used and to be destroyed, and this is what keeps it from saving its
    // holder again.
    EXPECT_TRUE(gem->hasBeenEvaluated);
    EXPECT_TRUE(gem->shouldDestroy);
    EXPECT_TRUE(v->persistentStateControl->HasEffect(PersistentEffectType::Invulnerable));
    // Gives a kill notice time to arrive, so a count of zero means that none was sent.
    Step(2);
    EXPECT_EQ(power->kills, 0);

    // The revival leaves the holder invulnerable, and a second blow would be refused until that
    // has ended.
    v->persistentStateControl->RemoveEffect(PersistentEffectType::Invulnerable);
    Step(40);  // the shield holds while its half-second end plays
    // The same blow again: the gem is spent, so this time the death stands and the killer's power
    // hears of it.
    Hit(v, blade, 40);
    Step(2);
    EXPECT_EQ(v->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(power->kills, 1);
    EXPECT_EQ(board->GetElement(1, 0)->GetObject(), nullptr) << "the dead leave their tile";
    EXPECT_EQ(board->GetElement(1, 0)->roundsSinceDeathHere, 0);

    // Dead is dead: a further hit changes nothing.
    int events = 0;
    v->receiveDamageEvents.Add([&events](CharacterStateControl*, engine::Component*, int) { ++events; });
    Hit(v, blade, 5);
    EXPECT_EQ(events, 0);
}

TEST_F(CharacterDamageTest, APlayersKillingBlowTurnsCriticalAtMostOncePerDay) {
    auto now = std::chrono::system_clock::now();
    // The clock reads the local variable by reference, so adding to it moves the game's day
    // forward and time stands still otherwise. It has to be reset before the variable goes out of
    // scope, as the end of the test does.
    engine::Time::SetWallClock([&now] { return now; });
    SaveControl* save = SaveControl::instance();
    ASSERT_NE(save, nullptr);
    auto* hero = Make<PlayerStateControl>("Hero", 30);
    // With the score of 6 a critical deals 6 x 1.5 = 9, so the damage alone tells a critical from
    // a plain hit.
    hero->modSTR = 10;  // critical multiplier 1.5
    Arm(hero, 6);
    auto attackOnce = [&](int targetHealth) {
        // A new victim on the same tile for each attack. It is destroyed at the end, with a frame
        // to let that happen, so the tile is free for the next one.
        Victim* v = Make("Target", 30, 2);
        v->currHealth = targetHealth;
        int taken = 0;
        v->receiveDamageEvents.Add(
            [&taken](CharacterStateControl*, engine::Component*, int d) { taken = d; });
        // An attack uses up the action and resets the score, so both are set again before each
        // one.
        hero->numActionsRemainThisTurn = 1;
        hero->SetAttackScore(6);
        hero->StartRoutine(hero->AttackActionCoroutine(v->characterFieldElement, v->characterModelRef));
        // The avatar closes its attack after its own pause.
        StepUntil([&] { return hero->state != CharacterStateControl::State::Attack; }, 200);
        engine::Destroy(v->gameObject());
        Step(1);
        return taken;
    };
    EXPECT_EQ(attackOnce(25), 6) << "no kill: no fudge";
    // A killing blow turns critical on a draw of 3 to 9 from 1..9; a miss leaves the chance for the next.
    auto killsUntilCritical = [&] {
        // Seven of the nine draws are critical, so ten misses in a row have a chance of (2/9)^10,
        // about three in ten million. Zero is returned for that case and fails the check.
        for (int tries = 1; tries <= 10; ++tries)
            if (attackOnce(6) == 9) return tries;
        return 0;
    };
    EXPECT_GT(killsUntilCritical(), 0);
    // A single plain kill could be an unlucky draw. Four in a row would happen by chance about
    // once in 400 times, so they show that the day's critical is used up.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(attackOnce(6), 6) << "only once a day";
    // One minute short of the 1440 that make a day. The clock did not move after the critical, so
    // the span is counted from it exactly.
    now += std::chrono::minutes(1439);
    EXPECT_EQ(attackOnce(6), 6);
    now += std::chrono::minutes(1);
    EXPECT_GT(killsUntilCritical(), 0) << "a day later it may happen again";
    engine::Time::SetWallClock(nullptr);
}

TEST_F(CharacterDamageTest, AnAttackSpendsAnActionRestoresItsStateAndIsRefusedWithoutWeaponOrAction) {
    Victim* hero = Make("Hero", 30);
    Victim* target = Make("Target", 30, 1);
    hero->numActionsRemainThisTurn = 1;
    // An attack has to hand back the state it was started in, so this is set to something other
    // than the default and is expected again at the end.
    hero->state = CharacterStateControl::State::Movement;
    hero->StartRoutine(hero->AttackActionCoroutine(target->characterFieldElement, target->characterModelRef));
    // A refused attack costs nothing: the action is still there for the armed attempt below.
    EXPECT_EQ(hero->numActionsRemainThisTurn, 1) << "no weapon: refused";

    WeaponMelee* weapon = Arm(hero, 5);
    // The delay keeps the attack open after the call returns, so the attack state can be seen
    // before the blow lands.
    weapon->weaponImpactDelay = 0.25f;
    CraftedGem* leech = Socket(weapon, "Leech");
    leech->leechPercentageOfDealtDamage = 0.5f;
    // Below the maximum of 30, so there is room for the health that the leech gives back.
    hero->currHealth = 20;
    hero->SetAttackScore(7);
    hero->StartRoutine(hero->AttackActionCoroutine(target->characterFieldElement, target->characterModelRef));
    EXPECT_EQ(hero->state, CharacterStateControl::State::Attack);
    // The action is spent when the attack starts, not when the blow lands.
    EXPECT_EQ(hero->numActionsRemainThisTurn, 0);
    EXPECT_TRUE(StepUntil([&] { return hero->state != CharacterStateControl::State::Attack; }, 200));
    // 30 - 7 = 23: the score set above counts, not the weapon's strength of 5.
    EXPECT_EQ(target->currHealth, 23);
    // Half of 7 is 3.5, rounded down to 3, and 20 + 3 = 23.
    EXPECT_EQ(hero->currHealth, 23) << "leech: floor(0.5 x 7)";
    EXPECT_EQ(hero->state, CharacterStateControl::State::Movement);
    EXPECT_EQ(hero->attackScore(), 5) << "the score falls back to the no-tile strength";

    // The weapon is still in hand, so only the spent action stands in the way. The frames that
    // follow outlast the impact delay, so a blow that had been started would have landed by then.
    hero->StartRoutine(hero->AttackActionCoroutine(target->characterFieldElement, target->characterModelRef));
    Step(30);
    EXPECT_EQ(target->currHealth, 23) << "no action left: refused";
}

}  // namespace
