// GhostFlamer, GhostHammer and GhostLieutenant: the flamer's facing, the hammer's mortar set-up and turns,
// the lieutenant's two attacks.
#include "avatars/GhostHammer.h"

#include <cmath>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "combat/MortarStatic.h"
#include "combat/Weapon.h"
#include "combat/WeaponRender.h"
#include "enemies/GhostHammerStateControl.h"
#include "enemies/GhostLieutenantStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Flamer.

void GhostFlamer::AttackInit(CharacterView*) {
    CrossFadeIfExists(AttackStateName().c_str(), 0.01f);
    SFX(eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
}

// Hands the callback on to a named routine, which passes it to FaceLongestFreeLine.
void GhostFlamer::RotateTowardsEmptyGrid(std::function<void()> finished) {
    StartRoutine(RotateTowardsEmptyGridRoutine(std::move(finished)), "RotateTowardsEmptyGrid");
}

engine::Routine GhostFlamer::RotateTowardsEmptyGridRoutine(std::function<void()> finished) {
    return FaceLongestFreeLine(std::move(finished));
}

// ---------------------------------------------------------------------------------------------------
// Hammer.

void GhostHammer::Init(CharacterStateControl* controlRef) {
    // The head pieces stay hidden until SetupVisor or SetupEyePiece shows them. The mortar is
    // initialised before it is deactivated and stays off until SetupMortar.
    EnemyRootMotion::Init(controlRef);
    SetShown(headEyePiece, false);
    SetShown(headVisor, false);
    if (mortarStatic) {
        mortarStatic->Init(controlRef);
        mortarStatic->gameObject()->SetActive(false);
    }
}

void GhostHammer::SetupVisor() {
    SetShown(headVisor, true);
}
void GhostHammer::SetupEyePiece() {
    SetShown(headEyePiece, true);
}

// Guided is set again at the end because TurnOnTheSpot leaves the mode at Free. This and the fade
// to "Idle" also happen when the facing was good enough and no turn was played.
engine::Routine GhostHammer::TurnInPlace(Vec3 direction) {
    engine::Ref<GhostHammer> self(this);
    co_await TurnOnTheSpot(direction, kTurnInPlaceBelowDot, kTurnInPlaceBelowDot, 0.05f);
    if (!self) co_return;
    co_await WhileInTransition();
    if (!self) co_return;
    rootMotionState = RootMotionState::Guided;
    CrossFadeIfExists("Idle", 0.1f);
}

// Takes the target's world position, not a direction. Code turns the body here, so root motion is
// off, which keeps the clip from adding rotation of its own. Both settings stay changed even when
// no turn is needed.
engine::Routine GhostHammer::TurnInPlaceMortar(Vec3 toTarget) {
    engine::Ref<GhostHammer> self(this);
    rotatesWhenMoving = false;
    rootMotionState = RootMotionState::Off;
    Vec3 t = toTarget - transform().position();
    t.y = 0.0f;
    if (t.sqrMagnitude() <= 0.0f) co_return;
    t = t.normalized();
    const Vec3 start = transform().forward();
    const float angle = Vec3::Angle(start, t);
    if (angle <= kMortarNoTurnDegrees) co_return;
    // Counts real turns: calls that leave early because of a zero direction or a small angle do
    // not reach this line.
    ++mortarTurnCount;
    CrossFadeIfExists("MiniGunTurnMortar", 0.01f);
    if (mortarStatic) mortarStatic->MoveBegins();
    co_await engine::NextFrame{};
    if (!self) co_return;
    co_await WhileInTransition();
    if (!self) co_return;
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        // The time grows with the angle, 0.01 s per degree: a 90 degree turn takes 0.9 s and a 45
        // degree one 0.45 s.
        lerp = std::min(1.0f, lerp + static_cast<float>(engine::Time::deltaTime()) / (angle * 0.01f));
        // Blends the two directions in a straight line and normalises the result. For a target
        // exactly behind, the blend is zero at the halfway point; that frame keeps the previous
        // rotation.
        Vec3 look = start + (t - start) * lerp;
        if (look.sqrMagnitude() > 0.0f)
            transform().SetRotation(engine::Quat::LookRotation(look.normalized()));
    }
    co_await WhileInTransition();
    if (!self) co_return;
    // Pairs with MoveBegins above; the early exits for small turns come before both.
    if (mortarStatic) mortarStatic->MoveEnds();
    CrossFadeIfExists("MiniGunSetupMortarIdle", 0.1f);
}

