// ZQInput: the menu buttons read through the engine's named inputs.
#include "ui/input/ZQInput.h"

#include "engine/input/Input.h"

namespace game {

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

}  // namespace game
