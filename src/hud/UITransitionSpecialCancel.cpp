// UITransitionSpecialCancel: opening, pressing and closing the cancel button.
#include "hud/UITransitionSpecialCancel.h"

#include "engine/content/Reflection.h"
#include "engine/input/Input.h"
#include "hud/UIOpenOptions.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Runs the cancel button from opening to press. Activate stores a callback and opens the screen; a
// click or the "Cancel" input then leads to CancelClicked, which closes it and runs that callback.
// Deactivate called from elsewhere drops the callback without running it.
void UITransitionSpecialCancel::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* button = cancelButton.get())
        button->clickEvents.Add(this, &UITransitionSpecialCancel::CancelClicked);
}

void UITransitionSpecialCancel::Activate(Callback callback) {
    onCancel = std::move(callback);
    UITransition::Activate();
}

void UITransitionSpecialCancel::Deactivate() {
    onCancel = nullptr;
    UITransition::Deactivate();
}

void UITransitionSpecialCancel::Update() {
    // The input counts only while a callback is waiting; a click needs just the open screen.
    if (!isActivated() || !onCancel || !engine::Input::GetButtonDown("Cancel")) return;
    UIOpenOptions::CancelTakenByHud();
    CancelClicked();
}

void UITransitionSpecialCancel::CancelClicked() {
    if (!isActivated()) return;
    // Moved out first: the callback may open the button again for another choice.
    Callback callback = std::move(onCancel);
    // Closing comes before the call, so a button reopened by the callback stays open.
    Deactivate();
    if (callback) callback();
}

VQZ_COMPONENT(UITransitionSpecialCancel, UITransition) {
    VQZ_FIELDS(r, cancelButton);
    r.Operation("CancelClicked", &UITransitionSpecialCancel::CancelClicked);
}

}  // namespace game
