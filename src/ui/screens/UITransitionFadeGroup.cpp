// UITransitionFadeGroup: the group's alpha on the way in and out.
#include "ui/screens/UITransitionFadeGroup.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void UITransitionFadeGroup::Init(UITransition* parent) {
    group = GetComponent<engine::CanvasGroup>();
    engine::CanvasGroup* g = group.get();
    if (!g) {
        engine::Log::Warning("UITransitionFadeGroup: '{}' has no canvas group to fade", gameObject()->name);
        return;
    }
    normalAlpha = g->alpha;
    g->alpha = 0.0f;
}

void UITransitionFadeGroup::Activate() {
    if (isActive() && activateBehaviour == ActivateBehaviour::CheckIfActive) return;
    UITransitionElementTimed::Activate();
    from = 0.0f;
    to = normalAlpha;
    if (engine::CanvasGroup* g = group.get()) g->alpha = from;
}

void UITransitionFadeGroup::Deactivate() {
    if (!isActive() && deactivateBehaviour == ActivateBehaviour::CheckIfActive) return;
    UITransitionElementTimed::Deactivate();
    // No jump: a fade-out that interrupts a fade-in starts from the alpha reached so far.
    engine::CanvasGroup* g = group.get();
    from = g ? g->alpha : normalAlpha;
    to = 0.0f;
}

void UITransitionFadeGroup::UpdateActiveElement() {
    if (engine::CanvasGroup* g = group.get()) g->alpha = engine::Mathf::Lerp(from, to, lerpValue);
}

VQZ_COMPONENT(UITransitionFadeGroup, UITransitionElementTimed) {}

}  // namespace game
