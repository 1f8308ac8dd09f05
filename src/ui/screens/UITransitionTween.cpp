// UITransitionTween: the positions of the slide.
#include "ui/screens/UITransitionTween.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Takes the rectangle's current place as the end of the slide, then moves it to the start, so it
// must run while the rectangle stands where it was laid out.
void UITransitionTween::Init(UITransition* parent) {
    rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* r = rect.get();
    if (!r) {
        engine::Log::Warning("UITransitionTween: '{}' is not a UI rectangle; it does not slide",
                             gameObject()->name);
        return;
    }
    SetOnPosition(r->anchoredPosition());
    MoveTo(offPosition);
}

// Placed at (10, 50) with an offOffset of (0, -200), the panel waits at (10, -150). Neither the
// rectangle nor from and to change here, so a slide already running keeps its ends.
void UITransitionTween::SetOnPosition(engine::Vec2 anchored) {
    onPosition = anchored;
    offPosition = onPosition + offOffset;
    offDeactivatePosition = onPosition + deactivateOffset;
}

void UITransitionTween::MoveTo(engine::Vec2 anchored) {
    if (engine::RectTransform* r = rect.get()) r->SetAnchoredPosition(anchored);
}

void UITransitionTween::Activate() {
    if (!gameObject()->activeInHierarchy() || !CanActivate()) return;
    UITransitionElementTimed::Activate();
    from = offPosition;
    to = onPosition;
    MoveTo(from);
}

void UITransitionTween::Deactivate() {
    if (!CanDeactivate()) return;
    UITransitionElementTimed::Deactivate();
    // Starts at onPosition even if the slide in had not finished.
    from = onPosition;
    to = useDeactivateOffset ? offDeactivatePosition : offPosition;
    MoveTo(from);
}

void UITransitionTween::UpdateActiveElement() {
    // At a lerpValue of 0.25, a slide from -150 to 50 stands at -100.
    MoveTo(from + (to - from) * lerpValue);
}

VQZ_COMPONENT(UITransitionTween, UITransitionElementTimed) {
    VQZ_FIELDS(r, offOffset, useDeactivateOffset, deactivateOffset);
}

}  // namespace game
