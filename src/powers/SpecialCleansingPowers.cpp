// SpecialCleansingPowers: the shared sequence and each kind's effect on its target.
#include "powers/SpecialCleansingPowers.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponMeleeKinds.h"
#include "enemies/EnemyZozeziToxControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "powers/TargetedPowerSteps.h"

namespace game {

namespace {
using engine::Localization;
using EType = PersistentEffectType;

// A missing character and a character without an effects component look the same to the caller.
// Remove and Add build on this and quietly do nothing in either case.
PersistentStateControl* EffectsOf(CharacterStateControl* c) {
    return c ? c->persistentStateControl.get() : nullptr;
}
void Remove(CharacterStateControl* c, std::initializer_list<EType> types) {
    if (PersistentStateControl* effects = EffectsOf(c))
        for (EType type : types) effects->RemoveEffect(type);
}
void Add(CharacterStateControl* c, EType type) {
    if (PersistentStateControl* effects = EffectsOf(c)) effects->AddEffectToCharacter(type, true);
}
// A fifth of the current maximum health, halves to even.
void HealAFifth(CharacterStateControl* c) {
    // The share is taken from the maximum, not from the health that is missing: 52 gives 10.4 and
    // heals 10, 53 gives 10.6 and heals 11. Unlike Remove and Add, this needs a real character.
    c->ModifyHealth(engine::Mathf::RoundToInt(0.2 * static_cast<double>(c->currMaxHealth())), true);
}
}  // namespace

// ---- The shared sequence ----

std::string SpecialCleansingPower::GetPowerName() {
    // The key is put together from the kind's term, so "Detox" looks up "Power/Name/Detox". A new
    // kind needs both a name and a description text under its term.
    return Localization::Get(std::string("Power/Name/") + Term());
}
std::string SpecialCleansingPower::GetDescription() {
    return Localization::Get(std::string("Power/Desc/") + Term());
}

// The order of steps is fixed here and the kinds fill in the hooks. Caster and target are copied
// into references first, so that a change to the members during the opening does not redirect the
// power.
engine::Routine SpecialCleansingPower::PowerAction() {
    engine::Ref<SpecialCleansingPower> self(this);
    engine::Ref<CharacterStateControl> caster = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    bool stillThere = false;
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), caster, aimed, true, true, stillThere);
    // The opening reports through stillThere whether the power may go on. The hooks below use the
    // target without testing it themselves, so this exit has to come before them.
    if (!stillThere || !self) co_return;
    if (FlashesHealth()) FlashHealthAt(aimed.get());
    BeforeEffect();
    EffectOnTarget(aimed.get());
    // Nothing is touched after this wait, so no further test of the power is needed.
    co_await engine::WaitSeconds{ClosingSeconds()};
}

// ---- Detox ----

std::string SpecialDetox::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithWillMutantsOnly");
}
std::string SpecialDetox::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    // Only the mutant figure is filled in, because detox deals damage to no other race.
    return engine::ReplaceAll(Localization::Get("Power/Damage/AttributeOnlyDetailMutant"), "<Mutant>",
                              std::to_string(GetDamageAmount()));
}
int SpecialDetox::GetDamageAmount() const {
    // Without a caster the statistic counts as 0, and so does the damage. With the default scalar
    // of 1.5, a statistic of 7 gives 10.5 and rounds to 10, while 9 gives 13.5 and rounds to 14.
    const int stat = characterStateController ? characterStateController->GetStat(damageScaledByStat) : 0;
    return engine::Mathf::RoundToInt(static_cast<double>(stat) * static_cast<double>(damageScalar));
}
bool SpecialDetox::IsValidTarget(CharacterStateControl* candidate) {
    // Immunity is tested before anything else, so none of the extra cases below can let an immune
    // character through.
    if (!candidate || candidate->immuneToPowers) return false;
    // The extra cases only widen the base rule. Each has its own branch in EffectOnTarget, so the
    // two lists must be changed together.
    return SpecialPowerSelectUnit::IsValidTarget(candidate) ||
           candidate->characterRace == CharacterRace::OUTSIDER ||
           candidate->characterType == CharacterType::Zozezi_Tox ||
           candidate->characterType == CharacterType::JackalElite;
}
void SpecialDetox::EffectOnTarget(CharacterStateControl* target) {
    // Race is tested before type, so a mutant is always hurt, whatever its type. The branch
    // returns early, which means its fire, poison and bleeding stay on it.
    if (target->characterRace == CharacterRace::OUTSIDER) {
        CharacterView* model =
            characterStateController ? characterStateController->characterModelRef.get() : nullptr;
        DamageOptions options;
        options.useArmour = true;
        // The damage routine is started on the target and not awaited, so the power goes straight
        // on to its closing wait. If the caster has no model, the zero vector is passed as the
        // position.
        target->StartRoutine(target->ReceiveDamage(
            this, model ? model->transform().position() : engine::Vec3{}, GetDamageAmount(), options));
        return;
    }
    // The toxic foes are cleaned through their poisoning weapon; a foe of that type carrying another weapon
    // is left as it is rather than stripped of effects it never had.
    if (target->characterType == CharacterType::JackalElite) {
        // The cast gives null both for a missing weapon and for one of another kind, so a single
        // test covers the two.
        if (auto* weapon = dynamic_cast<WeaponMeleeJackalElite*>(target->weapon.get()))
            weapon->Decontaminate();
        return;
    }
    if (target->characterType == CharacterType::Zozezi_Tox) {
        // The foe's own control is tried first and its weapon only when the control is of another
        // class, so at most one of the two is decontaminated.
        if (auto* tox = dynamic_cast<EnemyZozeziToxControl*>(target))
            tox->Decontaminate();
        else if (auto* weapon = dynamic_cast<WeaponMeleeZozeziTox*>(target->weapon.get()))
            weapon->Decontaminate();
        return;
    }
    Remove(target, {EType::Fire, EType::Poison, EType::Bleed});
}

