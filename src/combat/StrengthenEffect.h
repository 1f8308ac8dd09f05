// StrengthenEffect: multiplies the carrier's attack damage (1.25 by default); shown at turn starts, counted
// down at turn ends.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class StrengthenEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> strengthenFX;
    float damageScalar = 1.25f;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    float AttackDamageModifier() override { return damageScalar; }
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
    // An organic burst at the attacked character's tile.
    engine::Routine TargetAttackExecuted(CharacterStateControl* character,
                                         CharacterStateControl* attackThisCharacter) override;
};

}  // namespace game
