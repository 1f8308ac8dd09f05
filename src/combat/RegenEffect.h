// RegenEffect: heals its carrier at the start of each of its turns, by the latest application's amount or a
// fifth of its current maximum health.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class RegenEffect : public PersistentTargetedEffect {
public:
    // The last amount healed.
    int healAmount = 0;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
    // The heal of a carrier without per-application data.
    static int FifthOfMaximum(int currMaxHealth);

private:
    void FlashHealth(CharacterStateControl* character);
};

}  // namespace game
