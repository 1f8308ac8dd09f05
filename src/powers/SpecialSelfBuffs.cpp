// Self buffs: texts, readiness and the short sequences that give the owner its effect.
#include "powers/SpecialSelfBuffs.h"

#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/PersistentStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "powers/PowerCommon.h"

namespace game {

namespace self_power_steps {
// Gives the owner short-lived effects through small helpers that tolerate a missing owner or part,
// so the sequences can call them without tests of their own. Each power pays first and then
// applies its effect, mostly after short waits for the visuals, by way of the owner's
// persistentStateControl. The barrier and the iron shirt also keep isActive and a round counter,
// which the turn callbacks count down. References are checked again after a wait wherever the
// power or the owner is still needed.
void VisionOff(CharacterStateControl* owner) {
    if (owner && owner->characterVision) owner->characterVision->Deactivate(0.1f, false);
}

void PowerFX(CharacterStateControl* owner, bool playAnimation) {
    // An owner without a view simply shows nothing, and the power goes on.
    if (CharacterView* model = owner ? owner->characterModelRef.get() : nullptr)
        model->ShowSpecialPowerFX(true, playAnimation);
}

// The small flag is only passed on to the view; the dodge sets it for one character type.
void ShieldUp(CharacterStateControl* owner, bool small) {
    if (CharacterView* model = owner ? owner->characterModelRef.get() : nullptr)
        model->ShowShieldActivateFX("", small);
}

void NameBanner(SpecialPower& power, CharacterStateControl* owner) {
    if (owner) owner->ShowBanner(engine::ToUpperLatin(power.GetPowerName()));
}

// The flash is placed at the owner's view. With no view it still plays, at whatever position it
// had. The delay goes to the effect itself, so the caller does not wait for it.
void HealthFlash(CharacterStateControl* owner, float delay) {
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    TriggerStandard* flash = environment ? environment->GetHealthFlashFX() : nullptr;
    if (!flash || !owner) return;
    if (CharacterView* model = owner->characterModelRef.get())
        flash->transform().SetPosition(model->transform().position());
    flash->Activate(delay);
}

// Callers pass a number of rounds, or -1 where the effect is described as lasting until the next
// damage. An owner without a persistentStateControl gets no effect, and no error is raised.
void AddEffect(CharacterStateControl* owner, PersistentEffectType type, int rounds) {
    if (owner && owner->persistentStateControl)
        owner->persistentStateControl->AddEffectToCharacter(type, rounds, true);
}
}  // namespace self_power_steps

using namespace self_power_steps;

// ---- Accuracy boost ----
std::string SpecialAccuracyBoost::GetPowerName() {
    return PowerTerm("Power/Name/AccuracyBoost");
}
std::string SpecialAccuracyBoost::GetDescription() {
    return PowerTerm("Power/Desc/AccuracyBoost");
}
std::string SpecialAccuracyBoost::GetDurationString() {
    // The text and the effect read the same field, so they cannot drift apart.
    return FormatRoundDurationString(durationRounds);
}

engine::Routine SpecialAccuracyBoost::CharacterPowerActivated() {
    engine::Ref<SpecialAccuracyBoost> self(this);
    PayCost();
    co_await engine::WaitSeconds{0.1f};
    // The owner is reached through a member of the power, so the power itself must still exist
    // after the wait.
    if (!self) co_return;
    AddEffect(characterStateController.get(), PersistentEffectType::Focus, durationRounds);
    co_await engine::WaitSeconds{0.5f};
}

// ---- Barrier ----
std::string SpecialBarrier::GetPowerName() {
    return PowerTerm("Power/Name/Barrier");
}
std::string SpecialBarrier::GetDescription() {
    return PowerTerm("Power/Desc/Barrier");
}
std::string SpecialBarrier::GetDurationString() {
    return FormatRoundDurationString(numberOfRounds);
}

engine::Routine SpecialBarrier::CharacterPowerActivated() {
    engine::Ref<SpecialBarrier> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    // Set before the first wait, so the barrier counts as active from the moment it is paid for,
    // while the effect itself arrives 0.75 seconds later.
    isActive = true;
    VisionOff(owner.get());
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner) co_return;
    PowerFX(owner.get(), true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner) co_return;
    ShieldUp(owner.get());
    engine::Audio::PlaySound("Shield");
    AddEffect(owner.get(), PersistentEffectType::Invulnerable, 1);
    // The poison immunity is given apart from the invulnerability, for the same single round.
    if (owner->persistentStateControl)
        owner->persistentStateControl->AddTemporaryImmunity(PersistentEffectType::ZerididPoison, 1);
    // Starts the countdown that CharacterTurnBegins carries on.
    roundsCounter = numberOfRounds;
    co_await engine::WaitSeconds{1.0f};
}

