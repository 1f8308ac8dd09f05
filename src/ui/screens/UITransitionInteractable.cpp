// UITransitionInteractable: switching the gathered buttons.
#include "ui/screens/UITransitionInteractable.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

void UITransitionInteractable::Init(UITransition* parent) {
    buttons.clear();
    for (engine::Button* b : GetComponentsInChildren<engine::Button>()) buttons.emplace_back(b);
}

void UITransitionInteractable::SetAll(bool on) {
    for (const auto& ref : buttons)
        if (engine::Button* b = ref.get()) b->SetInteractable(on);
}

// The active flag stays as it is: these calls only switch the buttons.
void UITransitionInteractable::Activate() {
    SetAll(true);
}

void UITransitionInteractable::Deactivate() {
    SetAll(false);
}

VQZ_COMPONENT(UITransitionInteractable, UITransitionElement) {}

}  // namespace game
