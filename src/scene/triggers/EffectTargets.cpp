// The effect target kinds: particle watches, trail fades, the laser's beam, the growing UI line and the
// thrown body.
#include "scene/triggers/EffectTargets.h"

#include <algorithm>

#include "board/EffectDice.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UILineRendererTransforms.h"

namespace game {

namespace {
// The effects' own dice, apart from the game's shared source.
EffectDice dice{0x1a5eu};
float Uniform(float lo, float hi) {
    return dice.Range(lo, hi);
}
// The last step returns the goal itself, not a computed point near it, so callers can test arrival
// with ==. From 0 to 10 in steps of 4 the results are 4, 8 and 10.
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

// Enabling the object must not start the effect, so the system is stopped here and waits for
// Activate.
void TargetPlayParticles::OnEnable() {
    if (engine::ParticleSystem* p = m_particleSystem.get()) {
        p->playOnAwake = false;
        p->Stop(true, false);
    }
}

// A looping system does not run out by itself, so whoever activated it has to deactivate it.
// Without a system there is nothing to hold.
bool TargetPlayParticles::requiresExplicitDeactivate() const {
    const engine::ParticleSystem* p = m_particleSystem.get();
    return p && p->looping;
}

void TargetPlayParticles::SetColor(engine::Color color) {
    if (engine::ParticleSystem* p = m_particleSystem.get()) p->startColor = p->startColorMax = color;
}

// With whilePlaying the wait lasts while the system plays or still has particles; without it only
// the remaining particles count, which suits a looping system that has just been stopped. The
// system is fetched again on each pass because it may be destroyed between frames, and that ends
// the wait as well.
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

// An inactive object returns before isComplete is touched. A missing system completes at once, so
// nothing waits for an effect that cannot play.
void TargetPlayParticles::Activate() {
    if (!gameObject()->activeInHierarchy()) return;
    engine::ParticleSystem* p = m_particleSystem.get();
    isComplete = false;
    if (!p) {
        isComplete = true;
        return;
    }
    // WatchUntilGone disables the system at its end, so a repeated activation has to set this
    // again.
    p->SetEnabled(activateParticleRenderer);
    // World-space particles stay where they were emitted. Those of an earlier activation are
    // cleared and the system is restarted with a tiny step before it plays at the present place.
    if (p->simulationSpace == engine::ParticleSimulationSpace::World) {
        p->Clear(true);
        p->Simulate(0.001f, true, true);
    }
    p->Play(true);
    // Skips ahead by a random time from 0 up to randomTimeEnd, so copies activated together do not
    // run in step.
    if (setRandomStartTime) p->Simulate(Uniform(0.0f, randomTimeEnd), true, false);
    // A looping system gets no watch here; it stays incomplete until Deactivate starts one.
    if (!p->looping) StartRoutine(WatchUntilGone(true), "Watch");
}

// For a system that does not loop, the watch started by Activate is still running and completes
// the target once the last particles are gone. Only a looping one needs a new watch.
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

// ---- TargetTrailRenderer ----

namespace {
// Falls back to white when the trail, its material or the colour property is missing, so the fades
// have a colour to work from.
engine::Color TrailColour(engine::TrailRenderer* trail, const std::string& property) {
    engine::Material* m = trail ? trail->material() : nullptr;
    return m && m->HasColor(property) ? m->GetColor(property) : engine::Color::white();
}
}  // namespace

// The search includes inactive children, since the pattern may already be switched off. colorOff
// keeps the pattern's red, green and blue with zero alpha, so fading out changes the transparency
// and not the hue. A pattern on this very object is left on: switching it off would switch off the
// target too.
void TargetTrailRenderer::Awake() {
    if (!trailRenderer) trailRenderer = gameObject()->GetComponentInChildren<engine::TrailRenderer>(true);
    engine::TrailRenderer* pattern = trailRenderer.get();
    colorOn = TrailColour(pattern, materialPropertyName);
    colorOff = {colorOn.r, colorOn.g, colorOn.b, 0.0f};
    if (pattern && pattern->gameObject() != gameObject()) pattern->gameObject()->SetActive(false);
}

// Goes through the Ref on each call, so a copy destroyed in the meantime gives null instead of a
// dangling pointer.
engine::TrailRenderer* TargetTrailRenderer::liveTrail() const {
    engine::SceneObject* copy = instantiatedTrail.get();
    return copy ? copy->GetComponent<engine::TrailRenderer>() : nullptr;
}

void TargetTrailRenderer::Activate() {
    engine::TrailRenderer* pattern = trailRenderer.get();
    // A pattern on this object is refused: copying its object would copy this target along with
    // it.
    if (!pattern || pattern->gameObject() == gameObject()) return;
    if (engine::SceneObject* old = instantiatedTrail.get()) engine::Destroy(old);
    engine::SceneObject* copy =
        engine::Instantiate(pattern->gameObject(), transform().position(), transform().rotation(), nullptr);
    copy->SetActive(true);
    // The local scale is read before parenting and written back after it, so the copy ends with
    // the same local scale whatever the parenting did to it.
    const engine::Vec3 scale = copy->transform().localScale();
    copy->transform().SetParent(&transform(), true);
    copy->transform().SetLocalScale(scale);
    instantiatedTrail = copy;
    // Also cancels the DeactivateLater of an earlier activation, which would otherwise cut the new
    // trail short.
    StopAllRoutines();
    StartRoutine(Fade(true), "Fade");
    if (autoDestroy) StartRoutine(DeactivateLater(autoDestroyTime), "DeactivateLater");
}

// Does nothing without an enabled live copy, so a second call after the copy has gone starts no
// fade.
void TargetTrailRenderer::Deactivate() {
    engine::TrailRenderer* live = liveTrail();
    if (!live || !live->enabled()) return;
    StopAllRoutines();
    StartRoutine(Fade(false), "Fade");
}

engine::Routine TargetTrailRenderer::DeactivateLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Deactivate stops this target's routines, so nothing that has to run may be placed after this
    // call.
    Deactivate();
}

// Blends from the colour the live trail has now, so a fade that replaces a running one starts
// without a jump, though it takes its full time. With timeFadesOff at 0.5 the speed is 2, and
// frames of 0.1 s move lerp by 0.2, so five steps finish it. The target may be destroyed while the
// routine waits, hence the self test before members are used again.
engine::Routine TargetTrailRenderer::Fade(bool on) {
    engine::Ref<TargetTrailRenderer> self(this);
    color0 = TrailColour(liveTrail(), materialPropertyName);
    if (engine::TrailRenderer* live = liveTrail()) live->SetEnabled(true);
    const float seconds = on ? timeFadesOn : timeFadesOff;
    // A zero time finishes in the first step instead of dividing by zero.
    speed = seconds > 0.0f ? 1.0f / seconds : 0.0f;
    lerp = 0.0f;
    while (self && self->lerp < 1.0f) {
        self->lerp = self->speed > 0.0f ? std::clamp(self->lerp + engine::Time::deltaSeconds() * self->speed, 0.0f, 1.0f) : 1.0f;
        if (engine::TrailRenderer* live = self->liveTrail())
            if (engine::Material* m = live->material())
                m->SetColor(
                    self->materialPropertyName,
                    engine::Color::Lerp(self->color0, on ? self->colorOn : self->colorOff, self->lerp));
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // A trail that has faded out is destroyed with its object; the next Activate makes a new copy
    // from the pattern.
    if (!on)
        if (engine::SceneObject* copy = self->instantiatedTrail.get()) engine::Destroy(copy);
    self->isComplete = true;
}

// ---- TargetLineTransforms ----

void TargetLineTransforms::Start() {
    // The points are world positions taken once at the start, so moving the object later does not
    // move the path. Both lists are filled together and share their indices.
    children.clear();
    path.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* child = transform().GetChild(i);
        children.emplace_back(child->gameObject());
        path.push_back(child->position());
    }
    uiLineRendererTransforms = GetComponent<engine::UILineRendererTransforms>();
    // A list of transforms that is already filled in is kept; only an empty one receives the
    // children.
    if (engine::UILineRendererTransforms* line = uiLineRendererTransforms.get();
        line && line->transforms.empty())
        for (const auto& child : children) line->transforms.push_back(child);
}

// All children gather on the first point, then walk different distances. With four children, child
// 0 gets finalIndex 4 and walks through points 1, 2 and 3, while child 3 gets 1 and stays on point
// 0.
void TargetLineTransforms::Activate() {
    isComplete = false;
    if (path.empty()) return;
    for (const auto& child : children)
        if (child) child->transform().SetPosition(path[0]);
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) StartRoutine(MoveChild(children[i], n - i), "MoveChild");
}

