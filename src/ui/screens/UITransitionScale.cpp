// UITransitionScale: the scales of the animation.
#include "ui/screens/UITransitionScale.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// Takes the object's own scale as the resting one. Activate jumps to activateScale and animates to
// rest, while Deactivate starts from the scale reached so far, so an interrupted activation does
// not jump.
void UITransitionScale::Init(UITransition* parent) {
    normalScale = transform().localScale();
}

void UITransitionScale::Activate() {
    if (!CanActivate()) return;
    UITransitionElementTimed::Activate();
    from = activateScale;
    to = normalScale;
    transform().SetLocalScale(from);
}

void UITransitionScale::Deactivate() {
    if (!CanDeactivate()) return;
    UITransitionElementTimed::Deactivate();
    from = transform().localScale();
    to = deactivateScale;
}

void UITransitionScale::UpdateActiveElement() {
    // Left unclamped so that a bouncing ease can overshoot: from 0 to 1, a lerpValue of 1.1 gives
    // 1.1.
    transform().SetLocalScale(engine::Vec3::LerpUnclamped(from, to, lerpValue));
}

VQZ_COMPONENT(UITransitionScale, UITransitionElementTimed) {
    VQZ_FIELDS(r, activateScale, deactivateScale);
}

}  // namespace game
