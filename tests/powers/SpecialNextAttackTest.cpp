// Next-attack powers: the bonus by race and statistic, the effect each leaves on the target, and that an
// armed power waits across turns for an ordinary attack.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/WeaponMelee.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialNextAttack.h"
#include "save/ZQAchievements.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

using namespace game;

namespace {

// Builds small scenes on an empty board of six columns and three rows. A test makes its characters
// with Make, hangs a ready power on one with Give, then drives the power's coroutines through Run
// and reads the results with Adjustment and Rounds.
class SpecialNextAttackTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard("......\n......\n......\n");
    }

    template <typename Logic>
    Logic* Make(const std::string& name, int col, int row, CharacterRace race = CharacterRace::ORGANIC,
                CharacterType type = CharacterType::Undefined) {
        auto* c = CreateStandingCharacter<Logic>(board, name, col, row, 60);
        c->characterRace = race;
        c->characterType = type;
        // Critical hits are switched off so that the damage a test measures is the same on every
        // run.
        c->canDoCriticalHit = false;
        return c;
    }

    template <typename Power>
    Power* Give(CharacterStateControl* c, int slot = 0) {
        auto* p = engine::SceneObject::Create("Power", c->gameObject())->AddComponent<Power>();
        // The power is tied to its owner before it is charged. A cost of 1 keeps the charge small,
        // and the slot entry lets the owner's own attack find the power later.
        p->Init(c);
        p->powerCost = 1;
        p->SetReadyInstantly();
        c->specialPowers()[slot] = p;
        return p;
    }

    void Run(engine::Routine routine, CharacterStateControl* on) { RunToEnd(std::move(routine), on, 2000); }

    // Gives the effect's full length rather than what is left of it. A missing effect gives -100,
    // which no expected duration equals, so the comparison fails with a readable number instead of
    // a null access.
    static int Rounds(CharacterStateControl* c, PersistentEffectType type) {
        PersistentTargetedEffect* effect = c->persistentStateControl->GetEffect(type);
        return effect ? effect->GetMaxDuration() : -100;
    }

    static std::pair<float, float> Adjustment(SpecialPower* power, CharacterStateControl* target) {
        // Both values start at 7 on purpose: a power that has nothing to add must write the
        // neutral pair 0 and 1 itself, and one that leaves them untouched shows up as 7.
        float a = 7.0f, m = 7.0f;
        power->CharacterAttackStrengthAdjustments(target, a, m);
        return {a, m};
    }

    GameField* board = nullptr;
};

// Each row runs the whole life of the blade on a fresh pair: unarmed and neutral, armed with the
// bonus, then spent by the attack, which leaves the burn.
TEST_F(SpecialNextAttackTest, FireBladeAddsHalfOrAllOfVitalityByRaceAndBurnsForTheRacesRounds) {
    struct Case {
        const char* what;
        CharacterRace race;
        CharacterType type;
        int bonus, burn;
    } cases[] = {
        {"organic", CharacterRace::ORGANIC, CharacterType::Undefined, 4, 3},
        {"cyber", CharacterRace::CYBER, CharacterType::Undefined, 4, 1},
        {"outsider", CharacterRace::OUTSIDER, CharacterType::Undefined, 9, 2},
        {"beater counts as cyber", CharacterRace::OBSTACLE, CharacterType::Beater, 4, 1},
        {"other obstacle", CharacterRace::OBSTACLE, CharacterType::Undefined, 4, 1},
    };
    int col = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* hero = Make<PlayerStateControl>("Hero", 0, 0);
        // An odd vitality exposes the rounding: half of 9 is 4.5 and must come out as 4, not 5,
        // while an outsider takes the whole 9.
        hero->modVIT = 9;
        auto* blade = Give<SpecialFireBlade>(hero);
        auto* target = Make<EnemyStateControl>("Target", col, 0, c.race, c.type);
        EXPECT_EQ(Adjustment(blade, target), std::make_pair(0.0f, 1.0f)) << "nothing before it is armed";
        Run(blade->CharacterPowerActivated(), hero);
        EXPECT_EQ(Adjustment(blade, target), std::make_pair(static_cast<float>(c.bonus), 1.0f));
        // The hook is called directly, without a weapon or a real attack, so the burn and the
        // disarming are checked apart from any damage.
        Run(blade->CharacterAttackExecuted(target), hero);
        EXPECT_EQ(Rounds(target, PersistentEffectType::Fire), c.burn);
        EXPECT_FALSE(blade->IsActive());
        // The next case puts a new pair on the same two tiles, so the old characters are
        // destroyed, their tiles emptied by hand and one frame stepped before the loop goes on.
        for (auto* who :
             {static_cast<CharacterStateControl*>(hero), static_cast<CharacterStateControl*>(target)})
            engine::Destroy(who->gameObject());
        board->GetElement(0, 0)->RemoveObject();
        board->GetElement(col, 0)->RemoveObject();
        Step();
    }
}

