// FocusEffect: visual on landing, the name at turn starts, the count-down at turn ends.
#include "combat/FocusEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

// Gives a critical-chance effect its presentation and its end; the bonus itself is just a value
// returned by the getter in the header. Landing starts the visual and the apply sound, and a turn
// start shows the name without touching the durations. A turn end takes one turn off, and either
// turn hook ends the effect if it finds the carrier dead.
std::string FocusEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Focus");
}

std::string FocusEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/CriticalChanceIncreased");
}

engine::Routine FocusEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(focusFX.get(), character);
    PlayApplySound();
    co_return;
}

engine::Routine FocusEffect::TargetTurnBegins(CharacterStateControl* character) {
    if (IsCarrierAlive(character))
        ShowOverCarrier(character, GetEffectName());
    else
        CleanUpAndDestroy(character);
    co_return;
}

engine::Routine FocusEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void FocusEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    // focusFX goes in by reference and is reset there, so a repeated call has no visual left to
    // finish.
    EndWithVisual(character, focusFX, 1.0f);
}

}  // namespace game

using game::FocusEffect;

VQZ_COMPONENT(FocusEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, focusFX, criticalChance);
}
