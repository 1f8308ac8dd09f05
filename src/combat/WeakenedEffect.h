// WeakenedEffect: multiplies the carrier's attack damage (0.5 by default); shown at turn starts, counted down
// at turn ends.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class WeakenedEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> weakFX;
    float damageScalar = 0.5f;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    float AttackDamageModifier() override { return damageScalar; }
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
};

}  // namespace game
