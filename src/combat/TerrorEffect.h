// TerrorEffect: terror: the template's block flags keep the carrier from attacking (an enemy flees); the
// kind shows it at turn starts and counts down at turn ends.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class TerrorEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> terrorFX;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
};

}  // namespace game