// Swaps the carried weapon for the standing mortar: the weapon glides into place, is hidden, and
// the mortar appears. Without a weapon or a mortarTransform the glide is skipped and the mortar is
// still set up. With the glide it takes about 1.8 s.
engine::Routine GhostHammer::SetupMortar() {
    engine::Ref<GhostHammer> self(this);
    CrossFadeIfExists("MiniGunSetupMortar", 0.1f);
    co_await engine::WaitSeconds{0.66f};
    if (!self) co_return;
    CharacterStateControl* logic = characterStateControl.get();
    WeaponRender* render = logic && logic->weapon ? logic->weapon->weaponRender.get() : nullptr;
    if (render && mortarTransform) {
        engine::Transform& r = render->transform();
        r.SetParent(&mortarTransform->transform(), true);
        // Read after the change of parent, because the glide runs in the new parent's space and
        // ends at its origin with no rotation.
        const Vec3 fromPosition = r.localPosition();
        const engine::Quat fromRotation = r.localRotation();
        engine::Ref<WeaponRender> held(render);
        float lerp = 0.0f;
        while (lerp < 1.0f) {
            co_await engine::NextFrame{};
            // The weapon can disappear while the avatar lives on. The loop then ends early and the
            // mortar is still shown; if the avatar itself is gone, the routine stops just below.
            if (!self || !held) break;
            lerp = std::min(1.0f, lerp + static_cast<float>(engine::Time::deltaTime()) / 0.15f);
            // Scales the offset down to zero over 0.15 s: at lerp 0.5 half of the starting offset
            // is left.
            held->transform().SetLocalPosition(fromPosition * (1.0f - lerp));
            held->transform().SetLocalRotation(
                engine::Quat::Slerp(fromRotation, engine::Quat::identity(), lerp));
        }
        if (!self) co_return;
        if (held) held->gameObject()->SetActive(false);
    }
    if (mortarStatic) {
        mortarStatic->gameObject()->SetActive(true);
        mortarStatic->ExtendStand();
    }
    co_await engine::WaitSeconds{1.0f};
}

engine::Routine GhostHammer::Damaged(Vec3, bool) {
    engine::Ref<GhostHammer> self(this);
    auto* hammer = dynamic_cast<GhostHammerStateControl*>(characterStateControl.get());
    const char* reaction = "Damage";
    // The set-up gun takes precedence over movement. If the state control is of another kind the
    // cast gives null, and the choice falls to the movement test and then to the plain reaction.
    if (hammer && hammer->hasSetupGun())
        reaction = "MortarDamage";
    else if (characterStateControl && characterStateControl->state == CharacterStateControl::State::Movement)
        reaction = "DamageMove";
    CrossFadeIfExists(reaction, 0.01f);
    SFX(eSFX::TAKE_DAMAGE);
    co_await engine::WaitSeconds{0.2f};
}

void GhostHammer::Killed(Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    // Held across the base call, which may destroy the avatar; the mortar is touched only if it is
    // still there.
    engine::Ref<GhostHammer> self(this);
    EnemyRootMotion::Killed(positionOfKiller, specialDeathType);
    if (self && mortarStatic) mortarStatic->gameObject()->SetActive(false);
}

void GhostHammer::SpecialCaseUpdatePosition() {
    // The base call goes first, so that the mortar takes its start position after the avatar's own
    // update.
    EnemyRootMotion::SpecialCaseUpdatePosition();
    if (mortarStatic) mortarStatic->UpdateStartPos();
}

// ---------------------------------------------------------------------------------------------------
// Lieutenant.

void GhostLieutenant::Init(CharacterStateControl* controlRef) {
    EnemyRootMotion::Init(controlRef);
    SetShown(headEyePiece, false);
    SetShown(headVisor, false);
}

void GhostLieutenant::SetupEyePiece() {
    SetShown(headEyePiece, true);
}
void GhostLieutenant::SetupVisor() {
    SetShown(headVisor, true);
}

void GhostLieutenant::AttackInit(CharacterView* target) {
    AnimatorResetBools();
    auto* lieutenant = dynamic_cast<GhostLieutenantStateControl*>(characterStateControl.get());
    // Without a lieutenant state control this is false, and the laser animation and its sound are
    // used.
    const bool melee = lieutenant && lieutenant->usingMeleeWeapon();
    CrossFadeIfExists(melee ? "Attack" : "GangsterLaserEye", 0.01f);
    SFX(melee ? eSFX::ATTACK : eSFX::ATTACK_2);
    StopSFX(eSFX::MOVE_BEGIN);
    // Without a target the attack still plays and the facing is kept. The height is dropped so the
    // look direction stays level, and a target at the same ground position changes nothing.
    if (target) {
        Vec3 d = target->transform().position() - transform().position();
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f) SetLookDirection(CreateDirectionVector(d.normalized()));
    }
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(GhostFlamer, game::EnemyRootMotion) {}
// The mortar, the head pieces and the mount are optional: the methods above check each for null
// before using it.
VQZ_COMPONENT(GhostHammer, game::EnemyRootMotion) {
    VQZ_FIELDS(r, mortarStatic, headEyePiece, headVisor, mortarTransform);
}
VQZ_COMPONENT(GhostLieutenant, game::EnemyRootMotion) {
    VQZ_FIELDS(r, headEyePiece, headVisor);
}
