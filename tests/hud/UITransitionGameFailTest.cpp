// The plain failure screen: each button runs its own callback once and closes the screen.
#include "hud/UITransitionGameFail.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonRectAnim.h"

using game::UITransitionGameFail;

namespace {

// Checks that the failure screen runs one callback per opening and then ignores further presses
// until it is activated again. Buttons are attached while the screen's object is inactive, then
// pressed through their click events or through the handler directly.
class UITransitionGameFailTest : public testing_support::WorldFixture {};

TEST_F(UITransitionGameFailTest, EachButtonRunsItsOwnCallbackOnceAndCloses) {
    engine::SceneObject* object = engine::SceneObject::Create("Fail");
    object->SetActive(false);
    auto* screen = object->AddComponent<UITransitionGameFail>();
    screen->restartButton =
        engine::SceneObject::Create("Restart", object)->AddComponent<game::UIButtonRectAnim>();
    screen->quitButton = engine::SceneObject::Create("Quit", object)->AddComponent<game::UIButtonRectAnim>();
    object->SetActive(true);
    int restarts = 0, quits = 0;
    screen->Activate([&] { ++restarts; }, [&] { ++quits; });
    screen->restartButton->clickEvents.Invoke();
    // Restart has already closed the screen, so this press must not reach the quit callback.
    screen->quitButton->clickEvents.Invoke();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(screen->isActivated());
    // A closed screen can be opened again with new callbacks; the counters carry on from the first
    // round.
    screen->Activate([&] { ++restarts; }, [&] { ++quits; });
    screen->QuitClicked();
    // The second call finds the screen closed by the first, so quits stays at 1.
    screen->QuitClicked();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(restarts, 1);
}

}  // namespace
