// The power panel from its template: each reason a power is held back reads as its own caption, the cost
// group shows only for missing charge, and only a power that really starts is reported to analytics.
#include "hud/UITransitionPower.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/TileCostIcon.h"
#include "hud/UITransitionGame.h"
#include "powers/SpecialPower.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace ui_transition_power_test {
// A power whose readiness the test sets, counting its starts.
class ScriptedPower : public game::SpecialPower {
public:
    // Set by the tests as status, charge held and charge needed, for example {NeedHand, 3, 5}.
    game::SpecialPower::ReadyStatusInfo info;
    int starts = 0;
    // Derived from the same info that GetReadyStatus hands out, so the two answers cannot
    // disagree.
    bool IsReady() override { return info.status == ReadyStatus::Ready; }
    void GetReadyStatus(ReadyStatusInfo& out) override { out = info; }
    // Counts instead of starting anything, so a test can tell a real start from a press that led
    // to none.
    void SpecialActivated() override { ++starts; }
};
}  // namespace ui_transition_power_test
using ui_transition_power_test::ScriptedPower;
VQZ_COMPONENT(ScriptedPower, game::SpecialPower) {}

using namespace game;
using Status = SpecialPower::ReadyStatus;

namespace {

class UITransitionPowerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The tests set up no sink of their own; Sent() counts in the recording that Analytics
        // offers after this call.
        engine::Analytics::SetSink(nullptr);
        // The terms stay loaded between tests in one process, so the folder is read only when they
        // are absent.
        if (!engine::Localization::HasTerm("UI/ActivatePower"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        // The expected captions below are English text, so the language must not depend on what
        // ran before.
        engine::Localization::SetLanguage("English");
        hud = engine::SceneObject::Create("HUD")->AddComponent<UITransitionGame>();
        hud->Activate();
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/PowerPanel"));
        panel = made ? made->GetComponentInChildren<UITransitionPower>() : nullptr;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use panel
        // without checking it for null.
        ASSERT_NE(panel, nullptr);
        power = engine::SceneObject::Create("Power")->AddComponent<ScriptedPower>();
        power->powerID = "Test_Power";
        power->powerType = SpecialType::Melee;
        power->powerCost = 5;
    }
    int Sent() { return engine::Analytics::Recording()->Count("gamePowerActivate"); }
    // A null reference counts as not shown, and so does a component whose own object is active
    // under an inactive parent.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    UITransitionGame* hud = nullptr;
    UITransitionPower* panel = nullptr;
    ScriptedPower* power = nullptr;
};

TEST_F(UITransitionPowerTest, EachReasonReadsAsItsOwnCaptionAndOnlyMissingChargeShowsTheCost) {
    struct Case {
        Status status;
        std::string notReady;  // "" when the cost group shows instead
        std::string cost;
    };
    // The first five rows are missing charge and fill only the cost; the other seven fill only the
    // notReady caption. BlockedByEffect and UnknownNotReady share one caption.
    const Case cases[] = {
        {Status::NeedHand, "", "NEEDS 5 BLADE TILES"},
        {Status::NeedEye, "", "NEEDS 5 EYE TILES"},
        {Status::NeedHeart, "", "NEEDS 5 CROSS TILES"},
        {Status::NeedMind, "", "NEEDS 5 RING TILES"},
        {Status::NeedJustice, "", "NEEDS 5 JUSTICE COINS"},
        {Status::NeedAction, "NO ACTIONS LEFT", ""},
        {Status::BlockedByEffect, "NOT AVAILABLE", ""},
        {Status::Revoked, "REVOKED", ""},
        {Status::NoTarget, "NO TARGETS", ""},
        {Status::AlreadyActive, "ALREADY ACTIVE", ""},
        {Status::MaxHealth, "FULL HEALTH", ""},
        {Status::UnknownNotReady, "NOT AVAILABLE", ""},
    };
    for (const Case& c : cases) {
        // All rows run through the same checks, so a failure prints the number of the status it
        // belongs to.
        SCOPED_TRACE(static_cast<int>(c.status));
        // Every row has 3 held of 5, even those not about charge, so the cost group must follow
        // the status and not the numbers.
        power->info = {c.status, 3, 5};
        panel->Activate(power);
        ASSERT_TRUE(panel->isActivated());
        EXPECT_FALSE(hud->isActivated()) << "the HUD closes";
        EXPECT_FALSE(panel->activateInteractable());
        EXPECT_FALSE(Shown(panel->uiButtonTextReady.get()));
        EXPECT_TRUE(Shown(panel->closeButtonQuad.get()));
        if (c.notReady.empty()) {
            EXPECT_TRUE(panel->uiButtonCostGroup->activeInHierarchy());
            EXPECT_FALSE(Shown(panel->uiButtonTextNotReady.get()));
            EXPECT_EQ(panel->uiButtonTextCollected->text(), "3") << "the charge held";
            EXPECT_EQ(panel->uiButtonTextCost->text(), c.cost);
            // Beside the count, the picture of the tiles as the board shows them; coins have none.
            engine::Image* icon = panel->uiButtonCostIcon.get();
            ASSERT_TRUE(icon);
            EXPECT_EQ(Shown(icon), c.status != Status::NeedJustice);
            if (Shown(icon)) {
                // The picture follows the missing tiles and not the power's own type, which is
                // Melee in every row: NeedEye expects the Ranged picture. The last branch is left
                // for NeedMind, as NeedJustice should show no icon.
                const SpecialType school = c.status == Status::NeedHand  ? SpecialType::Melee
                                           : c.status == Status::NeedEye ? SpecialType::Ranged
                                           : c.status == Status::NeedHeart ? SpecialType::Health
                                                                           : SpecialType::Will;
                EXPECT_EQ(icon->sprite(), TileCostIcon::PictureFor(school));
            }
        } else {
            EXPECT_FALSE(panel->uiButtonCostGroup->activeInHierarchy());
            EXPECT_TRUE(Shown(panel->uiButtonTextNotReady.get()));
            EXPECT_EQ(panel->uiButtonTextNotReady->text(), c.notReady);
        }
        // Calls the handler directly, past the disabled button, so the panel itself has to refuse
        // the press.
        panel->ClickedActivate();
        EXPECT_TRUE(panel->isActivated()) << "the disabled button does nothing";
        // Goes through the button's click events, which also checks that the template wires them
        // to the panel.
        panel->closeButtonQuad->clickEvents.Invoke();
        EXPECT_FALSE(panel->isActivated());
        EXPECT_TRUE(hud->isActivated()) << "the HUD comes back";
        EXPECT_FALSE(Shown(panel->closeButtonQuad.get()));
    }
    // Checked after all rows, each of which included one refused press.
    EXPECT_EQ(power->starts, 0);
    EXPECT_EQ(Sent(), 0) << "closing sends nothing";
}

TEST_F(UITransitionPowerTest, AReadyPowerStartsOnceAndIsReportedButOneThatLostItsReadinessIsNot) {
    power->info = {Status::Ready, 5, 5};
    panel->Activate(power);
    EXPECT_TRUE(Shown(panel->uiButtonTextReady.get()));
    EXPECT_FALSE(Shown(panel->uiButtonTextNotReady.get()));
    EXPECT_FALSE(panel->uiButtonCostGroup->activeInHierarchy());
    // Compared with the power's own figure, so the test does not fix how that share is worked out.
    EXPECT_FLOAT_EQ(panel->iconFill->fillAmount(), power->percentReadyToActivate());
    ASSERT_TRUE(panel->activateInteractable());
    // Pressed through the template's button this time, so its wiring to the panel is covered too.
    panel->uiActivateButton->clickEvents.Invoke();
    EXPECT_FALSE(panel->isActivated());
    EXPECT_EQ(power->starts, 1);
    // Fatal on failure, because the next line uses the event that Find returns.
    ASSERT_EQ(Sent(), 1);
    EXPECT_EQ(engine::Analytics::Recording()->Find("gamePowerActivate")->Value("name"), "Test_Power");

    // Opened ready, then an action was spent before the press: nothing started, nothing is reported.
    panel->Activate(power);
    // The panel was opened while the power was ready, so it has to ask the power again at the
    // press and not rely on what it showed.
    power->info = {Status::NeedAction, 0, 0};
    panel->ClickedActivate();
    // Unlike a panel opened on an unready power, which stays open when pressed, this one closes
    // although nothing starts.
    EXPECT_FALSE(panel->isActivated()) << "the press still gives the turn back";
    // Still the one start from the first half of the test.
    EXPECT_EQ(power->starts, 1);
    EXPECT_EQ(Sent(), 1);
}

}  // namespace
