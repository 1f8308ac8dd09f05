// An infinite plane (normal and signed distance from the origin), used for ground-point picking.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

struct Plane {
    Vec3 normal{0, 1, 0};
    // dot(normal, p) + distance == 0 for every point p of the plane.
    float distance = 0;

    Plane() = default;
    Plane(Vec3 inNormal, Vec3 inPoint);
    Plane(Vec3 inNormal, float d);
    // The plane through three points; the normal follows the left-hand rule over (b - a, c - a).
    Plane(Vec3 a, Vec3 b, Vec3 c);

    float GetDistanceToPoint(Vec3 point) const { return Vec3::Dot(normal, point) + distance; }
    bool GetSide(Vec3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vec3 ClosestPointOnPlane(Vec3 point) const { return point - normal * GetDistanceToPoint(point); }
    // True when the ray meets the plane in front of its origin; `enter` is the distance along the ray
    // (0 for a parallel ray, negative when the plane lies behind the origin).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
