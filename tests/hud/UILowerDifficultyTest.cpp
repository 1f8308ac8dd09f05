// The level offers after repeated failures, from their templates: the lower-difficulty dialog runs only
// its latest callback, once, and after a Yes only when the difficulty chooser has closed with the choice
// saved; the skip dialog's No runs only its own callback.
#include "hud/UILowerDifficulty.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "frontend/title/UIDifficulty.h"
#include "hud/UISkipLevel.h"
#include "save/SaveControl.h"
#include "support/BoardFixture.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

using namespace game;

namespace {

// Builds the dialogs from their templates and presses their buttons by invoking the click events,
// counting in local integers which callbacks run. The lower-difficulty dialog and the difficulty
// chooser have to exist together, because a Yes hands control from the first to the second. The
// saved difficulty is read back from the shared SaveControl.
class UILowerDifficultyTest : public testing_support::BoardFixture {
protected:
    template <typename T>
    T* Make(const char* path) {
        // A template that cannot be instantiated, or lacks the component, gives null, which the
        // ASSERT lines catch before it is used.
        engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load(path));
        return made ? made->GetComponent<T>() : nullptr;
    }
};

TEST_F(UILowerDifficultyTest, OnlyTheLatestCallbackRunsOnceAndAYesWaitsForTheChooser) {
    auto* dialog = Make<UILowerDifficulty>("Prefabs/UI/LowerDifficultyDialog");
    auto* chooser = Make<UIDifficulty>("Prefabs/UI/DifficultyChooser");
    ASSERT_TRUE(dialog && chooser && chooser->buttonEasy && chooser->closeButton);
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    // Starts from Normal, so that finding Easy later proves that the choice was stored.
    save->SetDifficulty(SaveControl::Difficulty::Normal);

    int first = 0, latest = 0;
    dialog->Activate([&] { ++first; });
    // A second Activate replaces the waiting callback, so first stays at 0. The second press of No
    // finds nothing left to run, so latest stays at 1.
    dialog->Activate([&] { ++latest; });
    Step(20);
    dialog->noButton->clickEvents.Invoke();
    dialog->noButton->clickEvents.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(latest, 1);

    int afterYes = 0;
    dialog->Activate([&] { ++afterYes; });
    Step(20);
    // Yes closes this dialog and opens the chooser at once, while the callback stays pending until
    // the chooser's close button is pressed.
    dialog->yesButton->clickEvents.Invoke();
    EXPECT_FALSE(dialog->isActivated());
    EXPECT_TRUE(chooser->isActivated());
    EXPECT_EQ(afterYes, 0) << "not when the dialog closes";
    Step(20);
    chooser->buttonEasy->clickEvents.Invoke();
    EXPECT_EQ(afterYes, 0) << "choosing does not close it";
    chooser->closeButton->clickEvents.Invoke();
    EXPECT_EQ(afterYes, 1) << "when the chooser closes";
    EXPECT_FALSE(chooser->isActivated());
    EXPECT_EQ(save->GetDifficulty(), SaveControl::Difficulty::Easy) << "saved";
    // Closing again must neither repeat the callback nor alter the saved choice.
    chooser->closeButton->clickEvents.Invoke();
    EXPECT_EQ(afterYes, 1) << "once";
    EXPECT_EQ(save->GetDifficulty(), SaveControl::Difficulty::Easy);
}

TEST_F(UILowerDifficultyTest, SkipLevelNoRunsOnlyItsOwnCallback) {
    auto* skip = Make<UISkipLevel>("Prefabs/UI/SkipLevelDialog");
    ASSERT_TRUE(skip && skip->noButton);
    int yes = 0, no = 0;
    // Both callbacks are handed over together, so each needs its own counter to show which one
    // ran.
    skip->Activate([&] { ++yes; }, [&] { ++no; });
    Step(20);
    skip->noButton->clickEvents.Invoke();
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(skip->isActivated());
}

}  // namespace
