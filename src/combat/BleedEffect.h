// BleedEffect: bleeding: at the start of each of its turns the carrier loses a share of its base maximum
// health, whatever the difficulty.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class BleedEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> bleedFX;
    // Share of the base maximum health lost per turn; halved for player characters on Easy. A double, so that
    // a tenth of 45 is exactly 4.5 and rounds to the even 4.
    double damageScalar = 0.1;
    int DamagePerTurn = 3;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    std::string GetFlavourTextString() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(CharacterStateControl* character) override;
    // The damage per turn of a carrier without per-application data.
    static int ShareOfMaximum(double damageScalar, int maxHealth, bool halved);
};

}  // namespace game
