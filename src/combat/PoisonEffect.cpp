// PoisonEffect: the damage fixed on landing, the hit at each turn start and the count-down at each turn end.
#include "combat/PoisonEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

std::string PoisonEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Poison");
}

std::string PoisonEffect::GetEffectText() {
    return TermWithNumber("Effect/Text/DamageEachRound", DamagePerTurn);
}

std::string PoisonEffect::GetFlavourTextString() {
    return FlavourWithDamage(DamagePerTurn);
}

engine::Routine PoisonEffect::AddedToCharacter(CharacterStateControl* character) {
    // Later applications only add entries: the first one's damage stays.
    auto* data = dynamic_cast<PoisonEffectData*>(customDataObject.get());
    DamagePerTurn = data ? data->poisonDamage : defaultDamage;
    ActivateOnModel(poisonFX.get(), character);
    PlayApplySound();
    co_return;
}

engine::Routine PoisonEffect::TargetTurnBegins(CharacterStateControl* character) {
    return TurnStartHit(character, DamagePerTurn, false, true, nullptr, true);
}

engine::Routine PoisonEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void PoisonEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, poisonFX, 1.0f);
}

}  // namespace game

using game::PoisonEffect;

VQZ_COMPONENT(PoisonEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, poisonFX, DamagePerTurn, defaultDamage);
}
