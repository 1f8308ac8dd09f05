// UITransitionTriggerStandard: the forwarded calls.
#include "ui/screens/UITransitionTriggerStandard.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {
// Reads the reference at the moment of the call; with no trigger set the call is dropped.
void Call(const engine::Ref<TriggerStandard>& trigger, bool activate) {
    TriggerStandard* t = trigger.get();
    if (!t) return;
    if (activate)
        t->Activate();
    else
        t->Deactivate();
}
}  // namespace

void UITransitionTriggerStandard::Forward(bool activate, float delaySeconds) {
    // The latest call wins: if Deactivate with no delay comes 1 s into a 2 s activateDelay, the
    // trigger gets only the deactivation.
    if (pending.IsRunning()) StopRoutine(pending);
    pending = {};
    // On an inactive object the delay is ignored and the call goes out at once.
    if (delaySeconds != 0.0f && gameObject()->activeInHierarchy())
        pending = StartRoutine(DelayedCall(activate, delaySeconds), "DelayedCall");
    else
        Call(triggerStandard, activate);
}

engine::Routine UITransitionTriggerStandard::DelayedCall(bool activate, float delaySeconds) {
    co_await engine::WaitSeconds{delaySeconds};
    // The trigger is looked up after the wait, so one assigned meanwhile gets the call.
    Call(triggerStandard, activate);
}

void UITransitionTriggerStandard::Activate() {
    UITransitionElement::Activate();
    Forward(true, activateDelay);
}

void UITransitionTriggerStandard::Deactivate() {
    UITransitionElement::Deactivate();
    Forward(false, deactivateDelay);
}

VQZ_COMPONENT(UITransitionTriggerStandard, UITransitionElement) {
    VQZ_FIELDS(r, activateDelay, deactivateDelay, triggerStandard);
}

}  // namespace game
