// UITransitionElementTimed: the timing every timed element shares: a real-time delay, then a progress
// from 0 to 1 over a duration, shaped by an ease type or an animation curve; the kinds apply the shaped
// value (lerpValue) to their property in UpdateActiveElement.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/content/Enum.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace ui_transition_element_timed_detail {
VQZ_ENUM(TweenSetup, FloatAndEase = 0, Curves = 1)
// LoopActivate replays the activation after each pass (its screen never completes); AutoDeactivate closes
// the element autoDeactivateTime seconds of game time after its activation finished.
VQZ_ENUM(CustomBehaviour, None = 0, LoopActivate = 1, AutoDeactivate = 2)
}  // namespace ui_transition_element_timed_detail

class UITransitionElementTimed : public UITransitionElement {
public:
    using TweenSetup = ui_transition_element_timed_detail::TweenSetup;
    using CustomBehaviour = ui_transition_element_timed_detail::CustomBehaviour;
    using EaseType = EaseHelper::EaseType;

    UITransitionElementTimed();

    TweenSetup tweenSetup = TweenSetup::FloatAndEase;
    float activateTime = 1.0f;
    EaseType easeOn = EaseType::linear;
    float deactivateTime = 1.0f;
    EaseType easeOff = EaseType::linear;
    // The progress curves of the Curves set-up; the time of the last key is the duration.
    engine::AnimationCurve tweenCurveOn;
    engine::AnimationCurve tweenCurveOff;
    float autoDeactivateTime = 0.0f;
    CustomBehaviour customBehaviour = CustomBehaviour::None;
    // Real seconds before an activation or deactivation starts to move.
    float activateDelay = 0.0f;
    float deactivateDelay = 0.0f;

    void Activate() override;
    void Deactivate() override;
    void Update() override;
    // Applies lerpValue to the animated property.
    virtual void UpdateActiveElement() {}

    float shapedProgress() const { return lerpValue; }
    float linearProgress() const { return linearLerpValue; }

protected:
    // 0 at the start, exactly 1 at the end; may leave 0..1 on the way (bounce, elastic, a curve).
    float lerpValue = 0.0f;
    // The time scale for the kinds' from/to interpolations: colours clamp, positions and sizes do not.
    static float Clamped(float value);

private:
    void Begin(bool on);

    float autoDeactivateTimer = 0.0f;
    bool useEaseOn = false;
    float linearLerpValue = 0.0f;
    float lerpLerpSpeed = 0.0f;
    float curveLength = 0.0f;
    float delay = 0.0f;
};

}  // namespace game
