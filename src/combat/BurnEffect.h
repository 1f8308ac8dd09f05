// BurnEffect: fire: burns its carrier at the start of each of its turns, whatever the difficulty, and by
// default never goes out by itself.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class BurnEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> burnFX;
    // By default the fire lasts until something puts it out; otherwise it counts down at turn ends.
    bool infiniteDuration = true;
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
