// UITransitionElementTimed: starting an activation or deactivation and advancing it each frame.
#include "ui/screens/UITransitionElementTimed.h"

#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "ui/screens/TweenProgress.h"

namespace game {

namespace {
// Runs one animation at a time for an element. Activate and Deactivate go through Begin, which
// picks the settings of the direction, resets the progress and raises inTransition. Update then
// counts the delay down, advances the linear progress, shapes it into lerpValue and hands over to
// UpdateActiveElement until the progress reaches 1. A new curve starts as the straight line built
// here, so it changes nothing until content replaces it.
engine::AnimationCurve StraightLine() {
    engine::AnimationCurve curve;
    curve.keys = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    return curve;
}
}  // namespace

UITransitionElementTimed::UITransitionElementTimed()
    : tweenCurveOn(StraightLine()), tweenCurveOff(StraightLine()) {}

float UITransitionElementTimed::Clamped(float value) {
    return engine::Mathf::Clamp01(value);
}

// Safe to enter halfway through a transition: the progress restarts at 0 in the new direction,
// while lerpValue keeps its last value until the delay is over.
void UITransitionElementTimed::Begin(bool on) {
    useEaseOn = on;
    SetIsActive(on);
    const engine::AnimationCurve& curve = on ? tweenCurveOn : tweenCurveOff;
    float duration = on ? activateTime : deactivateTime;
    if (tweenSetup == TweenSetup::Curves) {
        // An empty curve lasts no time at all.
        curveLength = curve.keys.empty() ? 0.0f : curve.keys.back().time;
        duration = curveLength;
    }
    linearLerpValue = 0.0f;
    lerpLerpSpeed = tween_progress::SpeedFor(duration);
    delay = on ? activateDelay : deactivateDelay;
    inTransition = true;
}

void UITransitionElementTimed::Activate() {
    if (isActive() && activateBehaviour == ActivateBehaviour::CheckIfActive) return;
    Begin(true);
    autoDeactivateTimer = autoDeactivateTime;
}

void UITransitionElementTimed::Deactivate() {
    if (!isActive() && deactivateBehaviour == ActivateBehaviour::CheckIfActive) return;
    Begin(false);
}

void UITransitionElementTimed::Update() {
    if (inTransition) {
        const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
        // The frame that uses up the delay does not move yet, and its excess is dropped: a delay
        // of 0.02 with frames of 0.016 waits two frames and moves on the third.
        if (delay > 0.0f) {
            delay -= dt;
            return;
        }
        linearLerpValue = tween_progress::Advance(linearLerpValue, dt, lerpLerpSpeed);
        if (tweenSetup == TweenSetup::Curves) {
            const engine::AnimationCurve& curve = useEaseOn ? tweenCurveOn : tweenCurveOff;
            // Keys are placed in seconds, so the 0..1 progress is stretched back: 0.5 on a curve
            // ending at 2 reads it at 1.
            lerpValue = curve.Evaluate(linearLerpValue * curveLength);
        } else {
            lerpValue =
                EaseHelper::GetTweenValue(0.0f, 1.0f, linearLerpValue, useEaseOn ? easeOn : easeOff, false);
        }
        // The exact comparison relies on Advance landing on 1 itself. Forcing lerpValue makes a
        // curve whose last key is not 1 still finish on the target.
        if (linearLerpValue == 1.0f) {
            lerpValue = 1.0f;
            // A Deactivate breaks the loop, since Begin clears useEaseOn.
            if (useEaseOn && customBehaviour == CustomBehaviour::LoopActivate) {
                // Holds the end for the delay, then plays again from the start.
                linearLerpValue = 0.0f;
                delay = activateDelay;
            } else {
                inTransition = false;
            }
        }
        UpdateActiveElement();
        return;
    }
    if (isActive() && customBehaviour == CustomBehaviour::AutoDeactivate) {
        // Game time: the hold stops while the game is paused.
        autoDeactivateTimer -= static_cast<float>(engine::Time::deltaTime());
        // The call is virtual, so the kind's own Deactivate also sets its end points.
        if (autoDeactivateTimer <= 0.0f) Deactivate();
    }
}

VQZ_COMPONENT(UITransitionElementTimed, UITransitionElement) {
    VQZ_FIELDS(r, tweenSetup, activateTime, easeOn, deactivateTime, easeOff, tweenCurveOn, tweenCurveOff,
               autoDeactivateTime, customBehaviour, activateDelay, deactivateDelay);
}

}  // namespace game
