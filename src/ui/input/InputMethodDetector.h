// InputMethodDetector: switches the whole game between pointer and gamepad play on the player's last real
// input. A mouse or a touch means the pointer; a pad button, a stick pushed half way, an arrow key or Tab
// means the pad's road (so the keyboard moves through menus and over the board the pad's way, and its first
// press shows where the focus is); other keys are the keyboard, which leaves the mode as it is, so that
// Return and Escape keep working on whichever road the menus are on.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

namespace input_method_detail {
VQZ_ENUM(DetectedInput, Pointer = 0, Keyboard = 1, Pad = 2)
}

class InputMethodDetector : public engine::Component, public engine::SceneSingleton<InputMethodDetector> {
public:
    using DetectedInput = input_method_detail::DetectedInput;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Start() override;
    void Update() override;

    void MouseOrTouchMode();
    void GamepadMode();

    // The kind of the last real input (the pointer until one comes).
    DetectedInput lastInput() const { return last; }
    // What this frame's input says, or nothing when it says nothing; `byKeys` tells whether the keyboard
    // gave it.
    static bool DetectThisFrame(DetectedInput& out, bool* byKeys = nullptr);

private:
    DetectedInput last = DetectedInput::Pointer;
};

}  // namespace game
