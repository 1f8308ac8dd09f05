// Character: what the avatar shows when it attacks, is hurt, gets low on health, dies, poses after a kill,
// is levitated, and uses a power or a shield.
#include <algorithm>

#include "avatars/Character.h"
#include "avatars/IKControl.h"
#include "avatars/Ragdoll.h"
#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponRender.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "powers/SpecialPower.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kDeathTransition = 0.02f;
constexpr float kRagdollLaunchSpeed = 20.0f;
constexpr float kVictoryWaitSeconds = 1.0f;
constexpr float kAttackEndWithoutIdleSeconds = 1.0f;
// An attacker whose animation never returns to "Idle" would hold the attack for good.
constexpr float kAttackEndMaxSeconds = 4.0f;

// A null effect is accepted, so callers can pass the result of a getter straight in. The position
// is set before Activate so that the effect starts at the right spot.
void PlaceAndFire(TriggerStandard* fx, Vec3 position) {
    if (!fx) return;
    fx->transform().SetPosition(position);
    fx->Activate();
}
}  // namespace

// Waits in two stages: first for the target's was-attacked effect, then until this avatar's base
// layer has settled in "Idle". A view that is not a Character fails the cast and skips the first
// stage.
engine::Routine Character::AttackExecuted(CharacterView* attackThisCharacter) {
    engine::Ref<Character> self(this);
    engine::Ref<Character> target(dynamic_cast<Character*>(attackThisCharacter));
    if (target) co_await target->ShowWasAttackedSpecialFX(this);
    // The avatar may have been destroyed while the target's effect ran, so self is tested before a
    // member is read.
    if (!self) co_return;
    // With no animator or no "Idle" state there is nothing to poll, so the attack is given a fixed
    // second instead.
    if (!ControlledAnimator() || !hasIdleState) {
        co_await engine::WaitSeconds{kAttackEndWithoutIdleSeconds};
        co_return;
    }
    float waited = 0.0f;
    // self comes first in the condition because the calls after it read members. An animator that
    // gets switched off ends the wait too, as it would make no further progress toward "Idle".
    while (self && ControlledAnimator() && animator->isActiveAndEnabled() && !BaseLayerSettledIn("Idle") &&
           waited < kAttackEndMaxSeconds) {
        co_await engine::NextFrame{};
        waited += static_cast<float>(engine::Time::deltaTime());
    }
}

// Finishes without suspending, so an attacker that awaits this body goes straight on to its own
// wait.
engine::Routine Character::ShowWasAttackedSpecialFX(Character*) {
    co_return;
}

// Ignores both arguments and simply holds the awaiting caller for a fifth of a second.
engine::Routine Character::Damaged(Vec3, bool) {
    co_await engine::WaitSeconds{0.2f};
}

void Character::AnimatorResetBools() {
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("Walk")) a->SetBool("Walk", false);
}

// ---------------------------------------------------------------------------------------------------
// Low-health effect

void Character::CheckDamageFX() {
    // While the object is inactive the effect keeps its present state; it is judged again at the
    // next call made while active.
    if (!damageFX || !gameObject()->activeInHierarchy() || !characterStateControl) return;
    int maximum = characterStateControl->currMaxHealth();
    // A character without a maximum has no meaningful share of health left.
    if (maximum <= 0) return;
    // Both values are converted before dividing, since integer division would turn 3 of 10 into 0.
    // The comparison below is strict, so a share exactly equal to kLowHealthFraction leaves the
    // effect off.
    float fraction = static_cast<float>(characterStateControl->currHealth) / static_cast<float>(maximum);
    SetDamageFX(fraction < kLowHealthFraction);
}

void Character::SetDamageFX(bool on) {
    if (!damageFX) return;
    // Acts only on a change of state, so repeated hits at low health do not start a running effect
    // again.
    if (on && !damageFX->isActivated) {
        damageFX->Activate();
    } else if (!on && damageFX->isActivated) {
        damageFX->Deactivate();
    }
}

// ---------------------------------------------------------------------------------------------------
// Death

