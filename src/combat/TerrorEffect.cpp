// TerrorEffect: visual on landing, the name at turn starts, the count-down at turn ends.
#include "combat/TerrorEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

// Drives a terror status through its carrier's turn hooks. Landing starts the visual and the
// sound, and each turn start then checks the carrier: a living one gets the name shown, a dead one
// has the effect ended on the spot. The duration is left to the inherited CountDownOrEnd at turn
// ends.
std::string TerrorEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Terror");
}

std::string TerrorEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/Terrified");
}

engine::Routine TerrorEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(terrorFX.get(), character);
    PlayApplySound();
    co_return;
}

engine::Routine TerrorEffect::TargetTurnBegins(CharacterStateControl* character) {
    if (IsCarrierAlive(character))
        ShowOverCarrier(character, GetEffectName());
    else
        CleanUpAndDestroy(character);
    co_return;
}

engine::Routine TerrorEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void TerrorEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    // Also reached straight from TargetTurnBegins for a dead carrier, so it can run while turns
    // are still left on the count.
    EndWithVisual(character, terrorFX, 1.0f);
}

}  // namespace game

using game::TerrorEffect;

VQZ_COMPONENT(TerrorEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, terrorFX);
}
