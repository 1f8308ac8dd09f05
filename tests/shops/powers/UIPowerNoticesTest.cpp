// The equip popup after a purchase (its answers, their events and the pad), and the money counter.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "shops/PowerScreensFixture.h"
#include "shops/UITransitionCash.h"

using namespace game;
using power_screens_test::PowerScreensFixture;

namespace {

using UIPowerPurchasedTest = PowerScreensFixture;

TEST_F(UIPowerPurchasedTest, YesEquipsAndSavesNoKeepsTheLoadoutAndBothAreRecorded) {
    const CachedSpecialPowerInformation* power =
        SessionSettings::instance()->GetPower(PlayerType::Rose, "SpecialCoreStrike");
    ASSERT_TRUE(power);
    // No comes first because it expects the default SpecialFireBlade still in the slot. After a
    // Yes the slot would hold SpecialCoreStrike and the No round could no longer be told apart.
    for (bool yes : {false, true}) {
        popup->ShowForPower(power, PlayerType::Rose);
        EXPECT_EQ(Text(popup->powerNameLabel), power->powerName);
        if (yes)
            popup->ClickYesButton();
        else
            popup->ClickNoButton();
        // Slot 0 is the melee slot. No Step runs after the click, so the answer must reach the
        // save within the click itself.
        EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, 0),
                  yes ? "SpecialCoreStrike" : "SpecialFireBlade");
        // Both rounds record under the same name. The second expects "True", so the lookup must
        // not hand back the "False" of the first.
        const engine::AnalyticsEvent* event = Event("mapPowerPurchaseEquip");
        ASSERT_TRUE(event);
        EXPECT_EQ(event->Value("player"), "Rose");
        EXPECT_EQ(event->Value("power"), power->powerName);
        EXPECT_EQ(event->Value("equipped"), yes ? "True" : "False");
        EXPECT_FALSE(popup->isActivated());
        // Lets the closed popup settle before the next round shows it again.
        Step(30);
    }
}

TEST_F(UIPowerPurchasedTest, ThePadAnswersSubmitYesCancelNoAndHandsTheFocusBackToTheShop) {
    pad->gamepadInputEnabled = true;
    const CachedSpecialPowerInformation* heal =
        SessionSettings::instance()->GetPower(PlayerType::Rose, "SpecialHealMyself");
    ASSERT_TRUE(heal);
    OpenShopOn(PlayerType::Rose);
    // The shop gives up the pad before the popup appears, so submit and cancel have one listener.
    // It is done again before the second popup because the first answer hands the focus back.
    shop->LoseGamepadFocus();
    popup->ShowForPower(heal, PlayerType::Rose);
    pad->submitEvent.Invoke();
    // Slot 2 is the health slot, where this power belongs.
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, 2), "SpecialHealMyself");
    EXPECT_EQ(Event("mapPowerPurchaseEquip")->Value("equipped"), "True");
    Step(30);
    shop->LoseGamepadFocus();
    // The power is already equipped from the first round, so the slot cannot show whether cancel
    // meant No. Only the event's "equipped" value can.
    popup->ShowForPower(heal, PlayerType::Rose);
    pad->cancelEvent.Invoke();
    EXPECT_EQ(Event("mapPowerPurchaseEquip")->Value("equipped"), "False");
    EXPECT_FALSE(popup->isActivated());
    EXPECT_TRUE(shop->isActivated()) << "cancel answered the popup, not the shop";
}

using UITransitionCashTest = testing_support::GameWorldFixture;

TEST_F(UITransitionCashTest, CountsOverHalfASecondTruncatingTowardZeroFromWhatTheLabelShows) {
    auto* cash = engine::SceneObject::Create("Cash")->AddComponent<UITransitionCash>();
    auto* label = cash->gameObject()->AddComponent<engine::Text>();
    cash->cashLabel = label;
    label->SetText("100");
    cash->SetNewValue(0, false);
    // Stops at about the middle of the count. The exact number depends on how far the last step
    // overshot 0.25 seconds, so the checks only ask for a value strictly between 0 and 100.
    StepUntil([cash] { return cash->lerpTimer >= 0.25f; });
    int shown = 0;
    ASSERT_TRUE(UITransitionCash::ReadShownNumber(label->text(), shown));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100);
    StepUntil([cash] { return !cash->isLerping; });
    EXPECT_EQ(label->text(), "0");
    // Truncation toward zero, also below zero.
    EXPECT_EQ(UITransitionCash::CountedValue(0, -3, 0.5f), -1);
    // Halfway is 1.5, which becomes 1, and its mirror -1.5 becomes -1, where rounding down would
    // give -2.
    EXPECT_EQ(UITransitionCash::CountedValue(0, 3, 0.5f), 1);
    // A fraction past the end is held at 1: without that, 10 + 10 * 2 would show 30 instead of the
    // target 20.
    EXPECT_EQ(UITransitionCash::CountedValue(10, 20, 2.0f), 20);
}

TEST_F(UITransitionCashTest, ALabelWithoutANumberCountsFromZeroAndAZeroIntervalShowsAtOnce) {
    engine::LogCapture log;
    auto* cash = engine::SceneObject::Create("Cash")->AddComponent<UITransitionCash>();
    auto* label = cash->gameObject()->AddComponent<engine::Text>();
    cash->cashLabel = label;
    // An empty text, a number followed by a word, and a word alone. "12 credits" must count from 0
    // and not from 12, so the whole text has to be a number.
    for (const char* text : {"", "12 credits", "lots"}) {
        label->SetText(text);
        cash->SetNewValue(40, false);
        EXPECT_EQ(cash->lerpFrom, 0) << "'" << text << "'";
    }
    EXPECT_TRUE(log.ContainsSubstring("holds no number"));
    int parsed = 0;
    // Blanks around the digits are accepted, unlike the trailing word above.
    EXPECT_TRUE(UITransitionCash::ReadShownNumber(" 250 ", parsed));
    EXPECT_EQ(parsed, 250);
    // With no interval there is no fraction to compute from the timer, so the target has to be
    // written inside SetNewValue, before any step runs.
    cash->lerpInterval = 0.0f;
    cash->SetNewValue(75, false);
    EXPECT_EQ(label->text(), "75");
    EXPECT_FALSE(cash->isLerping);
    // Further steps must not restart the count or overwrite the number.
    Step(2);
    EXPECT_EQ(label->text(), "75");
}

}  // namespace
