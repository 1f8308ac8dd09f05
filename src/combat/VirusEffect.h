// VirusEffect: a virus: damages its carrier at the start of each of its turns and holds the turn a second
// after.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class VirusEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> virusFX;
    int DamagePerTurn = 3;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    std::string GetFlavourTextString() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
};

}  // namespace game
