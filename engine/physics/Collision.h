// What a contact hook receives: the other collider and body, the contact points and the impact speed.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vec3 point;
    // Points away from the other collider, towards the receiver.
    Vec3 normal;
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Passed to OnCollisionEnter; pointers are valid for the duration of the hook only.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // the other collider's body, or none
    SceneObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;
    // Velocity of the receiver relative to the other body at the moment of impact.
    Vec3 relativeVelocity;
    Vec3 impulse;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