engine::Routine SpecialBarrier::CharacterTurnBegins() {
    engine::Ref<SpecialBarrier> self(this);
    co_await engine::WaitSeconds{0.75f};
    if (!self) co_return;
    ShieldUp(characterStateController.get());
    // The counter drops before the test. With two rounds, the first turn start leaves 1 and the
    // barrier stays active; the second leaves 0 and ends it.
    if (--roundsCounter < 1) isActive = false;
}

// ---- Dodge ----
std::string SpecialDodge::GetPowerName() {
    return PowerTerm("Power/Name/Dodge");
}

std::string SpecialDodge::GetDescription() {
    // The wording depends on the configured character, not on the owner at run time. A type
    // without its own text gets the general one, so a new character needs no change here.
    switch (character) {
        case PlayerType::Rose:
            return PowerTerm("Power/Desc/DodgeRose");
        case PlayerType::Wolf:
            return PowerTerm("Power/Desc/DodgeWolf");
        case PlayerType::Doc:
            return PowerTerm("Power/Desc/DodgeDoc");
        case PlayerType::Seven:
            return PowerTerm("Power/Desc/DodgeSeven");
        default:
            return PowerTerm("Power/Desc/Dodge");
    }
}

std::string SpecialDodge::GetDurationString() {
    return PowerTerm("Power/NextDamageReceivedDuration");
}

bool SpecialDodge::IsReady() {
    CharacterStateControl* owner = characterStateController.get();
    // Any Invulnerable effect blocks the dodge, whichever power gave it; the one from the barrier
    // counts as well. This keeps the cost from being paid for an effect already in place.
    if (owner && owner->persistentStateControl &&
        owner->persistentStateControl->HasEffect(PersistentEffectType::Invulnerable))
        return false;
    return SpecialPower::IsReady();
}

engine::Routine SpecialDodge::CharacterPowerActivated() {
    engine::Ref<SpecialDodge> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    VisionOff(owner.get());
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner) co_return;
    PowerFX(owner.get(), true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner) co_return;
    // The mortar bot type gets the small version of the shield effect; all others get the normal
    // one.
    ShieldUp(owner.get(), owner->characterType == CharacterType::MortarBot2);
    engine::Audio::PlaySound("Shield");
    // The -1 stands in place of a round count, in line with the duration text, which speaks of the
    // next damage received and not of rounds.
    AddEffect(owner.get(), PersistentEffectType::Invulnerable, -1);
    co_await engine::WaitSeconds{1.0f};
}

// ---- Reflect ----
std::string SpecialReflect::GetPowerName() {
    return PowerTerm("Power/Name/Reflect");
}
std::string SpecialReflect::GetDescription() {
    return PowerTerm("Power/Desc/Reflect");
}
std::string SpecialReflect::GetDurationString() {
    return PowerTerm("Power/NextDamageReceivedDuration");
}
std::string SpecialReflect::GetDamageString() {
    return PowerTerm("Power/Damage/ReflectedDamage");
}
std::string SpecialReflect::GetDetailedDamageString() {
    // There is no number to fill in, since the damage depends on what is reflected.
    return GetDamageString();
}

