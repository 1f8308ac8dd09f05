// EaseHelper: the game's one easing library: an eased value between two numbers for a progress and one of
// sixteen ease types, and the calls that ease a transform's position, rotation or scale over a time.
#pragma once

#include <functional>

#include "engine/content/Enum.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class Easer;

namespace ease_helper_detail {
// Stored in templates by number: the order is fixed.
VQZ_ENUM(EaseType, linear = 0, easeInSine = 1, easeOutSine = 2, easeInOutSine = 3, easeInExpo = 4,
         easeOutExpo = 5, easeInOutExpo = 6, easeInCirc = 7, easeOutCirc = 8, easeInOutCirc = 9,
         easeInBounce = 10, easeOutBounce = 11, easeInOutBounce = 12, easeInElastic = 13, easeOutElastic = 14,
         easeInOutElastic = 15)
}  // namespace ease_helper_detail

// Called with the easer whose ease finished.
using EaseCompleteAction = std::function<void(Easer* easedObject)>;

class EaseHelper {
public:
    using EaseType = ease_helper_detail::EaseType;

    // The ease from start to end (end to start when reversed) at the progress. The progress is not clamped,
    // except by linear, so elastic and bounce may overshoot; a type outside 1..15 eases linearly.
    static float GetTweenValue(float start, float end, float lerpValue, EaseType easeType, bool reverse);

    // Start an ease on the transform's EaserManaged, adding one when the object has none. A null
    // completeEvent starts the ease without a callback.
    static void EaseTransformPosition(engine::Transform& transform, engine::Vec3 destination, float time,
                                      EaseType easeType, bool useLocal, EaseCompleteAction completeEvent);
    static void EaseTransformRotation(engine::Transform& transform, engine::Vec3 rotation, float time,
                                      EaseType easeType, bool useLocal, EaseCompleteAction completeEvent);
    static void EaseTransformScale(engine::Transform& transform, engine::Vec3 scale, float time,
                                   EaseType easeType, EaseCompleteAction completeEvent);
};

}  // namespace game
