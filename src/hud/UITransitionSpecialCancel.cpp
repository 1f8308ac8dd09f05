// UITransitionSpecialCancel: opening, pressing and closing the cancel button.
#include "hud/UITransitionSpecialCancel.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void UITransitionSpecialCancel::Activate(Callback callback) {
    onCancel = std::move(callback);
    activated = true;
    if (engine::SceneObject* p = panel.get()) p->SetActive(true);
}

void UITransitionSpecialCancel::Deactivate() {
    activated = false;
    onCancel = nullptr;
    if (engine::SceneObject* p = panel.get()) p->SetActive(false);
}

void UITransitionSpecialCancel::CancelClicked() {
    if (!activated) return;
    // Moved out first: the callback may open the button again for another choice.
    Callback callback = std::move(onCancel);
    Deactivate();
    if (callback) callback();
}

VQZ_COMPONENT(UITransitionSpecialCancel, engine::Component) {
    VQZ_FIELDS(r, panel);
    r.Operation("CancelClicked", &UITransitionSpecialCancel::CancelClicked);
}

}  // namespace game