// The hero stands at (1, 1). The organic at (2, 1) shares a side with him, the outsider at (0, 0)
// touches a corner, and the one at (3, 1) is out of reach.
TEST_F(SpecialNextAttackTest, PointBlankShotPaysOnlyAgainstANeighbourDiagonalsIncludedAndDisarmsEitherWay) {
    auto* hero = Make<PlayerStateControl>("Hero", 1, 1);
    // With strength 7 the organic bonus is twice the statistic, 14, and the outsider bonus one and
    // a half times, 10.5 before rounding. Reading a bonus does not spend the power, so one arming
    // serves all three checks.
    hero->modSTR = 7;
    auto* shot = Give<SpecialPointBlankShot>(hero);
    auto* organic = Make<EnemyStateControl>("Organic", 2, 1);
    auto* outsider = Make<EnemyStateControl>("Outsider", 0, 0, CharacterRace::OUTSIDER);
    auto* far = Make<EnemyStateControl>("Far", 3, 1);
    Run(shot->CharacterPowerActivated(), hero);
    EXPECT_EQ(Adjustment(shot, organic).first, 14.0f);
    EXPECT_EQ(Adjustment(shot, outsider).first, 10.0f) << "10.5 rounds to 10, and the diagonal counts";
    EXPECT_EQ(Adjustment(shot, far).first, 0.0f) << "two tiles away";
    // The attack goes to the target that earned no bonus, which shows that a shot from too far
    // away uses up the arming all the same.
    Run(shot->CharacterAttackExecuted(far), hero);
    EXPECT_FALSE(shot->IsActive());
}

TEST_F(SpecialNextAttackTest, NerveStrikeRoundsItsMultiplierToAWholeNumber) {
    auto* hero = Make<PlayerStateControl>("Hero", 0, 0);
    auto* strike = Give<SpecialNerveStrike>(hero);
    auto* target = Make<EnemyStateControl>("Target", 1, 0);
    struct Case {
        // Halves go to the even neighbour: 1.5 becomes 2 and 2.5 also becomes 2, while 1.4 simply
        // drops to 1. Rounding halves upwards would give 3 for the last row.
        float scale, want;
    } cases[] = {{1.5f, 2.0f}, {1.4f, 1.0f}, {2.5f, 2.0f}};
    Run(strike->CharacterPowerActivated(), hero);
    for (const Case& c : cases) {
        // The scale is changed while the power is armed, so the multiplier has to be worked out at
        // each call and not fixed at arming.
        strike->organicDamageMultiplier = c.scale;
        EXPECT_EQ(Adjustment(strike, target).second, c.want) << c.scale;
    }
    Run(strike->CharacterAttackExecuted(target), hero);
    EXPECT_TRUE(target->persistentStateControl->HasEffect(PersistentEffectType::Weaken));
}

TEST_F(SpecialNextAttackTest, VenomOnAnOutsiderGivesRegenAndReportsTheAchievement) {
    // The registry has to exist before the attack, since the report is read from its list of
    // activated names afterwards.
    auto* registry = engine::SceneObject::Create("Achievements")->AddComponent<ZQAchievements>();
    auto* hero = Make<PlayerStateControl>("Hero", 0, 0);
    auto* venom = Give<SpecialVenomBlade>(hero);
    auto* outsider = Make<EnemyStateControl>("Outsider", 1, 0, CharacterRace::OUTSIDER);
    Run(venom->CharacterPowerActivated(), hero);
    Run(venom->CharacterAttackExecuted(outsider), hero);
    EXPECT_TRUE(outsider->persistentStateControl->HasEffect(PersistentEffectType::Regen));
    EXPECT_FALSE(outsider->persistentStateControl->HasEffect(PersistentEffectType::Poison));
    // Counting the entries, instead of looking for one, also catches an achievement reported twice
    // by a single attack.
    EXPECT_EQ(std::count(registry->activated.begin(), registry->activated.end(), "poisonMutantRegen"), 1);
}

// Here the power is spent by the owner's real attack instead of a direct call to its hook, so the
// slot, the weapon and the damage sum are all involved.
TEST_F(SpecialNextAttackTest, AnArmedPowerWaitsAcrossTurnsForTheOwnersOrdinaryAttack) {
    auto* hero = Make<PlayerStateControl>("Hero", 0, 0);
    hero->modVIT = 7;
    auto* weapon = engine::SceneObject::Create("Weapon", hero->gameObject())->AddComponent<WeaponMelee>();
    weapon->baseAttackStength = 5;
    // Without a delay the blow does not wait on an animation's timing.
    weapon->weaponImpactDelay = 0.0f;
    hero->weapon = weapon;
    weapon->Init(hero);
    auto* razor = Give<SpecialBleedAttack>(hero);
    auto* target = Make<EnemyStateControl>("Target", 1, 0);
    Run(razor->CharacterPowerActivated(), hero);
    EXPECT_TRUE(hero->weapon->isPowerDisplayOn()) << "the weapon glows while armed";
    // One turn ends and the next begins between arming and attack; the power must come through
    // both hooks still armed.
    Run(razor->CharacterTurnEnds(), hero);
    Run(razor->CharacterTurnBegins(), hero);
    EXPECT_TRUE(razor->IsActive());
    EXPECT_FALSE(razor->IsReady()) << "armed: not again";
    hero->SetAttackScore(5);
    hero->numActionsRemainThisTurn = 1;
    // Health is noted just before the blow so that the difference holds this one attack. Vitality
    // 7 adds 3.5, which rounds to the even 4, and 5 + 4 makes 9.
    const int before = target->currHealth;
    Run(hero->AttackActionCoroutine(target->characterFieldElement, target->characterModelRef), hero);
    // The attack may still be playing out when its coroutine returns, so the test waits for the
    // state to change, for 200 steps at most, and then gives it ten more before reading health.
    StepUntil([&] { return hero->state != CharacterStateControl::State::Attack; }, 200);
    Step(10);
    EXPECT_EQ(before - target->currHealth, 9) << "5 + RoundToInt(3.5)";
    EXPECT_FALSE(razor->IsActive());
    EXPECT_EQ(Rounds(target, PersistentEffectType::Bleed), 3);
}

}  // namespace
