// The support powers aimed at one character: full heal, regeneration, haste, awaken and the placeholders:
// who may be picked, what each changes, and how long the stand-ins take while changing nothing.
#include "powers/SpecialSupportPowers.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "powers/FriendlyPowerFixture.h"

namespace support_powers_test {
// A view that keeps its floating texts and counts its power effects.
class SupportView : public testing_support::NullCharacterView {
public:
    // Floating texts in the order they were shown; the flag that comes with them is dropped.
    std::vector<std::string> shown;
    // Counts the calls whatever their two flags say.
    int powerFX = 0;
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
    void ShowSpecialPowerFX(bool, bool) override { ++powerFX; }
};
}  // namespace support_powers_test
using support_powers_test::SupportView;
VQZ_COMPONENT(SupportView, testing_support::NullCharacterView) {}

using namespace game;

namespace {

// Caster and ally both get a SupportView, so a test can read what either one displayed. Effects
// that last some turns are driven by CompleteTurn, which raises the turn event by hand, so no turn
// has to be played.
class SpecialSupportPowersTest : public testing_support::FriendlyPowerFixture {
protected:
    void SetUp() override {
        FriendlyPowerFixture::SetUp();
        caster = WithView<SupportView>(Stand<PlayerStateControl>("Caster", 0, 0));
        ally = WithView<SupportView>(Stand<PlayerStateControl>("Ally", 3, 2));
    }
    // This name hides the base class template, which is why the call inside has to be qualified.
    static SupportView* ViewOf(CharacterStateControl* c) {
        return FriendlyPowerFixture::ViewOf<SupportView>(c);
    }
    void CompleteTurn(CharacterStateControl* c) {
        c->turnCompleteEvents.Invoke(c);
        // Stepping after the event lets whatever it started run before the test reads the result.
        Step(2);
    }
};

TEST_F(SpecialSupportPowersTest, HasteRefusesATargetWithThreeOrMoreActions) {
    auto* haste = Make<SpecialHaste>();
    // Two actions is the highest count that still qualifies. A target raised from 2 to 3 by haste
    // is therefore refused a second one.
    for (auto [allowed, valid] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}}) {
        ally->numActionsAllowedPerTurn = allowed;
        EXPECT_EQ(haste->IsValidTarget(ally), valid) << allowed << " actions";
    }
    EXPECT_EQ(haste->GetDurationString(), SpecialPower::FormatRoundDurationString(3));
    EXPECT_EQ(haste->GetRangeString(), engine::Localization::Get("Power/UnlimitedRange"));
}

TEST_F(SpecialSupportPowersTest, HasteGivesOneMoreActionForThreeCompletedTurns) {
    auto* haste = Make<SpecialHaste>();
    ally->numActionsAllowedPerTurn = 2;
    // Starting with no actions left shows that haste also grants one for the current turn, not
    // just a higher allowance: 0 becomes 1 while 2 becomes 3.
    ally->numActionsRemainThisTurn = 0;
    Run(haste, ally);
    EXPECT_EQ(ally->numActionsAllowedPerTurn, 3);
    EXPECT_EQ(ally->numActionsRemainThisTurn, 1);
    EXPECT_EQ(ViewOf(caster)->powerFX, 1);
    // The count runs on the ally's completed turns: the bonus survives the first two and goes with
    // the third, 3 back to 2.
    CompleteTurn(ally);
    CompleteTurn(ally);
    EXPECT_EQ(ally->numActionsAllowedPerTurn, 3) << "still there after two turns";
    CompleteTurn(ally);
    EXPECT_EQ(ally->numActionsAllowedPerTurn, 2) << "taken back when the third turn completes";
}

TEST_F(SpecialSupportPowersTest, AwakenWakesTheSleeperWithOneMoreActionForItsNextTurn) {
    auto* awaken = Make<SpecialAwaken>();
    // Sleep is given three turns and no turn completes before the check, so its absence comes from
    // the power and not from running out.
    ASSERT_TRUE(ally->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Sleep, 3, false));
    ally->numActionsAllowedPerTurn = 2;
    Run(awaken, ally);
    EXPECT_FALSE(ally->persistentStateControl->HasEffect(PersistentEffectType::Sleep));
    EXPECT_EQ(ally->numActionsAllowedPerTurn, 3);
    // One completed turn is enough to take the extra action back, against three for haste.
    CompleteTurn(ally);
    EXPECT_EQ(ally->numActionsAllowedPerTurn, 2);
}

