// Hook powers: activation, the hooks they act in, and their texts.
#include "powers/SpecialHookPowers.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/FieldElementEffectorPersistentEffect.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "powers/PowerCommon.h"
#include "powers/SpecialSelfBuffs.h"
#include "powers/TargetedShotSteps.h"

namespace game {

namespace {
// Accepts a null owner, so callers need to test only the resulting model.
CharacterView* ModelOf(CharacterStateControl* owner) {
    return owner ? owner->characterModelRef.get() : nullptr;
}

// Fires an effect at the owner's avatar.
// Fires an effect that follows the owner's avatar.
void Attach(TriggerStandard* fx, CharacterStateControl* owner) {
    CharacterView* model = ModelOf(owner);
    if (!fx || !model) return;
    // The local scale is read before the effect changes its parent and written back afterwards, so
    // it keeps its own size, while position and rotation are reset to sit on the model's origin.
    const engine::Vec3 scale = fx->transform().localScale();
    fx->transform().SetParent(model->gameObject(), false);
    fx->transform().SetLocalPosition({});
    fx->transform().SetLocalRotation(engine::Quat::identity());
    fx->transform().SetLocalScale(scale);
    fx->Activate();
}
}  // namespace

// ---- Blood lust and blood frenzy ----
void SpecialBloodLust::Init(CharacterStateControl* owner) {
    SpecialPower::Init(owner);
    // Null when the owner is no player character. Activation then still shows its effects and sets
    // isActive, but a kill earns nothing.
    player = dynamic_cast<PlayerStateControl*>(owner);
}

std::string SpecialBloodLust::GetPowerName() {
    return PowerTerm(endless ? "Power/Name/BloodFrenzy" : "Power/Name/BloodLust");
}
std::string SpecialBloodLust::GetDescription() {
    return PowerTerm(endless ? "Power/Desc/BloodFrenzy" : "Power/Desc/BloodLust");
}
std::string SpecialBloodLust::GetDurationString() {
    return PowerTerm(endless ? "Power/Duration/OneTurn" : "Power/NextKillDuration");
}

engine::Routine SpecialBloodLust::CharacterPowerActivated() {
    PayCost();
    FireEffectAt(auraActivateFX.get(), ModelPosition(characterStateController.get()));
    Attach(auraFX.get(), characterStateController.get());
    if (player) {
        // Activating again first drops the earlier handler, so that only one is registered at a
        // time. An id of 0 means that none is.
        if (actionHandler) player->waitingForInputEvents.Remove(actionHandler);
        actionHandler = player->waitingForInputEvents.Add(
            this, [this](CharacterStateControl* c) { bloodLustActionBegins(c); });
    }
    isActive = true;
    co_return;
}

// Runs when the player waits for input again, which marks the end of one action, so that the next
// action's first kill can earn an action again.
void SpecialBloodLust::bloodLustActionBegins(CharacterStateControl*) {
    alreadyKilledThisAP = false;
}

engine::Routine SpecialBloodLust::CharacterTurnBegins() {
    alreadyKilledThisAP = false;
    co_return;
}

// Pays one extra action for the first kill of an action only. If one attack kills two, the first
// kill raises the count and sets the flag, and the second finds the flag set: the gain is 1, not
// 2.
engine::Routine SpecialBloodLust::CharacterKilled(CharacterStateControl*) {
    if (!isActive || !player) co_return;
    if (!alreadyKilledThisAP) {
        ++player->numActionsRemainThisTurn;
        // The announcement is put off until the player next waits for input, and this test keeps a
        // second one from being queued while the first is pending.
        if (!notifyHandler)
            notifyHandler = player->waitingForInputEvents.Add(
                this, [this](CharacterStateControl* c) { bloodLustNotifyAP(c); });
    }
    alreadyKilledThisAP = true;
}

// Announces the action already granted and unregisters itself, so it runs once per reward. Blood
// lust is used up here, while the endless form stays on for further kills.
void SpecialBloodLust::bloodLustNotifyAP(CharacterStateControl*) {
    CharacterStateControl* owner = characterStateController.get();
    FireEffectAt(auraActionFX.get(), ModelPosition(owner));
    if (owner) owner->ShowBanner(PowerTerm("Combat/FreeAction"));
    if (player && notifyHandler) player->waitingForInputEvents.Remove(notifyHandler);
    notifyHandler = 0;
    if (!endless) Deactivate();
}

engine::Routine SpecialBloodLust::CharacterTurnEnds() {
    // Only the endless form ends with the turn; blood lust stays active over later turns until a
    // kill uses it up.
    if (isActive && endless) Deactivate();
    co_return;
}

void SpecialBloodLust::CharacterModelKilled() {
    SpecialPower::CharacterModelKilled();
    Deactivate();
}

// The common end for a spent blood lust, the end of a frenzy's turn and the owner's death. It
// stops the attached aura, plays the removal effect and drops the action handler, whose id goes
// back to 0 so that a second call finds nothing to remove.
void SpecialBloodLust::Deactivate() {
    isActive = false;
    if (auraFX) auraFX->Deactivate();
    FireEffectAt(auraRemovedFX.get(), ModelPosition(characterStateController.get()));
    if (player && actionHandler) player->waitingForInputEvents.Remove(actionHandler);
    actionHandler = 0;
}

// ---- Rampage ----
std::string SpecialRampage::GetPowerName() {
    return PowerTerm("Power/Name/Rampage");
}
std::string SpecialRampage::GetDescription() {
    return PowerTerm("Power/Desc/Rampage");
}
std::string SpecialRampage::GetDurationString() {
    return FormatDurationString(duration);
}

engine::Routine SpecialRampage::CharacterPowerActivated() {
    engine::Ref<SpecialRampage> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    if (TriggerStandard* fx = activateFX.get()) {
        if (owner && owner->characterFieldElement)
            if (engine::Transform* locator = owner->characterFieldElement->GetLocator())
                fx->transform().SetPosition(locator->position());
        fx->Activate();
        // The wait and the banner belong to the effect: without one, the bonus is given at once
        // and unannounced.
        co_await engine::WaitSeconds{0.75f};
        if (!self || !owner) co_return;
        owner->ShowBanner(PowerTerm("Combat/FreeAction"));
    }
    // Using the power while it is active gives no second action point and does not restart the
    // counter. That keeps one bonus given for the one that the end of the turn takes back.
    if (!isActive && owner) {
        isActive = true;
        owner->GiveBonusActionPoint();
        durationCounter = duration;
    }
}

engine::Routine SpecialRampage::CharacterTurnEnds() {
    if (!isActive) co_return;
    // The turn in which the power was used counts as well: with a duration of 2, the counter goes
    // to 1 at the end of that turn and to 0 at the end of the next, where the bonus point is
    // removed.
    if (--durationCounter <= 0) {
        CharacterStateControl* owner = characterStateController.get();
        if (CharacterView* model = ModelOf(owner)) model->ShowSpecialPowerFX(true, false);
        if (owner) owner->RemoveBonusActionPoint();
        isActive = false;
    }
}

// ---- Healing amplifier ----
std::string SpecialHealingAmplifier::GetPowerName() {
    return PowerTerm("Power/Name/HealingAmplifier");
}
std::string SpecialHealingAmplifier::GetDescription() {
    return PowerTerm("Power/Desc/HealingAmplifier");
}
std::string SpecialHealingAmplifier::GetDurationString() {
    // The text names the default length whatever the template holds.
    return FormatDurationString(5);
}

engine::Routine SpecialHealingAmplifier::CharacterPowerActivated() {
    PayCost();
    isActive = true;
    // The counter starts from the template's length, which need not be the 5 that the duration
    // text gives.
    numTurnsRemaining = durationTurns;
    if (CharacterStateControl* owner = characterStateController.get())
        owner->ModifyBonusHealthPerTile(bonusPerHealthTile);
    co_return;
}

engine::Routine SpecialHealingAmplifier::CharacterPointsCollected(CollectibleType, int) {
    self_power_steps::HealthFlash(characterStateController.get());
    co_return;
}

engine::Routine SpecialHealingAmplifier::CharacterTurnEnds() {
    // While inactive the second half of the condition is not evaluated, so the counter stands
    // still. When it reaches 0 the bonus is taken back by adding its negative, so
    // bonusPerHealthTile must not change while the power is active.
    if (isActive && --numTurnsRemaining <= 0) {
        isActive = false;
        if (CharacterStateControl* owner = characterStateController.get())
            owner->ModifyBonusHealthPerTile(-bonusPerHealthTile);
    }
    co_return;
}

// ---- Shock path ----
std::string SpecialShockPath::GetPowerName() {
    return PowerTerm("Power/Name/ShockPath");
}
std::string SpecialShockPath::GetDescription() {
    return PowerTerm("Power/Desc/ShockPath");
}
std::string SpecialShockPath::GetDamageString() {
    std::string text = PowerTerm("Power/Damage/ShockPath");
    // Only the first "#" is filled, and with a fixed text: no statistic of the owner enters into
    // it.
    if (size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, "10");
    return text;
}
std::string SpecialShockPath::GetRangeString() {
    return PowerTerm("Power/Range/MovementRange");
}
std::string SpecialShockPath::GetDurationString() {
    return PowerTerm("Power/Duration/NextGridTraversal");
}

engine::Routine SpecialShockPath::CharacterPowerActivated() {
    PayCost();
    engine::Log::Info("Shock Path activated");
    // Forgets the last tile of an earlier walk; otherwise the first step of this one would lay a
    // trap back there.
    previousFieldElement.Reset();
    isActive = true;
    Attach(activeLightningFX.get(), characterStateController.get());
    co_return;
}

// Traps the tile noted on the call before, so the trap lies one step behind the owner. Called with
// the owner on A, B and C, it first only notes A, then traps A and notes B, then traps B and notes
// C; C, where the walk ends, gets none.
engine::Routine SpecialShockPath::CharacterMovement() {
    if (previousFieldElement) {
        // The immunity of player characters can be set only if the tile returned an effector of
        // this class; with any other result the cast gives null and the step is skipped.
        if (auto* trap = dynamic_cast<FieldElementEffectorPersistentEffect*>(
                previousFieldElement->AddPersistentEffectToTile(PersistentEffectType::Stun, 2)))
            trap->playerCharactersImmune = true;
        engine::Audio::PlaySound("ShockPathPlaceTile");
    }
    // An owner without a tile leaves the noted one unchanged.
    if (CharacterStateControl* owner = characterStateController.get())
        if (owner->characterFieldElement) previousFieldElement = owner->characterFieldElement;
    co_return;
}

engine::Routine SpecialShockPath::CharacterMovementCompleted() {
    isActive = false;
    engine::Log::Info("Shock Path deactivated");
    if (activeLightningFX) activeLightningFX->Deactivate();
    co_return;
}

// ---- Chaos shield ----
void SpecialChaosShield::Init(CharacterStateControl* owner) {
    SpecialPower::Init(owner);
    // A repeated Init must first leave the previous owner's event, or damage to that character
    // would still break this shield. The subscribed owner is kept apart for this, since the base
    // Init has already run with the new one.
    if (subscribedOwner && damageHandler) subscribedOwner->receiveDamageEvents.Remove(damageHandler);
    subscribedOwner = owner;
    damageHandler = 0;
    if (!owner) return;
    damageHandler =
        owner->receiveDamageEvents.Add(this, [this](CharacterStateControl* c, engine::Component* source,
                                                    int damage) { CharacterDamaged(c, source, damage); });
    // Only logged: the power stays usable for another character type, but the cast to the malady
    // view then fails and the shield's visual is left out.
    if (owner->characterType != CharacterType::Malady)
        engine::Log::Error(
            "This is expecting a malady character model ref.. stuff is going to break soon...");
}

engine::Routine SpecialChaosShield::CharacterPowerActivated() {
    engine::Ref<SpecialChaosShield> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    // The shield and the immunity hold before the first wait, so damage during the announcement
    // can already break them.
    isActive = true;
    owner->immuneToPowers = true;
    if (auto* malady = dynamic_cast<MaladyView*>(ModelOf(owner.get()))) malady->ChaosShieldFXActivate();
    owner->ShowBanner(engine::ToUpperLatin(PowerTerm("Power/Name/ChaosShield")));
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner) co_return;
    co_await engine::WaitSeconds{0.75f};
    // Tested after each wait, because the owner's model is read next and the owner may have gone
    // in the meantime.
    if (!self || !owner) co_return;
    if (CharacterView* model = ModelOf(owner.get()))
        model->DisplayUIInfo(engine::Localization::Get("Combat/ImmuneToPowers"), false);
    co_await engine::WaitSeconds{1.5f};
}

