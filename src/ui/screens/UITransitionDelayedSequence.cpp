// UITransitionDelayedSequence: the stagger.
#include "ui/screens/UITransitionDelayedSequence.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace game {

// Hands the timed elements under its object a pair of running delays that grow by one step per
// element. Starting at 0.5 with a step of 0.25, three elements get 0.5, 0.75 and 1. Durations are
// multiplied in place, so a second call would scale them again.
void UITransitionDelayedSequence::Execute(UITransition* parentTransition) {
    // Added up step by step, as the content's delays were tuned that way.
    float activate = initialActivateDelay;
    float deactivate = initialDeactivateDelay;
    for (UITransitionElementTimed* e : GetComponentsInChildren<UITransitionElementTimed>()) {
        e->activateDelay = activate;
        e->deactivateDelay = deactivate;
        // This has no effect on an element with the Curves set-up, whose duration Begin takes from
        // the last key.
        e->activateTime *= activateTimeMultiplier;
        e->deactivateTime *= deactivateTimeMultipler;
        activate += delayBetweenElementsActivate;
        deactivate += delayBetweenElementsDeactivate;
    }
}

VQZ_COMPONENT(UITransitionDelayedSequence, UITransitionBootStrapper) {
    VQZ_FIELDS(r, initialActivateDelay, initialDeactivateDelay, delayBetweenElementsActivate,
               delayBetweenElementsDeactivate, activateTimeMultiplier, deactivateTimeMultipler);
}

}  // namespace game
