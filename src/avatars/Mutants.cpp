// FloatyFreak, Gobbler and Elevated: drift, spawn, leech beam and turns of the mutants' avatars.
#include "avatars/Mutants.h"

#include <algorithm>
#include <cmath>

#include "avatars/LeechBeam.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponMelee.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace game {

using engine::Vec3;

namespace {
// Animates three enemy avatars by overriding the spawn, movement, attack and turn steps of their
// base classes. Routines that use the avatar after a wait first check a Ref to it, since it may be
// destroyed meanwhile. The spawn callback comes last, after the animation steps. FlatDirection
// ignores height and gives zero for points straight above each other, which FaceTarget tests
// before setting a direction.
Vec3 FlatDirection(const Vec3& from, const Vec3& to) {
    Vec3 d = to - from;
    d.y = 0.0f;
    return d.sqrMagnitude() > 0.0f ? d.normalized() : Vec3{};
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Floaty freak.

void FloatyFreak::Init(CharacterStateControl* controlRef) {
    StunBlendEnemy::Init(controlRef);
    if (leechLineRenderer) leechLineRenderer->SetEnabled(false);
    // The drift is timed from here, so avatars initialised at different moments reverse at
    // different moments too.
    driftClockStart = engine::Time::time();
}

void FloatyFreak::LateUpdate() {
    StunBlendEnemy::LateUpdate();
    // Cleared on every frame, so it is true only when this very frame turned the avatar.
    drifted = false;
    CharacterStateControl* logic = characterStateControl.get();
    if (!logic) return;
    const bool waiting = logic->state == CharacterStateControl::State::WaitingForTurn;
    // Being stunned stops the drift only after the turn is complete, not while waiting for the
    // next one.
    const bool afterTurn = logic->state == CharacterStateControl::State::TurnComplete && !isStunned;
    if (!waiting && !afterTurn) return;
    // The drift reverses every 2π seconds of the level's clock.
    const double since = engine::Time::time() - driftClockStart;
    const float sign = std::sin(0.5 * since) < 0.0 ? -1.0f : 1.0f;
    // The speed is drawn anew each frame, between 20 and 70 degrees per second; a frame of 1/60
    // second turns the avatar by roughly 0.3 to 1.2 degrees.
    const float degrees = sign * static_cast<float>(engine::Time::deltaTime()) *
                          static_cast<float>(engine::Random::Range(20, 70));
    if (degrees == 0.0f) return;
    transform().SetRotation(engine::Quat::AngleAxis(degrees, Vec3::up()) * transform().rotation());
    drifted = true;
}

engine::Routine FloatyFreak::TurnBegins() {
    // Set before the base routine, which may wait, so the flag already holds while it runs.
    // TurnComplete clears it in the same order, before the idle drift takes over the rotation.
    rotatesWhenMoving = true;
    co_await StunBlendEnemy::TurnBegins();
}

engine::Routine FloatyFreak::TurnComplete() {
    rotatesWhenMoving = false;
    co_await StunBlendEnemy::TurnComplete();
}

engine::Routine FloatyFreak::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    if (hitFX) hitFX->Activate();
    co_await StunBlendEnemy::Damaged(damageDealerPosition, rotateTowardsDamageDealer);
}

engine::Routine FloatyFreak::MovementBegin(std::vector<engine::Ref<FieldElement>> path) {
    engine::Animator* a = ControlledAnimator();
    if (a && a->HasParameter("Walk")) a->SetBool("Walk", true);
    SetRotationSpeedMax();
    SFX(eSFX::MOVE_BEGIN);
    // Only the first tile matters for the starting direction; an empty path or a null first tile
    // leaves the look direction as it was.
    if (!path.empty() && path.front())
        SetLookDirection(CreateDirectionVector(transform().position(), PositionOfTile(path.front().get())));
    // The overlay needs a second animator layer, so it is skipped for an animator that has just
    // one.
    if (a && a->layerCount() > 1) {
        a->SetLayerWeight(1, 1.0f);
        if (a->HasState(1, "MoveOverlay")) a->CrossFade("MoveOverlay", 0.05f, 1);
    }
    co_return;
}

engine::Routine FloatyFreak::MovementEnd() {
    engine::Ref<FloatyFreak> self(this);
    // The animator is fetched again on each pass because it can go away during the wait. Bools and
    // sounds change only after layer 0 has finished blending.
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    AnimatorResetBools();
    StopSFX(eSFX::MOVE_BEGIN);
    SFX(eSFX::MOVE_END);
}

void FloatyFreak::ShowBlastPower() {
    CrossFadeIfExists("BlastAttack", 0.1f);
    SetRotationSpeedMax();
    // A fixed diagonal of the board, whatever the target.
    SetLookDirection(Vec3(1.0f, 0.0f, -1.0f).normalized());
}

void FloatyFreak::EnergyDrain() {
    CrossFadeIfExists("EnergyDrain", 0.1f);
}

void FloatyFreak::FaceTarget(CharacterView* target) {
    if (!target) return;
    const Vec3 d = FlatDirection(transform().position(), target->transform().position());
    // A target at the same flat position gives no direction, so the old one is kept; the rotation
    // flag and speed are still set.
    if (d.sqrMagnitude() > 0.0f) SetLookDirection(d);
    rotatesWhenMoving = true;
    SetRotationSpeedMax();
}

void FloatyFreak::SpinTarget(CharacterView* target) {
    if (!target) return;
    // The target is passed as a Ref because the spin outlasts this call and the target may be gone
    // by then.
    StartRoutine(SpinTargetRoutine(engine::Ref<CharacterView>(target)), "SpinTarget");
}

engine::Routine FloatyFreak::SpinTargetRoutine(engine::Ref<CharacterView> target) {
    engine::Ref<FloatyFreak> self(this);
    co_await engine::WaitSeconds{0.45f};
    if (!self || !target) co_return;
    // Read after the delay, so that the value put back is the one in force when the spin starts.
    // The flag stays off during the spin, which writes the rotation itself.
    const bool turned = target->rotatesWhenMoving;
    target->rotatesWhenMoving = false;
    const Vec3 start = target->transform().rotation().eulerAngles();
    float t = 0.0f;
    while (target) {
        // The rate makes the spin last 0.3 seconds.
        t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) * 3.3333333f);
        // 720 degrees are two full turns, so the target ends facing as it began; t = 0.5 is one
        // full turn.
        target->transform().SetRotation(engine::Quat::Euler(start.x, start.y + 720.0f * t, start.z));
        if (t >= 1.0f) {
            target->rotatesWhenMoving = turned;
            co_return;
        }
        co_await engine::NextFrame{};
        // If the spinning avatar goes first, the target still gets its flag back.
        if (!self) {
            if (target) target->rotatesWhenMoving = turned;
            co_return;
        }
    }
}

