// The arrow keys scroll a scroll view while its panel is open: speed times game time, kept within 0 and 1;
// a view without content is left alone.
#include "ui/input/ScrollRectKeyInput.h"

#include <gtest/gtest.h>

#include "engine/core/PlatformFlags.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/screens/ScreenFixture.h"

namespace {

// Builds a small scroll view with a key scroller on it, holds arrow keys for a set number of
// frames and reads the normalized position, where 1 is the top. SetUp leaves the view at 0.2, so
// there is room to move both ways and a blocked key shows as an unchanged 0.2. The conditions that
// block scrolling are then applied one after another.
class ScrollRectKeyInputTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 600});
        canvas->AddComponent<engine::Canvas>();
        view = Part("View", canvas);
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
        scroll = view->AddComponent<engine::ScrollRect>();
        // Clamping and no inertia leave the keys as the one source of movement; a glide after
        // release would spoil the exact positions expected below.
        scroll->movementType = engine::ScrollMovementType::Clamped;
        scroll->inertia = false;
        engine::SceneObject* content = engine::SceneObject::Create("Content", view);
        auto* rect = content->AddComponent<engine::RectTransform>();
        // The content is 1000 high in a view of 200, which leaves 800 to scroll. Content that
        // fitted the view would have nothing to scroll.
        rect->SetSizeDelta({200, 1000});
        scroll->content = rect;
        keys = view->AddComponent<game::ScrollRectKeyInput>();
        view->SetActive(true);
        Step();
        scroll->SetVerticalNormalizedPosition(0.2f);
        Step();
    }
    float Y() { return scroll->verticalNormalizedPosition(); }
    // The key is down for exactly the given number of frames; the last step runs after the release
    // and must not scroll.
    void Hold(engine::KeyCode key, int frames) {
        engine::ScriptedInput::KeyDown(key);
        Step(frames);
        engine::ScriptedInput::KeyUp(key);
        Step();
    }
    engine::SceneObject* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    game::ScrollRectKeyInput* keys = nullptr;
};

TEST_F(ScrollRectKeyInputTest, UpHeldForASecondAtHalfSpeedScrollsHalfWayAndStopsAtTheTop) {
    // 64 frames make one second, so half speed adds 0.5: 0.2 becomes 0.7. The second hold would
    // reach 1.2 and is cut to 1.0, and 32 frames down then take off 0.25.
    Hold(engine::KeyCode::UpArrow, 64);
    EXPECT_NEAR(Y(), 0.7f, 1e-3);
    Hold(engine::KeyCode::UpArrow, 64);
    EXPECT_FLOAT_EQ(Y(), 1.0f);
    Hold(engine::KeyCode::DownArrow, 32);
    EXPECT_NEAR(Y(), 0.75f, 1e-3);
}

TEST_F(ScrollRectKeyInputTest, NothingMovesOnAPhoneOrWhileThePanelIsClosedOrPaused) {
    {
        // The override lasts for this block only, so the checks after it run without the phone
        // flags.
        engine::PlatformFlagsOverride phone(true, true);
        Hold(engine::KeyCode::UpArrow, 32);
        EXPECT_NEAR(Y(), 0.2f, 1e-3);
    }
    engine::SceneObject* panelObject = Part("Panel");
    auto* panel = Open(panelObject);
    keys->parentUI = panel;
    Step();
    Hold(engine::KeyCode::UpArrow, 32);
    EXPECT_NEAR(Y(), 0.2f, 1e-3) << "the panel is not open";
    // Time is stopped before the panel opens, so no frame runs with both an open panel and moving
    // time. The 32 frames would otherwise lift the position to 0.45.
    engine::Time::SetTimeScale(0.0f);
    panel->Activate();
    Hold(engine::KeyCode::UpArrow, 32);
    EXPECT_NEAR(Y(), 0.2f, 1e-3) << "game time stands still";
}

TEST_F(ScrollRectKeyInputTest, AViewWithoutContentIsLeftAlone) {
    scroll->content = nullptr;
    Hold(engine::KeyCode::UpArrow, 8);
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    // This object has no scroll view at all. Both scrollers run during the next hold, and the test
    // passes by getting through it.
    bare->AddComponent<game::ScrollRectKeyInput>();
    Hold(engine::KeyCode::DownArrow, 8);
    SUCCEED();
}

}  // namespace
