// StunnedEffect: a stun: the template's block flags cost the carrier its turns; the kind shows the stun,
// holds the stunned pose and counts down at turn ends.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class StunnedEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> stunFX;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
};

}  // namespace game
