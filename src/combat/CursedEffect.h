// CursedEffect: a death curse: counts down at the carrier's turn starts, saying how many turns are left, and
// then deals the carrier its whole health.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class CursedEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> deathCharacterFX;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    int GetDisplayDuration() override { return GetMinDuration(); }
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;

    // The warning over the carrier with that many turns left ("DEATH IN", a line break, the count).
    static std::string DeathInText(int turnsLeft);
};

}  // namespace game
