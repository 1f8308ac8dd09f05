// InputMethodDetector: telling pointer, keyboard and pad apart, and switching the managers.
#include "ui/input/InputMethodDetector.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/InputSession.h"

namespace game {

namespace {
// The arrows and Tab move the focus; "," and "." switch characters and Page Up and Page Down switch tabs,
// as the pad's D-pad and bumpers do.
constexpr engine::KeyCode kPadRoadKeys[] = {
    engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow, engine::KeyCode::UpArrow, engine::KeyCode::DownArrow,
    engine::KeyCode::Tab,       engine::KeyCode::Comma,      engine::KeyCode::Period,  engine::KeyCode::PageUp,
    engine::KeyCode::PageDown};
constexpr engine::PadAxis kSticks[] = {engine::PadAxis::LeftX, engine::PadAxis::LeftY,
                                       engine::PadAxis::RightX, engine::PadAxis::RightY};
}  // namespace

// Asks the devices in a fixed order and stops at the first that answers: pad buttons, sticks, the
// keys of the pad's road, pointer, other keys. A pad button that is down while the mouse moves
// therefore reports Pad. On a false return `out` has not been written and `byKeys` means nothing.
bool InputMethodDetector::DetectThisFrame(DetectedInput& out, bool* byKeys) {
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return false;
    bool keys = false;
    if (!byKeys) byKeys = &keys;
    *byKeys = false;
    for (int b = 0; b < engine::kPadButtonCount; ++b)
        if (input->pad(static_cast<engine::PadButton>(b)).down) {
            out = DetectedInput::Pad;
            return true;
        }
    // Each axis is tested on its own: 0.5 on LeftX alone is enough, 0.4 on LeftX and LeftY
    // together is not.
    for (engine::PadAxis axis : kSticks)
        if (std::abs(input->padAxis(axis)) >= 0.5f) {
            out = DetectedInput::Pad;
            return true;
        }
    *byKeys = true;
    // Must come before the scan of all keys below, which would find the same keys and report
    // Keyboard, leaving the mode unswitched.
    for (engine::KeyCode key : kPadRoadKeys)
        if (input->key(key).down) {
            out = DetectedInput::Pad;
            return true;
        }
    const engine::Vec2 moved = input->mouseDelta();
    bool pointer = !input->mouseButtonChanges().empty() || moved.x != 0 || moved.y != 0 ||
                   input->scrollDelta().y != 0 || input->scrollDelta().x != 0;
    // A touch counts only as it begins, so a finger resting on the screen does not by itself claim
    // the pointer's road again.
    for (const engine::Touch& t : input->touches()) pointer |= t.phase == engine::TouchPhase::Began;
    if (pointer) {
        *byKeys = false;
        out = DetectedInput::Pointer;
        return true;
    }
    // What is left here is a key off the pad's road. Update has no branch for Keyboard, so it only
    // changes `last` and the keys flag.
    for (int k = 1; k < engine::kKeyCount; ++k)
        if (input->key(static_cast<engine::KeyCode>(k)).down) {
            out = DetectedInput::Keyboard;
            return true;
        }
    return false;
}

// Puts managers whose template has the pad on back to the pointer, which agrees with the starting
// value of `last`.
void InputMethodDetector::Start() {
    MouseOrTouchMode();
}

void InputMethodDetector::Update() {
    DetectedInput now;
    bool byKeys = false;
    if (!DetectThisFrame(now, &byKeys)) return;
    // Before the mode switch, so that what the switch shows names the device in the player's hands.
    if (now != DetectedInput::Pointer) InputSession::RecordKeysDrive(byKeys);
    const DetectedInput before = last;
    last = now;
    const GamepadInputManagerMap* map = GamepadInputManagerMap::instance();
    const GamepadInputManager* battle = GamepadInputManager::instance();
    // A missing manager counts for neither flag, and both flags are true when the two managers
    // disagree. If the map is on and a battle manager is present with its mode off, the next Pad
    // input finds padOff set and switches it on, though `before` was Pad already.
    const bool padOn = (map && map->gamepadInputEnabled) || (battle && battle->gamePadInputEnabled);
    const bool padOff = (map && !map->gamepadInputEnabled) || (battle && !battle->gamePadInputEnabled);
    if (now == DetectedInput::Pad && (before != DetectedInput::Pad || padOff)) GamepadMode();
    if (now == DetectedInput::Pointer && (before != DetectedInput::Pointer || padOn)) MouseOrTouchMode();
}

// The mode is recorded first, so handlers run by the switch already read the new one from
// InputSession. The flag tests matter because the managers' switch methods run in full on every
// call.
void InputMethodDetector::MouseOrTouchMode() {
    InputSession::RecordInputMode(InputMode::MOUSE_TOUCH);
    if (GamepadInputManager* battle = GamepadInputManager::instance(); battle && battle->gamePadInputEnabled)
        battle->OnGamepadDisabled();
    if (GamepadInputManagerMap* map = GamepadInputManagerMap::instance(); map && map->gamepadInputEnabled)
        map->OnGamepadDisabled();
    engine::Cursor::SetVisible(true);
}

// A call from outside Update leaves `last` alone. With a manager present, padOn still lets the
// next mouse move switch back, even if `last` was Pointer all along.
void InputMethodDetector::GamepadMode() {
    InputSession::RecordInputMode(InputMode::GAMEPAD);
    if (GamepadInputManager* battle = GamepadInputManager::instance(); battle && !battle->gamePadInputEnabled)
        battle->OnGamepadEnabled();
    if (GamepadInputManagerMap* map = GamepadInputManagerMap::instance(); map && !map->gamepadInputEnabled)
        map->OnGamepadEnabled();
    engine::Cursor::SetVisible(false);
}

VQZ_COMPONENT(InputMethodDetector, engine::Component) {
    // Ahead of the map's -150, so that JustCameOn holds when the map updates in the frame of the
    // switch.
    r.Order(-200);
    r.Operation("MouseOrTouchMode", &InputMethodDetector::MouseOrTouchMode);
    r.Operation("GamepadMode", &InputMethodDetector::GamepadMode);
}

}  // namespace game
