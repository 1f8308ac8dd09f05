// The gameplay effect components' steps.
#include "scene/effects/GameplayEffects.h"

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace game {

// ---- Bridge pillar ----

void JusticeInteriorBridgeTile::Awake() {
    engine::SceneObject* p = pillar.get();
    if (!p) return;
    defaultPosition = p->transform().localPosition();
    // loweredHeight is a local height, not a depth below the resting place. A pillar at (3, 0, 5)
    // with loweredHeight -4 waits at (3, -4, 5), and Raise brings it back to (3, 0, 5).
    loweredPosition = {defaultPosition.x, loweredHeight, defaultPosition.z};
    p->transform().SetLocalPosition(loweredPosition);
}

// The effect fires before the delay, so it announces the movement. Every run glides from the
// lowered position, wherever the pillar stands at that moment.
engine::Routine JusticeInteriorBridgeTile::Raise() {
    engine::Ref<JusticeInteriorBridgeTile> self(this);
    if (!pillar) co_return;
    if (TriggerStandard* fx = activateFX.get()) fx->Activate();
    co_await engine::WaitSeconds{delay};
    for (float t = 0.0f;;) {
        if (!self || !self->pillar) co_return;
        // Progress is a fraction of interval: with 2 s, a frame of 0.02 s adds 0.01. An interval
        // of zero or less would break the division, so it jumps straight to the end.
        t = self->interval > 0.0f
                ? std::clamp(t + static_cast<float>(engine::Time::deltaTime()) / self->interval, 0.0f, 1.0f)
                : 1.0f;
        const float eased = EaseHelper::GetTweenValue(0.0f, 1.0f, t, self->easeType, false);
        self->pillar->transform().SetLocalPosition(self->loweredPosition +
                                                   (self->defaultPosition - self->loweredPosition) * eased);
        // Tested after the pillar is placed, so the final position at t = 1 is applied before the
        // routine ends.
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

// ---- Electric barrier ----

void ElectricBarrier::FirstStageTurnedOff() {
    if (TriggerStandard* fx = firstStageFX.get()) fx->Activate();
}

void ElectricBarrier::TurnedOff() {
    if (engine::SceneObject* barrier = barrierObject.get()) barrier->SetActive(false);
}

// ---- Collision plane ----

void ParticleCollisionPlane::SetIntoPosition(engine::Vec3 particleOrigin, engine::Vec3 endPosition) {
    transform().SetPosition(endPosition);
    const engine::Vec3 look = particleOrigin - endPosition;
    // With both points equal there is no direction to look along, so the current rotation is kept.
    if (look.sqrMagnitude() > 0.0f) transform().SetRotation(engine::Quat::LookRotation(look));
    // Has to follow SetRotation, which would otherwise overwrite this extra turn.
    transform().Rotate(forwardRotation);
}

// Here the plane lies 20 units below the particle origin in world space, so an origin at height 5
// puts it at -15. The rotation is taken as given, without forwardRotation.
void ParticleCollisionPlane::SetIntoPosition(engine::Vec3 particleOriginWorldPosition,
                                             engine::Quat direction) {
    transform().SetPosition(particleOriginWorldPosition + engine::Vec3(0.0f, -20.0f, 0.0f));
    transform().SetRotation(direction);
}

// ---- Shop icon reveal ----

void ShopIconFX::Awake() {
    graphics.clear();
    for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphics.emplace_back(g);
    m_particleSystem = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

// Switches the graphics themselves, not their objects. Awake only collects them, so hiding the
// icon before RevealButton is up to the caller.
void ShopIconFX::SetRendersEnabled(bool isEnabled) {
    for (const auto& g : graphics)
        if (g) g->SetEnabled(isEnabled);
}

void ShopIconFX::RevealButton() {
    SetRendersEnabled(true);
    if (engine::ParticleSystem* p = m_particleSystem.get()) {
        p->SetEnabled(true);
        p->Play(true);
    }
}

// ---- Particle cut-off ----

void StopParticlesAfterDistance::Awake() {
    m_particleSystem = GetComponent<engine::ParticleSystem>();
    // The clamp matters because a negative count would turn into a huge unsigned size and make
    // reserve throw.
    if (engine::ParticleSystem* p = m_particleSystem.get()) particles.reserve(std::max(0, p->maxParticles));
}

// The flag is set even on an inactive object, but no routine starts then; cutting off needs
// another call once the object is active.
void StopParticlesAfterDistance::Activate(float distance) {
    isActivated = true;
    if (gameObject()->activeInHierarchy()) StartRoutine(CutOff(distance), "CutOff");
}

engine::Routine StopParticlesAfterDistance::CutOff(float distance) {
    engine::Ref<StopParticlesAfterDistance> self(this);
    const float d2 = distance * distance;
    co_await engine::NextFrame{};
    while (self && self->isActivated) {
        engine::ParticleSystem* system = self->m_particleSystem.get();
        if (!system || !system->isPlaying()) co_return;
        const engine::Vec3 origin = self->transform().position();
        const bool world = system->simulationSpace == engine::ParticleSimulationSpace::World;
        // Only the particles within the distance are written back: a particle cut off in the middle of the
        // list must not take a living one behind it with it.
        self->particles.clear();
        for (const engine::Particle& particle : system->GetParticles()) {
            // World-space positions are made relative to this object first; others are used as
            // they are. With distance 3 and the object at (10, 0, 0), a world particle at (12, 0,
            // 0) gives 4 against 9 and stays, while one at (14, 0, 0) gives 16 and goes.
            const engine::Vec3 p = world ? particle.position - origin : particle.position;
            if (p.sqrMagnitude() > d2) continue;
            // Particles that have reached their lifetime are left out too, so writing the list
            // back does not revive them.
            if (particle.age < particle.lifetime) self->particles.push_back(particle);
        }
        system->SetParticles(self->particles, static_cast<int>(self->particles.size()));
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(JusticeInteriorBridgeTile, engine::Component) {
    VQZ_FIELDS(r, loweredHeight, interval, easeType, pillar, delay, activateFX);
    r.RoutineNamed("Raise", &JusticeInteriorBridgeTile::Raise);
}
VQZ_COMPONENT(ElectricBarrier, engine::Component) {
    VQZ_FIELDS(r, firstStageFX, barrierObject);
    r.Operation("FirstStageTurnedOff", &ElectricBarrier::FirstStageTurnedOff);
    r.Operation("TurnedOff", &ElectricBarrier::TurnedOff);
}
VQZ_COMPONENT(ParticleCollisionPlane, engine::Component) {
    VQZ_FIELDS(r, forwardRotation);
}
// No fields are listed, since Awake finds the graphics and the particle system among the children
// itself.
VQZ_COMPONENT(ShopIconFX, engine::Component) {}
// Started and stopped by a scene's animation events (the distance as the event's number).
VQZ_COMPONENT(StopParticlesAfterDistance, engine::Component) {
    r.Operation("Activate", &StopParticlesAfterDistance::Activate);
    r.Operation("Deactivate", &StopParticlesAfterDistance::Deactivate);
}

}  // namespace game
