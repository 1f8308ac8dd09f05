// Easer: starting eases and stepping them.
#include "ui/screens/Easer.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ui/screens/TweenProgress.h"

namespace game {

using tween_progress::Advance;
using tween_progress::SpeedFor;

// Starts from where the object stands at the call, so a new ease during a running one carries on
// from the current place. The start must be read in the same space UpdateMe writes, or the first
// step would jump.
void Easer::EasePosition(engine::Vec3 destination, float time, EaseType easeType, bool useLocal) {
    easePositionType = easeType;
    easePositionLerp = 0.0f;
    easePosition = true;
    easePositionSpeed = SpeedFor(time);
    easePosition0 = useLocal ? transform().position() : transform().localPosition();
    easePosition1 = destination;
    easePositionIsLocal = useLocal;
}

void Easer::EasePosition(engine::Vec3 destination, float time, EaseType easeType,
                         EaseCompleteAction completeEvent, bool useLocal) {
    // The qualified name bypasses virtual dispatch, so an override in a derived class is not
    // entered from here.
    Easer::EasePosition(destination, time, easeType, useLocal);
    // Replaces a callback still waiting from another ease, which is then not called.
    easeEndEvent = std::move(completeEvent);
}

void Easer::EaseRotation(engine::Vec3 rotationAmount, float time, EaseType easeType, bool useLocal) {
    easeRotationLerp = 0.0f;
    // Holds a speed despite its name; UpdateMe hands it to Advance like the other two speeds.
    easeRotationTime = SpeedFor(time);
    easeRotation = true;
    easeRotationType = easeType;
    // The angles are eased from zero and applied to this base, so large amounts turn all the way:
    // 720 degrees passes 360 at half way, where blending two rotations would lose the full turns.
    easeRotationBase = transform().rotation();
    easeRotation0 = engine::Vec3();
    easeRotation1 = rotationAmount;
    easeRotationIsLocal = useLocal;
}

void Easer::EaseRotation(engine::Vec3 rotation, float time, EaseType easeType,
                         EaseCompleteAction completeEvent, bool useLocal) {
    Easer::EaseRotation(rotation, time, easeType, useLocal);
    easeEndEvent = std::move(completeEvent);
}

void Easer::EaseScale(engine::Vec3 scale, float time, EaseType easeType) {
    easeScaleType = easeType;
    easeScaleLerp = 0.0f;
    easeScale = true;
    easeScaleSpeed = SpeedFor(time);
    easeScale0 = transform().localScale();
    easeScale1 = scale;
}

void Easer::EaseScale(engine::Vec3 scale, float time, EaseType easeType, EaseCompleteAction completeEvent) {
    Easer::EaseScale(scale, time, easeType);
    easeEndEvent = std::move(completeEvent);
}

void Easer::Completed(bool destroyOnComplete) {
    // Taken out first: the callback may start the next ease with a callback of its own.
    EaseCompleteAction callback = std::move(easeEndEvent);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    easeEndEvent = nullptr;
    if (callback) callback(this);
    // Tested after the callback, which may have started another ease or destroyed this component.
    if (destroyOnComplete && allEasesComplete() && IsAlive()) engine::Destroy(this);
}

void Easer::UpdateMe(bool destroyOnComplete) {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform& t = transform();
    if (easePosition) {
        easePositionLerp = Advance(easePositionLerp, dt, easePositionSpeed);
        const float e = EaseHelper::GetTweenValue(0.0f, 1.0f, easePositionLerp, easePositionType, false);
        // Unclamped so that elastic overshoot shows: from 0 to 10 an eased value of 1.25 lands at
        // 12.5.
        const engine::Vec3 at = engine::Vec3::LerpUnclamped(easePosition0, easePosition1, e);
        if (easePositionIsLocal)
            t.SetPosition(at);
        else
            t.SetLocalPosition(at);
        if (easePositionLerp == 1.0f) {
            // Cleared before Completed, so this ease no longer counts as running and one started
            // by the callback is not switched off again.
            easePosition = false;
            Completed(destroyOnComplete);
        }
    }
    // The position's completion may have destroyed the component. A rotation started by that
    // callback takes its first step in this same frame.
    if (easeRotation && IsAlive()) {
        easeRotationLerp = Advance(easeRotationLerp, dt, easeRotationTime);
        const float e = EaseHelper::GetTweenValue(0.0f, 1.0f, easeRotationLerp, easeRotationType, false);
        const engine::Quat turn =
            engine::Quat::Euler(engine::Vec3::LerpUnclamped(easeRotation0, easeRotation1, e));
        t.SetRotation(easeRotationIsLocal ? easeRotationBase * turn : turn * easeRotationBase);
        if (easeRotationLerp == 1.0f) {
            easeRotation = false;
            Completed(destroyOnComplete);
        }
    }
    // Checked again because the rotation's completion can also end the component.
    if (easeScale && IsAlive()) {
        easeScaleLerp = Advance(easeScaleLerp, dt, easeScaleSpeed);
        const float e = EaseHelper::GetTweenValue(0.0f, 1.0f, easeScaleLerp, easeScaleType, false);
        t.SetLocalScale(engine::Vec3::LerpUnclamped(easeScale0, easeScale1, e));
        if (easeScaleLerp == 1.0f) {
            easeScale = false;
            Completed(destroyOnComplete);
        }
    }
}

VQZ_COMPONENT(Easer, engine::Component) {}

}  // namespace game
