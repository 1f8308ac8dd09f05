// UIHubCompanion: follows the hub's state through a canvas group on the same object.
#include "campaign/hub/UIHubCompanion.h"

#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

bool UIHubCompanion::HubUp() {
    const UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
    return hub && hub->isActivated();
}

void UIHubCompanion::Update() {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    const bool up = HubUp();
    group->alpha = up ? 1.0f : 0.0f;
    group->interactable = up;
    group->blocksRaycasts = up;
}

VQZ_COMPONENT(UIHubCompanion, engine::Component) {}

}  // namespace game
