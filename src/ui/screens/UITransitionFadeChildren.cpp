// UITransitionFadeChildren: the gathered graphics and their blend.
#include "ui/screens/UITransitionFadeChildren.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game {

// Keeps a full colour and an alpha 0 copy for each gathered graphic, and blends them all by the
// one shared lerpValue, with fadingIn giving the direction. The list is rebuilt from the colours
// showing at that moment, so a call during a fade would store half-faded colours as the normal
// ones.
void UITransitionFadeChildren::BuildColors() {
    faded.clear();
    for (engine::Graphic* g : GetComponentsInChildren<engine::Graphic>()) {
        engine::Color off = g->color();
        off.a = 0.0f;
        faded.push_back({engine::Ref<engine::Graphic>(g), g->color(), off});
    }
}

void UITransitionFadeChildren::Init(UITransition* parent) {
    BuildColors();
}

// Shows the starting colours at once, so they also stand while the delay runs.
void UITransitionFadeChildren::SnapAll(bool toNormal) {
    for (const Faded& f : faded)
        if (engine::Graphic* g = f.graphic.get()) g->SetColor(toNormal ? f.normal : f.off);
}

void UITransitionFadeChildren::Activate() {
    // Leaving before the base call keeps an ignored activation from snapping visible graphics to
    // alpha 0.
    if (isActive() && activateBehaviour == ActivateBehaviour::CheckIfActive) return;
    UITransitionElementTimed::Activate();
    fadingIn = true;
    SnapAll(false);
}

void UITransitionFadeChildren::Deactivate() {
    if (!isActive() && deactivateBehaviour == ActivateBehaviour::CheckIfActive) return;
    UITransitionElementTimed::Deactivate();
    fadingIn = false;
    SnapAll(true);
}

void UITransitionFadeChildren::UpdateActiveElement() {
    for (const Faded& f : faded) {
        engine::Graphic* g = f.graphic.get();
        // A graphic that no longer exists is passed over and the rest keep fading.
        if (!g) continue;
        g->SetColor(fadingIn ? engine::Color::Lerp(f.off, f.normal, lerpValue)
                             : engine::Color::Lerp(f.normal, f.off, lerpValue));
    }
}

VQZ_COMPONENT(UITransitionFadeChildren, UITransitionElementTimed) {}

}  // namespace game
