// Gradient: evaluation of a colour ramp.
#include "board/Gradient.h"

namespace game {

engine::Color Gradient::Evaluate(float t) const {
    if (colorKeys.empty()) return engine::Color::white();
    t = engine::Mathf::Clamp01(t);
    // The nearest key at or below t and the nearest above it, so an unsorted template still ramps sensibly.
    const GradientColorKey* below = nullptr;
    const GradientColorKey* above = nullptr;
    for (const GradientColorKey& key : colorKeys) {
        if (key.time <= t) {
            if (!below || key.time >= below->time) below = &key;
        } else if (!above || key.time < above->time) {
            above = &key;
        }
    }
    if (!below) return above->color;
    if (!above) return below->color;
    float span = above->time - below->time;
    float f = span > 0.0f ? (t - below->time) / span : 0.0f;
    const engine::Color& a = below->color;
    const engine::Color& b = above->color;
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace game
