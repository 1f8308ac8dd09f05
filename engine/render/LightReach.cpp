// The point lights a world-space box lies within reach of.
#include "engine/render/LightReach.h"

#include <algorithm>

namespace engine {

uint32_t PointLightsReaching(const Bounds& box, std::span<const PointReach> lights) {
    const Vec3 lo = box.min(), hi = box.max();
    uint32_t mask = 0;
    for (size_t i = 0; i < lights.size() && i < 32; ++i) {
        const Vec3 p = lights[i].position;
        const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
        const float dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
        const float dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
        // A thousandth of the range and a millimetre beyond it: far more than the rounding of a position
        // or a distance, far less than what a light's sphere covers.
        const float reach = lights[i].range * 1.001f + 1e-3f;
        // A box or a light that is not a number is taken to be in reach: it must never lose light.
        const float d2 = dx * dx + dy * dy + dz * dz;
        if (!(d2 >= reach * reach)) mask |= 1u << i;
    }
    return mask;
}

}  // namespace engine
