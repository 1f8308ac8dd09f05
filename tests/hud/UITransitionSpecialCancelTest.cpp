// The cancel button of a power's choice: its press closes it and calls the callback once; closing it
// forgets the callback; the template's button is wired to it.
#include "hud/UITransitionSpecialCancel.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimple.h"

using game::UITransitionSpecialCancel;

namespace {

// Both tests make the button from its template and count callback runs to see which press or key
// reached which callback. The first presses through the button's click events or calls
// CancelClicked directly; the second uses the Escape key and needs steps for the input to be read.
class UITransitionSpecialCancelTest : public testing_support::WorldFixture {};

TEST_F(UITransitionSpecialCancelTest, APressClosesTheButtonAndCallsBackOnce) {
    engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/SpecialCancel"));
    ASSERT_NE(made, nullptr);
    auto* cancel = made->GetComponent<UITransitionSpecialCancel>();
    EXPECT_FALSE(cancel->isActivated());
    ASSERT_TRUE(cancel->cancelButton) << "the template's button is wired to it";
    auto press = [&] { cancel->cancelButton->clickEvents.Invoke(); };

    int first = 0, second = 0;
    cancel->Activate([&] { ++first; });
    cancel->Activate([&] { ++second; });
    EXPECT_TRUE(cancel->isActivated());
    press();
    // The first press has closed the button and dropped the callback, so this one finds nothing to
    // run.
    press();
    EXPECT_EQ(first, 0) << "a later Activate replaces the callback";
    EXPECT_EQ(second, 1) << "pressed twice, called once";
    EXPECT_FALSE(cancel->isActivated());

    cancel->Activate([&] { ++first; });
    cancel->Deactivate();
    cancel->CancelClicked();
    EXPECT_EQ(first, 0) << "closing forgets the callback";

    // A callback may open the button again for the next choice.
    cancel->Activate([&] { cancel->Activate([&] { ++first; }); });
    // Runs the outer callback, which opens the button again with the inner one. Closing and
    // forgetting must therefore come before the callback runs, or they would undo the new opening;
    // the second call then takes first from 0 to 1.
    cancel->CancelClicked();
    EXPECT_TRUE(cancel->isActivated());
    cancel->CancelClicked();
    EXPECT_EQ(first, 1);
}

TEST_F(UITransitionSpecialCancelTest, TheCancelInputActsOnlyWhileTheButtonIsOpen) {
    engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/SpecialCancel"));
    ASSERT_NE(made, nullptr);
    auto* cancel = made->GetComponent<UITransitionSpecialCancel>();
    int calls = 0;
    cancel->Activate([&] { ++calls; });
    // Opened and closed first, so a callback had been set and the key could have reached it.
    cancel->Deactivate();
    engine::ScriptedInput::KeyTap(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(calls, 0) << "closed: the input does nothing";
    cancel->Activate([&] { ++calls; });
    Step();
    engine::ScriptedInput::KeyTap(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(cancel->isActivated());
}

}  // namespace
