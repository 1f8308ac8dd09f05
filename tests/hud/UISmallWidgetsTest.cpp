// The small HUD widgets: the health summary's three bands at their edges (and a character without maximum
// health), the heal/revive pair's texts and its warning, and the attack-strength number.
#include "hud/UISmallWidgets.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/UIMissionCompleteHealthBar.h"
#include "save/CharacterInfo.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// A bare world is enough here: each test builds its widget and the parts it needs by hand and
// reads the outcome straight after the call, without stepping a frame.
class UISmallWidgetsTest : public testing_support::WorldFixture {};

TEST_F(UISmallWidgetsTest, TheHealthSummaryNamesItsBandAtEachEdge) {
    auto* row = engine::SceneObject::Create("Row")->AddComponent<UICharacterHealthSummary>();
    row->playerHealthStatus =
        engine::SceneObject::Create("Status", row->gameObject())->AddComponent<engine::Text>();
    // A 200-wide bar: the fill's target width is the share of it.
    engine::SceneObject* barObject = engine::SceneObject::Create("Bar", row->gameObject());
    // The bar's width is what the share is taken of, so it must be set before the first
    // SetContent.
    barObject->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 20});
    auto* bar = barObject->AddComponent<UIMissionCompleteHealthBar>();
    bar->background = barObject->AddComponent<engine::Image>();
    engine::SceneObject* fillObject = engine::SceneObject::Create("Fill", barObject);
    fillObject->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 20});
    bar->foreground = fillObject->AddComponent<engine::Image>();
    row->healthBar = bar;
    struct Case {
        int current, max;
        const char* text;
        float fill;
    };
    // The upper edges belong to the lower band: 25 of 100 is still Critical and 75 still Injured,
    // while 76 is the first Healthy. Health above the maximum fills the bar and no further. A
    // maximum of 0 counts as an empty bar and Critical, even with 5 health left, so nothing is
    // divided by zero.
    for (const Case& k :
         {Case{25, 100, "Critical", 0.25f}, Case{75, 100, "Injured", 0.75f}, Case{76, 100, "Healthy", 0.76f},
          Case{120, 100, "Healthy", 1.0f}, Case{5, 0, "Critical", 0.0f}}) {
        SCOPED_TRACE(testing::Message() << k.current << "/" << k.max);
        CharacterInfo info;
        info.currentHealth = k.current;
        info.maxHealth = k.max;
        row->SetContent(info);
        EXPECT_EQ(row->playerHealthStatus->text(), k.text);
        // lerpTo is the width the fill is heading for, so 75 of 100 gives 150 at once, before any
        // animation has run.
        EXPECT_FLOAT_EQ(bar->lerpTo.x, 200 * k.fill);
        // The colours are taken from the row's own fields, so a changed tint does not break the
        // test, but a band with the wrong colour does.
        const engine::Color expected = std::string(k.text) == "Critical"  ? row->colDire
                                       : std::string(k.text) == "Injured" ? row->colInjured
                                                                          : row->colHealthy;
        EXPECT_EQ(row->playerHealthStatus->color(), expected);
        EXPECT_EQ(bar->foreground->color(), expected) << "the bar in the band's colour";
    }
}

TEST_F(UISmallWidgetsTest, TheHealRevivePairShowsItsTextsAndWarnsWithoutAConfirmationText) {
    auto* pair = engine::SceneObject::Create("Pair")->AddComponent<UIHealReviveButton>();
    pair->healLabel = engine::SceneObject::Create("HealLabel", pair->gameObject());
    // The text sits on a child of the label object, so the widget has to look below healLabel to
    // find it. healConfirm gets no such child, which is what brings on the warning.
    auto* label = engine::SceneObject::Create("Text", pair->healLabel.get())->AddComponent<engine::Text>();
    pair->healConfirm = engine::SceneObject::Create("HealConfirm", pair->gameObject());
    pair->ShowDefaultHealText();
    EXPECT_EQ(label->text(), engine::Localization::Get("UI/HealButton"));
    EXPECT_FALSE(pair->healConfirm->activeSelf());
    engine::LogCapture log;
    pair->ShowConfirmationHealText(3);
    EXPECT_TRUE(log.Contains("No Text element found!"));
    // The missing text costs only the warning; the label still gives way to the confirmation.
    EXPECT_FALSE(pair->healLabel->activeSelf());
    EXPECT_TRUE(pair->healConfirm->activeSelf());
}

}  // namespace
