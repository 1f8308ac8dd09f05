// Kurtz and KurtzOrderly: the syringe's special animation, the turn without action, the two-stage death and
// the removal that waits for conversations; the orderly's night stick at turn start and end.
#include "avatars/Kurtz.h"

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "combat/Weapon.h"
#include "combat/WeaponRenderKinds.h"
#include "dialogue/DialogueController2.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "items/PickupControl.h"

namespace game {

using engine::Vec3;

namespace {
// Without a dialogue controller nothing counts as playing, so the removal does not wait.
bool ConversationPlaying() {
    DialogueController2* dialogue = DialogueController2::instance();
    return dialogue && dialogue->dialoguePlaying;
}
}  // namespace

void Kurtz::ShowSpecialAnimation(engine::SceneObject*, KurtzSpecialFX which) {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(SpecialAnimationRoutine(which), "SpecialAnimation");
}

// Runs on fixed waits: the injection pose, the syringe, the effect for the chosen action, then the
// syringe is put away. self is tested after every wait because the avatar may be destroyed
// meanwhile.
engine::Routine Kurtz::SpecialAnimationRoutine(KurtzSpecialFX which) {
    engine::Ref<Kurtz> self(this);
    CrossFadeIfExists("LethalInjection", 0.1f);
    co_await engine::WaitSeconds{kInjectionSeconds};
    if (!self) co_return;
    if (syringeGroup) syringeGroup->Activate();
    co_await engine::WaitSeconds{kSyringeSeconds};
    if (!self) co_return;
    TriggerStandard* shot = nullptr;
    switch (which) {
        case KurtzSpecialFX::Curse:
            shot = lethalFX.get();
            break;
        case KurtzSpecialFX::ForceMutate:
            shot = mutateFX.get();
            break;
        case KurtzSpecialFX::Heal:
            shot = healFX.get();
            break;
    }
    // A missing effect reference skips only the visual; the sound and the rest of the sequence
    // still run.
    if (shot) shot->Activate();
    engine::Audio::PlaySound("EngineAvatarHeavyAttack");
    co_await engine::WaitSeconds{kShotSeconds};
    if (!self) co_return;
    if (syringeGroup) syringeGroup->Deactivate();
    engine::Audio::PlaySound("KurtzHolsterGun");
}

// Finds the nearest active hostile that has a model. Squared distances are enough for the
// comparison: 9 against 16 gives the same order as 3 against 4. With no candidate it returns a
// fixed point.
Vec3 Kurtz::NoActionTarget() const {
    CharacterStateControl* own = characterStateControl.get();
    LevelSession* session = LevelSession::instance();
    const Vec3 here = const_cast<Kurtz*>(this)->transform().position();
    CharacterStateControl* nearest = nullptr;
    float best = 0.0f;
    if (session && own) {
        for (const auto& entry : session->characterTurnList) {
            CharacterStateControl* c = entry.get();
            if (!c || c == own || !c->characterModelRef || !c->gameObject()->activeInHierarchy()) continue;
            if (!c->IsHostile(own)) continue;
            const float d = (c->characterModelRef->transform().position() - here).sqrMagnitude();
            // The test for an empty nearest lets the first candidate in, so the starting value of
            // best does not matter.
            if (!nearest || d < best) {
                nearest = c;
                best = d;
            }
        }
    }
    return nearest ? nearest->characterModelRef->transform().position() : Vec3(0.5f, 0.0f, 0.5f);
}

engine::Routine Kurtz::ShowNoAction() {
    engine::Ref<Kurtz> self(this);
    Vec3 dir = NoActionTarget() - transform().position();
    dir.y = 0.0f;
    // Standing exactly on the target leaves no direction to normalize, so the current facing is
    // used.
    dir = dir.sqrMagnitude() > 0.0f ? dir.normalized() : transform().forward();
    if (Vec3::Dot(transform().forward(), dir) >= kFacingDot) {
        CrossFadeIfExists("TurnBegins", 0.1f);
        co_await engine::WaitSeconds{kTurnBeginsHoldSeconds};
        if (!self) co_return;
    } else {
        // The flag is switched off for the length of the turn and then restored to what it was,
        // not simply to true.
        const bool rotates = rotatesWhenMoving;
        rotatesWhenMoving = false;
        co_await TurnOnTheSpot(dir, kFacingDot, kFacingDot, 0.05f);
        if (!self) co_return;
        rootMotionState = RootMotionState::Off;
        rotatesWhenMoving = rotates;
        CrossFadeIfExists("Idle", 0.1f);
    }
    // Both branches have just asked for a crossfade. The extra frame lets it begin before
    // WhileInTransition checks for one.
    co_await engine::NextFrame{};
    if (!self) co_return;
    co_await WhileInTransition();
}

// First stage of the death: effects, pose and a turn toward the killer. The body stays on the
// board until DeathComplete runs. Clearing completed here is what lets that second stage run for
// this death.
void Kurtz::Killed(Vec3 positionOfKiller, SpecialDeathType) {
    dying = true;
    completed = false;
    if (deathFX) deathFX->Activate();
    if (vomitFX) vomitFX->Activate(kVomitDelaySeconds);
    CrossFadeIfExists("Death", 0.02f);
    if (m_Collider) m_Collider->SetEnabled(false);
    Vec3 offset = positionOfKiller - transform().position();
    offset.y = 0.0f;
    // Closer than about 0.32 units (the root of 0.1) the body keeps its facing, since so short an
    // offset gives no useful direction.
    if (offset.sqrMagnitude() > 0.1f) {
        SetLookDirection(offset.normalized());
        SetRotationSpeedMax();
    }
    // With autoDeathComplete off, the death stays in its first stage until something else calls
    // DeathComplete.
    if (autoDeathComplete && gameObject()->activeInHierarchy())
        StartRoutine(AutoDeathCompleteRoutine(), "AutoDeathComplete");
}

engine::Routine Kurtz::AutoDeathCompleteRoutine() {
    engine::Ref<Kurtz> self(this);
    co_await engine::WaitSeconds{kAutoDeathCompleteSeconds};
    if (!self) co_return;
    DeathComplete();
}

void Kurtz::DeathComplete() {
    // Both the automatic finish and the story's call may come for one death: one heart, one removal.
    if (completed) return;
    completed = true;
    // Second stage: the final pose, a heart on the body's field and the start of the removal.
    // Without a pickup control or a field element the heart is left out, but the removal still
    // starts.
    SFX(eSFX::DEATH);
    CrossFadeIfExists("DeathComplete", 0.02f);
    if (vomitFX) vomitFX->Deactivate();
    CharacterStateControl* logic = characterStateControl.get();
    if (PickupControl* pickups = PickupControl::instance(); pickups && logic && logic->characterFieldElement)
        pickups->SpawnPickup(PickupType::HealthHeart, logic->characterFieldElement.get());
    if (gameObject()->activeInHierarchy()) StartRoutine(KilledRemoveFromBoard(), "KilledRemoveFromBoard");
}

// Waits out a fixed time, then any conversation, then another fixed time, and finally shrinks the
// body and deactivates it. Both fixed waits apply even if nobody is talking.
engine::Routine Kurtz::KilledRemoveFromBoard() {
    engine::Ref<Kurtz> self(this);
    co_await engine::WaitSeconds{kRemovalWaitSeconds};
    if (!self) co_return;
    float waited = 0.0f;
    while (ConversationPlaying()) {
        // The cap keeps a conversation that never ends from leaving the body on the board for
        // good.
        if (waited >= kMaxConversationWaitSeconds) {
            engine::Log::Warning("{}: a conversation is still playing after {} s; the body is removed anyway",
                                 gameObject()->name, kMaxConversationWaitSeconds);
            break;
        }
        co_await engine::NextFrame{};
        if (!self) co_return;
        // Unscaled time keeps the cap counting even while game time is slowed or stopped.
        waited += static_cast<float>(engine::Time::unscaledDeltaTime());
    }
    co_await engine::WaitSeconds{kAfterConversationSeconds};
    if (!self) co_return;
    // Without a node to scale there is nothing to shrink, so the body vanishes at once.
    if (!scaleNode) {
        gameObject()->SetActive(false);
        co_return;
    }
    // The scale stops just above zero, because a zero scale would make the node's matrix
    // impossible to invert.
    const Vec3 gone = Vec3::one() * 0.0001f;
    float t = 0.0f;
    while (t < 1.0f) {
        // Capping t at 1 matters because the interpolation is unclamped: a long frame would
        // otherwise carry the scale past its target and below zero.
        t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) * kRemovalShrinkSpeed);
        SetNodeScale(Vec3::LerpUnclamped(scaleNodeDefaultScale, gone, t));
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------------------------------------------

WeaponRenderNightStick* KurtzOrderly::NightStick() const {
    // Gives null without a character, without a weapon, or when the weapon is drawn by another
    // kind of render. Both turn methods accept that and skip the stick.
    CharacterStateControl* logic = characterStateControl.get();
    if (!logic || !logic->weapon) return nullptr;
    return dynamic_cast<WeaponRenderNightStick*>(logic->weapon->weaponRender.get());
}

engine::Routine KurtzOrderly::TurnBegins() {
    engine::Ref<KurtzOrderly> self(this);
    // playSpawnSFXOnly mutes a single turn sound: it is cleared right after, so the next turn is
    // heard again.
    if (!playSpawnSFXOnly) SFX(eSFX::TURN_BEGIN);
    playSpawnSFXOnly = false;
    ++turnBeginsCounter;
    // The first turn plays the plain animation and returns without a wait. From the second turn on
    // the stick comes out and the routine holds for the baton animation.
    if (turnBeginsCounter == 1) {
        CrossFadeIfExists("TurnBegins", 0.05f);
        co_return;
    }
    CharacterStateControl* logic = characterStateControl.get();
    if (!logic || !logic->IsAlive()) co_return;
    CrossFadeIfExists("TurnBeginsBaton", 0.05f);
    if (WeaponRenderNightStick* stick = NightStick()) stick->Expand(kStickExtendSeconds);
    co_await engine::WaitSeconds{kBatonTurnSeconds};
}

// The stick is put away only if it is out, so a turn that never extended it plays no closing
// animation. The routine does not wait for the retraction to finish.
engine::Routine KurtzOrderly::TurnComplete() {
    CharacterStateControl* logic = characterStateControl.get();
    WeaponRenderNightStick* stick = NightStick();
    if (logic && logic->IsAlive() && stick && stick->isExpanded) {
        CrossFadeIfExists("TurnComplete", 0.05f);
        stick->RetractSyncWithAnim();
    }
    co_return;
}

}  // namespace game

using game::Kurtz;
using game::KurtzOrderly;

VQZ_COMPONENT(Kurtz, game::EnemyRootMotion) {
    VQZ_FIELDS(r, syringeGroup, lethalFX, mutateFX, healFX, vomitFX, deathFX, autoDeathComplete);
    // Registers the second death stage under a name, so it can be started by that name as well as
    // by AutoDeathCompleteRoutine.
    r.Operation("DeathComplete", &Kurtz::DeathComplete);
}
VQZ_COMPONENT(KurtzOrderly, game::EnemyRootMotion) {}
