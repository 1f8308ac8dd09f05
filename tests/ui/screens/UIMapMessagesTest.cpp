// The message box: its texts and action, OK without an action only closes, the action runs once however
// often OK is clicked while the box closes, and the accessor searches again once the box is switched off.
#include "ui/screens/UIMapMessages.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIPleaseWait.h"
#include "ui/screens/UITransitionFadeGroup.h"

namespace {

// Builds a message box from bare parts, shows messages in it and clicks its OK button, then
// follows the state of the box as frames are stepped. Box has to run before ClickOk, because it is
// what fills in the shared ok pointer. The last test also covers the static accessors of two
// screens, which depend on whether the screen's object is switched on.
class UIMapMessagesTest : public testing_support::ScreenFixture {
protected:
    // The root is switched on last, once the labels and the button are assigned, so the box never
    // runs without them.
    game::UIMapMessages* Box() {
        engine::SceneObject* root = Part("Messages");
        auto* title = Part("Title", root)->AddComponent<engine::Text>();
        auto* text = Part("Text", root)->AddComponent<engine::Text>();
        engine::SceneObject* okObject = Part("OK", root);
        okObject->AddComponent<engine::Image>();
        ok = okObject->AddComponent<game::UIButtonSimpleAnim>();
        auto* box = root->AddComponent<game::UIMapMessages>();
        box->titleLabel = title;
        box->textLabel = text;
        box->okButton = ok;
        root->SetActive(true);
        return box;
    }
    // Calls the click handler directly with default event data, so no pointer position or hit test
    // plays a part.
    void ClickOk() {
        engine::PointerEventData data;
        ok->OnPointerClick(data);
    }
    game::UIButtonSimpleAnim* ok = nullptr;
};

TEST_F(UIMapMessagesTest, OkRunsTheMessagesActionOnceAndCloses) {
    game::UIMapMessages* box = Box();
    int actions = 0;
    box->ShowMessage("Refinery", "Shards can be refined here.", [&actions] { ++actions; });
    EXPECT_TRUE(box->isActivated());
    EXPECT_EQ(box->titleLabel->text(), "Refinery");
    EXPECT_EQ(box->textLabel->text(), "Shards can be refined here.");
    Step(2);
    ClickOk();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(box->isActivated());
    // No frame has passed since the first click, so the box is still closing here and not yet Off.
    ClickOk();
    EXPECT_EQ(actions, 1) << "a second click while the box closes does not run it again";
    Step(2);
    EXPECT_EQ(box->currentState(), game::UITransition::State::Off);
}

TEST_F(UIMapMessagesTest, WithoutAnActionOkOnlyClosesAndANewMessageReplacesTheOld) {
    game::UIMapMessages* box = Box();
    int actions = 0;
    box->ShowMessage("First", "One", [&actions] { ++actions; });
    // Replaces the text and also the pending action: the first message's counter must stay at 0
    // when OK is clicked later.
    box->ShowMessage("Second", "Two", nullptr);
    EXPECT_EQ(box->titleLabel->text(), "Second");
    Step(2);
    ClickOk();
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(box->isActivated());
}

TEST_F(UIMapMessagesTest, TheAccessorsSearchAgainOnceTheirScreenIsSwitchedOff) {
    game::UIMapMessages* box = Box();
    EXPECT_EQ(game::UIMapMessages::instance(), box);
    box->gameObject()->SetActive(false);
    EXPECT_EQ(game::UIMapMessages::instance(), nullptr);
    box->gameObject()->SetActive(true);
    EXPECT_EQ(game::UIMapMessages::instance(), box);

    // The same check for a second screen, whose fade of a quarter second gives it a real opening
    // to wait for.
    engine::SceneObject* root = Part("Wait");
    auto* fade = Part("Panel", root)->AddComponent<game::UITransitionFadeGroup>();
    fade->activateTime = 0.25f;
    auto* wait = Open<game::UIPleaseWait>(root);
    EXPECT_EQ(game::UIPleaseWait::instance(), wait);
    wait->Activate();
    EXPECT_GT(FramesUntil(wait, game::UITransition::State::On), 0);
    wait->Deactivate();
    // Switched off straight after Deactivate, with no frame in between, so the accessor must give
    // null even though the closing has not played out.
    root->SetActive(false);
    EXPECT_EQ(game::UIPleaseWait::instance(), nullptr);
}

}  // namespace
