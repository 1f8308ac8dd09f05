// UITitleEnterTextBox: opening with a message, typing, confirming and cancelling.
#include "frontend/title/UITitleEnterTextBox.h"

#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
// Asks the player for a line of text and passes the answer on through callbacks. Activate stores
// the handlers and Open empties the field and notes the frame; after that Update, the buttons and
// the pad all end in HandleOK or HandleCancel. Both close the box before they run the caller's
// action. An OK handler finds the typed text in lastEnteredText, which is filled before the call.
int64_t FrameNow() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->frameCount : 0;
}
}  // namespace

void UITitleEnterTextBox::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* ok = OkButton.get()) ok->clickEvents.Add(this, &UITitleEnterTextBox::HandleOK);
    if (UIButtonSimple* cancel = CancelButton.get())
        cancel->clickEvents.Add(this, &UITitleEnterTextBox::HandleCancel);
}

// Shared by both forms of Activate. The old answer is cleared here, so after a cancel
// lastEnteredText is empty and does not hold the text of an earlier opening.
void UITitleEnterTextBox::Open() {
    UITransition::Activate();
    lastEnteredText.clear();
    openedFrame = FrameNow();
    if (engine::InputField* field = inputField.get()) {
        field->SetText("");
        field->ActivateInputField();
    }
}

// Opens with no title and no OK action; the caller can read the answer from lastEnteredText. This
// form does not register the pad handlers.
void UITitleEnterTextBox::Activate() {
    if (engine::Text* t = messageTitle.get()) t->SetText("");
    OkHandlerRef = nullptr;
    Open();
}

void UITitleEnterTextBox::Activate(const std::string& message, Action OkHandler, Action cancelHandler) {
    if (engine::Text* t = messageTitle.get()) t->SetText(message);
    OkHandlerRef = std::move(OkHandler);
    cancelHandlerRef = std::move(cancelHandler);
    Open();
    TakeGamepadFocus();
}

void UITitleEnterTextBox::Update() {
    // The key that opened the box does not also answer it.
    if (!isActivated() || FrameNow() == openedFrame) return;
    // On the pad's road Return presses the focused button, which may be Cancel.
    const GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance();
    // True when the pad is in use. Return is then left to the focused button, while Escape still
    // cancels.
    const bool focusShown = pad && pad->gamepadInputEnabled;
    if (!focusShown && (engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                        engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter)))
        HandleOK();
    else if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        HandleCancel();
}

// Does nothing once the box is closed, so a second press in the same frame cannot run the action
// again.
void UITitleEnterTextBox::HandleOK() {
    if (!isActivated()) return;
    // Space confirms other screens; here it is typed.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    Deactivate();
    if (engine::InputField* field = inputField.get()) lastEnteredText = field->text();
    // The action runs from a local copy, because it may open this box again and so replace
    // OkHandlerRef while it is still running. An empty handler is skipped.
    if (Action action = OkHandlerRef) action();
}

// Runs the cancel action from a copy for the same reason, and leaves lastEnteredText empty.
void UITitleEnterTextBox::HandleCancel() {
    if (!isActivated()) return;
    Deactivate();
    if (Action action = cancelHandlerRef) action();
}

// The field stops taking input before the transition starts, so keys pressed while the box closes
// are not typed into it.
void UITitleEnterTextBox::Deactivate() {
    if (engine::InputField* field = inputField.get()) field->DeactivateInputField();
    UITransition::Deactivate();
    LoseGamepadFocus();
}

// Starts from a clean registration, so that opening the box twice does not make one press answer
// twice.
void UITitleEnterTextBox::TakeGamepadFocus() {
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Add(this, &UITitleEnterTextBox::HandleOK);
        pad->cancelEvent.Add(this, &UITitleEnterTextBox::HandleCancel);
    }
}

void UITitleEnterTextBox::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance()) {
        pad->submitEvent.Remove(this, &UITitleEnterTextBox::HandleOK);
        pad->cancelEvent.Remove(this, &UITitleEnterTextBox::HandleCancel);
    }
}

VQZ_COMPONENT(UITitleEnterTextBox, UITransition) {
    VQZ_FIELDS(r, messageTitle, inputField, OkButton, CancelButton);
}

}  // namespace game
