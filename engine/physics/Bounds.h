// An axis-aligned box in world space (centre and half size), the bounds of colliders.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// Stores a box as centre and half size and derives its corners on demand. Growing it goes through
// SetMinMax, which turns two corners back into that form.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    Bounds() = default;
    Bounds(Vec3 center, Vec3 size) : center(center), extents(size * 0.5f) {}

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    // Corners 1 and 5 on an axis give extents 2 and centre 3; `lo` must not exceed `hi`, or the
    // extents turn negative.
    void SetMinMax(Vec3 lo, Vec3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    void Encapsulate(Vec3 point) { SetMinMax(Vec3::Min(min(), point), Vec3::Max(max(), point)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // `amount` is added to the full size: Expand(2) moves each face out by 1.
    void Expand(float amount) { extents += Vec3{amount, amount, amount} * 0.5f; }
    bool Contains(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        // Boxes that merely touch count as intersecting.
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    Vec3 ClosestPoint(Vec3 p) const { return Vec3::Max(min(), Vec3::Min(max(), p)); }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
