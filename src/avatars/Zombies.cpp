// ZombieRoot, ZombieMelee, ZombieBomb and ZombieSlicer: the dissolving death, the ambient effects, the
// bomber's damage and stun reactions and the slicer's two looks.
#include "avatars/Zombies.h"

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "hud/UIPowerInfoSwipe.h"
#include "scene/FlashFXControl.h"
#include "scene/effects/ZombieDeathFX.h"

namespace game {

using engine::Vec3;

// Plays the deaths, hit reactions, stun poses and rage of the zombie enemies. The derived Killed
// methods first switch off their ambient effect or claws and then come here, where a special
// death, a disabled dissolve or a missing dissolve effect goes to the base class, and anything
// else dissolves and is hidden by the effect's callback. dissolvedDeath is cleared at the start,
// so it tells of the latest death alone. The bomber consults its logic for its warning, while the
// slicer's stun ramps are routines steered by one shared flag.
void ZombieRoot::Killed(Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    dissolvedDeath = false;
    if (specialDeathType != SpecialDeathType::None || disableSpecialDeathFX || !deathFXControl) {
        EnemyRootMotion::Killed(positionOfKiller, specialDeathType);
        return;
    }
    dissolvedDeath = true;
    engine::Ref<ZombieRoot> self(this);
    // The callback holds a reference and not a bare `this`, since the avatar may be destroyed
    // before the dissolve calls back.
    deathFXControl->Activate([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

// ---------------------------------------------------------------------------------------------------

void ZombieMelee::Spawn(Callback callback) {
    // The callback is moved into the base call, so it must not be used after this line.
    ZombieRoot::Spawn(std::move(callback));
    if (ambientFX) ambientFX->Activate();
}

void ZombieMelee::Killed(Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    if (ambientFX) ambientFX->Deactivate();
    ZombieRoot::Killed(positionOfKiller, specialDeathType);
}

// ---------------------------------------------------------------------------------------------------

ZombieBombStateControl* ZombieBomb::BombLogic() const {
    // Null when there is no logic or it is of another kind; callers must test the result.
    return dynamic_cast<ZombieBombStateControl*>(characterStateControl.get());
}

void ZombieBomb::Spawn(Callback callback) {
    ZombieRoot::Spawn(std::move(callback));
    if (ambientFX) ambientFX->Activate();
}

void ZombieBomb::Killed(Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    if (ambientFX) ambientFX->Deactivate();
    ZombieRoot::Killed(positionOfKiller, specialDeathType);
}

bool ZombieBomb::BaseLayerInTransition() const {
    // Layer 0 is the base layer. Without an animator the answer is false, the same as for a
    // settled pose.
    engine::Animator* a = ControlledAnimator();
    return a && a->IsInTransition(0);
}

void ZombieBomb::TurnToLookAt(Vec3 position) {
    Vec3 d = position - transform().position();
    d.y = 0.0f;
    SetRotationSpeedMax();
    // A position straight above or below, or the avatar's own, gives no direction to normalise, so
    // the look direction stays as it was.
    if (d.sqrMagnitude() > 0.0f) SetLookDirection(d.normalized());
}

engine::Routine ZombieBomb::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    if (rotateTowardsDamageDealer) {
        Vec3 d = damageDealerPosition - transform().position();
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f)
            SetRotationFromLookDirection(CreateDirectionVector(d.normalized()), true);
    }
    CharacterStateControl* logic = characterStateControl.get();
    ZombieBombStateControl* bomb = BombLogic();
    // Needed because a stun overrides the warning pose: a bomber that shows its warning while
    // stunned plays "Damage", not "DamageWarning".
    const bool stunned = logic && logic->persistentStateControl &&
                         logic->persistentStateControl->HasEffect(PersistentEffectType::Stun);
    // Movement takes first place, so a moving bomber plays "DamageMove" whether or not it shows a
    // warning.
    if (logic && logic->state == CharacterStateControl::State::Movement)
        damageState = "DamageMove";
    else if (bomb && bomb->showingExplodeWarning() && !stunned)
        damageState = "DamageWarning";
    else
        damageState = "Damage";
    CrossFadeIfExists(damageState.c_str(), 0.01f);
    SFX(eSFX::TAKE_DAMAGE);
    co_await engine::WaitSeconds{0.2f};
}

void ZombieBomb::Stunned(bool isStunned) {
    ZombieRoot::Stunned(isStunned);
    // The neighbours are checked again both when a stun begins and when it ends, so the warning
    // follows who stands next to the bomber now and not before the stun.
    if (ZombieBombStateControl* bomb = BombLogic()) bomb->UpdateWarningMode(bomb->IsNextToHostile(), true);
}

// ---------------------------------------------------------------------------------------------------

engine::Color ZombieSlicer::ColorFromHex(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The length is checked first because the loop reads exactly six characters. A leading "#"
    // makes seven and gives black.
    if (hex.size() != 6) return engine::Color{0, 0, 0, 1};
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return engine::Color{0, 0, 0, 1};
        // Two digits make a byte that is scaled to 0..1: in "5a2727", "5a" is 5 * 16 + 10 = 90, or
        // about 0.35, and each "27" is 39, or about 0.15.
        rgb[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color{rgb[0], rgb[1], rgb[2], 1.0f};
}

void ZombieSlicer::ShowClaws(bool on) {
    for (const auto& claw : claws)
        if (claw) claw->SetActive(on);
}

void ZombieSlicer::Docile() {
    rage = false;
    ShowClaws(false);
    if (rageTrigger) rageTrigger->Deactivate();
}

void ZombieSlicer::SetAnimationSpeed(float speed) {
    if (engine::Animator* a = ControlledAnimator()) a->speed = speed;
}

engine::Routine ZombieSlicer::Rage() {
    engine::Ref<ZombieSlicer> self(this);
    // Set before any wait, so an attack begun during the shake already uses the second attack
    // sound.
    rage = true;
    engine::Audio::PlaySound("MutantSlicerEnraged");
    CrossFadeIfExists("RageShake", 0.05f);
    if (FlashFXControl* flash = FlashFXControl::instance()) {
        std::vector<engine::SceneObject*> others;
        // Collects the models of the other characters in the turn list for the occlusion set-up;
        // the slicer's own logic is left out, as are entries with no model.
        for (CharacterStateControl* c : enemy_kinds::TurnList())
            if (c && c != characterStateControl.get() && c->characterModelRef)
                others.push_back(c->characterModelRef->gameObject());
        flash->SetupSpecialCaseOcclusion(others, true);
        flash->FadeToColor(ColorFromHex(kRageTint), 1.0f, FlashFXControl::ColorBehaviour::Multiply,
                           FlashFXControl::RenderBehaviour::LightmappedGeo, true);
    }
    if (UIPowerInfoSwipe* caption = UIPowerInfoSwipe::instance())
        caption->ActivateOnCharacter(this, engine::ToUpperLatin(engine::Localization::Get("Power/Name/Rage")),
                                     false);
    // The steps add up from the start of the rage: the "Rage" state begins at 1.9 s, the claws
    // show at 2.0 s and the tint is released at 4.0 s. After each wait the avatar is tested, as it
    // may have been destroyed meanwhile.
    co_await engine::WaitSeconds{1.9f};
    if (!self) co_return;
    CrossFadeIfExists("Rage", 0.05f);
    if (engine::Animator* a = ControlledAnimator();
        a && a->HasParameter("Rage", engine::AnimatorParameterType::Float))
        a->SetFloat("Rage", 1.0f);
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    ShowClaws(true);
    if (rageTrigger) rageTrigger->Activate();
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    // The instance is fetched again and not kept from before the waits, during which it could have
    // gone.
    if (FlashFXControl* flash = FlashFXControl::instance()) flash->ResetColor(1.0f);
}

void ZombieSlicer::AttackInit(CharacterView* attackThisCharacter) {
    AnimatorResetBools();
    CrossFadeIfExists(AttackStateName().c_str(), 0.01f);
    SFX(rage ? eSFX::ATTACK_2 : eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
    SetRotationSpeedMax();
    if (attackThisCharacter) {
        Vec3 d = attackThisCharacter->transform().position() - transform().position();
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f) SetLookDirection(d.normalized());
    }
}

void ZombieSlicer::SetStunBlend(float value) {
    // The value is kept even when there is no animator or no such parameter, so stunBlend() still
    // reports the ramp.
    stunValue = value;
    engine::Animator* a = ControlledAnimator();
    if (a && a->HasParameter("Stunned", engine::AnimatorParameterType::Float)) a->SetFloat("Stunned", value);
}

void ZombieSlicer::Stunned(bool isStunned) {
    // A repeated call with the same value is dropped, so a running ramp is not started over.
    if (isStunned == stunned) return;
    stunned = isStunned;
    // The flag has changed by now, but an inactive object starts no ramp and the count stays as it
    // is.
    if (!gameObject()->activeInHierarchy()) return;
    ++rampsStarted;
    StartRoutine(stunned ? StunnedOn() : StunnedOff(), stunned ? "StunnedOn" : "StunnedOff");
}

engine::Routine ZombieSlicer::StunnedOn() {
    engine::Ref<ZombieSlicer> self(this);
    float value = 0.0f;
    // If the stun ends during the ramp, the flag flips and this loop stops when it next resumes,
    // leaving the blend to StunnedOff.
    while (self && stunned) {
        // The rate is 1 / 0.3, about 3.33 a second: a frame of 0.03 s adds 0.1, so the full pose
        // takes about 0.3 s. The cap lets the test below end the ramp on exactly 1.
        value = std::min(1.0f, value + static_cast<float>(engine::Time::deltaTime()) * kStunRampPerSecond);
        SetStunBlend(value);
        if (value >= 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine ZombieSlicer::StunnedOff() {
    engine::Ref<ZombieSlicer> self(this);
    float value = 1.0f;
    while (self && !stunned) {
        // The mirror of StunnedOn: it falls from 1 at the same rate and is held at 0, so a long
        // frame cannot send a negative blend to the animator.
        value = std::max(0.0f, value - static_cast<float>(engine::Time::deltaTime()) * kStunRampPerSecond);
        SetStunBlend(value);
        if (value <= 0.0f) co_return;
        co_await engine::NextFrame{};
    }
}

void ZombieSlicer::Killed(Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    // The claws are hidden at once, before the root picks the kind of death, so they do not show
    // during either.
    ShowClaws(false);
    ZombieRoot::Killed(positionOfKiller, specialDeathType);
}

}  // namespace game

using game::ZombieBomb;
using game::ZombieMelee;
using game::ZombieRoot;
using game::ZombieSlicer;

VQZ_COMPONENT(ZombieRoot, game::EnemyRootMotion) {
    VQZ_FIELDS(r, disableSpecialDeathFX, deathFXControl);
}
VQZ_COMPONENT(ZombieMelee, game::ZombieRoot) {
    VQZ_FIELDS(r, ambientFX);
}
VQZ_COMPONENT(ZombieBomb, game::ZombieRoot) {
    VQZ_FIELDS(r, ambientFX);
}
VQZ_COMPONENT(ZombieSlicer, game::ZombieRoot) {
    VQZ_FIELDS(r, claws, rageTrigger);
}
