// SpecialHeal: the amount (rounded half to even), its texts, the targets it never offers, and its sequence
// on the target: the caster turns to it (not to itself), heals the computed amount and shows it.
#include "powers/SpecialHeal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "powers/AbilityFixture.h"

namespace heal_test {
// A view that keeps its floating texts and counts its power effects.
class HealView : public testing_support::NullCharacterView {
public:
    // Texts are kept in the order shown, so a test that heals twice reads the latest with back().
    std::vector<std::string> shown;
    int powerFX = 0;
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
    void ShowSpecialPowerFX(bool, bool) override { ++powerFX; }
};
}  // namespace heal_test
using heal_test::HealView;
VQZ_COMPONENT(HealView, testing_support::NullCharacterView) {}

using namespace game;

namespace {

// The medic's vitality of 7 and the scalar of 1.5 are chosen together: their product, 10.5, lies
// exactly between two integers and so exposes the rounding rule. Characters start with the base
// fixture's view; a test that looks at texts, effects or the look direction first passes them
// through WithView.
class SpecialHealTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        // The terms outlive a single test, so the folder is read only when they are not there yet.
        if (!engine::Localization::HasTerm("Power/Name/Heal"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        medic = Stand<PlayerStateControl>("Medic", 0, 0);
        medic->modVIT = 7;
        heal = engine::SceneObject::Create("Heal", medic->gameObject())->AddComponent<SpecialHeal>();
        heal->healScalar = 1.5f;
        heal->target = SpecialPowerSelectUnit::Target::Friendly;
        heal->powerRange = 10;
        // This gives the power its owner, whose vitality the amount is computed from. Without an
        // owner GetHealAmount returns 0, as the template at the end of the file shows.
        heal->Init(medic);
    }
    // Swaps the character's view for a HealView and returns the same character, so the call can
    // wrap Stand.
    template <typename Logic>
    Logic* WithView(Logic* c) {
        // The call depends on Logic, so the compiler needs the word template before AddComponent
        // to parse the angle brackets.
        auto* view = engine::SceneObject::Create("View", c->gameObject())->template AddComponent<HealView>();
        view->Init(c);
        // The position has to be copied before the reference is replaced on the next line. The
        // direction check measures from view to view, so a view left elsewhere would falsify it.
        view->transform().SetPosition(c->characterModelRef->transform().position());
        c->characterModelRef = view;
        return c;
    }
    // The cast is unchecked: call this only for a character that has been through WithView.
    static HealView* ViewOf(CharacterStateControl* c) {
        return static_cast<HealView*>(c->characterModelRef.get());
    }

    PlayerStateControl* medic = nullptr;
    SpecialHeal* heal = nullptr;
};

// Rounding halves away from zero would give 11 and a final health of 51; rounding to even gives 10
// and 50.
TEST_F(SpecialHealTest, ScalarOneAndAHalfOnVitalitySevenHealsTenAndShowsTen) {
    WithView(medic);
    auto* ally = WithView(Stand<PlayerStateControl>("Ally", 3, 2));
    ally->currHealth = 40;
    EXPECT_EQ(heal->GetHealAmount(), 10) << "10.5 rounds to the even 10";
    heal->SetTargetCharacter(ally);
    // The direction starts at zero, so the dot product below can pass only if the power has set a
    // new one.
    medic->characterModelRef->currentLookDirection = engine::Vec3{};
    engine::RoutineHandle action = medic->StartRoutine(heal->PowerAction());
    Step(8);
    EXPECT_EQ(ally->currHealth, 40) << "the heal waits its quarter second and the turn";
    ASSERT_TRUE(StepUntil([&] { return !action.IsRunning(); }, 300));
    EXPECT_EQ(ally->currHealth, 50);
    EXPECT_EQ(ViewOf(ally)->shown, std::vector<std::string>{"+10 HP"});
    EXPECT_EQ(ViewOf(medic)->powerFX, 1);
    engine::Vec3 toAlly =
        ally->characterModelRef->transform().position() - medic->characterModelRef->transform().position();
    // The height difference is dropped, so only the turn on the ground plane counts. For a look
    // direction of length one, 0.99 allows an error of about eight degrees.
    toAlly.y = 0.0f;
    EXPECT_GT(engine::Vec3::Dot(medic->characterModelRef->currentLookDirection, toAlly.normalized()), 0.99f)
        << "the medic turned to the ally";

    // Less was needed: the health stops at the maximum, the text still shows the whole amount.
    ally->currHealth = ally->currMaxHealth() - 3;
    // The same power runs again on the target it already has; only a new handle is needed to wait
    // for it.
    action = medic->StartRoutine(heal->PowerAction());
    ASSERT_TRUE(StepUntil([&] { return !action.IsRunning(); }, 300));
    EXPECT_EQ(ally->currHealth, ally->currMaxHealth());
    EXPECT_EQ(ViewOf(ally)->shown.back(), "+10 HP");
}

TEST_F(SpecialHealTest, HealingItselfTheCasterDoesNotTurn) {
    WithView(medic);
    medic->currHealth = 20;
    medic->characterModelRef->currentLookDirection = engine::Vec3{};
    heal->SetTargetCharacter(medic);
    engine::RoutineHandle action = medic->StartRoutine(heal->PowerAction());
    ASSERT_TRUE(StepUntil([&] { return !action.IsRunning(); }, 300));
    EXPECT_EQ(medic->currHealth, 30);
    // The zero vector set above is still there, so no look direction was written at all. The heal
    // itself still took place, from 20 to 30.
    EXPECT_EQ(medic->characterModelRef->currentLookDirection.sqrMagnitude(), 0.0f);
}

TEST_F(SpecialHealTest, TheCratesAreNeverOfferedWhateverTheTemplateAllows) {
    // Anyone lifts the restriction to friends, so a refusal can only come from the kind of
    // character.
    heal->target = SpecialPowerSelectUnit::Target::Anyone;
    for (CharacterType kind :
         {CharacterType::ZerididBox, CharacterType::JusticeCrate, CharacterType::GemCrate}) {
        auto* crate = Stand<EnemyStateControl>(std::string(engine::EnumName(kind)), 4, 0);
        crate->characterType = kind;
        EXPECT_FALSE(heal->IsValidTarget(crate)) << engine::EnumName(kind);
        // The crate is taken off its tile and out of the turn list before it is destroyed, so the
        // next kind can stand on the same tile and no dangling pointer stays in the list. pop_back
        // relies on the crate being the last one added.
        board->GetElement(4, 0)->RemoveObject();
        session->characterTurnList.pop_back();
        engine::Destroy(crate->gameObject());
        Step();
    }
    // Shows that the setting still accepts somebody, so the refusals above are not a blanket no.
    EXPECT_TRUE(heal->IsValidTarget(medic));
}

TEST_F(SpecialHealTest, TheTextsNameTheStatisticTheScalarAndWithAnOwnerTheAmount) {
    using engine::Localization;
    EXPECT_EQ(heal->GetPowerName(), Localization::Get("Power/Name/Heal"));
    heal->powerName = SpecialHeal::PowerNameOptions::HealBeta;
    EXPECT_EQ(heal->GetPowerName(), Localization::Get("Power/Name/HealBeta"));
    std::string description = heal->GetDescription();
    EXPECT_NE(description.find("1.5"), std::string::npos) << description;
    EXPECT_NE(description.find("Vitality"), std::string::npos) << description;
    // find_first_of matches either character on its own, so neither may remain in the finished
    // text.
    EXPECT_EQ(description.find_first_of("#@"), std::string::npos) << description;
    EXPECT_EQ(heal->GetDamageString(), Localization::Get("Power/Damage/ScalesWithVitality"));
    std::string detail = heal->GetDetailedDamageString();
    EXPECT_NE(detail.find("10"), std::string::npos) << detail;

    // The shop's bare template has no owner: the plain damage text.
    auto* shopCopy =
        engine::TemplateLoader::Load("Prefabs/SpecialPower/SpecialHeal")->GetComponent<SpecialHeal>();
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(shopCopy, nullptr);
    EXPECT_EQ(shopCopy->GetDetailedDamageString(), shopCopy->GetDamageString());
    EXPECT_EQ(shopCopy->GetHealAmount(), 0);
    // This copy never went through SetUp, so the scalar and the range text come from the template
    // and not from the values given to the fixture's own power.
    EXPECT_EQ(shopCopy->healScalar, 1.5f);
    EXPECT_EQ(shopCopy->GetRangeString(), Localization::Get("Power/UnlimitedRange"));
}

}  // namespace
