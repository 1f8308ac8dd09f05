// FocusEffect: adds to the carrier's critical-hit chance (0.25 by default); shown at turn starts, counted
// down at turn ends.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class FocusEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> focusFX;
    float criticalChance = 0.25f;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    float GetExtraCriticalChance() override { return criticalChance; }
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
};

}  // namespace game
