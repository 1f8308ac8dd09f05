// SleepEffect: sleep: the template's block flags cost the carrier its turns until any hit wakes it.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class SleepEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> sleepFX;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
    // Every hit that reaches the damage routine wakes the sleeper, also one that deals nothing.
    engine::Routine TargetDamaged(CharacterStateControl* character) override;
};

}  // namespace game
