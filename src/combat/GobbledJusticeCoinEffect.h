// GobbledJusticeCoinEffect: marks an enemy that swallowed a justice coin; it never ends, and one stolen coin
// drops next to the enemy when it dies, leaves or despawns, however many it swallowed.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class GobbledJusticeCoinEffect : public PersistentTargetedEffect {
public:
    std::string GetEffectName() override;
    std::string GetEffectText() override;
    int GetDisplayDuration() override { return GetMinDuration(); }
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    // Does nothing: the coin stays until the carrier goes.
    void CleanUpAndDestroy(CharacterStateControl* character) override {}
    engine::Routine TargetKilled(CharacterStateControl* character) override;
};

}  // namespace game