// Walks point by point and halts exactly on each one; the rest of a step is not carried into the
// next stretch. The step is per frame, not per second: at 0.1 a stretch of one unit takes about
// ten frames. lineTimePerUnit must be above zero for the child to get anywhere.
engine::Routine TargetLineTransforms::MoveChild(engine::Ref<engine::SceneObject> child, int finalIndex) {
    engine::Ref<TargetLineTransforms> self(this);
    for (int k = 1; k < finalIndex; ++k) {
        while (self && child && child->transform().position() != self->path[k]) {
            engine::Transform& t = child->transform();
            t.SetPosition(MoveTowards(t.position(), self->path[k], self->lineTimePerUnit));
            // The line has to be rebuilt because the transforms it is drawn through have moved.
            if (engine::UILineRendererTransforms* line = self->uiLineRendererTransforms.get())
                line->SetVerticesDirty();
            co_await engine::NextFrame{};
        }
        if (!self || !child) co_return;
    }
}

// ---- TargetLaserRenderer ----

void TargetLaserRenderer::Awake() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetEnabled(false);
}

// A new beam replaces a running one, and the old callback is dropped if its head had not arrived
// yet. The end is held as a Ref to its object, as it may be destroyed during the delay or the
// flight.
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
    // Asked anew for each step, so the beam follows a moving end. If the end is missing or
    // destroyed, the head's own position is the goal: the beam counts as arrived where it is, and
    // the callback still runs.
    auto target = [&]() { return end ? end->transform().position() : linePosition1; };
    // Fixed at launch, after the delay. The tail is set back from the head along this direction
    // even if the end moves later.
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
        linePosition1 = MoveTowards(linePosition1, target(), lineSpeed * engine::Time::deltaSeconds());
        // Squares are compared to save a square root. With a lineLength of 1 and the head 3 units
        // from the start, the tail is set 2 units out.
        if ((linePosition1 - linePosition0).sqrMagnitude() > lineLength * lineLength)
            linePosition0 = linePosition1 - direction * lineLength;
        arrived = linePosition1 == target();
        draw();
        co_await engine::NextFrame{};
    }
    // Called once, in the frame after the head's arrival was drawn and before the tail has caught
    // up, so the hit comes earlier than isComplete.
    if (hit) hit();
    // Then the tail follows the head in.
    for (;;) {
        linePosition0 = MoveTowards(linePosition0, target(), lineSpeed * engine::Time::deltaSeconds());
        linePosition1 = target();
        draw();
        // Taken before the wait, so the fully drawn-in beam stays for one more frame before the
        // line is switched off.
        const bool done = linePosition0 == target();
        co_await engine::NextFrame{};
        if (done) break;
    }
    if ((line = lineRenderer.get())) line->SetEnabled(false);
    isComplete = true;
}

