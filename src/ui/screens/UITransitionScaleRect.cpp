// UITransitionScaleRect: the sizes of the animation.
#include "ui/screens/UITransitionScaleRect.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Remembers the size the rectangle has now as the one activation ends at, so it must run before
// anything resizes it. Without a rectangle, rect is null and SetSize does nothing.
void UITransitionScaleRect::Init(UITransition* parent) {
    rect = GetComponent<engine::RectTransform>();
    if (engine::RectTransform* r = rect.get())
        normalSize = r->size();
    else
        engine::Log::Warning("UITransitionScaleRect: '{}' is not a UI rectangle; it does not animate",
                             gameObject()->name);
}

void UITransitionScaleRect::SetSize(engine::Vec2 size) {
    if (engine::RectTransform* r = rect.get()) {
        r->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x);
        r->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, size.y);
    }
}

void UITransitionScaleRect::Activate() {
    if (!CanActivate()) return;
    UITransitionElementTimed::Activate();
    from = activateScale;
    to = normalSize;
    SetSize(from);
}

void UITransitionScaleRect::Deactivate() {
    if (!CanDeactivate()) return;
    UITransitionElementTimed::Deactivate();
    engine::RectTransform* r = rect.get();
    // Starts from the size of the moment, so a deactivation that cuts into an activation goes on
    // without a jump.
    from = r ? r->size() : normalSize;
    to = deactivateScale;
}

void UITransitionScaleRect::UpdateActiveElement() {
    // The factor is not clamped here: from 100 to 200, a lerpValue of 1.1 gives 210.
    SetSize(from + (to - from) * lerpValue);
}

VQZ_COMPONENT(UITransitionScaleRect, UITransitionElementTimed) {
    VQZ_FIELDS(r, activateScale, deactivateScale);
}

}  // namespace game
