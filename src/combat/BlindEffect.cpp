// BlindEffect: visual and sound on landing, the name at turn starts, the count-down at turn ends.
#include "combat/BlindEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

std::string BlindEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Blind");
}

std::string BlindEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/Blind");
}

engine::Routine BlindEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(blindFX.get(), character);
    PlayApplySound();
    // A character choosing its action sees its range redrawn for the new effect.
    if (character && character->state == CharacterStateControl::State::EvaluateTurn)
        character->ResetCharacterVision();
    co_return;
}

engine::Routine BlindEffect::TargetTurnBegins(CharacterStateControl* character) {
    if (IsCarrierAlive(character))
        ShowOverCarrier(character, GetEffectName());
    else
        CleanUpAndDestroy(character);
    co_return;
}

engine::Routine BlindEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void BlindEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, blindFX, 1.0f);
}

}  // namespace game

using game::BlindEffect;

VQZ_COMPONENT(BlindEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, blindFX);
}
