// UITransitionNewPrimary: the card closes the HUD and closes itself after 3 s of real time, or at a press;
// a press held when it opened must be let go first. The swap button: a justice coin grants the token once.
#include "hud/UITransitionNewPrimary.h"

#include <gtest/gtest.h>

#include "board/PickupType.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Text.h"
#include "hud/UIButtonSwapPowers.h"
#include "hud/UITransitionGame.h"
#include "items/PickupJusticeCoin.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

using namespace game;

namespace {

// The tests share a fixture that builds a HUD and a card by hand, gives the card its title text,
// runs one step and then activates the HUD, so opening the card has an open HUD to close. Time is
// driven by Step, at 64 steps to the second, and presses by ScriptedInput. The swap button test
// uses the same board but makes its own hero, button and coin, and calls the button's turn and
// pickup handlers directly.
class UITransitionNewPrimaryTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::EnsureMediaSystems(world());
        hud = engine::SceneObject::Create("HUD")->AddComponent<UITransitionGame>();
        engine::SceneObject* object = engine::SceneObject::Create("Card");
        card = object->AddComponent<UITransitionNewPrimary>();
        card->objectiveTitleText = engine::SceneObject::Create("Title", object)->AddComponent<engine::Text>();
        Step();
        hud->Activate();
    }

    UITransitionGame* hud = nullptr;
    UITransitionNewPrimary* card = nullptr;
};

TEST_F(UITransitionNewPrimaryTest, TheCardClosesAfterThreeRealSecondsAndGivesTheHudBack) {
    card->Activate("Reach the exit");
    EXPECT_TRUE(card->isActivated());
    EXPECT_FALSE(hud->isActivated());
    EXPECT_EQ(card->objectiveTitleText->text(), "Reach the exit");
    engine::Time::SetTimeScale(0.0f);  // real time: a paused level does not hold it
    // 188 of the 192 steps that make three seconds, so about 2.94 s; the 8 steps below bring it to
    // 196, about 3.06 s, which puts the closing between the two checks.
    Step(3 * 64 - 4);
    EXPECT_TRUE(card->isActivated());
    Step(8);
    EXPECT_FALSE(card->isActivated());
    EXPECT_TRUE(hud->isActivated());
    engine::Time::SetTimeScale(1.0f);
    card->Activate();
    EXPECT_EQ(card->shownTitle(), "ERROR, PROVIDE OBJECTIVE TITLE");
}

TEST_F(UITransitionNewPrimaryTest, APressHeldAtTheOpeningMustBeReleasedBeforeAPressClosesTheCard) {
    // The press and one step come before Activate, so the button is already down when the card
    // opens.
    engine::ScriptedInput::MouseDown(0, {10, 10});
    Step();
    card->Activate("Hold the line");
    Step(10);
    EXPECT_TRUE(card->isActivated()) << "the held press is not an answer";
    engine::ScriptedInput::MouseUp(0, {10, 10});
    Step(10);
    EXPECT_TRUE(card->isActivated()) << "letting go does not close it";
    engine::ScriptedInput::MouseDown(0, {10, 10});
    // Only 22 steps, about a third of a second, have run since the card opened, so the
    // three-second limit cannot be what closes it here.
    Step(2);
    EXPECT_FALSE(card->isActivated()) << "a later press closes it at once";
    engine::ScriptedInput::MouseUp(0, {10, 10});
    Step();
}

TEST_F(UITransitionNewPrimaryTest, AJusticeCoinGrantsTheSwapTokenOnce) {
    auto* hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero");
    engine::SceneObject* object = engine::SceneObject::Create("Swap");
    engine::SceneObject* visual = engine::SceneObject::Create("Visual", object);
    auto* swap = object->AddComponent<UIButtonSwapPowers>();
    swap->buttonRenderRoot = visual;
    Step();
    swap->TurnStarted(hero);
    EXPECT_FALSE(swap->shown());
    auto* coin = engine::SceneObject::Create("Coin")->AddComponent<PickupJusticeCoin>();
    coin->pickupType = PickupType::JusticeCoin;
    swap->CharacterPickedUpSomething(hero, coin);
    EXPECT_TRUE(hero->hasPowerSwapToken);
    EXPECT_TRUE(swap->shown());
    // The same call again while the hero already holds the token.
    swap->CharacterPickedUpSomething(hero, coin);
    EXPECT_EQ(swap->grantsShown(), 1) << "a second coin does not replay the grant";
    swap->TurnEnded(hero);
    EXPECT_FALSE(swap->shown());
    swap->TurnStarted(hero);
    EXPECT_TRUE(swap->shown()) << "shown again at the next turn while the token is held";
    // The button has now been shown twice, once by the coin and once by the turn start, but only
    // the coin counts as a grant.
    EXPECT_EQ(swap->grantsShown(), 1);
}

}  // namespace
