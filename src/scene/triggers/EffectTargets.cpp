// The effect target kinds: particle watches, the laser's beam and the thrown body.
#include "scene/triggers/EffectTargets.h"

#include <algorithm>
#include <random>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {
float Dt() {
    return static_cast<float>(engine::Time::deltaTime());
}
// The effects' own dice, apart from the game's shared source.
std::mt19937 dice{0x1a5eu};
float Uniform(float lo, float hi) {
    return hi <= lo ? lo : std::uniform_real_distribution<float>(lo, hi)(dice);
}
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 d = to - from;
    const float length = d.magnitude();
    if (length <= maxStep || length == 0.0f) return to;
    return from + d * (maxStep / length);
}
}  // namespace

// ---- TargetPlayParticles ----

void TargetPlayParticles::Awake() {
    m_particleSystem = GetComponent<engine::ParticleSystem>();
}

void TargetPlayParticles::OnEnable() {
    if (engine::ParticleSystem* p = m_particleSystem.get()) {
        p->playOnAwake = false;
        p->Stop(true, false);
    }
}

bool TargetPlayParticles::requiresExplicitDeactivate() const {
    const engine::ParticleSystem* p = m_particleSystem.get();
    return p && p->looping;
}

void TargetPlayParticles::SetColor(engine::Color color) {
    if (engine::ParticleSystem* p = m_particleSystem.get()) p->startColor = p->startColorMax = color;
}

engine::Routine TargetPlayParticles::WatchUntilGone(bool whilePlaying) {
    co_await engine::EndOfFrame{};
    for (;;) {
        engine::ParticleSystem* p = m_particleSystem.get();
        if (!p || !(whilePlaying ? p->HasParticlesOrPlaying() : p->particleCount() > 0)) break;
        co_await engine::NextFrame{};
    }
    isComplete = true;
    if (engine::ParticleSystem* p = m_particleSystem.get()) p->SetEnabled(false);
}

void TargetPlayParticles::Activate() {
    if (!gameObject()->activeInHierarchy()) return;
    engine::ParticleSystem* p = m_particleSystem.get();
    isComplete = false;
    if (!p) {
        isComplete = true;
        return;
    }
    p->SetEnabled(activateParticleRenderer);
    if (p->simulationSpace == engine::ParticleSimulationSpace::World) {
        p->Clear(true);
        p->Simulate(0.001f, true, true);
    }
    p->Play(true);
    if (setRandomStartTime) p->Simulate(Uniform(0.0f, randomTimeEnd), true, false);
    if (!p->looping) StartRoutine(WatchUntilGone(true), "Watch");
}

void TargetPlayParticles::Deactivate() {
    if (!gameObject()->activeInHierarchy()) return;
    engine::ParticleSystem* p = m_particleSystem.get();
    if (!p) {
        isComplete = true;
        return;
    }
    p->Stop(true, clearOnDeactivate);
    if (p->looping) StartRoutine(WatchUntilGone(false), "WatchDeactivate");
}

// ---- TargetLaserRenderer ----

void TargetLaserRenderer::Awake() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetEnabled(false);
}

void TargetLaserRenderer::Activate(engine::Vec3 startPosition, engine::Transform* endTransform, float delay,
                                   std::function<void()> hitTargetCallback) {
    isComplete = false;
    StopAllRoutines();
    engine::Ref<engine::SceneObject> end = endTransform ? endTransform->gameObject() : nullptr;
    StartRoutine(Beam(startPosition, end, delay, std::move(hitTargetCallback)), "Beam");
}

engine::Routine TargetLaserRenderer::Beam(engine::Vec3 start, engine::Ref<engine::SceneObject> end,
                                          float delay, std::function<void()> hit) {
    co_await engine::WaitSeconds{delay};
    engine::LineRenderer* line = lineRenderer.get();
    if (line) {
        line->SetEnabled(true);
        line->SetPositionCount(2);
    }
    auto target = [&]() { return end ? end->transform().position() : linePosition1; };
    const engine::Vec3 direction = (target() - start).normalized();
    linePosition0 = linePosition1 = start;
    auto draw = [&] {
        if ((line = lineRenderer.get())) {
            line->SetPosition(0, linePosition0);
            line->SetPosition(1, linePosition1);
        }
    };
    // The head runs to the end; the tail stays at most the beam's length behind it.
    bool arrived = false;
    while (!arrived) {
        linePosition1 = MoveTowards(linePosition1, target(), lineSpeed * Dt());
        if ((linePosition1 - linePosition0).sqrMagnitude() > lineLength * lineLength)
            linePosition0 = linePosition1 - direction * lineLength;
        arrived = linePosition1 == target();
        draw();
        co_await engine::NextFrame{};
    }
    if (hit) hit();
    // Then the tail follows the head in.
    for (;;) {
        linePosition0 = MoveTowards(linePosition0, target(), lineSpeed * Dt());
        linePosition1 = target();
        draw();
        const bool done = linePosition0 == target();
        co_await engine::NextFrame{};
        if (done) break;
    }
    if ((line = lineRenderer.get())) line->SetEnabled(false);
    isComplete = true;
}

