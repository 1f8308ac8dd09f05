// WeakenedEffect: visual on landing, the name at turn starts, the count-down at turn ends.
#include "combat/WeakenedEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

// Carries a weakening status through its carrier's turns. On landing it starts the visual and the
// sound; a turn start shows the name over a living carrier and ends the effect on a dead one,
// while turn ends leave the duration to the inherited CountDownOrEnd.
std::string WeakenedEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Weaken");
}

std::string WeakenedEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/ReducedDamage");
}

engine::Routine WeakenedEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(weakFX.get(), character);
    PlayApplySound();
    co_return;
}

engine::Routine WeakenedEffect::TargetTurnBegins(CharacterStateControl* character) {
    if (IsCarrierAlive(character))
        ShowOverCarrier(character, GetEffectName());
    else
        CleanUpAndDestroy(character);
    co_return;
}

engine::Routine WeakenedEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void WeakenedEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, weakFX, 1.0f);
}

}  // namespace game

using game::WeakenedEffect;

// With damageScalar among the fields, the 0.5 in the header is just the default;
// AttackDamageModifier returns whatever value the field holds.
VQZ_COMPONENT(WeakenedEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, weakFX, damageScalar);
}
