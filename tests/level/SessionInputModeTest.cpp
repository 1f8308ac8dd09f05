// The run-wide settings record the input method the detector switches to, and switching the device never
// creates a settings object of its own.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "level/SessionSettings.h"
#include "support/WorldFixture.h"
#include "ui/input/InputMethodDetector.h"

namespace {

class SessionInputModeTest : public testing_support::WorldFixture {};

TEST_F(SessionInputModeTest, TheDetectorsSwitchIsRecordedInTheRunWideSettings) {
    auto* detector = engine::SceneObject::Create("Input")->AddComponent<game::InputMethodDetector>();
    Step();
    detector->GamepadMode();
    EXPECT_EQ(world().FindObjectOfType<game::SessionSettings>(), nullptr) << "none was made for the switch";

    auto* settings = engine::SceneObject::Create("Settings")->AddComponent<game::SessionSettings>();
    Step();
    detector->GamepadMode();
    EXPECT_EQ(settings->inputMode, game::InputMode::GAMEPAD);
    detector->MouseOrTouchMode();
    EXPECT_EQ(settings->inputMode, game::InputMode::MOUSE_TOUCH);
}

}  // namespace
