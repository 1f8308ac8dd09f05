// ActionDrainEffect: takes one action point from its carrier while it lasts and gives back only a point it
// took.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "combat/PersistentTargetedEffect.h"

namespace game {

class ActionDrainEffect : public PersistentTargetedEffect {
public:
    // Hands out no more than this many actions when the drain ends.
    static constexpr int kMostActionsRestored = 5;

    engine::Ref<TriggerPersistentEffectFX> drainedFX;
    engine::Ref<TriggerStandard> activateFX;  // kept for the template; the drain plays drainedFX

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
    bool tookActionPoint() const { return tookPoint; }

private:
    bool tookPoint = false;
};

}  // namespace game
