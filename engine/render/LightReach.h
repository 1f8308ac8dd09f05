// Which point lights can reach a box: an item wholly beyond a light's range gets exactly nothing from it (its
// fall-off is clamped to zero there), so the scene program can leave that light out of its fragments.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

struct PointReach {
    Vec3 position;
    float range = 0;
};

// Bit i is set when light i (of at most 32) may light some point of `box` (in world space). The test keeps a
// margin beyond the range, so that rounding in the fragments' interpolated positions and distances never puts
// a lit point on the wrong side of it.
uint32_t PointLightsReaching(const Bounds& box, std::span<const PointReach> lights);

}  // namespace engine
