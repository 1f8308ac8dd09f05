// Rigidbody state changes and the live registry; the motion itself is PhysicsSystem's.
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LiveRegistry.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

VQZ_COMPONENT(Rigidbody, Component) {
    VQZ_FIELDS(r, mass, drag, angularDrag, useGravity, isKinematic, detectCollisions, sleepThreshold,
               velocity, angularVelocity);
}

namespace {
// The static inside the function is built on first use, so the registry exists whenever a body
// first asks for it.
LiveRegistry<Rigidbody>& Registry() {
    static LiveRegistry<Rigidbody> all;
    return all;
}
}  // namespace

const std::vector<Rigidbody*>& Rigidbody::All() {
    return Registry().Compacted([](Rigidbody& c) -> int& { return c.registryIndex; });
}

void Rigidbody::OnEnable() {
    Registry().Add(this, registryIndex);
    // Starting from the current values keeps velocities set before enabling from looking like a
    // later change in PhysicsStep.
    lastVelocity = velocity;
    lastAngularVelocity = angularVelocity;
    lastKinematic = isKinematic;
    PhysicsSystem::Ensure();
}

void Rigidbody::OnDisable() {
    Registry().Remove(this, registryIndex);
}

// Bodies enabled while the world was stepping its systems get their system here instead.
void Rigidbody::Update() {
    PhysicsSystem::Ensure();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    if (!kinematic) WakeUp();
}

// Force and Acceleration collect in pendingAcceleration until the next step, while Impulse and
// VelocityChange alter the velocity at once. With mass 2, a Force of 10 adds acceleration 5 and an
// Impulse of 10 adds velocity 5.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration += force / m;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            velocity += force / m;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
    WakeUp();
}

// Only the transform changes; the velocity is kept.
void Rigidbody::MovePosition(Vec3 p) {
    transform().SetPosition(p);
}

void Rigidbody::MoveRotation(Quat q) {
    transform().SetRotation(q);
}

Vec3 Rigidbody::position() const {
    return transform().position();
}

Quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::Sleep() {
    sleeping = true;
    velocity = angularVelocity = Vec3{};
    // The remembered velocities are cleared as well, since a difference from the current ones
    // would make the next PhysicsStep wake the body again.
    lastVelocity = lastAngularVelocity = Vec3{};
}

void Rigidbody::WakeUp() {
    sleeping = false;
    // A woken body must stay still for the full delay before it can sleep again.
    stillTime = 0;
}

}  // namespace engine