// ---- TargetExplodePhysics ----

void TargetExplodePhysics::Awake() {
    // The pose stored here is the one Activate returns to. Until then the body is hidden,
    // kinematic and without collision, so it neither falls nor blocks anything.
    m_Collider = GetComponent<engine::Collider>();
    m_RigidBody = GetComponent<engine::Rigidbody>();
    m_Renderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(false);
    localPosition = transform().localPosition();
    localRotation = transform().localRotation();
    localScale = transform().localScale();
    if (engine::Rigidbody* b = m_RigidBody.get()) b->isKinematic = true;
    if (engine::Collider* c = m_Collider.get()) c->SetEnabled(false);
}

engine::Routine TargetExplodePhysics::Throw() {
    if (delayBeforeKinematic > 0.0f) co_await engine::WaitSeconds{delayBeforeKinematic};
    if (engine::Collider* c = m_Collider.get()) c->SetEnabled(true);
    if (engine::Rigidbody* b = m_RigidBody.get()) {
        // Released before the velocities are set, as physics does not throw a kinematic body.
        b->isKinematic = false;
        // The braces are evaluated left to right, so the rolls for x, y and z come in that order.
        // With the default multipliers x and z lie between -2 and 2, and y between 0 and 1.
        b->velocity = {Uniform(-1, 1) * xzVelocityMultiplier, Uniform(yVelocityMin, yVelocityMax),
                       Uniform(-1, 1) * xzVelocityMultiplier};
        b->angularVelocity =
            engine::Vec3{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)} * angularVelocityMultiplier;
    }
    // One frame passes before the first sleep test, so a body only just released is not taken for
    // one at rest.
    co_await engine::NextFrame{};
    // A body that keeps rolling is not waited for for ever: the effect would never finish.
    float waited = 0.0f;
    for (;;) {
        engine::Rigidbody* b = m_RigidBody.get();
        if (!b || b->IsSleeping() || waited >= kMaxSettleSeconds) break;
        waited += engine::Time::deltaSeconds();
        co_await engine::NextFrame{};
    }
    if (delayBeforeHide > 0.0f) co_await engine::WaitSeconds{delayBeforeHide};
    // Physics lets go before the shrinking starts, so the body does not move or collide while its
    // scale changes.
    if (engine::Collider* c = m_Collider.get()) c->SetEnabled(false);
    if (engine::Rigidbody* b = m_RigidBody.get()) b->isKinematic = true;
    float lerp = 0.0f;
    for (;;) {
        // Tested before the step, so the frame with zero scale is still waited out before the
        // renderer goes off. With a scaleTime of 1 and frames of 0.25 s the size goes to 0.75,
        // 0.5, 0.25 and 0 of the stored scale.
        const bool done = lerp >= 1.0f;
        if (done) break;
        lerp = scaleTime > 0.0f ? std::clamp(lerp + engine::Time::deltaSeconds() / scaleTime, 0.0f, 1.0f) : 1.0f;
        transform().SetLocalScale(engine::Vec3::Lerp(localScale, engine::Vec3{}, lerp));
        co_await engine::NextFrame{};
    }
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(false);
    isComplete = true;
}

