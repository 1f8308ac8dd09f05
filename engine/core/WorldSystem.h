// A service the world steps at fixed points of the frame (input, physics, animation, rendering).
#pragma once

namespace engine {

class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame(World& world) {}      // step 2, after the backend's events
    virtual void PhysicsStep(World& world) {}     // step 4
    virtual void AnimationStep(World& world) {}   // step 7
    virtual void EndFrame(World& world) {}        // after step 10
};

}  // namespace engine
