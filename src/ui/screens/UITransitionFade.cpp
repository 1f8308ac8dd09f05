// UITransitionFade: the colours of the fade and their blend.
#include "ui/screens/UITransitionFade.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game {

// Remembers the graphic's colour as the full one, derives a copy with alpha 0 and hides the
// graphic with it. Activate and Deactivate then choose the two ends and show the first at once, so
// it also stands during the delay, and the base's Update drives the blend.
void UITransitionFade::Init(UITransition* parent) {
    graphic = GetComponent<engine::Graphic>();
    engine::Graphic* g = graphic.get();
    if (!g) {
        engine::Log::Warning("UITransitionFade: '{}' has no UI graphic to fade", gameObject()->name);
        return;
    }
    normalColor = g->color();
    offColor = normalColor;
    offColor.a = 0.0f;
    g->SetColor(offColor);
}

void UITransitionFade::Activate() {
    // The base makes the same check, but its return would not stop this method, and an ignored
    // call would still reset the colour.
    if (isActive() && activateBehaviour == ActivateBehaviour::CheckIfActive) return;
    UITransitionElementTimed::Activate();
    from = offColor;
    to = normalColor;
    if (engine::Graphic* g = graphic.get()) g->SetColor(from);
}

void UITransitionFade::Deactivate() {
    if (!isActive() && deactivateBehaviour == ActivateBehaviour::CheckIfActive) return;
    UITransitionElementTimed::Deactivate();
    from = normalColor;
    to = offColor;
    if (engine::Graphic* g = graphic.get()) g->SetColor(from);
}

void UITransitionFade::UpdateActiveElement() {
    if (engine::Graphic* g = graphic.get()) g->SetColor(engine::Color::Lerp(from, to, lerpValue));
}

VQZ_COMPONENT(UITransitionFade, UITransitionElementTimed) {}

}  // namespace game