// ---- Dispel, clear mind, clear vision ----

std::string SpecialDispel::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}
void SpecialDispel::EffectOnTarget(CharacterStateControl* target) {
    if (PersistentStateControl* effects = EffectsOf(target)) effects->RemoveAllStatusEffects();
}

std::string SpecialClearMind::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}
void SpecialClearMind::EffectOnTarget(CharacterStateControl* target) {
    Remove(target, {EType::Terror, EType::Cursed});
    Add(target, EType::Strengthened);
    Add(target, EType::Focus);
}

std::string SpecialClearVision::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}
void SpecialClearVision::EffectOnTarget(CharacterStateControl* target) {
    Remove(target, {EType::Blind});
    Add(target, EType::Focus);
}

// ---- Stabilise, extinguish ----

void SpecialStabilise::EffectOnTarget(CharacterStateControl* target) {
    Remove(target, {EType::Bleed});
    // The heal does not depend on there having been any bleeding to stop.
    HealAFifth(target);
}

// The foam appears at the caster, facing the way the caster's model does, not at the target. It
// runs just before the effect and takes the place of the health flash, which this kind turns off.
void SpecialExtinguish::BeforeEffect() {
    TriggerStandard* fx = foamFX.get();
    CharacterView* model =
        characterStateController ? characterStateController->characterModelRef.get() : nullptr;
    if (!fx) return;
    // Without a model the foam still plays, at whatever place it already has.
    if (model) {
        fx->transform().SetPosition(model->transform().position());
        fx->transform().SetRotation(model->transform().rotation());
    }
    fx->Activate();
}
void SpecialExtinguish::EffectOnTarget(CharacterStateControl* target) {
    Remove(target, {EType::Fire});
    HealAFifth(target);
}

// ---- Immunities ----

std::string SpecialImmunityPower::GetDurationString() {
    return FormatDurationString(immunityDuration);
}
void SpecialImmunityPower::EffectOnTarget(CharacterStateControl* target) {
    PersistentStateControl* effects = EffectsOf(target);
    // Leaving here also skips the banner, so no immunity is announced that was not given.
    if (!effects) return;
    for (EType type : Effects()) {
        // Each effect is lifted and then blocked, one type at a time, so the target ends up both
        // free of it and protected for immunityDuration.
        effects->RemoveEffect(type);
        effects->AddTemporaryImmunity(type, immunityDuration);
    }
    // The banner is shown once for the whole group, after the loop, not once for each effect.
    if (CharacterView* model = target->characterModelRef.get())
        model->DisplayUIInfo(Localization::Get(BannerTerm()), false);
}
// This list and the one for the mind share no type, so the two powers complement each other: three
// effects here and seven there.
std::vector<PersistentEffectType> SpecialStrengthOfBody::Effects() const {
    return {EType::Poison, EType::Bleed, EType::Fire};
}
std::vector<PersistentEffectType> SpecialStrengthOfMind::Effects() const {
    return {EType::Weaken, EType::Shaken, EType::Blind, EType::Stun,
            EType::Terror, EType::Sleep,  EType::Cursed};
}

// ---- Focus, reflection ----

void SpecialMeleeFocus::EffectOnTarget(CharacterStateControl* target) {
    Remove(target, {EType::Weaken});
    Add(target, EType::Strengthened);
}

void SpecialReflect2::EffectOnTarget(CharacterStateControl* target) {
    // Add has no room for the extra -1 argument, so the effects component is called directly, with
    // the same quiet exit when there is none.
    if (PersistentStateControl* effects = EffectsOf(target))
        effects->AddEffectToCharacter(EType::Reflect, -1, true);
}

VQZ_COMPONENT(SpecialCleansingPower, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialDetox, game::SpecialCleansingPower) {
    VQZ_FIELDS(r, damageScaledByStat, damageScalar);
}
VQZ_COMPONENT(SpecialDispel, game::SpecialCleansingPower) {}
VQZ_COMPONENT(SpecialClearMind, game::SpecialCleansingPower) {}
VQZ_COMPONENT(SpecialClearVision, game::SpecialCleansingPower) {}
VQZ_COMPONENT(SpecialStabilise, game::SpecialCleansingPower) {}
VQZ_COMPONENT(SpecialExtinguish, game::SpecialCleansingPower) {
    VQZ_FIELDS(r, foamFX);
}
// The duration is listed on the class that declares it; the two strengths differ only in their
// terms, effects and banners and have no fields of their own.
VQZ_COMPONENT(SpecialImmunityPower, game::SpecialCleansingPower) {
    VQZ_FIELDS(r, immunityDuration);
}
VQZ_COMPONENT(SpecialStrengthOfBody, game::SpecialImmunityPower) {}
VQZ_COMPONENT(SpecialStrengthOfMind, game::SpecialImmunityPower) {}
VQZ_COMPONENT(SpecialMeleeFocus, game::SpecialCleansingPower) {}
VQZ_COMPONENT(SpecialReflect2, game::SpecialCleansingPower) {}

}  // namespace game
