// Gradient: a colour ramp over 0..1 given by colour keys, as the palette's range-area colours use it.
#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"

namespace game {

struct GradientColorKey {
    engine::Color color = engine::Color::white();
    float time = 0.0f;
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys;

    // Blends linearly between the keys around t (clamped to 0..1); outside the keys the nearest key's colour
    // holds. Keys may come in any order. With no keys the ramp is plain white.
    engine::Color Evaluate(float t) const;
};

}  // namespace game

VQZ_STRUCT(game::GradientColorKey, color, time)
VQZ_STRUCT(game::Gradient, colorKeys)
