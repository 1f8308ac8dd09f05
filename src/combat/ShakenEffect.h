// ShakenEffect: a shaken carrier's attacks miss by chance: each attack draws once and deals all or nothing.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class ShakenEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> shakenFX;
    float missChance = 0.5f;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    // 0 when the draw is at or below missChance, else 1; the attack asks once.
    float AttackDamageModifier() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
};

}  // namespace game
