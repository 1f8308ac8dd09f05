// The offer dialogs only save and close: a delayed dismissal closes the dialog at once and the counters and
// the message box two game seconds later, once; the energy counter counts to a new value in whole numbers.
#include "campaign/hub/UIOfferDialogs.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "shops/UITransitionCash.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIMapMessages.h"

using namespace game;

namespace {

using UIOfferDialogsTest = testing_support::GameWorldFixture;

// Plays the dialogs against the counters and message box they share the screen with, counting
// frames at 64 to the second. Displaying the energy offer also opens both counters, while the
// message box is opened by hand; dismissal then closes the dialog and, after its delay, the rest.
TEST_F(UIOfferDialogsTest, ADelayedDismissalClosesTheDialogNowAndTheCountersTwoSecondsLater) {
    auto* cash = engine::SceneObject::Create("Cash")->AddComponent<UITransitionCash>();
    auto* messages = engine::SceneObject::Create("Messages")->AddComponent<UIMapMessages>();
    auto* energy = engine::SceneObject::Create("Energy")->AddComponent<UITransitionTeleportEnergy>();
    auto* offer = engine::SceneObject::Create("Offer")->AddComponent<UIBuyMoreEnergy>();
    ASSERT_EQ(UIBuyMoreEnergy::instance.get(), offer);
    offer->Display();
    messages->Activate();
    EXPECT_TRUE(cash->isActivated());
    EXPECT_TRUE(energy->isActivated());

    offer->Dismiss(2.0f);
    EXPECT_FALSE(offer->isActivated());
    // 126 frames are 1.97 s; the two that follow reach exactly 2 s.
    Step(126);
    EXPECT_TRUE(cash->isActivated()) << "two game seconds are not over yet";
    EXPECT_TRUE(messages->isActivated());
    Step(2);
    EXPECT_FALSE(cash->isActivated());
    EXPECT_FALSE(messages->isActivated());
    EXPECT_FALSE(energy->isActivated());
    EXPECT_FALSE(offer->waitingToDismiss()) << "the delayed dismissal runs once";

    auto* credits = engine::SceneObject::Create("Credits")->AddComponent<UIBuyMoreCredits>();
    credits->Display();
    // Opened by hand, so that there is a counter for the purchase to close later.
    cash->Activate();
    credits->BuyOption1();
    EXPECT_FALSE(credits->isActivated());
    EXPECT_TRUE(cash->isActivated());
    Step(130);
    EXPECT_FALSE(cash->isActivated());
}

TEST_F(UIOfferDialogsTest, TheEnergyCounterCountsInWholeNumbersOverHalfASecond) {
    auto* energy = engine::SceneObject::Create("Energy")->AddComponent<UITransitionTeleportEnergy>();
    energy->energyLabel = energy->gameObject()->AddComponent<engine::Text>();
    // The second argument sets the value at once, giving the count a known start.
    energy->SetNewValue(100, true);
    EXPECT_EQ(energy->energyLabel->text(), "100");
    energy->SetNewValue(150, false);
    Step(16);  // a quarter of a second
    EXPECT_EQ(energy->energyLabel->text(), "125");
    // 31 of 32 frames done: 100 + 50 * 31 / 32 = 148.4, shown as 148. The next frame completes the
    // half second and lands on 150 exactly.
    Step(15);
    EXPECT_EQ(energy->energyLabel->text(), "148");
    EXPECT_TRUE(energy->isLerping());
    Step();
    EXPECT_EQ(energy->energyLabel->text(), "150");
    EXPECT_FALSE(energy->isLerping());
}

}  // namespace
