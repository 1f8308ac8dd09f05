// TargetTimer: the normalised activation and deactivation times and their delivery to the receivers.
#include "board/triggers/TargetTimer.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

// Gathers receivers in Awake and drives them through timed activation and deactivation. Activate
// and Deactivate share time and speed: each resets them through Begin, notifies the receivers at
// once, stops the running routines and starts its own, so the newest request takes over the clock.
// The routines then send UpdateMe frame by frame and decide when isComplete becomes true. On an
// object inactive in the hierarchy the receivers still get the immediate notice, but no routine
// starts.
void TargetTimer::Awake() {
    recievers.clear();
    if (localTimer) {
        for (TargetTimerReceiver* r : gameObject()->GetComponents<TargetTimerReceiver>())
            recievers.emplace_back(r);
    } else {
        for (TargetTimerReceiver* r : gameObject()->GetComponentsInChildren<TargetTimerReceiver>(false))
            recievers.emplace_back(r);
    }
}

bool TargetTimer::requiresExplicitDeactivate() const {
    for (const auto& r : recievers)
        if (r && r->requiresExplicitDeactivate()) return true;
    return false;
}

// The reference lets a negative timeOn or timeOff be corrected in the field itself. A duration of
// 4 gives a speed of 0.25, so a step of 0.5 seconds adds 0.125; a duration of 0 starts at time 1,
// which skips the ramp and avoids a division by zero.
void TargetTimer::Begin(float& duration) {
    if (duration < 0.0f) duration = 0.0f;
    if (duration > 0.0f) {
        time = 0.0f;
        speed = 1.0f / duration;
    } else {
        time = 1.0f;
    }
}

float TargetTimer::Step() const {
    return static_cast<float>(useUnscaledTime ? engine::Time::unscaledDeltaTime()
                                              : engine::Time::deltaTime());
}

void TargetTimer::Activate() {
    if (!alwaysRespond && isActivated) return;
    isActivated = true;
    isComplete = false;
    Begin(timeOn);
    // The loop runs over a copy, so a change to recievers during these calls cannot invalidate it.
    std::vector<engine::Ref<TargetTimerReceiver>> list = recievers;
    for (const auto& r : list)
        if (r) r->Activate();
    StopAllRoutines();
    if (gameObject()->activeInHierarchy())
        StartRoutine(ActivateRoutine(), "ActivateRoutine");
    else
        engine::Log::Warning(
            "TargetTimer.Activate(): Attempt to Activate() object that is not active in the scene. {}",
            gameObject()->name);
}

void TargetTimer::Deactivate() {
    if (!alwaysRespond && !isActivated) return;
    isActivated = false;
    Begin(timeOff);
    std::vector<engine::Ref<TargetTimerReceiver>> list = recievers;
    for (const auto& r : list)
        if (r) r->DeactivateStateBegins();
    StopAllRoutines();
    if (gameObject()->activeInHierarchy())
        StartRoutine(DeactivateRoutine(), "DeactivateRoutine");
    else
        engine::Log::Warning(
            "TargetTimer.Deactivate(): Attempt to Deactivate() object that is not active in the scene. {}",
            gameObject()->name);
}

engine::Routine TargetTimer::ActivateRoutine() {
    if (activateDelay > 0.0f) co_await engine::WaitSeconds{activateDelay};
    while (true) {
        if (time < 1.0f) {
            time = std::clamp(time + Step() * speed, 0.0f, 1.0f);
            // The curve scales the time instead of replacing it: at time 0.5 a curve value of 0.8
            // sends 0.4.
            const float value = setActivateTimeFromCurve ? time * activateCurve.Evaluate(time) : time;
            std::vector<engine::Ref<TargetTimerReceiver>> list = recievers;
            for (const auto& r : list)
                if (r) r->UpdateMe(value, State::Activate);
            co_await engine::NextFrame{};
            continue;
        }
        if (loop) {
            // The wait puts a frame between two runs even when timeOn is 0 and the ramp is
            // skipped. This branch leaves before isComplete is set.
            co_await engine::NextFrame{};
            Activate();
            co_return;
        }
        // A receiver that needs an explicit deactivation keeps isComplete false after the ramp,
        // until DeactivateRoutine sets it.
        if (!requiresExplicitDeactivate()) isComplete = true;
        co_return;
    }
}

engine::Routine TargetTimer::DeactivateRoutine() {
    while (true) {
        std::vector<engine::Ref<TargetTimerReceiver>> list = recievers;
        // The end is tested before the step, so receivers see time 1 in UpdateMe and get
        // Deactivate a frame later. With timeOff 0 they get Deactivate without any UpdateMe.
        if (time >= 1.0f) {
            for (const auto& r : list)
                if (r) r->Deactivate();
            isComplete = true;
            co_return;
        }
        // Deactivation also counts upwards from 0 to 1, without the curve; receivers tell the
        // direction from the State argument.
        time = std::clamp(time + Step() * speed, 0.0f, 1.0f);
        for (const auto& r : list)
            if (r) r->UpdateMe(time, State::Deactivate);
        co_await engine::NextFrame{};
    }
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(TargetTimerReceiver, engine::Component) {}
VQZ_COMPONENT(TargetTimer, Target) {
    VQZ_FIELDS(r, useUnscaledTime, alwaysRespond, timeOn, timeOff, localTimer, loop, activateDelay,
               setActivateTimeFromCurve, activateCurve);
}
