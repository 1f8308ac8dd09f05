// TargetParticles: playing, stopping and watching a particle system for its trigger.
#include "board/triggers/TargetParticles.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void TargetParticles::Awake() {
    if (!particles) particles = GetComponent<engine::ParticleSystem>();
    isComplete = true;
}

void TargetParticles::Activate() {
    Target::Activate();
    if (particles) particles->Play(true);
}

void TargetParticles::Deactivate() {
    if (particles) particles->Stop(true, clearOnDeactivate);
    if (!particles || particles->isStopped()) isComplete = true;
}

void TargetParticles::Update() {
    if (isComplete || !particles) return;
    // A looping system stays incomplete while it plays; a stopped one completes once its particles are gone.
    if (particles->isStopped()) {
        isComplete = true;
    }
}

}  // namespace game

using game::TargetParticles;

VQZ_COMPONENT(TargetParticles, game::Target) {
    VQZ_FIELDS(r, particles, clearOnDeactivate);
}
