// TriggerStandard: a designer-wired scene effect that activates its targets after a delay and reports when
// they are all complete; pools and markers poll isActivated and allTargetsComplete.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Target;

class TriggerStandard : public engine::Component {
public:
    using ActivateEvents = engine::Event<>;
    using CompleteEvents = engine::Event<>;

    bool activateOnStart = false;
    bool getChildTargets = true;
    std::vector<engine::Ref<Target>> nominateTargets;
    std::vector<engine::Ref<Target>> targets;
    float delay = 0.0f;            // game seconds between Activate() and the targets' activation
    float delayDeactivate = 0.0f;  // game seconds between Deactivate() and the targets' deactivation
    ActivateEvents activateEvents;
    CompleteEvents completeEvents;
    // True from the moment an activation starts until the trigger is idle again.
    bool isActivated = false;

    bool allTargetsComplete() const { return m_allTargetsComplete; }
    // How many times the targets have been activated; a watcher that must not mistake the completion of an
    // earlier activation for the pending one compares it with the count it saw when it started.
    int activationSteps() const { return m_activationSteps; }

    void Awake() override;
    void Start() override;

    virtual void Activate(float activateDelay);
    virtual void Activate();
    virtual void Deactivate();
    virtual void Deactivate(float deactivateDelay);

    void GatherTargets();
    void ActivateAnimationFromTrigger() { Activate(0.0f); }
    void SetColor(engine::Color color);

    engine::Routine ActivateDelayRoutine(float activateDelay);
    engine::Routine WaitForTargetsComplete();
    engine::Routine DeactivateDelayRoutine(float deactivateDelay);

private:
    bool m_allTargetsComplete = true;
    int m_activationSteps = 0;
};

}  // namespace game