void Character::Killed(Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    // Death takes the first form that applies: laser effect, explosion, ragdoll, then a death
    // animation. The first three return early, so the delayed removal by KilledRemoveFromBoard
    // belongs to the animated death alone.
    engine::Ref<Character> self(this);
    characterKilledEvents.Invoke();
    // Listeners run first and may destroy this avatar, so nothing of it may be touched before this
    // test.
    if (!self) return;
    SFX(eSFX::DEATH);
    CharacterStateControl* logic = characterStateControl.get();

    if (specialDeathType == SpecialDeathType::Laser) {
        // Without a laser-death controller nothing would ever take the corpse away: it dies as by any blow.
        EnvironmentEffects* env = EnvironmentEffects::instance();
        // A true result means the laser effect has taken over the corpse, so nothing more is done
        // here. Otherwise the type becomes None and the ragdoll or animation below is used.
        if (env && env->ShowLaserExplode(positionOfKiller, logic)) return;
        specialDeathType = SpecialDeathType::None;
    }
    if (specialDeathType == SpecialDeathType::Explosive) {
        // Without character logic the avatar counts as ORGANIC. A race that matches neither branch
        // below gets no explosion but is still switched off.
        CharacterRace race = logic ? logic->characterRace : CharacterRace::ORGANIC;
        if (EnvironmentEffects* env = EnvironmentEffects::instance()) {
            if (race == CharacterRace::ORGANIC || race == CharacterRace::OUTSIDER) {
                PlaceAndFire(env->GetExplodePlayerOrganic(), transform().position());
            } else if (race == CharacterRace::CYBER) {
                PlaceAndFire(env->GetExplodePlayerTech(), transform().position());
            }
        }
        gameObject()->SetActive(false);
        return;
    }
    if (Ragdoll* body = ragDoll.get(); body && ragDollTransformRoot) {
        // Points from the killer to the avatar, so the body flies away from the blow. With the
        // killer at (0, 0, 0) and the avatar at (3, 0, 4) it is (0.6, 0, 0.8), which gives a
        // launch velocity of (12, 0, 16).
        Vec3 away = (transform().position() - positionOfKiller).normalized();
        // The ragdoll gets the avatar's root transform before the avatar is switched off, so it
        // takes the place of the figure within the same call.
        body->Activate(ragDollTransformRoot->transform(), away * kRagdollLaunchSpeed);
        gameObject()->SetActive(false);
        return;
    }
    engine::Animator* a = ControlledAnimator();
    // With no animator or no death state there is nothing to play, so the avatar disappears at
    // once. This test also keeps the random index below from being drawn from an empty list.
    if (!a || deathStates.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    // Makes OnAnimatorMove return early, so neither the death animation nor an unfinished step can
    // move the corpse through it.
    useRootMotion = false;
    const std::string& state = deathStates[engine::Random::Range(0, static_cast<int>(deathStates.size()))];
    a->CrossFade(state, kDeathTransition);
    if (m_Collider) m_Collider->SetEnabled(false);

    // The killer's position is taken at the avatar's own height, which keeps the look direction
    // level when the two stand at different heights.
    Vec3 killer(positionOfKiller.x, transform().position().y, positionOfKiller.z);
    Vec3 offset = killer - transform().position();
    // The limit is a squared distance, about 0.32 units. A killer closer than that gives no
    // dependable direction, so the facing is left alone.
    if (offset.sqrMagnitude() > 0.1f) {
        SetLookDirection(offset);
        SetRotationSpeedMax();
    }
    if (logic && logic->weapon && logic->weapon->weaponRender)
        logic->weapon->weaponRender->CharacterKilled(killer);
    // NoRemoveFromGrid leaves the corpse lying. The object must also still be active here, because
    // the removal runs as a routine on it.
    if (specialDeathType != SpecialDeathType::NoRemoveFromGrid && gameObject()->activeInHierarchy())
        StartRoutine(KilledRemoveFromBoard(), "KilledRemoveFromBoard");
}

// Waits, shrinks scaleNode from its default scale to almost nothing, then switches the object off.
// Without a scaleNode it goes straight from the delay to switching off.
engine::Routine Character::KilledRemoveFromBoard() {
    engine::Ref<Character> self(this);
    co_await engine::WaitSeconds{kRemovalDelaySeconds};
    if (!self) co_return;
    if (!scaleNode) {
        gameObject()->SetActive(false);
        co_return;
    }
    float progress = 0.0f;
    // Stops just short of zero, because a node scaled to exactly zero has a transform that cannot
    // be inverted.
    Vec3 gone = Vec3::one() * 0.0001f;
    while (progress < 1.0f) {
        progress =
            std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * kRemovalShrinkSpeed);
        // This blend does not clamp, so the limit of 1 on progress is what keeps a long frame from
        // pushing the scale past its goal and below zero.
        SetNodeScale(Vec3::LerpUnclamped(scaleNodeDefaultScale, gone, progress));
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    gameObject()->SetActive(false);
}

void Character::ReviveFromKilled() {
    // Routines are stopped before the scale is restored; a removal still under way would otherwise
    // go on shrinking the figure and switch it off.
    StopAllRoutines();
    SetNodeScale(scaleNodeDefaultScale);
    ShowSpecialPowerFX(true, true);
}

// The brutal pose is granted only if the previous victory was not brutal and the victim's type
// differs from the last one. If brutal is asked for on victims of types A, B, B and C in a row,
// the results are brutal, plain, plain, brutal: the second follows a brutal one and the third
// repeats a type.
engine::Routine Character::Victory(bool brutal, CharacterView* characterKilled) {
    engine::Ref<Character> self(this);
    if (!hasVictoryAnim && !hasVictoryBrutalAnim) co_return;
    CharacterStateControl* victim = characterKilled ? characterKilled->characterStateControl.get() : nullptr;
    if (previousVictoryWasBrutal) brutal = false;
    if (victim && victim->characterType == lastVictoryCharacterType) brutal = false;
    const char* pose = brutal && hasVictoryBrutalAnim ? "VictoryBrutal" : "Victory";
    previousVictoryWasBrutal = brutal;
    if (victim) lastVictoryCharacterType = victim->characterType;

    CrossFadeIfExists(pose, 0.05f);
    SFX(eSFX::VICTORY_POSE);
    // Gives the animator a frame to take up the cross-fade. Tested at once, it could still report
    // the old state with no transition, and the wait would end before the pose began.
    co_await engine::NextFrame{};
    float budget = kVictoryWaitSeconds;
    while (self && ControlledAnimator() && budget > 0.0f) {
        engine::Animator* a = ControlledAnimator();
        // The pose is over when the layer is neither in it nor blending. The budget of one second
        // ends the wait for poses that last longer.
        if (!a->GetCurrentAnimatorStateInfo(0).IsName(pose) && !a->IsInTransition(0)) co_return;
        co_await engine::NextFrame{};
        budget -= static_cast<float>(engine::Time::deltaTime());
    }
}

// ---------------------------------------------------------------------------------------------------
// Levitation, powers, shields

void Character::DangleInAir() {
    if (!hasInAirState) return;
    isInAir = true;
    if (engine::Animator* a = ControlledAnimator()) {
        // The parameter is set where the controller has one, and the cross-fade enters the state
        // directly, so controllers without the parameter work too.
        if (a->HasParameter("InAir")) a->SetBool("InAir", true);
        a->CrossFade("InAir", 0.05f);
    }
}

void Character::DangleInAirCancel() {
    if (!hasInAirState) return;
    isInAir = false;
    // No cross-fade here: clearing the parameter leaves it to the controller to find its way out
    // of the state.
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("InAir")) a->SetBool("InAir", false);
}

