// Turret, TurretFlamer and TurretLaserElement: the held head, the turn's line of sight, the turret's own
// spawn and explosion, and the laser element's sweep.
#include "avatars/Turret.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "enemies/TurretStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

namespace game {

using engine::Vec3;

// The turret's head is held at a stored world rotation that Init first takes from the template, so
// there is an aim before the logic sets one. LateUpdate writes that rotation to the head node,
// while the turn, damage and death methods drive the indicator, animations and effects. Spawning
// hides a node that SpawnRoutine shows again one frame after its animation starts. A laser element
// works apart from this: Awake keeps its tilt, and Activate starts the routine that swings the
// beam into line and then reports completion.
void Turret::Init(CharacterStateControl* controlRef) {
    Enemy::Init(controlRef);
    if (turretRotationNode) turretRotationQuaternion = turretRotationNode->transform().rotation();
}

// Because the rotation is a world one, the head keeps its aim even when its parents turn.
void Turret::LateUpdate() {
    // Replaces the base's late hook: a turret never turns its body toward a look direction on its own.
    if (turretRotationNode) turretRotationNode->transform().SetRotation(turretRotationQuaternion);
}

// Measures from the stored aim, not from the node, so an aim set this frame counts before
// LateUpdate has shown it.
float Turret::GetAngleToTarget(CharacterStateControl* target) const {
    CharacterStateControl* own = characterStateControl.get();
    return TurretStateControl::AngleToTarget(turretRotationQuaternion,
                                             own ? own->characterFieldElement.get() : nullptr,
                                             target ? target->characterFieldElement.get() : nullptr);
}

void Turret::LineOfSightOff() {
    if (lineOfSightIndicator) lineOfSightIndicator->Deactivate();
}

engine::Routine Turret::TurnBegins() {
    CharacterStateControl* logic = characterStateControl.get();
    // When the logic has already asked to end the turn, the indicator stays off; a turret without
    // logic still shows it.
    if (lineOfSightIndicator && !(logic && logic->endTurnRequested)) lineOfSightIndicator->Activate();
    co_await Enemy::TurnBegins();
}

engine::Routine Turret::TurnComplete() {
    if (lineOfSightIndicator && lineOfSightIndicator->isActivated) lineOfSightIndicator->Deactivate();
    co_await Enemy::TurnComplete();
}

engine::Routine Turret::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    PlayStateFromStart("Damage");
    SFX(eSFX::TAKE_DAMAGE);
    co_await Enemy::Damaged(damageDealerPosition, rotateTowardsDamageDealer);
}

void Turret::Spawn(Callback callback) {
    if (disabledTillSpawnBegins) disabledTillSpawnBegins->SetActive(false);
    Enemy::Spawn(std::move(callback));
}

engine::Routine Turret::SpawnRoutine(Callback callback) {
    engine::Ref<Turret> self(this);
    PlayStateFromStart("Spawn");
    SFX(eSFX::SPAWN);
    // One frame lets the Spawn state take over the pose before the node becomes visible.
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (disabledTillSpawnBegins) disabledTillSpawnBegins->SetActive(true);
    co_await engine::WaitSeconds{0.75f};
    // A turret destroyed during the wait never calls back.
    if (!self) co_return;
    if (callback) callback();
}

void Turret::SpawnAfterDelay(float delay) {
    // Hidden at once, because Spawn hides the node only after the delay and it would be visible
    // until then.
    if (disabledTillSpawnBegins) disabledTillSpawnBegins->SetActive(false);
    StartRoutine(SpawnAfterDelayRoutine(delay), "SpawnAfterDelay");
}

engine::Routine Turret::SpawnAfterDelayRoutine(float delay) {
    engine::Ref<Turret> self(this);
    co_await engine::WaitSeconds{delay};
    if (!self) co_return;
    Spawn(nullptr);
}

void Turret::Killed(Vec3, SpecialDeathType) {
    // Listeners may destroy the turret, so the reference is taken before they run and tested
    // before any member is touched.
    engine::Ref<Turret> self(this);
    characterKilledEvents.Invoke();
    if (!self) return;
    if (scaleNode) scaleNode->SetActive(false);
    if (uiHealthBarPosition) uiHealthBarPosition->SetActive(false);
    if (m_Collider) m_Collider->SetEnabled(false);
    if (explosionTrigger) explosionTrigger->Activate();
    SFX(eSFX::DEATH);
}

void Turret::AnimShoot() {
    PlayStateFromStart("Shoot");
}

void Turret::AnimIdle() {
    if (engine::Animator* a = ControlledAnimator()) {
        if (a->HasState(0, "Idle")) a->Play("Idle", 0, 0.0f);
        // The second layer is optional, so its count is checked before the state is looked up
        // there.
        if (a->layerCount() > 1 && a->HasState(1, "Idle")) a->Play("Idle", 1, 0.0f);
    }
}

// ---------------------------------------------------------------------------------------------------

void TurretLaserElement::Awake() {
    startRotation = transform().localRotation();
    if (laserRender) {
        laserRender->useWorldSpace = true;
        laserRender->SetPositions({transform().position(), transform().position()});
        laserRender->SetEnabled(false);
    }
}

void TurretLaserElement::Activate() {
    Target::Activate();
    StartRoutine(Sweep(), "Sweep");
}

void TurretLaserElement::UpdateLine(float reach) {
    if (!laserRender) return;
    const Vec3 origin = transform().position();
    const Vec3 forward = transform().forward();
    engine::RaycastHit hit;
    // The beam stops at the first hit; with none it ends the full reach ahead.
    const Vec3 end =
        engine::Physics::Raycast(origin, forward, hit, reach) ? hit.point : origin + forward * reach;
    laserRender->SetPositions({origin, end});
}

engine::Routine TurretLaserElement::Sweep() {
    engine::Ref<TurretLaserElement> self(this);
    co_await engine::WaitSeconds{initialDelay};
    if (!self) co_return;
    if (laserRender) laserRender->SetEnabled(true);
    // An earlier sweep leaves the element at identity, so each run must put the tilt back first.
    transform().SetLocalRotation(startRotation);
    UpdateLine(kReach);
    float lerp = 0.0f;
    // The sweep takes 60 percent of the time, with 20 percent held before and after. For 2 s that
    // is 0.4 s still, 1.2 s turning and 0.4 s still, after the initial delay.
    const float speed = 1.0f / (time * 0.6f);
    co_await engine::WaitSeconds{time * 0.2f};
    if (!self) co_return;
    while (lerp < 1.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        lerp = std::min(1.0f, lerp + static_cast<float>(engine::Time::deltaTime()) * speed);
        // Identity is a local rotation here, so the beam ends in line with its parent.
        transform().SetLocalRotation(engine::Quat::Slerp(startRotation, engine::Quat::identity(), lerp));
        UpdateLine(kReach);
    }
    co_await engine::WaitSeconds{time * 0.2f};
    if (!self) co_return;
    if (laserRender) laserRender->SetEnabled(false);
    // Set last, so completion is reported only once the beam is off.
    isComplete = true;
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(Turret, game::Enemy) {
    VQZ_FIELDS(r, turretRotationNode, disabledTillSpawnBegins, fxGunsRight, laserFX, explosionTrigger,
               lineOfSightIndicator);
}
VQZ_COMPONENT(TurretFlamer, game::Turret) {
    VQZ_FIELDS(r, flameFX);
}
VQZ_COMPONENT(TurretLaserElement, game::Target) {
    VQZ_FIELDS(r, laserRender, time, initialDelay);
}
VQZ_COMPONENT(TurretLasers, game::TriggerStandard) {}