// ---- TargetExplodePhysics ----

void TargetExplodePhysics::Awake() {
    m_Collider = GetComponent<engine::Collider>();
    m_RigidBody = GetComponent<engine::Rigidbody>();
    m_Renderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(false);
    localPosition = transform().localPosition;
    localRotation = transform().localRotation;
    localScale = transform().localScale;
    if (engine::Rigidbody* b = m_RigidBody.get()) b->isKinematic = true;
    if (engine::Collider* c = m_Collider.get()) c->SetEnabled(false);
}

engine::Routine TargetExplodePhysics::Throw() {
    if (delayBeforeKinematic > 0.0f) co_await engine::WaitSeconds{delayBeforeKinematic};
    if (engine::Collider* c = m_Collider.get()) c->SetEnabled(true);
    if (engine::Rigidbody* b = m_RigidBody.get()) {
        b->isKinematic = false;
        b->velocity = {Uniform(-1, 1) * xzVelocityMultiplier, Uniform(yVelocityMin, yVelocityMax),
                       Uniform(-1, 1) * xzVelocityMultiplier};
        b->angularVelocity =
            engine::Vec3{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)} * angularVelocityMultiplier;
    }
    co_await engine::NextFrame{};
    // A body that keeps rolling is not waited for for ever: the effect would never finish.
    float waited = 0.0f;
    for (;;) {
        engine::Rigidbody* b = m_RigidBody.get();
        if (!b || b->IsSleeping() || waited >= kMaxSettleSeconds) break;
        waited += Dt();
        co_await engine::NextFrame{};
    }
    if (delayBeforeHide > 0.0f) co_await engine::WaitSeconds{delayBeforeHide};
    if (engine::Collider* c = m_Collider.get()) c->SetEnabled(false);
    if (engine::Rigidbody* b = m_RigidBody.get()) b->isKinematic = true;
    float lerp = 0.0f;
    for (;;) {
        const bool done = lerp >= 1.0f;
        if (done) break;
        lerp = scaleTime > 0.0f ? std::clamp(lerp + Dt() / scaleTime, 0.0f, 1.0f) : 1.0f;
        transform().localScale = engine::Vec3::Lerp(localScale, engine::Vec3{}, lerp);
        co_await engine::NextFrame{};
    }
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(false);
    isComplete = true;
}

void TargetExplodePhysics::Activate() {
    isComplete = false;
    StopAllRoutines();
    transform().localPosition = localPosition;
    transform().localRotation = localRotation;
    transform().localScale = localScale;
    if (engine::Rigidbody* b = m_RigidBody.get()) b->isKinematic = true;
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(true);
    StartRoutine(Throw(), "Throw");
}

void TargetExplodePhysics::Deactivate() {
    StopAllRoutines();
    if (engine::Collider* c = m_Collider.get()) c->SetEnabled(false);
    if (engine::Rigidbody* b = m_RigidBody.get()) b->isKinematic = true;
}

VQZ_COMPONENT(TargetPlayParticles, game::Target) {
    VQZ_FIELDS(r, setRandomStartTime, randomTimeEnd, clearOnDeactivate, activateParticleRenderer);
}
VQZ_COMPONENT(TargetLaserRenderer, game::Target) {
    VQZ_FIELDS(r, lineLength, lineSpeed);
}
VQZ_COMPONENT(TargetExplodePhysics, game::Target) {
    VQZ_FIELDS(r, delayBeforeKinematic, delayBeforeHide, xzVelocityMultiplier, yVelocityMin, yVelocityMax,
               scaleTime, angularVelocityMultiplier);
}

}  // namespace game