// The two switches are independent. The sound goes with the animation, so showing the effect alone
// is silent.
void Character::ShowSpecialPowerFX(bool showVFX, bool playAnimation) {
    if (showVFX && specialPowerActivateFX) specialPowerActivateFX->Activate();
    if (playAnimation) {
        engine::Audio::PlaySound("SpecialPowerActivation");
        CrossFadeIfExists("Special", 0.05f);
    }
}

void Character::SpecialPowerActivated(SpecialPower* specialPower) {
    if (specialPower)
        ShowSpecialPowerFX(specialPower->playStandardActivateFX, specialPower->playAnimationOnActivate);
}

// Plays the pose alone, without the sound and effect that ShowSpecialPowerFX can add.
void Character::PlaySpecialPowerAnim() {
    CrossFadeIfExists("Special", 0.05f);
}

// The figures' controllers hold their "Stunned" state from idle while the parameter of that name is 1.
void Character::Stunned(bool isStunned) {
    if (!gameObject()->activeInHierarchy()) return;
    stunnedPose = isStunned;
    // A figure with an IK control hands the pose to it; the animator parameter below serves
    // figures without one.
    if (IKControl* ik = ikControl.get()) {
        ik->SetStunned(isStunned);
        return;
    }
    engine::Animator* a = ControlledAnimator();
    // The type is checked as well as the name, because a controller may have a "Stunned" parameter
    // of another type, which SetFloat would not suit.
    if (a && a->HasParameter("Stunned", engine::AnimatorParameterType::Float))
        a->SetFloat("Stunned", isStunned ? 1.0f : 0.0f);
}

void Character::ShowShieldHitFX(const std::string& optionalUIInfo) {
    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        PlaceAndFire(env->GetShieldFX(), transform().position());
    // The text does not depend on the effect: it is shown even when there is no
    // EnvironmentEffects.
    if (!optionalUIInfo.empty()) DisplayUIInfo(optionalUIInfo, false);
}

void Character::ShowShieldActivateFX(const std::string& optionalUIInfo, bool smallSizeFX) {
    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        PlaceAndFire(smallSizeFX ? env->GetShieldActivateFXSmall() : env->GetShieldActivateFX(),
                     transform().position());
    if (!optionalUIInfo.empty()) DisplayUIInfo(optionalUIInfo, false);
}

}  // namespace game
