// ViewFacing: the camera a label faces, and keeping a flat quad (a label, a bar) square to it by giving it
// the camera's world rotation. The write is left out while neither the camera's pose nor the quad's own (its local values or a parent's)
// changed since the last one: the write would then make the very same local rotation.
#pragma once

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

// The scene's main camera, else its first camera (scenes need not tag theirs).
inline engine::Camera* ViewCamera() {
    if (engine::Camera* cam = engine::Camera::main()) return cam;
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<engine::Camera>() : nullptr;
}

class ViewFacing {
public:
    void Face(engine::Transform& quad, const engine::Transform& eye) {
        // Pose versions are never reused, so a replaced camera reads as moved.
        const uint64_t eyeNow = eye.worldVersion();
        if (&eye == lastEye && &quad == lastQuad && eyeNow == eyeVersion && quad.worldVersion() == quadVersion)
            return;
        quad.SetRotation(eye.rotation());
        lastEye = &eye;
        lastQuad = &quad;
        eyeVersion = eyeNow;
        quadVersion = quad.worldVersion();
    }

private:
    const engine::Transform* lastEye = nullptr;
    const engine::Transform* lastQuad = nullptr;
    uint64_t eyeVersion = 0;
    uint64_t quadVersion = 0;
};

}  // namespace game
