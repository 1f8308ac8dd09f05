// ShieldEffect: the shield's begin, idle, hit and end visuals, and its count-down at turn starts.
#include "combat/ShieldEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

engine::Routine ShieldEffect::AddedToCharacter(CharacterStateControl* character) {
    engine::Ref<ShieldEffect> self(this);
    engine::Ref<CharacterStateControl> carrier(character);
    FitToCarrier(character);
    ActivateOnModel(triggerBegin.get(), character);
    co_await engine::WaitSeconds{BeginSeconds()};
    if (!self || self->ending) co_return;
    ActivateOnModel(triggerIdle.get(), carrier.get());
}

engine::Routine ShieldEffect::TargetDamaged(CharacterStateControl* character) {
    // Every hit that reaches the damage routine flashes, before the shield cancels it.
    ActivateOnModel(triggerHit.get(), character);
    co_return;
}

// Counted at the turn start: a one-turn shield put up during or between the carrier's turns lasts until its
// next turn starts.
engine::Routine ShieldEffect::TargetTurnBegins(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void ShieldEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    if (ending) return;
    ending = true;
    StopAllRoutines();
    if (!gameObject()->activeInHierarchy()) {
        PersistentTargetedEffect::CleanUpAndDestroy(character);
        return;
    }
    StartRoutine(EndRoutine(character), "EndRoutine");
}

engine::Routine ShieldEffect::EndRoutine(engine::Ref<CharacterStateControl> character) {
    if (triggerIdle && triggerIdle->isActivated) triggerIdle->Deactivate();
    if (triggerEnd) {
        ActivateOnModel(triggerEnd.get(), character.get());
        // Still in the holder's slot: the shield holds while its end plays.
        co_await engine::WaitSeconds{kEndSeconds};
    }
    PersistentTargetedEffect::CleanUpAndDestroy(character.get());
}

}  // namespace game

using game::ShieldEffect;

VQZ_COMPONENT(ShieldEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, triggerBegin, triggerIdle, triggerHit, triggerEnd);
}