bool SpecialReflect::IsReady() {
    CharacterStateControl* owner = characterStateController.get();
    // The reflective barrier gives the same effect type, so this power is also refused while that
    // one lasts.
    if (owner && owner->persistentStateControl &&
        owner->persistentStateControl->HasEffect(PersistentEffectType::Reflect))
        return false;
    return SpecialPower::IsReady();
}

engine::Routine SpecialReflect::CharacterPowerActivated() {
    engine::Ref<SpecialReflect> self(this);
    PayCost();
    co_await engine::WaitSeconds{0.25f};
    co_await engine::WaitSeconds{0.5f};
    // One check after both waits is enough, as nothing of the power is touched between them.
    if (!self) co_return;
    // Again -1 and not a round count, unlike the reflective barrier, which uses this effect for
    // one round.
    AddEffect(characterStateController.get(), PersistentEffectType::Reflect, -1);
    engine::Audio::PlaySound("Reflective Barrier");
    co_await engine::WaitSeconds{1.0f};
}

// ---- Reflective barrier ----
std::string SpecialReflectiveBarrier::GetPowerName() {
    return PowerTerm("Power/Name/ReflectiveBarrier");
}
std::string SpecialReflectiveBarrier::GetDescription() {
    return PowerTerm("Power/Desc/ReflectiveBarrier");
}
std::string SpecialReflectiveBarrier::GetDurationString() {
    // The 1 here has to match the round count given to AddEffect in the activation; neither is
    // read from a field.
    return FormatRoundDurationString(1);
}
std::string SpecialReflectiveBarrier::GetDamageString() {
    return PowerTerm("Power/Damage/ReflectedDamage");
}
std::string SpecialReflectiveBarrier::GetDetailedDamageString() {
    return GetDamageString();
}

engine::Routine SpecialReflectiveBarrier::CharacterPowerActivated() {
    engine::Ref<SpecialReflectiveBarrier> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    VisionOff(owner.get());
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner) co_return;
    PowerFX(owner.get(), true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner) co_return;
    ShieldUp(owner.get());
    engine::Audio::PlaySound("Reflective Barrier");
    // Limited to one round, where the plain reflect passes -1.
    AddEffect(owner.get(), PersistentEffectType::Reflect, 1);
    co_await engine::WaitSeconds{1.0f};
}

// ---- Strength boost ----
std::string SpecialStrengthBoost::GetPowerName() {
    return PowerTerm("Power/Name/StrengthBoost");
}
std::string SpecialStrengthBoost::GetDescription() {
    return PowerTerm("Power/Desc/StrengthBoost");
}
std::string SpecialStrengthBoost::GetDurationString() {
    return FormatRoundDurationString(strengthenDuration);
}
std::string SpecialStrengthBoost::GetDamageString() {
    // The factor is written into the text by hand. Changing it alters only what the player reads,
    // not the strength of the effect.
    return engine::ReplaceAll(PowerTerm("Power/Damage/BoostedAttackPower"), "<Scale>", "1.25");
}

engine::Routine SpecialStrengthBoost::CharacterPowerActivated() {
    PayCost();
    // Applied before the only wait, so no reference to the power has to be kept: nothing of it is
    // used afterwards.
    AddEffect(characterStateController.get(), PersistentEffectType::Strengthened, strengthenDuration);
    co_await engine::WaitSeconds{1.0f};
}

// ---- Heal myself ----
int SpecialHealMyself::GetHealAmount() const {
    const CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    const int vitality = owner->modVIT;
    // The part of the heal that would go past the full health, bonus included. With vitality 10
    // and health 45 of 50, over is 5 and the heal is 5. At 50 of 50, over is 10 and the heal is 0.
    const int over = std::max(0, vitality + owner->currHealth - owner->maxHealth - owner->maxHealthBonus);
    // The lower limit matters when health is already above the maximum: at 55 of 50, over is 15,
    // and 10 - 15 would otherwise take health away.
    return std::max(0, vitality - over);
}

std::string SpecialHealMyself::GetPowerName() {
    // The servitor is repaired, not healed, so it has its own name, and its own description below.
    return PowerTerm(character == PlayerType::Servitor ? "Power/Name/ServitorRepair"
                                                       : "Power/Name/HealMyself");
}

