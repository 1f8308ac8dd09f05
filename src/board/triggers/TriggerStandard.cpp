// TriggerStandard: delayed activation and deactivation of targets with a per-frame completion watch.
#include "board/triggers/TriggerStandard.h"

#include <algorithm>

#include "board/triggers/Target.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// Takes a group of targets through a delayed activation or deactivation and then polls them each
// frame until none is incomplete. On an active object each request stops the running routines
// before starting its own, so the newest one replaces whatever was pending. The routines share
// m_allTargetsComplete, which controls the polling, and isActivated, which marks the trigger as
// busy. Awake must gather the targets before a request can reach them.
void TriggerStandard::Awake() {
    GatherTargets();
    m_allTargetsComplete = true;
}

void TriggerStandard::Start() {
    if (activateOnStart) Activate();
}

void TriggerStandard::GatherTargets() {
    if (!getChildTargets) {
        targets = nominateTargets;
        return;
    }
    std::vector<engine::Ref<Target>> list;
    for (Target* t : gameObject()->GetComponentsInChildren<Target>(false)) list.emplace_back(t);
    for (const auto& nominated : nominateTargets) {
        // A nominated target that is also among the children is listed once, so it is not
        // activated twice.
        if (std::find(list.begin(), list.end(), nominated) == list.end()) list.push_back(nominated);
    }
    targets = std::move(list);
}

void TriggerStandard::Activate() {
    if (!gameObject()->activeInHierarchy()) return;
    StopAllRoutines();
    StartRoutine(ActivateDelayRoutine(delay), "ActivateDelayRoutine");
}

void TriggerStandard::Activate(float activateDelay) {
    // On an inactive object the start is refused, so nothing happens.
    StopAllRoutines();
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(ActivateDelayRoutine(activateDelay), "ActivateDelayRoutine");
}

void TriggerStandard::Deactivate() {
    Deactivate(delayDeactivate);
}

void TriggerStandard::Deactivate(float deactivateDelay) {
    // Cancelling comes first, so a pending activation ends even on an inactive object.
    StopAllRoutines();
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(DeactivateDelayRoutine(deactivateDelay), "DeactivateDelayRoutine");
}

void TriggerStandard::SetColor(engine::Color color) {
    for (const auto& t : targets)
        if (t) t->SetColor(color);
}

engine::Routine TriggerStandard::ActivateDelayRoutine(float activateDelay) {
    // Set before the wait, so the trigger already counts as active during its delay and a pool
    // looking for an idle one passes it over.
    isActivated = true;
    co_await engine::WaitSeconds{activateDelay};
    // The copy keeps this loop valid if a target's Activate changes the list.
    std::vector<engine::Ref<Target>> snapshot = targets;
    for (const auto& t : snapshot)
        if (t) t->Activate();
    if (!activateEvents.Empty()) activateEvents.Invoke();
    // Cleared so that the watch below enters its loop; left true, it would report completion
    // without looking at the targets.
    m_allTargetsComplete = false;
    ++m_activationSteps;
    StartRoutine(WaitForTargetsComplete(), "WaitForTargetsComplete");
}

engine::Routine TriggerStandard::WaitForTargetsComplete() {
    while (!m_allTargetsComplete) {
        // Completion is assumed until a target disproves it, so null entries and an empty list
        // count as complete.
        m_allTargetsComplete = true;
        for (const auto& t : targets) {
            if (t && !t->isComplete) {
                m_allTargetsComplete = false;
                break;
            }
        }
        // The frame's wait comes after every check, so completion is reported one frame after it was seen.
        co_await engine::NextFrame{};
    }
    if (!completeEvents.Empty()) completeEvents.Invoke();
    bool held = false;
    // One target that requires an explicit deactivation keeps isActivated true after completion,
    // until DeactivateDelayRoutine clears it.
    for (const auto& t : targets)
        if (t && t->requiresExplicitDeactivate()) held = true;
    if (!held) isActivated = false;
}

engine::Routine TriggerStandard::DeactivateDelayRoutine(float deactivateDelay) {
    co_await engine::WaitSeconds{deactivateDelay};
    std::vector<engine::Ref<Target>> snapshot = targets;
    for (const auto& t : snapshot)
        if (t) t->Deactivate();
    // Awaited here instead of started on its own, so isActivated is cleared after the watch has
    // returned and its complete events have run, even for targets that require an explicit
    // deactivation.
    co_await WaitForTargetsComplete();
    isActivated = false;
}

}  // namespace game

using game::TriggerStandard;

VQZ_COMPONENT(TriggerStandard, engine::Component) {
    VQZ_FIELDS(r, activateOnStart, getChildTargets, nominateTargets, delay, delayDeactivate);
}
