// GobbledGemEffect: the gems an enemy has swallowed; it marks the enemy's health bar, never ends, and drops
// the gems back as stolen chips around the enemy when it dies, leaves or despawns.
#pragma once

#include <vector>

#include "combat/PersistentTargetedEffect.h"
#include "save/GemInfo.h"

namespace game {

class GobbledGemEffect : public PersistentTargetedEffect {
public:
    static constexpr int kDropGridDistance = 2;
    static constexpr float kDropDelay = 0.33f;

    std::vector<GemInfo> gobbledGems;  // in the order swallowed

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    int GetDisplayDuration() override { return GetMinDuration(); }
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    // Does nothing: the swallowed gems stay until the carrier goes, whatever cures or cleanses it.
    void CleanUpAndDestroy(CharacterStateControl* character) override {}
    engine::Routine TargetKilled(CharacterStateControl* character) override;
    void PickedUpGem(const GemInfo& gemInfo) { gobbledGems.push_back(gemInfo); }
};

}  // namespace game
