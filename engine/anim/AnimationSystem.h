// AnimationSystem: steps every live animator at the frame's animation step (frame step 7).
#pragma once

#include "engine/core/WorldSystem.h"

namespace engine {

class AnimationSystem : public WorldSystem {
public:
    // Adds the system to the current world when it has none; animators call it. It waits for a moment
    // when the world is not stepping its systems.
    static void Ensure();

    void AnimationStep(World& world) override;
};

}  // namespace engine