// A finished throw leaves the body shrunk to nothing at the place where it settled, so the whole
// stored pose is restored, scale included. The body is made kinematic so that it holds this pose
// through the delay in Throw.
void TargetExplodePhysics::Activate() {
    isComplete = false;
    StopAllRoutines();
    transform().SetLocalPosition(localPosition);
    transform().SetLocalRotation(localRotation);
    transform().SetLocalScale(localScale);
    if (engine::Rigidbody* b = m_RigidBody.get()) b->isKinematic = true;
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(true);
    StartRoutine(Throw(), "Throw");
}

// Freezes the body where it is, without hiding it or moving it back; the next Activate restores
// the pose.
void TargetExplodePhysics::Deactivate() {
    StopAllRoutines();
    if (engine::Collider* c = m_Collider.get()) c->SetEnabled(false);
    if (engine::Rigidbody* b = m_RigidBody.get()) b->isKinematic = true;
}

// m_particleSystem is not listed because Awake fetches it from the object.
VQZ_COMPONENT(TargetPlayParticles, game::Target) {
    VQZ_FIELDS(r, setRandomStartTime, randomTimeEnd, clearOnDeactivate, activateParticleRenderer);
}
// A trailRenderer that is already set wins; Awake searches the children only when it is empty.
VQZ_COMPONENT(TargetTrailRenderer, game::Target) {
    VQZ_FIELDS(r, trailRenderer, materialPropertyName, timeFadesOn, timeFadesOff, autoDestroy,
               autoDestroyTime);
}
VQZ_COMPONENT(TargetLineTransforms, game::Target) {
    VQZ_FIELDS(r, lineTimePerUnit);
}
VQZ_COMPONENT(TargetLaserRenderer, game::Target) {
    VQZ_FIELDS(r, lineLength, lineSpeed);
}
VQZ_COMPONENT(TargetExplodePhysics, game::Target) {
    VQZ_FIELDS(r, delayBeforeKinematic, delayBeforeHide, xzVelocityMultiplier, yVelocityMin, yVelocityMax,
               scaleTime, angularVelocityMultiplier);
}

}  // namespace game
