// UITransitionSpecialConfirm: opening, pressing and closing the confirm button.
#include "hud/UITransitionSpecialConfirm.h"

#include "engine/content/Reflection.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

void UITransitionSpecialConfirm::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* button = uiButton.get())
        button->clickEvents.Add(this, &UITransitionSpecialConfirm::ClickOK);
}

void UITransitionSpecialConfirm::Activate(Callback callback) {
    onConfirm = std::move(callback);
    UITransition::Activate();
}

void UITransitionSpecialConfirm::Deactivate() {
    onConfirm = nullptr;
    UITransition::Deactivate();
}

void UITransitionSpecialConfirm::ClickOK() {
    if (!isActivated()) return;
    // Moved out first: the callback may open the button again for the next step.
    Callback callback = std::move(onConfirm);
    Deactivate();
    if (callback) callback();
}

VQZ_COMPONENT(UITransitionSpecialConfirm, UITransition) {
    VQZ_FIELDS(r, uiButton);
    r.Operation("ClickOK", &UITransitionSpecialConfirm::ClickOK);
}

}  // namespace game
