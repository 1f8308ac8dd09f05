// BlindEffect: blindness: what it prevents comes from the template's block flags; the kind shows it at turn
// starts and counts down at turn ends.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class BlindEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> blindFX;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
};

}  // namespace game
