// SleepEffect: pose and visual on landing, waking on any hit, the count-down at turn ends.
#include "combat/SleepEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

// Holds its carrier in the stunned pose until a hit or the count-down at a turn end removes the
// effect. Being hit goes straight to CleanUpAndDestroy, whatever turns are left.
std::string SleepEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Sleep");
}

std::string SleepEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/MissATurn");
}

engine::Routine SleepEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(sleepFX.get(), character);
    // A carrier without a view still gets the visual and the sound.
    if (CharacterView* view = ViewOf(character)) view->Stunned(true);
    PlayApplySound();
    co_return;
}

engine::Routine SleepEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

engine::Routine SleepEffect::TargetDamaged(CharacterStateControl* character) {
    ShowOverCarrier(character, engine::Localization::Get("Effect/Text/Woken"));
    CleanUpAndDestroy(character);
    co_return;
}

void SleepEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    // Leaves the holder first, so the pose check that follows no longer counts this sleep. The
    // visual is wound down last, after the carrier's pose has been settled.
    RemoveFromHolder(character);
    EvaluateShowStunnedAnimations(character);
    EndWithVisual(character, sleepFX, 1.0f);
}

}  // namespace game

using game::SleepEffect;

VQZ_COMPONENT(SleepEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, sleepFX);
}
