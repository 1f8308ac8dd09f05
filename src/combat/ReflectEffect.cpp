// ReflectEffect: the shield's begin, idle, hit and end visuals, and its count-down at turn starts.
#include "combat/ReflectEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

std::string ReflectEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/ReflectDamage");
}

std::string ReflectEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/Reflected");
}

engine::Routine ReflectEffect::AddedToCharacter(CharacterStateControl* character) {
    engine::Ref<ReflectEffect> self(this);
    engine::Ref<CharacterStateControl> carrier(character);
    ActivateOnModel(triggerBegin.get(), character);
    co_await engine::WaitSeconds{kBeginSeconds};
    if (!self || self->ending) co_return;
    ActivateOnModel(triggerIdle.get(), carrier.get());
}

engine::Routine ReflectEffect::TargetDamaged(CharacterStateControl* character) {
    // Every hit that reaches the damage routine flashes, before the shield cancels it.
    ActivateOnModel(triggerHit.get(), character);
    co_return;
}

// Counted at the turn start: a one-turn shield put up during or between the carrier's turns lasts until its
// next turn starts.
engine::Routine ReflectEffect::TargetTurnBegins(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void ReflectEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    if (ending) return;
    ending = true;
    StopAllRoutines();
    if (!gameObject()->activeInHierarchy()) {
        PersistentTargetedEffect::CleanUpAndDestroy(character);
        return;
    }
    StartRoutine(EndRoutine(character), "EndRoutine");
}

engine::Routine ReflectEffect::EndRoutine(engine::Ref<CharacterStateControl> character) {
    if (triggerIdle && triggerIdle->isActivated) triggerIdle->Deactivate();
    if (triggerEnd) {
        ActivateOnModel(triggerEnd.get(), character.get());
        // Still in the holder's slot: the shield holds while its end plays.
        co_await engine::WaitSeconds{kEndSeconds};
    }
    PersistentTargetedEffect::CleanUpAndDestroy(character.get());
}

}  // namespace game

using game::ReflectEffect;

VQZ_COMPONENT(ReflectEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, triggerBegin, triggerIdle, triggerHit, triggerEnd);
}
