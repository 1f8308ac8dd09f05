// KeyboardInputManager: the mappings, their per-frame step and the click on the player's behalf.
#include "ui/input/KeyboardInputManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/InputSession.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/UIButtonSimple.h"

// Read from templates only here, where the button type is complete.
VQZ_STRUCT(game::KeyboardInputManager::ButtonMapping, key, id, buttons)

namespace game {

namespace {
// Turns key presses into button clicks. Awake gives each mapping the input name for its key, so
// the mappings must be in place by then; Update asks the input system about those names and hands
// the matching list to TryList. TryList offers the buttons in order to TriggerButton until one
// takes the press. The direction lists work the same way, but are chosen by the sign of an axis
// instead of a name.
std::string TextForm(const UIButtonSimple* button) {
    return button ? button->gameObject()->name + " (UIButtonSimple)" : std::string("null");
}
}  // namespace

void KeyboardInputManager::Awake() {
    RegisterInstance(this);
    for (ButtonMapping& mapping : buttonMappings) mapping.id = GetInputID(mapping.key);
}

std::string KeyboardInputManager::GetInputID(KeyboardInputType type) {
    switch (type) {
        case KeyboardInputType::Submit:
            return ZQInput::Keyboard_Submit;
        case KeyboardInputType::Cancel:
            return ZQInput::Keyboard_Cancel;
        case KeyboardInputType::EndTurn:
            return ZQInput::Keyboard_EndTurn;
        case KeyboardInputType::Power1:
            return ZQInput::Keyboard_Power1;
        case KeyboardInputType::Power2:
            return ZQInput::Keyboard_Power2;
        case KeyboardInputType::Power3:
            return ZQInput::Keyboard_Power3;
        case KeyboardInputType::Power4:
            return ZQInput::Keyboard_Power4;
        case KeyboardInputType::JusticePower:
            return ZQInput::Keyboard_JusticePower;
    }
    // Reached only for a value outside the enumeration, which then acts as Cancel.
    return ZQInput::Keyboard_Cancel;
}

// Extends the first mapping with this key and creates none: without one, the button is dropped
// with a warning. Adding to the front puts the button ahead of those already listed, so it wins
// when several are on screen.
void KeyboardInputManager::AddToMapping(KeyboardInputType key, UIButtonSimple* button, bool addToFront) {
    for (ButtonMapping& mapping : buttonMappings) {
        if (mapping.key != key) continue;
        if (addToFront)
            mapping.buttons.insert(mapping.buttons.begin(), engine::Ref<UIButtonSimple>(button));
        else
            mapping.buttons.emplace_back(button);
        return;
    }
    engine::Log::Warning(
        "KeyboardInputManager.AddToMapping({}, {}, {}) - Could not find existing key binding entry!",
        engine::EnumName(key), TextForm(button), addToFront ? "True" : "False");
}

bool KeyboardInputManager::TriggerButton(UIButtonSimple* button) {
    // A destroyed button reads as none here, so a mapping that outlived its button only skips it.
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsOnScreen()) return false;
    if (button->clickEvents.Empty()) {
        engine::Log::Warning(
            "KeyboardInputManager: {} is on screen and received key input event, but its clickevents is "
            "null. {}",
            button->gameObject()->name, TextForm(button));
        // A button on screen without click events still counts as having taken the press, so
        // TryList stops here and does not click a button further down the list.
        return true;
    }
    button->clickEvents.Invoke();
    if (!button->sfxClick.empty()) engine::Audio::PlaySound(button->sfxClick, 1.0f);
    return true;
}

// Order is priority: with a hidden first button and two visible ones after it, the second is
// clicked and the third is left alone.
bool KeyboardInputManager::TryList(const std::vector<engine::Ref<UIButtonSimple>>& buttons) {
    // A click may change the list (a button adds another); the copy keeps the walk sound.
    const std::vector<engine::Ref<UIButtonSimple>> snapshot = buttons;
    for (const auto& ref : snapshot)
        if (TriggerButton(ref.get())) return true;
    return false;
}

void KeyboardInputManager::Update() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance(); pad && pad->justDidInput()) return;
    if (!engine::Input::anyKeyDown()) return;
    const bool conversation = InputSession::ConversationPlaying();
    for (size_t i = 0; i < buttonMappings.size(); ++i) {
        const std::string id = buttonMappings[i].id;
        if (conversation && id != ZQInput::Keyboard_Submit && id != ZQInput::Keyboard_Cancel) continue;
        if (!engine::Input::GetButtonDown(id)) continue;
        // The result is not used, so the loop goes on and two different keys going down in one
        // frame can each click a button.
        TryList(buttonMappings[i].buttons);
    }
    if (conversation) return;
    // The button state tells that the key went down this frame, and the raw axis tells which way.
    // Holding an arrow therefore does not repeat, and an axis reading of 0 picks neither list.
    const bool horizontalDown = engine::Input::GetButtonDown(ZQInput::Keyboard_Horizontal);
    const float horizontal = engine::Input::GetAxisRaw(ZQInput::Keyboard_Horizontal);
    const bool verticalDown = engine::Input::GetButtonDown(ZQInput::Keyboard_Vertical);
    const float vertical = engine::Input::GetAxisRaw(ZQInput::Keyboard_Vertical);
    if (horizontalDown && horizontal < 0) TryList(leftButtonMappings);
    if (horizontalDown && horizontal > 0) TryList(rightButtonMappings);
    if (verticalDown && vertical < 0) TryList(downButtonMappings);
    if (verticalDown && vertical > 0) TryList(upButtonMappings);
}

VQZ_COMPONENT(KeyboardInputManager, engine::Component) {
    r.Order(-100);
    VQZ_FIELDS(r, buttonMappings, leftButtonMappings, rightButtonMappings, upButtonMappings,
               downButtonMappings);
}

}  // namespace game
