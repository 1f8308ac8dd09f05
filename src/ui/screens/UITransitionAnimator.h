// UITransitionAnimator: plays a named state of the animation state machine on its object for each
// direction and counts as animating until the machine has played that state and moved on from it. It is
// the one element that waits in game time (its delay).
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UITransitionElement.h"

namespace engine {
class Animator;
}

namespace game {

class UITransitionAnimator : public UITransitionElement {
public:
    std::string animationNameActivate;
    std::string animationNameDeactivate;
    // Game seconds before the state plays, in both directions.
    float activateDelay = 0.0f;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;

private:
    void Start(const std::string& stateName);
    engine::Routine WaitRoutine();

    engine::Ref<engine::Animator> animator;
    std::string currentStateName;
};

}  // namespace game
