// EaseHelper: the ease equations and the transform eases.
#include "ui/screens/EaseHelper.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "ui/screens/EaserManaged.h"

namespace game {

namespace {

// Single-precision constants, so eased values match the stored content's expectations to the last digit.
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Length of one elastic swing, as a share of the whole progress.
constexpr float kPeriod = 0.3f;
// A quarter swing puts the sine at -1 where the elastic curves have full strength, so the easeOut
// formula begins at a and the easeIn formula ends at a + d.
constexpr float kShift = kPeriod / 4.0f;

// Bounce-out curve from 0 to 1, made of four parabolas that meet at height 1 and dip to 0, 0.75,
// 0.9375 and 0.984375. For x = 0.5 the second one applies: 7.5625 * 0.04545 * 0.04545 + 0.75 is
// about 0.766.
float Bounce(float x) {
    constexpr float k = 7.5625f;
    if (x < 0.36363637f) return k * x * x;
    if (x < 0.72727275f) {
        x -= 0.54545456f;
        return k * x * x + 0.75f;
    }
    if (x < 0.9090909f) {
        x -= 0.8181818f;
        return k * x * x + 0.9375f;
    }
    x -= 0.95454544f;
    return k * x * x + 0.984375f;
}

float Pow2(float e) {
    return std::pow(2.0f, e);
}

// Reuses the object's easer, so a second ease of the same kind takes over the fields of the first
// instead of running beside it.
EaserManaged* EaserOf(engine::Transform& transform) {
    engine::SceneObject* object = transform.gameObject();
    if (!object) return nullptr;
    if (auto* easer = object->GetComponent<EaserManaged>()) return easer;
    return object->AddComponent<EaserManaged>();
}

}  // namespace

// Reversing swaps the end points, not the curve: easeInSine from 0 to 10 at 0.5 gives about 2.93,
// and reversed about 7.07, so both still start slowly.
float EaseHelper::GetTweenValue(float start, float end, float lerpValue, EaseType easeType, bool reverse) {
    const float a = reverse ? end : start;
    const float b = reverse ? start : end;
    const float d = b - a;
    const float t = lerpValue;
    switch (easeType) {
        case EaseType::easeInSine:
            return -d * std::cos(t * kHalfPi) + d + a;
        case EaseType::easeOutSine:
            return d * std::sin(t * kHalfPi) + a;
        case EaseType::easeInOutSine:
            return -d / 2.0f * (std::cos(kPi * t) - 1.0f) + a;
        case EaseType::easeInExpo:
            // At t = 0 the power is 1/1024, so the curve starts at a + d/1024 and reaches a + d
            // exactly at t = 1. easeOutExpo mirrors this and ends d/1024 short.
            return d * Pow2(10.0f * (t - 1.0f)) + a;
        case EaseType::easeOutExpo:
            return d * (1.0f - Pow2(-10.0f * t)) + a;
        case EaseType::easeInOutExpo: {
            const float u = 2.0f * t;
            if (u < 1.0f) return d / 2.0f * Pow2(10.0f * (u - 1.0f)) + a;
            return d / 2.0f * (2.0f - Pow2(-10.0f * (u - 1.0f))) + a;
        }
        // The circular types need a progress within 0..1: beyond 1 the root here gets a negative
        // argument and yields NaN.
        case EaseType::easeInCirc:
            return -d * (std::sqrt(1.0f - t * t) - 1.0f) + a;
        case EaseType::easeOutCirc: {
            const float u = t - 1.0f;
            return d * std::sqrt(1.0f - u * u) + a;
        }
        case EaseType::easeInOutCirc: {
            float u = 2.0f * t;
            if (u < 1.0f) return -d / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + a;
            // Moves the second half to -1..0, where the arc rises: t = 0.75 gives u = -0.5 and
            // about 0.933 of the way.
            u -= 2.0f;
            return d / 2.0f * (std::sqrt(1.0f - u * u) + 1.0f) + a;
        }
        case EaseType::easeInBounce:
            return d - Bounce(1.0f - t) * d + a;
        case EaseType::easeOutBounce:
            return Bounce(t) * d + a;
        // Two half-size bounces, the first mirrored; both give a + d/2 at t = 0.5, so the halves
        // join without a jump.
        case EaseType::easeInOutBounce:
            if (t < 0.5f) return (d - Bounce(1.0f - 2.0f * t) * d) * 0.5f + a;
            return Bounce(2.0f * t - 1.0f) * d * 0.5f + d * 0.5f + a;
        case EaseType::easeInElastic:
            // Exact end points are returned directly, because the formula would leave a residue of
            // about 0.0005 * d at t = 0.
            if (t == 0.0f) return a;
            if (t == 1.0f) return a + d;
            return -(d * Pow2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - kShift) * kTwoPi / kPeriod)) + a;
        case EaseType::easeOutElastic:
            if (t == 0.0f) return a;
            if (t == 1.0f) return a + d;
            // Overshoots early: at t = 0.1 the power is 0.5 and the sine 0.5, which gives a + 1.25
            // * d.
            return d * Pow2(-10.0f * t) * std::sin((t - kShift) * kTwoPi / kPeriod) + d + a;
        case EaseType::easeInOutElastic: {
            if (t == 0.0f) return a;
            if (2.0f * t == 2.0f) return a + d;
            const float u = 2.0f * t - 1.0f;
            if (2.0f * t < 1.0f)
                return -0.5f * d * Pow2(10.0f * u) * std::sin((u - kShift) * kTwoPi / kPeriod) + a;
            return d * Pow2(-10.0f * u) * std::sin((u - kShift) * kTwoPi / kPeriod) * 0.5f + d + a;
        }
        case EaseType::linear:
        default:
            return a + d * engine::Mathf::Clamp01(t);
    }
}

void EaseHelper::EaseTransformPosition(engine::Transform& transform, engine::Vec3 destination, float time,
                                       EaseType easeType, bool useLocal, EaseCompleteAction completeEvent) {
    EaserManaged* easer = EaserOf(transform);
    if (!easer) return;
    // An empty callback takes the short overload. In Easer that one leaves a waiting easeEndEvent
    // alone, while the long one would overwrite it with the empty function.
    if (completeEvent)
        easer->EasePosition(destination, time, easeType, std::move(completeEvent), useLocal);
    else
        easer->EasePosition(destination, time, easeType, useLocal);
}

void EaseHelper::EaseTransformRotation(engine::Transform& transform, engine::Vec3 rotation, float time,
                                       EaseType easeType, bool useLocal, EaseCompleteAction completeEvent) {
    EaserManaged* easer = EaserOf(transform);
    if (!easer) return;
    if (completeEvent)
        easer->EaseRotation(rotation, time, easeType, std::move(completeEvent), useLocal);
    else
        easer->EaseRotation(rotation, time, easeType, useLocal);
}

void EaseHelper::EaseTransformScale(engine::Transform& transform, engine::Vec3 scale, float time,
                                    EaseType easeType, EaseCompleteAction completeEvent) {
    EaserManaged* easer = EaserOf(transform);
    if (!easer) return;
    if (completeEvent)
        easer->EaseScale(scale, time, easeType, std::move(completeEvent));
    else
        easer->EaseScale(scale, time, easeType);
}

}  // namespace game
