// The zealot avatars: the blade's dash presentation, the fist's hard-cut attack, the scythe's guard pose.
#include "avatars/ZealotBlade.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "enemies/ZealotBladeStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

namespace {
// Drives the animation, sound, effects and facing of enemy avatars when their logic begins a dash,
// an attack, a hit reaction or a death. FlatTo gives both AttackInit methods a unit direction
// along the ground; it returns the zero vector for a missing target or one straight above or
// below, and the callers then keep their present look direction. The run effect that SpecialRun
// switches on stays on until SpecialAttackFXOff is called, since AttackInit leaves it alone.
Vec3 FlatTo(const engine::Transform& from, CharacterView* target) {
    if (!target) return {};
    Vec3 d = target->transform().position() - from.position();
    d.y = 0.0f;
    return d.sqrMagnitude() > 0.0f ? d.normalized() : Vec3{};
}
}  // namespace

void ZealotBlade::SpecialBegin() {
    CrossFadeIfExists("ZealotSpecialPrepare", 0.1f);
}

void ZealotBlade::SpecialRun() {
    if (specialAttackFX) specialAttackFX->Activate();
    CrossFadeIfExists("ZealotSpecialRun", 0.1f);
}

void ZealotBlade::SpecialAttackFXOff() {
    if (specialAttackFX) specialAttackFX->Deactivate();
}

void ZealotBlade::AttackInit(CharacterView* target) {
    AnimatorResetBools();
    // The cast gives null when there is no logic or it is of another kind, and the ordinary attack
    // below is then played.
    auto* blade = dynamic_cast<ZealotBladeStateControl*>(characterStateControl.get());
    if (blade && blade->specialAttackActive) {
        // The dash's strike lands the way the blade ran: no turn.
        CrossFadeIfExists("ZealotSpecialAttack", 0.005f);
        // The effect is moved before it is activated, so it starts at the target and not where it
        // last stood. With no target only the effect is left out.
        if (specialImpactFX && target) {
            specialImpactFX->transform().SetPosition(target->transform().position());
            specialImpactFX->Activate();
        }
    } else {
        CrossFadeIfExists(AttackStateName().c_str(), 0.01f);
        SetRotationSpeedMax();
        if (Vec3 d = FlatTo(transform(), target); d.sqrMagnitude() > 0.0f) SetLookDirection(d);
    }
    SFX(eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
}

void ZealotFist::AttackInit(CharacterView* target) {
    AnimatorResetBools();
    PlayStateFromStart(AttackStateName().c_str());
    SFX(eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
    SetRotationSpeedMax();
    if (Vec3 d = FlatTo(transform(), target); d.sqrMagnitude() > 0.0f) SetLookDirection(d);
}

engine::Routine ZealotScythe::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    engine::Ref<ZealotScythe> self(this);
    if (rotateTowardsDamageDealer) {
        Vec3 d = damageDealerPosition - transform().position();
        // Height is dropped so that a dealer on another level cannot tilt the avatar: a difference
        // of (3, 2, 4) becomes (3, 0, 4) and then (0.6, 0, 0.8).
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f)
            SetRotationFromLookDirection(CreateDirectionVector(d.normalized()), true);
    }
    const char* reaction = "Damage";
    CharacterStateControl* logic = characterStateControl.get();
    // Movement is tested first, so a scythe hit while moving plays "DamageMove" even if its
    // special is on.
    if (logic && logic->state == CharacterStateControl::State::Movement) {
        IncreaseTimeAllowedForMovement();
        reaction = "DamageMove";
    } else if (auto* scythe = dynamic_cast<ZealotScytheStateControl*>(logic); scythe && scythe->specialOn()) {
        reaction = "DamageSpecial";
    }
    PlayStateFromStart(reaction);
    SFX(eSFX::TAKE_DAMAGE);
    co_await engine::WaitSeconds{0.2f};
}

void ZealotScythe::Killed(Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    // The counted-on `this` may be gone once the base death returns; the reference lets the code
    // test that before it reads deactivateWhenKilled.
    engine::Ref<ZealotScythe> self(this);
    EnemyRootMotion::Killed(positionOfKiller, specialDeathType);
    if (!self) return;
    for (const auto& part : deactivateWhenKilled)
        if (part) part->SetActive(false);
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(ZealotAngel, game::EnemyRootMotion) {}
VQZ_COMPONENT(ZealotBlade, game::EnemyRootMotion) {
    VQZ_FIELDS(r, specialAttackFX, specialImpactFX);
}
VQZ_COMPONENT(ZealotFist, game::EnemyRootMotion) {}
VQZ_COMPONENT(ZealotScythe, game::EnemyRootMotion) {
    VQZ_FIELDS(r, deactivateWhenKilled);
}
