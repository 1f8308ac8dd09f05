// PoisonEffect: hurts its carrier at the start of each of its turns by the damage fixed when it landed.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class PoisonEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> poisonFX;
    // Replaced when the effect lands: by the application's PoisonEffectData, else by defaultDamage.
    int DamagePerTurn = 3;
    int defaultDamage = 3;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    std::string GetFlavourTextString() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
};

}  // namespace game
