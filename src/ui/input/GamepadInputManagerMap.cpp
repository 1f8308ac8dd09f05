// GamepadInputManagerMap: the per-frame reading of the pad's buttons, stick and D-pad.
#include "ui/input/GamepadInputManagerMap.h"

#include <algorithm>

#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/input/InputSession.h"
#include "ui/input/ZQInput.h"

namespace game {

bool GamepadInputManagerMap::Button(const char* name, GamePadInput& event) {
    if (!engine::Input::GetButtonDown(name)) return false;
    pJustDidInput = true;
    event.Invoke();
    return true;
}

void GamepadInputManagerMap::Update() {
    pJustDidInput = false;
    if (!gamepadInputEnabled) return;
    Button(ZQInput::GamePad_Submit, submitEvent);
    Button(ZQInput::GamePad_Cancel, cancelEvent);
    // A conversation takes only its continue and skip buttons.
    if (InputSession::ConversationPlaying()) return;
    Button(ZQInput::GamePad_Map_BumperL, bumperLeftEvent);
    Button(ZQInput::GamePad_Map_BumperR, bumperRightEvent);
    Button(ZQInput::GamePad_Map_Options, optionsEvent);
    Button(ZQInput::GamePad_Map_Home, backEvent);
    Button(ZQInput::GamePad_Map_Y, yEvent);

    const float horizontal = engine::Input::GetAxisRaw(ZQInput::GamePad_Joystick_Horizontal);
    const float vertical = engine::Input::GetAxisRaw(ZQInput::GamePad_Joystick_Vertical);
    // Real time, so menus over a paused level repeat as usual.
    pInputTimer = std::max(0.0f, pInputTimer - static_cast<float>(engine::Time::unscaledDeltaTime()));
    if (pInputTimer > 0.0f) return;

    // Menus go where the stick points, whatever direction mode the board uses.
    const Position direction =
        Utilities::GetPositionFromAxisInput(horizontal, vertical, GamepadDirectionMode::RELATIVE);
    if (direction == Position::CENTRE) {
        noInputEvent.Invoke();
    } else {
        pInputTimer = INPUT_INTERVAL;
        switch (direction) {
            case Position::TOP_LEFT:
                upLeftEvent.Invoke();
                break;
            case Position::TOP_CENTRE:
                upEvent.Invoke();
                break;
            case Position::TOP_RIGHT:
                upRightEvent.Invoke();
                break;
            case Position::CENTRE_LEFT:
                leftEvent.Invoke();
                break;
            case Position::CENTRE_RIGHT:
                rightEvent.Invoke();
                break;
            case Position::BOTTOM_LEFT:
                downLeftEvent.Invoke();
                break;
            case Position::BOTTOM_CENTRE:
                downEvent.Invoke();
                break;
            case Position::BOTTOM_RIGHT:
                downRightEvent.Invoke();
                break;
            default:
                break;
        }
    }

    const float padHorizontal = engine::Input::GetAxisRaw(ZQInput::GamePad_DPad_Horizontal);
    const float padVertical = engine::Input::GetAxisRaw(ZQInput::GamePad_DPad_Vertical);
    if (padHorizontal == 0.0f && padVertical == 0.0f) return;
    pInputTimer = INPUT_INTERVAL;
    if (padHorizontal < 0.0f)
        dPadLeftEvent.Invoke();
    else if (padHorizontal > 0.0f)
        dPadRightEvent.Invoke();
    if (padVertical < 0.0f)
        dPadDownEvent.Invoke();
    else if (padVertical > 0.0f)
        dPadUpEvent.Invoke();
}

void GamepadInputManagerMap::OnGamepadEnabled() {
    gamepadInputEnabled = true;
    gamepadEnabledEvents.Invoke();
}

void GamepadInputManagerMap::OnGamepadDisabled() {
    gamepadInputEnabled = false;
    gamepadDisabledEvents.Invoke();
}

void GamepadInputManagerMap::ClearEvents() {
    for (GamePadInput* e :
         {&upEvent,      &downEvent,       &leftEvent,        &rightEvent,   &upLeftEvent,
          &upRightEvent, &downLeftEvent,   &downRightEvent,   &noInputEvent, &submitEvent,
          &cancelEvent,  &bumperLeftEvent, &bumperRightEvent, &optionsEvent, &backEvent,
          &yEvent,       &dPadLeftEvent,   &dPadRightEvent,   &dPadUpEvent,  &dPadDownEvent})
        e->Clear();
}

VQZ_COMPONENT(GamepadInputManagerMap, engine::Component) {
    r.Order(-150);
    VQZ_FIELDS(r, gamepadInputEnabled);
}

}  // namespace game
