// What a physics query reports about one struck collider.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    // The body the collider moves with, or none.
    Rigidbody* rigidbody() const;
    // The struck collider's transform (or none when nothing was struck).
    Transform* transform() const;
};

}  // namespace engine
