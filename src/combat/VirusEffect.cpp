// VirusEffect: the template's damage at each turn start, then a second's hold; counted down at turn ends.
#include "combat/VirusEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

std::string VirusEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Virus");
}

std::string VirusEffect::GetEffectText() {
    return TermWithNumber("Effect/Text/DamageEachRound", DamagePerTurn);
}

std::string VirusEffect::GetFlavourTextString() {
    return FlavourWithDamage(DamagePerTurn);
}

engine::Routine VirusEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(virusFX.get(), character);
    co_return;
}

engine::Routine VirusEffect::TargetTurnBegins(CharacterStateControl* character) {
    if (!IsCarrierAlive(character)) {
        CleanUpAndDestroy(character);
        co_return;
    }
    // A carrier the hit killed loses the virus at its next hook that finds it dead.
    co_await TurnStartHit(character, DamagePerTurn, false, false, virusFX, false);
    co_await engine::WaitSeconds{1.0f};
}

engine::Routine VirusEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void VirusEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, virusFX, 1.0f);
}

}  // namespace game

using game::VirusEffect;

VQZ_COMPONENT(VirusEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, virusFX, DamagePerTurn);
}
