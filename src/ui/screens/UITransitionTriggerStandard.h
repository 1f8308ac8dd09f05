// UITransitionTriggerStandard: forwards its activation and deactivation to a scene trigger, after a delay
// in game time when one is set; it never holds its screen back.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

class TriggerStandard;

class UITransitionTriggerStandard : public UITransitionElement {
public:
    // Game seconds; 0 forwards the call at once.
    float activateDelay = 0.0f;
    float deactivateDelay = 0.0f;
    engine::Ref<TriggerStandard> triggerStandard;

    void Activate() override;
    void Deactivate() override;

private:
    // Replaces a pending delayed call.
    void Forward(bool activate, float delaySeconds);
    engine::Routine DelayedCall(bool activate, float delaySeconds);
    engine::RoutineHandle pending;
};

}  // namespace game
