// Plane construction and ray intersection.
#include "engine/physics/Plane.h"

namespace engine {

// A plane facing up through (0, 3, 0) gets distance -3.
Plane::Plane(Vec3 inNormal, Vec3 inPoint) : normal(inNormal.normalized()) {
    distance = -Vec3::Dot(normal, inPoint);
}

// Here d is used unscaled, so it must belong to the unit-length normal.
Plane::Plane(Vec3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(Vec3 a, Vec3 b, Vec3 c) : normal(Vec3::Cross(b - a, c - a).normalized()) {
    distance = -Vec3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vec3::Dot(ray.direction, normal);
    // From height 10 straight down to the ground, along and toPlane are -1 and -10, so enter is
    // 10.
    float toPlane = -Vec3::Dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
