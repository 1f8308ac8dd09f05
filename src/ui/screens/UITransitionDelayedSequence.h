// UITransitionDelayedSequence: staggers the timed elements of a screen at its creation: the k-th element
// (in hierarchy order) starts k steps of delay after the first, and its durations are scaled.
#pragma once

#include "ui/screens/UITransitionBootStrapper.h"

namespace game {

class UITransitionDelayedSequence : public UITransitionBootStrapper {
public:
    float initialActivateDelay = 0.0f;
    float initialDeactivateDelay = 0.0f;
    float delayBetweenElementsActivate = 1.0f;
    float delayBetweenElementsDeactivate = 1.0f;
    float activateTimeMultiplier = 1.0f;
    float deactivateTimeMultipler = 1.0f;

    void Execute(UITransition* parentTransition) override;
};

}  // namespace game
