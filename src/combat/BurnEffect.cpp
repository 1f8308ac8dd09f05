// BurnEffect: the template's damage at each turn start with no difficulty scaling; no count-down unless the
// template limits the fire.
#include "combat/BurnEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

std::string BurnEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Fire");
}

std::string BurnEffect::GetEffectText() {
    return TermWithNumber("Effect/Text/DamageEachRound", DamagePerTurn);
}

std::string BurnEffect::GetFlavourTextString() {
    return FlavourWithDamage(DamagePerTurn);
}

// Unlike bleeding, fire computes nothing on landing: DamagePerTurn stays as configured, whatever
// the carrier's maximum health.
engine::Routine BurnEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(burnFX.get(), character);
    PlayApplySound();
    co_return;
}

// Hands back the shared hit's routine instead of awaiting it, so DamagePerTurn is read at the
// moment of the call. No visual is passed along, where bleeding passes its own to restart it.
engine::Routine BurnEffect::TargetTurnBegins(CharacterStateControl* character) {
    return TurnStartHit(character, DamagePerTurn, true, true, nullptr, true);
}

// The carrier is checked first, so even an endless fire ends on a dead one. On a living carrier an
// endless fire leaves its duration untouched; a limited one counts down and may end here.
engine::Routine BurnEffect::TargetTurnEnds(CharacterStateControl* character) {
    if (!IsCarrierAlive(character))
        CleanUpAndDestroy(character);
    else if (!infiniteDuration)
        UpdateDurationAndCheckForDestroy(character);
    co_return;
}

void BurnEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, burnFX, 1.0f);
}

}  // namespace game

using game::BurnEffect;

VQZ_COMPONENT(BurnEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, infiniteDuration, burnFX, DamagePerTurn);
}
