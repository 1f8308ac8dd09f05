// TargetParticles: a target that plays the particle systems of its object (and its children) while its
// trigger is active; it is complete once the last particle has died after a stop or a one-shot burst.
#pragma once

#include "board/triggers/Target.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TargetParticles : public Target {
public:
    // The system to play; the object's own by default. Its children play with it.
    engine::Ref<engine::ParticleSystem> particles;
    // On deactivation the particles go at once instead of living out their lifetimes.
    bool clearOnDeactivate = false;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    void Update() override;
};

}  // namespace game