std::string SpecialHealMyself::GetDescription() {
    switch (character) {
        case PlayerType::Rose:
            return PowerTerm("Power/Desc/HealMyselfRose");
        case PlayerType::Wolf:
            return PowerTerm("Power/Desc/HealMyselfWolf");
        case PlayerType::Seven:
            return PowerTerm("Power/Desc/HealMyselfSeven");
        case PlayerType::Servitor:
            return PowerTerm("Power/Desc/ServitorRepair");
        default:
            return PowerTerm("Power/Desc/HealMyself");
    }
}

std::string SpecialHealMyself::GetDamageString() {
    return PowerTerm("Power/Damage/HealMyself");
}

std::string SpecialHealMyself::GetDetailedDamageString() {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return GetDamageString();
    // Shows the full vitality, not the capped amount from GetHealAmount: an owner missing 5 health
    // with vitality 10 still reads 10.
    return engine::ReplaceAll(PowerTerm("Power/Damage/HealMyselfDetail"), "#", std::to_string(owner->modVIT));
}

std::string SpecialHealMyself::GetRangeString() {
    return PowerTerm("Power/NotApplicable");
}

bool SpecialHealMyself::IsReady() {
    CharacterStateControl* owner = characterStateController.get();
    // Full health includes the bonus, the same limit that GetHealAmount uses, so an owner whose
    // heal would be cut to nothing is refused before paying. A missing owner is refused too.
    if (!owner || owner->currHealth >= owner->maxHealth + owner->maxHealthBonus) return false;
    return SpecialPower::IsReady();
}

void SpecialHealMyself::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPower::GetReadyStatus(info);
    // When the base class reports Ready and IsReady still refuses, the health test is what
    // remains, so that is the reason given. Other refusals stay as they are.
    if (info.status == ReadyStatus::Ready && !IsReady()) info = ReadyStatusInfo{ReadyStatus::MaxHealth, 0, 0};
}

engine::Routine SpecialHealMyself::CharacterPowerActivated() {
    engine::Ref<SpecialHealMyself> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    if (!sfxDoEffect.empty()) engine::Audio::PlaySound(sfxDoEffect, 1.0f, std::nullopt, sfxDoEffectDelay);
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner) co_return;
    PowerFX(owner.get(), true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner) co_return;
    // Worked out after the waits, so damage or healing during the animation is taken into account
    // in the cap. The same number is applied and displayed.
    const int amount = GetHealAmount();
    owner->ModifyHealth(amount, true);
    owner->ShowHealthUIInfo(amount, "");
    co_await engine::WaitSeconds{0.7f};
    // From here on only the owner is used, so the power itself no longer has to exist.
    if (!owner) co_return;
    HealthFlash(owner.get());
    co_await engine::WaitSeconds{1.0f};
}

// ---- Rally ----
std::string SpecialRally::GetPowerName() {
    return PowerTerm("Power/Name/Rally");
}
std::string SpecialRally::GetDescription() {
    return PowerTerm("Power/Desc/Rally");
}

engine::Routine SpecialRally::CharacterPowerActivated() {
    // A plain pointer is enough, since everything that uses the owner runs before the first wait.
    CharacterStateControl* owner = characterStateController.get();
    PayCost();
    if (owner && owner->persistentStateControl) owner->persistentStateControl->RemoveNegativeMentalEffects();
    if (CharacterView* model = owner ? owner->characterModelRef.get() : nullptr)
        model->DisplayUIInfo(engine::ToUpperLatin(GetPowerName()), false);
    // The flash is asked to start after the same one second that the routine waits below.
    HealthFlash(owner, 1.0f);
    co_await engine::WaitSeconds{1.0f};
}

