// ZQInput: the menu buttons read through the engine's named inputs.
#include "ui/input/ZQInput.h"

#include <cmath>

#include "engine/input/Input.h"

namespace game {

// Forwards named inputs to the engine and keeps no state of its own. The "Any" queries join the
// keyboard's named button with the pad's, so either one answers. The two board directions share
// BoardAxis, which picks one source by priority instead of adding them up.
bool ZQInput::GetButton_Submit() {
    return engine::Input::GetButton(Keyboard_Submit);
}
bool ZQInput::GetButtonDown_Submit() {
    return engine::Input::GetButtonDown(Keyboard_Submit);
}
bool ZQInput::GetButtonUp_Submit() {
    return engine::Input::GetButtonUp(Keyboard_Submit);
}
bool ZQInput::GetButton_Cancel() {
    return engine::Input::GetButton(Keyboard_Cancel);
}
bool ZQInput::GetButtonDown_Cancel() {
    return engine::Input::GetButtonDown(Keyboard_Cancel);
}
bool ZQInput::GetButtonUp_Cancel() {
    return engine::Input::GetButtonUp(Keyboard_Cancel);
}

bool ZQInput::GetButtonDown_PadSubmit() {
    return engine::Input::GetButtonDown(GamePad_Submit);
}
bool ZQInput::GetButtonDown_PadCancel() {
    return engine::Input::GetButtonDown(GamePad_Cancel);
}
bool ZQInput::GetButtonDown_AnySubmit() {
    return GetButtonDown_Submit() || GetButtonDown_PadSubmit();
}
bool ZQInput::GetButton_AnySubmit() {
    return GetButton_Submit() || engine::Input::GetButton(GamePad_Submit);
}
bool ZQInput::GetButtonDown_AnyCancel() {
    return GetButtonDown_Cancel() || GetButtonDown_PadCancel();
}

namespace {
// The half-way threshold keeps a drifting stick from hiding the other sources: a stick at 0.3 with
// the D-pad at 0 and the right arrow held returns the arrow's 1, while a stick at -0.6 is returned
// as it is.
float BoardAxis(const char* stick, const char* pad, const char* arrows) {
    const float value = engine::Input::GetAxisRaw(stick);
    if (std::abs(value) >= 0.5f) return value;
    const float dPad = engine::Input::GetAxisRaw(pad);
    return dPad != 0.0f ? dPad : engine::Input::GetAxisRaw(arrows);
}
}  // namespace

float ZQInput::GetBoardHorizontal() {
    return BoardAxis(GamePad_Joystick_Horizontal, GamePad_DPad_Horizontal, Keyboard_Arrows_Horizontal);
}
float ZQInput::GetBoardVertical() {
    return BoardAxis(GamePad_Joystick_Vertical, GamePad_DPad_Vertical, Keyboard_Arrows_Vertical);
}

}  // namespace game
