// Bounds helpers the renderer needs beyond the physics box: the box after a transform.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

// The axis-aligned box around all eight corners of `b` moved by `m`.
inline Bounds TransformBounds(const Bounds& b, const Matrix4x4& m) {
    Vec3 lo = b.min(), hi = b.max();
    Bounds out(m.MultiplyPoint(lo), {});
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(
            m.MultiplyPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return out;
}

}  // namespace engine
