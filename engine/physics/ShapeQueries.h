// Analytic geometry behind the physics queries: rays, swept spheres and contacts against boxes, spheres
// and capsules placed in the world. Internal to the physics module.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine::shapes {

enum class Kind { Box, Sphere, Capsule };

// A collider resolved to world space. Spheres and capsules are a segment (a, b) with a radius (a == b
// for a sphere); a box is an oriented box.
struct WorldShape {
    Kind kind = Kind::Sphere;
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;  // box only
    Vec3 a, b;         // sphere and capsule
    float radius = 0;  // sphere and capsule

    Bounds bounds() const;
};

struct Hit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

// A ray (unit direction) that starts inside the shape does not hit it.
bool Ray(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDistance, Hit& hit);

// A sphere of `radius` swept from origin along dir. A shape that already overlaps the start is reported
// with distance 0, the origin as point and the reversed direction as normal.
bool SphereCast(const WorldShape& s, Vec3 origin, float radius, Vec3 dir, float maxDistance, Hit& hit);

// Overlap of two shapes: the normal points from b towards a, depth is how far a must move along it to
// separate, point lies on the surface of b.
struct Contact {
    Vec3 normal;
    float depth = 0;
    Vec3 point;
};
bool Overlap(const WorldShape& a, const WorldShape& b, Contact& contact);

// The closest point of a segment to a point, and of two segments to each other.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p);
void ClosestSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2);

}  // namespace engine::shapes
