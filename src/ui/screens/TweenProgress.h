// TweenProgress: how every timed animation of the screens moves its progress from 0 to 1, so that a zero
// or broken duration finishes on the first step instead of turning the progress into NaN.
#pragma once

#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace game::tween_progress {

// Progress per second for a duration; a duration of 0 or less (or not a number) has no finite speed.
inline float SpeedFor(float duration) {
    if (!(duration > 0.0f)) return std::numeric_limits<float>::infinity();
    return 1.0f / duration;
}

// The progress after dt seconds at the speed, clamped to 0..1. An infinite speed reaches 1 at once, also
// when dt is 0 (the game paused), where the product would be NaN.
inline float Advance(float progress, float dt, float speed) {
    if (std::isinf(speed) || std::isnan(speed)) return 1.0f;
    return engine::Mathf::Clamp01(progress + dt * speed);
}

}  // namespace game::tween_progress
