// UITransitionFadeGradient: the colour along the gradient in use.
#include "ui/screens/UITransitionFadeGradient.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game {

// Reads the colour from one of two gradients by the shaped progress, with useActivateGradient
// telling UpdateActiveElement which. Init already shows the start of the activation gradient, and
// each accepted call shows the start of its own gradient before the delay runs. With no graphic
// the timing still runs and nothing is coloured.
void UITransitionFadeGradient::Init(UITransition* parent) {
    graphic = GetComponent<engine::Graphic>();
    if (engine::Graphic* g = graphic.get())
        g->SetColor(colorActivate.Evaluate(0.0f));
    else
        engine::Log::Warning("UITransitionFadeGradient: '{}' has no UI graphic to colour",
                             gameObject()->name);
}

void UITransitionFadeGradient::Activate() {
    if (isActive() && activateBehaviour == ActivateBehaviour::CheckIfActive) return;
    UITransitionElementTimed::Activate();
    useActivateGradient = true;
    if (engine::Graphic* g = graphic.get()) g->SetColor(colorActivate.Evaluate(0.0f));
}

void UITransitionFadeGradient::Deactivate() {
    // An ignored call must stop here, or it would switch the gradient and colour without a
    // transition to follow.
    if (!isActive() && deactivateBehaviour == ActivateBehaviour::CheckIfActive) return;
    UITransitionElementTimed::Deactivate();
    useActivateGradient = false;
    if (engine::Graphic* g = graphic.get()) g->SetColor(colorDeactivate.Evaluate(0.0f));
}

void UITransitionFadeGradient::UpdateActiveElement() {
    const Gradient& gradient = useActivateGradient ? colorActivate : colorDeactivate;
    // An ease can overshoot, so the position is clamped: a lerpValue of 1.1 reads the gradient at
    // its end, 1.
    if (engine::Graphic* g = graphic.get()) g->SetColor(gradient.Evaluate(Clamped(lerpValue)));
}

VQZ_COMPONENT(UITransitionFadeGradient, UITransitionElementTimed) {
    VQZ_FIELDS(r, colorActivate, colorDeactivate);
}

}  // namespace game