// ---- Iron shirt ----
std::string SpecialIronShirt::GetPowerName() {
    return PowerTerm("Power/Name/IronShirt");
}
std::string SpecialIronShirt::GetDescription() {
    return PowerTerm("Power/Desc/IronShirt");
}
std::string SpecialIronShirt::GetDurationString() {
    return FormatRoundDurationString(numberOfRounds);
}
bool SpecialIronShirt::ShouldShowPowerDisplay() {
    // The display follows the active flag, so it ends in the same turn end that stops the damage
    // reduction.
    return isActive;
}

engine::Routine SpecialIronShirt::CharacterPowerActivated() {
    engine::Ref<SpecialIronShirt> self(this);
    CharacterStateControl* owner = characterStateController.get();
    PayCost();
    // GetDamageMultiplier looks only at this flag, so damage is reduced at once and not after the
    // wait below.
    isActive = true;
    if (TriggerStandard* fx = triggerActivate.get()) {
        // Without a view the effect still plays, at the position it last had.
        if (CharacterView* model = owner ? owner->characterModelRef.get() : nullptr)
            fx->transform().SetPosition(model->preferredAttackTransform().position());
        fx->Activate();
    }
    if (PersistentStateControl* holder = owner ? owner->persistentStateControl.get() : nullptr) {
        // Effects already on the owner are removed first, and then the same four are blocked.
        // Immunity is a separate call, so both lists have to be kept alike when a type is added.
        for (PersistentEffectType type : {PersistentEffectType::Bleed, PersistentEffectType::Fire,
                                          PersistentEffectType::Poison, PersistentEffectType::ZerididPoison})
            holder->RemoveEffect(type);
        for (PersistentEffectType type : {PersistentEffectType::Fire, PersistentEffectType::Poison,
                                          PersistentEffectType::Bleed, PersistentEffectType::ZerididPoison})
            holder->AddTemporaryImmunity(type, 3);
    }
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    // The countdown starts only now, half a second after the power became active, and
    // CharacterTurnEnds takes it down from here.
    roundsCounter = numberOfRounds;
}

float SpecialIronShirt::GetDamageMultiplier(engine::Component* damageDealer, int damage, bool& hideDamageUI) {
    if (!isActive) return SpecialPower::GetDamageMultiplier(damageDealer, damage, hideDamageUI);
    // Half of the damage goes through: a hit of 20 counts as 10. hideDamageUI is left as the
    // caller set it.
    return 0.5f;
}

engine::Routine SpecialIronShirt::CharacterTurnEnds() {
    // The flag is tested first, so the counter rests while the power is inactive. With three
    // rounds the third turn end brings it to 0 and ends the effect.
    if (isActive && --roundsCounter < 1) isActive = false;
    // Makes the function a coroutine. With no wait in the body, it would otherwise be an ordinary
    // function that returns no Routine.
    co_return;
}

VQZ_COMPONENT(SpecialAccuracyBoost, game::SpecialPower) {
    // The duration is a listed field here, so both the text and the effect follow a configured
    // value.
    VQZ_FIELDS(r, durationRounds);
}
VQZ_COMPONENT(SpecialBarrier, game::SpecialPower) {}
VQZ_COMPONENT(SpecialDodge, game::SpecialPower) {
    // The character chooses the description only; the behaviour of the dodge does not depend on
    // it.
    VQZ_FIELDS(r, character);
}
VQZ_COMPONENT(SpecialReflect, game::SpecialPower) {}
VQZ_COMPONENT(SpecialReflectiveBarrier, game::SpecialPower) {}
VQZ_COMPONENT(SpecialStrengthBoost, game::SpecialPower) {
    VQZ_FIELDS(r, strengthenDuration);
}
VQZ_COMPONENT(SpecialHealMyself, game::SpecialPower) {
    // The character selects the name and the description, and the sound fields are read when the
    // power is used.
    VQZ_FIELDS(r, character, sfxDoEffect, sfxDoEffectDelay);
}
VQZ_COMPONENT(SpecialRally, game::SpecialPower) {}
VQZ_COMPONENT(SpecialIronShirt, game::SpecialPower) {
    // Only the effect object is listed; isActive and the round counter are state that the
    // activation sets.
    VQZ_FIELDS(r, triggerActivate);
}

}  // namespace game
