// The input-method detector: the last real input decides between pointer and pad (the arrow keys count as
// the pad, other keys leave the mode alone), and switching on twice switches each manager on once.
#include "ui/input/InputMethodDetector.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Cursor.h"
#include "ui/input/InputFixture.h"
#include "ui/input/InputSession.h"

using game::InputMethodDetector;
using Detected = InputMethodDetector::DetectedInput;

using game::InputMode;

namespace {

// Counts the detector's calls; otherwise the real manager.
class CountingMapManager : public game::GamepadInputManagerMap {
public:
    // Counts before handing on, so the number is that of the detector's calls, whatever the real
    // manager makes of a repeated one.
    void OnGamepadEnabled() override {
        ++enabled;
        GamepadInputManagerMap::OnGamepadEnabled();
    }
    void OnGamepadDisabled() override {
        ++disabled;
        GamepadInputManagerMap::OnGamepadDisabled();
    }
    int enabled = 0, disabled = 0;
};

// Builds on ScreenFixture rather than InputFixture, so the counting manager is the only menu
// manager that this fixture adds. Detector and manager sit on the same object, and one frame runs
// before a test looks at them.
class InputMethodDetectorTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::SceneObject* o = engine::SceneObject::Create("Input");
        map = o->AddComponent<CountingMapManager>();
        detector = o->AddComponent<InputMethodDetector>();
        Step();
    }
    CountingMapManager* map = nullptr;
    InputMethodDetector* detector = nullptr;
};

TEST_F(InputMethodDetectorTest, TheStartOnlyRecordsThePointerAndShowsTheCursor) {
    EXPECT_EQ(game::InputSession::inputMode(), InputMode::MOUSE_TOUCH);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(map->enabled, 0);
    EXPECT_EQ(map->disabled, 0) << "the manager was off already";
}

TEST_F(InputMethodDetectorTest, GamepadModeTwiceSwitchesTheManagerOnOnce) {
    detector->GamepadMode();
    // Already in pad mode, so this call must not reach the manager again; the second pointer call
    // below is held to the same rule.
    detector->GamepadMode();
    EXPECT_EQ(map->enabled, 1);
    EXPECT_TRUE(map->gamepadInputEnabled);
    EXPECT_EQ(game::InputSession::inputMode(), InputMode::GAMEPAD);
    EXPECT_FALSE(engine::Cursor::visible());
    detector->MouseOrTouchMode();
    detector->MouseOrTouchMode();
    EXPECT_EQ(map->disabled, 1);
    EXPECT_TRUE(engine::Cursor::visible());
}

TEST_F(InputMethodDetectorTest, TheLastRealInputDecidesAndOtherKeysLeaveTheModeAlone) {
    using engine::ScriptedInput;
    // What was seen last and which mode holds are checked apart, because a plain key changes the
    // first and leaves the second.
    struct Case {
        const char* what;
        std::function<void()> input;
        Detected seen;
        bool padMode;
    };
    // The order matters: each case starts from the mode and the held inputs that the one before it
    // left. The letter E gives pad mode after the arrow and pointer mode after the mouse. The
    // pad's A and the finger are never lifted, so the later cases also show that something merely
    // held does not win against newer input. The last two put the stick's threshold above 0.3 and
    // at or below 0.5.
    const Case cases[] = {
        {"an arrow key", [] { ScriptedInput::KeyTap(engine::KeyCode::DownArrow); }, Detected::Pad, true},
        {"a letter after the pad", [] { ScriptedInput::KeyTap(engine::KeyCode::E); }, Detected::Keyboard,
         true},
        {"Return after the pad", [] { ScriptedInput::KeyTap(engine::KeyCode::Return); }, Detected::Keyboard,
         true},
        {"the mouse moving",
         [] {
             ScriptedInput::MouseMove({40, 40});
         },
         Detected::Pointer, false},
        {"a letter after the mouse", [] { ScriptedInput::KeyTap(engine::KeyCode::E); }, Detected::Keyboard,
         false},
        {"a pad button", [] { ScriptedInput::PadDown(engine::PadButton::A); }, Detected::Pad, true},
        {"a touch",
         [] {
             ScriptedInput::TouchDown(0, {10, 10});
         },
         Detected::Pointer, false},
        {"a stick pushed a third", [] { ScriptedInput::PadAxisValue(engine::PadAxis::LeftX, 0.3f); },
         Detected::Pointer, false},
        {"a stick pushed half way", [] { ScriptedInput::PadAxisValue(engine::PadAxis::LeftX, 0.5f); },
         Detected::Pad, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.input();
        Step();
        EXPECT_EQ(detector->lastInput(), c.seen);
        EXPECT_EQ(map->gamepadInputEnabled, c.padMode);
        EXPECT_EQ(game::InputSession::inputMode(), c.padMode ? InputMode::GAMEPAD : InputMode::MOUSE_TOUCH);
    }
    // One for each change from pointer to pad: the arrow key, the pad button and the stick at 0.5.
    // The keys pressed while the pad was already on add none.
    EXPECT_EQ(map->enabled, 3);
}

}  // namespace
