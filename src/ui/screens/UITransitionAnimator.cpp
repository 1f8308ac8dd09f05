// UITransitionAnimator: playing the state and watching the state machine leave it.
#include "ui/screens/UITransitionAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void UITransitionAnimator::Awake() {
    animator = GetComponent<engine::Animator>();
}

void UITransitionAnimator::Start(const std::string& stateName) {
    inTransition = true;
    currentStateName = stateName;
    // A routine cannot run on an inactive object; the screen ignores elements there anyway.
    if (!gameObject()->activeInHierarchy()) {
        inTransition = false;
        return;
    }
    StartRoutine(WaitRoutine(), "WaitRoutine");
}

void UITransitionAnimator::Activate() {
    Start(animationNameActivate);
}

void UITransitionAnimator::Deactivate() {
    if (engine::Animator* a = animator.get(); a && !animationNameDeactivate.empty())
        a->Play(animationNameDeactivate, 0);
    Start(animationNameDeactivate);
}

engine::Routine UITransitionAnimator::WaitRoutine() {
    if (activateDelay > 0.0f) co_await engine::WaitSeconds{activateDelay};
    const std::string name = currentStateName;
    if (engine::Animator* a = animator.get(); a && !name.empty()) a->Play(name, 0);
    bool first = true;
    while (inTransition) {
        co_await engine::NextFrame{};
        if (!inTransition) break;
        // The first frame only gives the state machine a step to take the state up.
        if (first) {
            first = false;
            continue;
        }
        engine::Animator* a = animator.get();
        if (!a || (!a->IsInTransition(0) && !a->GetCurrentAnimatorStateInfo(0).IsName(name)))
            inTransition = false;
    }
}

VQZ_COMPONENT(UITransitionAnimator, UITransitionElement) {
    VQZ_FIELDS(r, animationNameActivate, animationNameDeactivate, activateDelay);
}

}  // namespace game
