// Rigidbody: a loose body moved by the physics step (gravity, velocity, drag, contacts) unless kinematic.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// The body moves its own object's transform; colliders on the object and its children (without a body of
// their own) move with it. Velocities are world space, angular velocity in radians per second.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // A kinematic body is not simulated: it stays where code puts it and still blocks loose bodies.
    bool isKinematic = false;
    bool detectCollisions = true;
    // Below this kinetic energy per unit mass for a while, the body falls asleep.
    float sleepThreshold = 0.005f;
    Vec3 velocity;
    Vec3 angularVelocity;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetKinematic(bool kinematic);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Teleports the body (kinematic bodies are moved this way too).
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    Vec3 position() const;
    Quat rotation() const;

    bool IsSleeping() const { return sleeping; }
    void Sleep();
    void WakeUp();

    static const std::vector<Rigidbody*>& All();

private:
    int registryIndex = -1;
    friend class PhysicsSystem;
    bool sleeping = false;
    float stillTime = 0;
    Vec3 pendingAcceleration;  // from AddForce, applied at the next step
    Vec3 lastVelocity, lastAngularVelocity;
    bool lastKinematic = false;
};

}  // namespace engine
