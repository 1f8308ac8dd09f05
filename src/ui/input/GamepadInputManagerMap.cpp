// GamepadInputManagerMap: the per-frame reading of the pad's buttons, stick and D-pad.
#include "ui/input/GamepadInputManagerMap.h"

#include <algorithm>
#include <cmath>

#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/input/InputSession.h"
#include "ui/input/UIMenuFocus.h"
#include "ui/input/ZQInput.h"

namespace game {

bool GamepadInputManagerMap::Button(const char* name, GamePadInput& event) {
    if (!engine::Input::GetButtonDown(name)) return false;
    pJustDidInput = true;
    if (!JustCameOn()) event.Invoke();
    return true;
}

bool GamepadInputManagerMap::KeyButton(const char* name, GamePadInput& event) {
    if (!engine::Input::GetButtonDown(name)) return false;
    // Taken only where a screen answers the pad: elsewhere the key keeps its own mapping.
    if (event.Empty() && !UIMenuFocus::Top()) return false;
    pJustDidInput = true;
    if (!JustCameOn()) event.Invoke();
    return true;
}

void GamepadInputManagerMap::RaiseDirection(Position direction) {
    // A straight push no screen takes as the stick's goes to the D-pad's listeners (the character switcher).
    auto straight = [](GamePadInput& stick, GamePadInput& dPad) {
        if (stick.Empty())
            dPad.Invoke();
        else
            stick.Invoke();
    };
    switch (direction) {
        case Position::TOP_LEFT:
            upLeftEvent.Invoke();
            break;
        case Position::TOP_CENTRE:
            straight(upEvent, dPadUpEvent);
            break;
        case Position::TOP_RIGHT:
            upRightEvent.Invoke();
            break;
        case Position::CENTRE_LEFT:
            straight(leftEvent, dPadLeftEvent);
            break;
        case Position::CENTRE_RIGHT:
            straight(rightEvent, dPadRightEvent);
            break;
        case Position::BOTTOM_LEFT:
            downLeftEvent.Invoke();
            break;
        case Position::BOTTOM_CENTRE:
            straight(downEvent, dPadDownEvent);
            break;
        case Position::BOTTOM_RIGHT:
            downRightEvent.Invoke();
            break;
        default:
            break;
    }
}

void GamepadInputManagerMap::Next() {
    // Forward is the screen's own "next" where it has one, else down its list, else along its row.
    if (!nextEvent.Empty())
        nextEvent.Invoke();
    else if (!downEvent.Empty())
        downEvent.Invoke();
    else
        rightEvent.Invoke();
}

void GamepadInputManagerMap::Update() {
    pJustDidInput = false;
    // A focus holder open on top (a dialog, a card, the options) takes the pad's road alone: the screens
    // under it hear nothing until it closes. It presses its focused element itself.
    UIMenuFocus* menu = UIMenuFocus::Top();
    if (!gamepadInputEnabled) {
        // Escape backs out on the pointer's road too, wherever a screen answers the pad's B.
        if (!engine::Input::GetButtonDown(ZQInput::Keyboard_Cancel)) return;
        if (menu) {
            // A holder without a cancel button leaves Escape to the keyboard's own mapping.
            pJustDidInput = menu->PadCancel();
        } else if (!cancelEvent.Empty()) {
            pJustDidInput = true;
            cancelEvent.Invoke();
        }
        return;
    }
    if (menu) {
        MenuStep(*menu);
        return;
    }
    // The keyboard's Return and Escape are the pad's A and B on this road: they press the focused element.
    if (!Button(ZQInput::GamePad_Submit, submitEvent)) KeyButton(ZQInput::Keyboard_Submit, submitEvent);
    if (!Button(ZQInput::GamePad_Cancel, cancelEvent)) KeyButton(ZQInput::Keyboard_Cancel, cancelEvent);
    // A conversation takes only its continue and skip buttons.
    if (InputSession::ConversationPlaying()) return;
    Button(ZQInput::GamePad_Map_BumperL, bumperLeftEvent);
    Button(ZQInput::GamePad_Map_BumperR, bumperRightEvent);
    Button(ZQInput::GamePad_Map_Options, optionsEvent);
    Button(ZQInput::GamePad_Map_Home, backEvent);
    Button(ZQInput::GamePad_Map_Y, yEvent);
    if (engine::Input::GetButtonDown(ZQInput::Keyboard_Next) && !JustCameOn()) Next();

    const Position direction = ReadDirections();
    // The push that brought the road on is swallowed; held, it repeats once the timer has run out.
    if (direction == Position::CENTRE || JustCameOn()) return;
    if (direction == kDPad) {
        // A D-pad direction no screen takes for itself moves the focus as the stick does.
        auto dPad = [](GamePadInput& own, GamePadInput& stick) {
            if (own.Empty())
                stick.Invoke();
            else
                own.Invoke();
        };
        if (dPadHorizontal < 0.0f)
            dPad(dPadLeftEvent, leftEvent);
        else if (dPadHorizontal > 0.0f)
            dPad(dPadRightEvent, rightEvent);
        if (dPadVertical < 0.0f)
            dPad(dPadDownEvent, downEvent);
        else if (dPadVertical > 0.0f)
            dPad(dPadUpEvent, upEvent);
        return;
    }
    RaiseDirection(direction);
}

void GamepadInputManagerMap::MenuStep(UIMenuFocus& menu) {
    const bool padCancel = engine::Input::GetButtonDown(ZQInput::GamePad_Cancel);
    if (engine::Input::GetButtonDown(ZQInput::GamePad_Submit) || ZQInput::GetButtonDown_Submit() || padCancel)
        pJustDidInput = true;
    const bool fresh = !JustCameOn();
    // Escape on a holder without a cancel button is left to the keyboard's own mapping.
    if ((padCancel || ZQInput::GetButtonDown_Cancel()) && fresh && menu.PadCancel()) pJustDidInput = true;
    if (engine::Input::GetButtonDown(ZQInput::Keyboard_Next) && fresh) menu.Next();
    const Position direction = ReadDirections();
    if (!fresh) return;
    if (direction == kDPad) {
        if (dPadHorizontal != 0.0f)
            menu.Move(dPadHorizontal < 0.0f ? Position::CENTRE_LEFT : Position::CENTRE_RIGHT);
        if (dPadVertical != 0.0f)
            menu.Move(dPadVertical < 0.0f ? Position::BOTTOM_CENTRE : Position::TOP_CENTRE);
    } else if (direction == Position::TOP_CENTRE || direction == Position::BOTTOM_CENTRE ||
               direction == Position::CENTRE_LEFT || direction == Position::CENTRE_RIGHT) {
        menu.Move(direction);
    }
}

Position GamepadInputManagerMap::ReadDirections() {
    float horizontal = engine::Input::GetAxisRaw(ZQInput::GamePad_Joystick_Horizontal);
    float vertical = engine::Input::GetAxisRaw(ZQInput::GamePad_Joystick_Vertical);
    // The arrow keys are a second stick: every screen that follows the stick follows them.
    if (std::abs(horizontal) < 0.5f && std::abs(vertical) < 0.5f) {
        horizontal = engine::Input::GetAxisRaw(ZQInput::Keyboard_Arrows_Horizontal);
        vertical = engine::Input::GetAxisRaw(ZQInput::Keyboard_Arrows_Vertical);
    }
    // Real time, so menus over a paused level repeat as usual.
    pInputTimer = std::max(0.0f, pInputTimer - static_cast<float>(engine::Time::unscaledDeltaTime()));
    if (pInputTimer > 0.0f) return Position::CENTRE;

    // Menus go where the stick points, whatever direction mode the board uses.
    const Position direction =
        Utilities::GetPositionFromAxisInput(horizontal, vertical, GamepadDirectionMode::RELATIVE);
    if (direction == Position::CENTRE) {
        noInputEvent.Invoke();
    } else {
        pInputTimer = INPUT_INTERVAL;
        return direction;
    }
    dPadHorizontal = engine::Input::GetAxisRaw(ZQInput::GamePad_DPad_Horizontal);
    dPadVertical = engine::Input::GetAxisRaw(ZQInput::GamePad_DPad_Vertical);
    if (dPadHorizontal == 0.0f && dPadVertical == 0.0f) return Position::CENTRE;
    pInputTimer = INPUT_INTERVAL;
    return kDPad;
}

void GamepadInputManagerMap::OnGamepadEnabled() {
    // The press that brings the pad's road on only shows where the focus is.
    if (!gamepadInputEnabled) cameOnAtFrame = engine::Time::frameCount();
    gamepadInputEnabled = true;
    gamepadEnabledEvents.Invoke();
}

void GamepadInputManagerMap::OnGamepadDisabled() {
    gamepadInputEnabled = false;
    gamepadDisabledEvents.Invoke();
}

void GamepadInputManagerMap::ClearEvents() {
    for (GamePadInput* e :
         {&upEvent,          &downEvent,      &leftEvent,    &rightEvent,  &upLeftEvent,   &upRightEvent,
          &downLeftEvent,    &downRightEvent, &noInputEvent, &submitEvent, &cancelEvent,   &bumperLeftEvent,
          &bumperRightEvent, &optionsEvent,   &backEvent,    &yEvent,      &dPadLeftEvent, &dPadRightEvent,
          &dPadUpEvent,      &dPadDownEvent,  &nextEvent})
        e->Clear();
}

VQZ_COMPONENT(GamepadInputManagerMap, engine::Component) {
    r.Order(-150);
    VQZ_FIELDS(r, gamepadInputEnabled);
}

}  // namespace game
