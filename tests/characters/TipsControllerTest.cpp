// Tests of the level-failed tips: the tallies (a collector's hit weighs 100, the threshold, ties to the
// first kind recorded), the candidates (basic tips only while the talent terminal is locked, triggered
// bespoke tips, the objective's, the top enemy's and its race's, the top effect's) and the empty cases;
// and that the damage routine tells the tallies of hits on heroes only.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/CharacterStateControl.h"
#include "characters/TipsController.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"
#include "support/BoardFixture.h"
#include "support/FreshSave.h"
#include "support/NullCharacterView.h"

using namespace game;

// Feeds a TipsController hits, effect damage and triggers by hand, then reads back either its
// tallies or the texts it draws. A single draw returns one text, so the tests that expect several
// tips collect many draws with Candidates and compare the whole set. Make builds the controller
// from small tables in which each text stands for one source. The terminal flag lives in the
// shared SaveControl, which is why SetUp installs a fresh save and TearDown drops it. The last
// test goes the other way round: real characters take damage through ReceiveDamage, and only the
// resulting tallies are read.
class TipsVictim : public CharacterStateControl {
public:
    // Any other non-null character is hostile, so the hero and the thug of the damage test are
    // enemies without further setup.
    bool IsHostile(CharacterStateControl* other) override { return other && other != this; }
};
VQZ_COMPONENT(TipsVictim, game::CharacterStateControl) {}

namespace {

class TipsControllerTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        testing_support::UseFreshSave(saveFolder());
        // Skips the load while the table's last term is already known, so a table kept from an
        // earlier test is not added twice.
        if (!engine::Localization::HasTerm("Test/Beater"))
            engine::Localization::LoadTable(
                "Term,English,German,French\n"
                "Test/Basic,basic,basic,basic\n"
                "Test/Thug,thug,thug,thug\n"
                "Test/Collector,collector,collector,collector\n"
                "Test/Organic,organic,organic,organic\n"
                "Test/Fire,fire,fire,fire\n"
                "Test/Beater,beater,beater,beater\n",
                "TipsTest.csv");
        // Stands outside the guard, so a language chosen by an earlier test does not carry over
        // even when the table is already loaded.
        engine::Localization::SetLanguage("English");
    }
    void TearDown() override {
        testing_support::ForgetSave();
        BoardFixture::TearDown();
    }

    // A controller whose tables name one tip of each kind; the talent terminal unlocked unless told.
    TipsController* Make(bool terminalUnlocked = true) {
        // This can only unlock. Passing false leaves the flag as the save has it, so a locked
        // controller depends on the fresh save of SetUp and on no earlier unlocking call in the
        // same test.
        if (terminalUnlocked) SaveControl::instance()->SetTalentTerminalUnlocked();
        auto* go = engine::SceneObject::Create("Tips");
        // The object stays inactive until its tables are filled, so whatever the controller does
        // on activation finds them complete.
        go->SetActive(false);
        auto* tips = go->AddComponent<TipsController>();
        tips->basicTips = {"Test/Basic"};
        tips->characterTips = {{CharacterType::JackalThug, "Test/Thug"},
                               {CharacterType::JackalCollector, "Test/Collector"}};
        tips->raceTips = {{CharacterRace::ORGANIC, "Test/Organic"}};
        tips->effectTips = {{PersistentEffectType::Fire, "Test/Fire"}};
        // The entry starts untriggered; its text joins the candidates once TriggerBespokeTip is
        // called with the same id.
        tips->bespokeTips = {{"ROACHBEATER", false, {"Test/Beater"}}};
        go->SetActive(true);
        return tips;
    }

    // Every text the controller can come up with, over many draws.
    static std::set<std::string> Candidates(TipsController* tips) {
        std::set<std::string> seen;
        // With three equally likely candidates, all 200 draws miss a given one with a chance of
        // (2/3)^200, about 10^-35, so the set is complete in practice. A draw without a tip puts
        // an empty string in the set, hence the expected {""} below.
        for (int i = 0; i < 200; ++i) seen.insert(tips->GenerateLevelFailedTip());
        return seen;
    }
};

// One point from a collector counts as 100 and passes, while a thug's 14 falls short and its 15 is
// just enough. The race tip hangs on the same threshold: at 14 the organic tip is missing too.
TEST_F(TipsControllerTest, ACollectorsHitWeighsAHundredAndOtherKindsMustReachTheThreshold) {
    struct Case {
        CharacterType enemy;
        int damage;
        std::set<std::string> tips;
    } cases[] = {{CharacterType::JackalCollector, 1, {"collector", "organic"}},
                 {CharacterType::JackalThug, 14, {""}},
                 {CharacterType::JackalThug, 15, {"thug", "organic"}},
                 {CharacterType::Turret, 40, {"organic"}}};  // no tip of its own, its race's still counts
    for (const auto& c : cases) {
        // Tallies add up inside a controller, so each case needs a new one; with a shared one the
        // thug's 14 would be added to the hits before it.
        TipsController* tips = Make();
        tips->CharacterDamagedPlayer(c.enemy, CharacterRace::ORGANIC, c.damage);
        EXPECT_EQ(Candidates(tips), c.tips) << engine::EnumName(c.enemy) << " " << c.damage;
        engine::Destroy(tips->gameObject());
    }
}

