// AutoCritEffect: the carrier's next attack is a critical hit (the template's givesAutoCriticalHit); the
// effect ends with that attack, whatever its duration.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "combat/PersistentTargetedEffect.h"

namespace game {

class AutoCritEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> autoCritFX;  // on the weapon's hand
    engine::Ref<TriggerStandard> activateFX;            // a flash at the carrier when it lands

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetAttackExecuted(CharacterStateControl* character,
                                         CharacterStateControl* attackThisCharacter) override;
};

}  // namespace game
