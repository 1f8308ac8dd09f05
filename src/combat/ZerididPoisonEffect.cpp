// ZerididPoisonEffect: the template's damage at each turn start, counted down at turn ends.
#include "combat/ZerididPoisonEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

// Shows a poison on its target and hurts it by DamagePerTurn whenever the target's turn begins,
// then counts the duration down when that turn ends. The visual is started in AddedToCharacter and
// ended in CleanUpAndDestroy, and the texts quote the same DamagePerTurn that the hit uses.
std::string ZerididPoisonEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/ZerididPoison");
}

std::string ZerididPoisonEffect::GetEffectText() {
    return TermWithNumber("Effect/Text/DamageEachRound", DamagePerTurn);
}

std::string ZerididPoisonEffect::GetFlavourTextString() {
    return FlavourWithDamage(DamagePerTurn);
}

engine::Routine ZerididPoisonEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(poisonFX.get(), character);
    PlayApplySound();
    co_return;
}

engine::Routine ZerididPoisonEffect::TargetTurnBegins(CharacterStateControl* character) {
    // The hit falls at turn start and the countdown at turn end, so a turn's damage is dealt
    // before that turn is counted off.
    return TurnStartHit(character, DamagePerTurn, false, true, nullptr, true);
}

engine::Routine ZerididPoisonEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void ZerididPoisonEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, poisonFX, 1.0f);
}

}  // namespace game

using game::ZerididPoisonEffect;

VQZ_COMPONENT(ZerididPoisonEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, poisonFX, DamagePerTurn);
}
