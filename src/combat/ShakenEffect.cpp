// ShakenEffect: the miss draw, visual on landing, the name at turn starts, the count-down at turn ends.
#include "combat/ShakenEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/loc/Localization.h"

namespace game {

// Makes a carrier's attacks miss by chance and runs the effect from landing to end. Landing starts
// the visual and sound, turn starts show the name, and turn ends count down.
std::string ShakenEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Shaken");
}

std::string ShakenEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/50pcChanceToMiss");
}

// With missChance 0.5, a draw of 0.3 gives 0 and one of 0.7 gives 1. Each call draws again, so a
// second call for the same attack could contradict the first.
float ShakenEffect::AttackDamageModifier() {
    return engine::Random::Value() <= missChance ? 0.0f : 1.0f;
}

engine::Routine ShakenEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(shakenFX.get(), character);
    PlayApplySound();
    co_return;
}

engine::Routine ShakenEffect::TargetTurnBegins(CharacterStateControl* character) {
    // A dead carrier loses the effect here, without waiting for the count-down.
    if (IsCarrierAlive(character))
        ShowOverCarrier(character, GetEffectName());
    else
        CleanUpAndDestroy(character);
    co_return;
}

engine::Routine ShakenEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void ShakenEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, shakenFX, 1.0f);
}

}  // namespace game

using game::ShakenEffect;

VQZ_COMPONENT(ShakenEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, shakenFX, missChance);
}