TEST_F(SpecialSupportPowersTest, FullHealFillsToTheMaximumAndShowsWhatItHealed) {
    auto* heal = Make<SpecialFullHeal>();
    ally->currHealth = 40;
    // The maximum is read from the ally instead of being written down, so the expected text
    // follows the character's stats.
    const int missing = ally->currMaxHealth() - 40;
    Run(heal, ally);
    EXPECT_EQ(ally->currHealth, ally->currMaxHealth());
    // A second heal at full health still runs and still reports, as +0 HP.
    Run(heal, ally);
    EXPECT_EQ(ViewOf(ally)->shown, (std::vector<std::string>{fmt::format("+{} HP", missing), "+0 HP"}));

    // Aiming at anyone keeps the enemy's side from being the reason for a refusal, so the
    // character type alone decides below. The same object turns valid once its type is JackalThug,
    // which confirms it.
    heal->target = SpecialPowerSelectUnit::Target::Anyone;
    auto* crate = Stand<EnemyStateControl>("Crate", 4, 0);
    for (CharacterType kind :
         {CharacterType::ZerididBox, CharacterType::JusticeCrate, CharacterType::GemCrate}) {
        crate->characterType = kind;
        EXPECT_FALSE(heal->IsValidTarget(crate)) << engine::EnumName(kind);
    }
    crate->characterType = CharacterType::JackalThug;
    EXPECT_TRUE(heal->IsValidTarget(crate));
}

TEST_F(SpecialSupportPowersTest, RegenerationPutsTheEffectOnAndReachesOneTileByDefault) {
    // Read from a freshly constructed object, so this is the class's own default and not a value
    // from a template or the fixture.
    EXPECT_EQ(SpecialRegen().powerRange, 1);
    auto* regen = Make<SpecialRegen>();
    Run(regen, ally);
    EXPECT_TRUE(ally->persistentStateControl->HasEffect(PersistentEffectType::Regen));
}

TEST_F(SpecialSupportPowersTest, ThePlaceholdersTakeTheirTimeAndChangeNothing) {
    using engine::Localization;
    struct Case {
        SpecialPowerSelectUnit* power;
        std::string english;
    };
    // The list is evaluated up front, so all three powers exist before the first pass runs one.
    for (const Case& c : {Case{Make<SpecialActivate>(), "Activate"}, Case{Make<SpecialSearch>(), "Search"},
                          Case{Make<SpecialGather>(), "Gather"}}) {
        ally->currHealth = 50;
        const double took = Run(c.power, ally);
        // The waits of the sequence: 0.25 + 0.5 + 0.7 + 1.
        EXPECT_NEAR(took, 2.45, 0.1) << c.english;
        EXPECT_EQ(ally->currHealth, 50);
        // Two is the ally's starting allowance, which this test relies on without setting it.
        EXPECT_EQ(ally->numActionsAllowedPerTurn, 2);
        EXPECT_EQ(c.power->GetPowerName(), c.english);
        // The language is set globally, not per power, so it must return to English before the
        // next pass compares with an English name.
        Localization::SetLanguage("German");
        EXPECT_NE(c.power->GetPowerName(), c.english) << "a term, not a fixed text";
        Localization::SetLanguage("English");
    }
}

TEST_F(SpecialSupportPowersTest, EveryTemplateLoadsAsItsKindWithTextsInThreeLanguages) {
    using engine::Localization;
    for (const char* name : {"SpecialFullHeal", "SpecialRegen", "SpecialHaste", "SpecialAwaken",
                             "SpecialActivate", "SpecialSearch", "SpecialGather"}) {
        engine::SceneObject* loaded =
            engine::TemplateLoader::Load(std::string("Prefabs/SpecialPower/") + name);
        ASSERT_NE(loaded, nullptr) << name;
        auto* power = loaded->GetComponent<SpecialPowerSelectUnit>();
        ASSERT_NE(power, nullptr) << name;
        // The component's type name and the template's name are the same string, so a template
        // carrying another power fails here.
        EXPECT_EQ(power->TypeName(), name);
        for (const char* language : {"English", "German", "French"}) {
            Localization::SetLanguage(language);
            EXPECT_FALSE(power->GetPowerName().empty()) << name << " " << language;
            // The keys start with Power/, so finding that prefix means a raw key was returned
            // instead of its translation.
            EXPECT_EQ(power->GetPowerName().find("Power/"), std::string::npos) << name << " " << language;
            EXPECT_EQ(power->GetDescription().find("Power/"), std::string::npos) << name << " " << language;
        }
        // Both ASSERTs stand before the language changes within a pass, so leaving early cannot
        // leave another language set for later tests.
        Localization::SetLanguage("English");
    }
}

}  // namespace