engine::Routine FloatyFreak::ShowLeechFX(CharacterView* targetView, float timeToShowFX) {
    engine::Ref<FloatyFreak> self(this);
    engine::Ref<CharacterView> target(targetView);
    engine::Audio::PlaySound("LeechAttackShort");
    if (leechLineStart) leechLineStart->Activate();
    if (leechLineEnd) leechLineEnd->Activate();
    if (leechLineRenderer) leechLineRenderer->SetEnabled(true);
    CrossFadeIfExists("BlastAttack", 0.05f);
    float timer = 0.0f;
    // Turns the duration into a rate: 2 seconds gives 0.5 per second. A duration of 0 or less
    // gives 0, and the loop then leaves after a single draw.
    const float speed = timeToShowFX > 0.0f ? 1.0f / timeToShowFX : 0.0f;
    LeechBeamScroll scroll;
    while (timer < 1.0f) {
        // If the target disappears, the beam's end stays where it last was and the effect runs on.
        if (target && leechLineEnd)
            leechLineEnd->transform().SetPosition(target->preferredAttackTransform().position());
        if (leechLineStart) leechLineStart->transform().SetPosition(preferredAttackTransform().position());
        if (engine::LineRenderer* line = leechLineRenderer.get()) {
            // The beam runs from the target's end to the avatar's own end, and a missing end falls
            // back to the avatar's position.
            const Vec3 from = leechLineEnd ? leechLineEnd->transform().position() : transform().position();
            const Vec3 to = leechLineStart ? leechLineStart->transform().position() : transform().position();
            scroll.Draw(*line, from, to, leechLineRendererGradient, timer);
        }
        // Done after the draw, so the first frame shows the unscrolled texture and each later one
        // the scroll of the frame before.
        scroll.Advance(timer);
        if (speed <= 0.0f) break;
        timer = std::min(1.0f, timer + static_cast<float>(engine::Time::deltaTime()) * speed);
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (leechLineRenderer) leechLineRenderer->SetEnabled(false);
    if (leechLineStart) leechLineStart->Deactivate();
    if (leechLineEnd) leechLineEnd->Deactivate();
}

engine::Routine FloatyFreak::SpawnRoutine(Callback callback) {
    engine::Ref<FloatyFreak> self(this);
    // A repeated spawn skips the show but still calls back, so that the caller isn't left waiting.
    // The flag is set before the first wait, so a call during the show also takes this way out.
    if (hasAlreadyPlayedSpawnAnims) {
        if (callback) callback();
        co_return;
    }
    hasAlreadyPlayedSpawnAnims = true;
    // Scaled to nothing while the spawn effect plays for half a second; position and rotation are
    // set before the avatar starts to grow.
    SetNodeScale(Vec3{});
    SFX(eSFX::SPAWN);
    if (spawnFX) spawnFX->Activate();
    for (float waited = 0.0f; waited < 0.5f;) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        waited += static_cast<float>(engine::Time::deltaTime());
    }
    const Vec3 tile = CurrentTilePosition();
    const Vec3 look =
        useCustomSpawnDirection ? customSpawnDirection : CreateDirectionVectorRightAngles(tile, Vec3::zero());
    SetRotationFromLookDirection(look, true);
    transform().SetPosition(tile);
    SetDamageFX(false);
    CheckForColdFX();
    const Vec3 small = Vec3::one() * 0.001f;
    float timer = 0.0f;
    while (timer < 1.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        timer = std::min(1.0f, timer + static_cast<float>(engine::Time::deltaTime()) * 1.3333334f);
        // The loop takes 0.75 seconds, but full size is reached halfway, after 0.375. The inner
        // min is needed because the lerp doesn't clamp: without it the avatar would grow to about
        // twice its size.
        SetNodeScale(Vec3::LerpUnclamped(small, scaleNodeDefaultScale, std::min(1.0f, 2.0f * timer)));
    }
    AnimatorResetBools();
    playSpawnSFXOnly = false;
    if (callback) callback();
}

