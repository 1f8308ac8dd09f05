// The revive dialog offers no revive: its revive button is hidden and a revive press is refused, so only
// the cancel answer ends the wait.
#include "hud/UIDeathRevive.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonRectAnim.h"

using game::UIDeathRevive;

namespace {

// Opens the revive dialog and answers it through its buttons' click events. WaitForResponse runs
// as a routine that shows the dialog and ends once chosenResponse holds an answer; -1 means none
// yet. The press on the hidden button is made by invoking its event directly, so the refusal is
// tested apart from the hiding.
class UIDeathReviveTest : public testing_support::WorldFixture {};

TEST_F(UIDeathReviveTest, ReviveIsNeverOfferedAndOnlyCancelEndsTheWait) {
    engine::SceneObject* object = engine::SceneObject::Create("Revive");
    // The buttons are assigned while the object is inactive, so the dialog finds them when it
    // wakes and can hide the revive button.
    object->SetActive(false);
    auto* dialog = object->AddComponent<UIDeathRevive>();
    dialog->reviveButton = engine::SceneObject::Create("Yes", object)->AddComponent<game::UIButtonRectAnim>();
    dialog->cancelButton = engine::SceneObject::Create("No", object)->AddComponent<game::UIButtonRectAnim>();
    object->SetActive(true);
    EXPECT_EQ(UIDeathRevive::instance(), dialog);
    EXPECT_FALSE(dialog->reviveButton->gameObject()->activeSelf()) << "the revive is not offered";

    dialog->StartRoutine(dialog->WaitForResponse());
    EXPECT_TRUE(dialog->showing);
    engine::LogCapture log;
    dialog->reviveButton->clickEvents.Invoke();
    // Several frames pass, so the routine has had the chance to react to the refused press.
    Step(3);
    EXPECT_EQ(dialog->chosenResponse, -1) << "a revive press is no answer";
    EXPECT_TRUE(dialog->isActivated());
    dialog->cancelButton->clickEvents.Invoke();
    Step(2);
    EXPECT_EQ(dialog->chosenResponse, UIDeathRevive::kCancelled);
    EXPECT_FALSE(dialog->isActivated());
    EXPECT_FALSE(dialog->showing);
}

}  // namespace