// The thug's 10 + 10 equals the turret's 20. The thug wins because its entry was made first,
// although it reached 20 last.
TEST_F(TipsControllerTest, EqualTotalsGoToTheKindThatHurtAHeroFirst) {
    TipsController* tips = Make();
    tips->CharacterDamagedPlayer(CharacterType::JackalThug, CharacterRace::CYBER, 10);
    tips->CharacterDamagedPlayer(CharacterType::Turret, CharacterRace::CYBER, 20);
    // This hit also changes the thug's race from CYBER to ORGANIC. The tables have no CYBER tip,
    // so "organic" among the candidates proves that the later race replaced the first.
    tips->CharacterDamagedPlayer(CharacterType::JackalThug, CharacterRace::ORGANIC, 10);
    // Filled by the two getters through a reference: the winner comes back as the result, its
    // total in here.
    int damage = 0;
    EXPECT_EQ(tips->GetEnemyDealtMostDamage(damage), CharacterType::JackalThug);
    EXPECT_EQ(damage, 20);
    // The race last reported for the kind is the one that counts.
    EXPECT_EQ(Candidates(tips), (std::set<std::string>{"thug", "organic"}));

    tips->EffectDamagedPlayer(PersistentEffectType::Fire, 9);
    // Fire ends at 9 + 6 = 15, level with Poison, and wins as the first recorded. Poison has no
    // tip in the tables, so a wrong winner would also leave "fire" out of the candidates.
    tips->EffectDamagedPlayer(PersistentEffectType::Poison, 15);
    tips->EffectDamagedPlayer(PersistentEffectType::Fire, 6);
    EXPECT_EQ(tips->GetEffectDealtMostDamage(damage), PersistentEffectType::Fire);
    EXPECT_EQ(damage, 15);
    EXPECT_EQ(Candidates(tips), (std::set<std::string>{"thug", "organic", "fire"}));
}

TEST_F(TipsControllerTest, BasicTipsShowOnlyWhileTheTalentTerminalIsLockedAndBespokeOnesOnceTriggered) {
    TipsController* locked = Make(false);
    EXPECT_TRUE(locked->ShouldUseBasicTips());
    EXPECT_EQ(Candidates(locked), (std::set<std::string>{"basic"}));
    // An id that matches no entry is ignored and leaves the candidates as they were.
    locked->TriggerBespokeTip("NOSUCHTIP");
    EXPECT_EQ(Candidates(locked), (std::set<std::string>{"basic"}));
    locked->TriggerBespokeTip("ROACHBEATER");
    EXPECT_EQ(Candidates(locked), (std::set<std::string>{"basic", "beater"}));

    // The same controller changes its answer after this call, so the flag must be read at each
    // draw and not remembered from activation.
    SaveControl::instance()->SetTalentTerminalUnlocked();
    EXPECT_FALSE(locked->ShouldUseBasicTips());
    EXPECT_EQ(Candidates(locked), (std::set<std::string>{"beater"}));
}

TEST_F(TipsControllerTest, NothingThatAppliesOrTipsSwitchedOffGiveNoTip) {
    // The unlocked terminal rules out the basic tip, so an empty text here really means that no
    // source applied.
    TipsController* tips = Make();
    // An objective kind without an entry, or with an empty list, adds nothing either.
    tips->objectiveTips = {{MissionObjectiveType::SURVIVAL, {}}};
    EXPECT_EQ(tips->GetTipForObjectiveFailed(MissionObjectiveType::SURVIVAL), "");
    EXPECT_EQ(tips->GetTipForObjectiveFailed(MissionObjectiveType::ELIMINATION), "");
    EXPECT_EQ(tips->GenerateLevelFailedTip(), "");

    // 50 points would offer both the thug and the organic tip, so the empty result below can only
    // come from the switch.
    tips->CharacterDamagedPlayer(CharacterType::JackalThug, CharacterRace::ORGANIC, 50);
    tips->tipsEnabled = false;
    EXPECT_EQ(tips->GenerateLevelFailedTip(), "");
}

// The thug's weapon deals both the 7 to the hero and the 5 to the thug itself. The attacker is the
// same, so only the victim's kind can keep the 5 out of the tally.
TEST_F(TipsControllerTest, TheDamageRoutineTalliesHitsOnHeroesByAttackerOrEffectAndNothingElse) {
    TipsController* tips = Make();
    CreateBoard("...\n");
    auto* hero = CreateCharacter<TipsVictim, testing_support::NullCharacterView>("Hero", true, 50);
    hero->characterType = CharacterType::Player_Char;
    auto* thug = CreateCharacter<TipsVictim, testing_support::NullCharacterView>("Thug", false, 50);
    thug->characterType = CharacterType::JackalThug;
    thug->characterRace = CharacterRace::CYBER;
    auto* weapon = engine::SceneObject::Create("Weapon", thug->gameObject())->AddComponent<WeaponMelee>();
    // The hits below pass only the weapon, so the attacker's kind has to be found through its
    // owner, set here.
    weapon->Init(thug);
    auto* burn = engine::SceneObject::Create("Burn")->AddComponent<PersistentTargetedEffect>();
    burn->effectType = PersistentEffectType::Fire;

    hero->StartRoutine(hero->ReceiveDamage(weapon, {}, 7, "", true, true, true, true, {}, true));
    hero->StartRoutine(hero->ReceiveDamage(burn, {}, 3, "", true, true, true, true, {}, true));
    thug->StartRoutine(thug->ReceiveDamage(weapon, {}, 5, "", true, true, true, true, {}, true));
    // Gives the three started damage routines time to run before the tallies are read.
    Step(4);
    ASSERT_EQ(tips->damageDealt().size(), 1u);
    // The thug's 7 is stored unweighted, in its own list, apart from the 3 of the fire effect.
    EXPECT_EQ(tips->damageDealt()[0], std::make_pair(CharacterType::JackalThug, 7));
    ASSERT_EQ(tips->effectDamage().size(), 1u);
    EXPECT_EQ(tips->effectDamage()[0], std::make_pair(PersistentEffectType::Fire, 3));
}

}  // namespace
