// PhysicsSystem: the frame's physics step (frame step 4): loose bodies, distance constraints, contacts
// and trigger overlaps, with their hooks.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

class PhysicsSystem : public WorldSystem {
public:
    // Sub-steps never longer than this keep stacked contacts stable at low frame rates.
    static constexpr double kMaxSubStep = 1.0 / 120.0;

    // Adds the system to the current world when it has none. Bodies call it; it waits for a moment when
    // the world is not stepping its systems.
    static void Ensure();

    void PhysicsStep(World& world) override;
    // One simulation step of h game seconds (exposed for tools that drive physics directly).
    void Simulate(float h, bool firstSubStep);

private:
    struct Pair {
        Ref<Collider> a, b;  // a belongs to a loose body (or is the trigger)
        bool operator==(const Pair& o) const { return a.Raw() == o.a.Raw() && b.Raw() == o.b.Raw(); }
    };
    struct Touch {
        Pair pair;
        Vec3 relativeVelocity;  // of a's body relative to b's at first contact this frame
        Vec3 point, normal;
        float separation = 0;
        Vec3 impulse;
    };
    void SolveConstraints(float h);
    void SolveContacts(float h);
    void UpdateTriggers();
    void RaiseContactEvents();
    void UpdateSleep(float dt);

    std::vector<Touch> touchingNow;
    std::vector<Pair> touchingBefore;
    std::vector<Pair> triggersBefore;
};

}  // namespace engine