void SpecialChaosShield::CharacterDamaged(CharacterStateControl*, engine::Component*, int damage) {
    // A hit that does no damage leaves the shield up; the first one of 1 or more ends it, together
    // with the immunity and the visual.
    if (damage <= 0 || !isActive) return;
    if (CharacterStateControl* owner = characterStateController.get()) {
        owner->immuneToPowers = false;
        if (auto* malady = dynamic_cast<MaladyView*>(ModelOf(owner))) malady->ChaosShieldFXDeactivate();
    }
    isActive = false;
}

// ---- Reflect shot ----
std::string SpecialReflectShot::GetPowerName() {
    return PowerTerm("Power/Name/ReflectShot");
}
std::string SpecialReflectShot::GetDescription() {
    return PowerTerm("Power/Desc/ReflectShot");
}
std::string SpecialReflectShot::GetDurationString() {
    return PowerTerm("Power/Duration/NextRangedAttack");
}

// The shot is not tied to a number of turns: the power stays active until ReflectProjectiles uses
// it up.
engine::Routine SpecialReflectShot::CharacterPowerActivated() {
    PayCost();
    isActive = true;
    self_power_steps::ShieldUp(characterStateController.get(), false);
    co_return;
}

// Answers true once per activation and clears isActive in doing so. If two projectiles ask in
// turn, the first is told to reflect and the second is not, so this must be called only when a
// projectile is really to be turned back.
bool SpecialReflectShot::ReflectProjectiles(Projectile*) {
    if (!isActive) return false;
    isActive = false;
    return true;
}

VQZ_COMPONENT(SpecialBloodLust, game::SpecialPower) {
    VQZ_FIELDS(r, endless, auraFX, auraRemovedFX, auraActivateFX, auraActionFX);
}
VQZ_COMPONENT(SpecialRampage, game::SpecialPower) {
    VQZ_FIELDS(r, duration, activateFX);
}
VQZ_COMPONENT(SpecialHealingAmplifier, game::SpecialPower) {
    VQZ_FIELDS(r, durationTurns, bonusPerHealthTile);
}
VQZ_COMPONENT(SpecialShockPath, game::SpecialPower) {
    VQZ_FIELDS(r, activeLightningFX);
}
// Neither of these two has fields to list: their state is set while they run, by Init or on
// activation.
VQZ_COMPONENT(SpecialChaosShield, game::SpecialPower) {}
VQZ_COMPONENT(SpecialReflectShot, game::SpecialPower) {}

}  // namespace game