// ---------------------------------------------------------------------------------------------------
// Gobbler.

void Gobbler::AttackInit(CharacterView* target) {
    AnimatorResetBools();
    CharacterStateControl* logic = characterStateControl.get();
    // With no logic or no weapon this is false and the plain attack state is used.
    const bool melee = logic && dynamic_cast<WeaponMelee*>(logic->weapon.get()) != nullptr;
    CrossFadeIfExists(melee ? "MeleeAttack" : "Attack", 0.01f);
    SFX(eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
    if (target)
        SetLookDirection(CreateDirectionVector(transform().position(), target->transform().position()));
    SetRotationSpeedMax();
}

engine::Routine Gobbler::SpawnRoutine(Callback callback) {
    engine::Ref<Gobbler> self(this);
    const Vec3 tile = CurrentTilePosition();
    const Vec3 look =
        useCustomSpawnDirection ? customSpawnDirection : CreateDirectionVectorRightAngles(tile, Vec3::zero());
    SetRotationFromLookDirection(look, true);
    ++burrows;
    // With a hole, the body is hidden for 0.2 seconds while the hole opens, and the callback comes
    // after about 0.45 seconds; without one there is no hiding and it comes after 0.25.
    if (bugHole) {
        if (scaleNode) scaleNode->SetActive(false);
        bugHole->Activate();
        co_await engine::WaitSeconds{0.2f};
        if (!self) co_return;
    }
    // The node is switched on before the spawn state is played, so the animation starts on a
    // visible body.
    if (scaleNode) scaleNode->SetActive(true);
    if (engine::Animator* a = ControlledAnimator(); a && a->HasState(0, "GobblerSpawn"))
        a->Play("GobblerSpawn", 0);
    SFX(eSFX::SPAWN);
    co_await engine::WaitSeconds{0.25f};
    if (!self) co_return;
    if (callback) callback();
}

// ---------------------------------------------------------------------------------------------------
// Elevated human.

void Elevated::AttackInit(CharacterView*) {
    // The target is ignored here: facing it is left to RotateTowards.
    CrossFadeIfExists(AttackStateName().c_str(), 0.01f);
    SFX(eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
}

void Elevated::SpawnComplete() {
    EnemyRootMotion::SpawnComplete();
    // Set after the base call, so these values stand over whatever the base leaves behind.
    rootMotionState = RootMotionState::Free;
    rotatesWhenMoving = false;
}

engine::Routine Elevated::MovementBegin(std::vector<engine::Ref<FieldElement>> path) {
    // Rotation is allowed for the length of the move; MovementEnd takes it back before its own
    // base routine runs.
    rotatesWhenMoving = true;
    co_await EnemyRootMotion::MovementBegin(std::move(path));
}

engine::Routine Elevated::MovementEnd() {
    rotatesWhenMoving = false;
    co_await EnemyRootMotion::MovementEnd();
}

engine::Routine Elevated::TurnComplete() {
    rootMotionState = RootMotionState::Free;
    rotatesWhenMoving = false;
    co_await EnemyRootMotion::TurnComplete();
}

engine::Routine Elevated::RotateTowards(CharacterView* target) {
    engine::Ref<Elevated> self(this);
    AnimatorResetBools();
    rotatesWhenMoving = true;
    if (target) {
        Vec3 d = target->transform().position() - transform().position();
        // Standing exactly on the target gives no direction, so the current one stays.
        if (d.sqrMagnitude() > 0.0f) SetLookDirection(d.normalized());
    }
    SetRotationSpeedMax();
    // A fixed wait, not a test of the angle: it also passes when target is null, so the caller's
    // timing stays the same.
    co_await engine::WaitSeconds{0.5f};
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(FloatyFreak, game::StunBlendEnemy) {
    VQZ_FIELDS(r, hitFX, spawnFX, leechLineStart, leechLineEnd, leechLineRenderer, leechLineRendererGradient);
}
VQZ_COMPONENT(Gobbler, game::StunBlendEnemy) {
    VQZ_FIELDS(r, bugHole);
}
VQZ_COMPONENT(Elevated, game::EnemyRootMotion) {}
