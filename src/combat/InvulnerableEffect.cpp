// InvulnerableEffect: the shield's begin, idle, hit and end visuals, and its count-down at turn starts.
#include "combat/InvulnerableEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/render/ParticleSystem.h"

namespace game {

std::string InvulnerableEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Invulnerability");
}

std::string InvulnerableEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/DamageImmunity");
}

engine::Routine InvulnerableEffect::AddedToCharacter(CharacterStateControl* character) {
    engine::Ref<InvulnerableEffect> self(this);
    engine::Ref<CharacterStateControl> carrier(character);
    // The smaller bot wears a smaller shield.
    if (character && character->characterType == CharacterType::MortarBot2)
        for (engine::ParticleSystem* p :
             gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            p->startSize = {0.7f, 0.7f};
            p->transform().localPosition = engine::Vec3(0, 0.06f, 0);
        }
    ActivateOnModel(triggerBegin.get(), character);
    co_await engine::WaitSeconds{kBeginSeconds};
    if (!self || self->ending) co_return;
    ActivateOnModel(triggerIdle.get(), carrier.get());
}

engine::Routine InvulnerableEffect::TargetDamaged(CharacterStateControl* character) {
    // Every hit that reaches the damage routine flashes, before the shield cancels it.
    ActivateOnModel(triggerHit.get(), character);
    co_return;
}

// Counted at the turn start: a one-turn shield put up during or between the carrier's turns lasts until its
// next turn starts.
engine::Routine InvulnerableEffect::TargetTurnBegins(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void InvulnerableEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    if (ending) return;
    ending = true;
    StopAllRoutines();
    if (!gameObject()->activeInHierarchy()) {
        PersistentTargetedEffect::CleanUpAndDestroy(character);
        return;
    }
    StartRoutine(EndRoutine(character), "EndRoutine");
}

engine::Routine InvulnerableEffect::EndRoutine(engine::Ref<CharacterStateControl> character) {
    if (triggerIdle && triggerIdle->isActivated) triggerIdle->Deactivate();
    if (triggerEnd) {
        ActivateOnModel(triggerEnd.get(), character.get());
        // Still in the holder's slot: the shield holds while its end plays.
        co_await engine::WaitSeconds{kEndSeconds};
    }
    PersistentTargetedEffect::CleanUpAndDestroy(character.get());
}

}  // namespace game

using game::InvulnerableEffect;

VQZ_COMPONENT(InvulnerableEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, triggerBegin, triggerIdle, triggerHit, triggerEnd);
}
