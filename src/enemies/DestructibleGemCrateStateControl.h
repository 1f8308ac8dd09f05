// DestructibleGemCrateStateControl: a crate of gem chips of one colour, filled from the level's shard
// bucket when it is placed; a crate the bucket can no longer fill takes itself off the board.
#pragma once

#include <string>

#include "board/GemColour.h"
#include "enemies/DestructibleBarrierStateControl.h"

namespace game {

class DestructibleGemCrateStateControl : public DestructibleBarrierStateControl {
public:
    static constexpr float kFirstChipDelay = 0.33f;

    GemColour gemColour = GemColour::Red;
    int numGemsSpawnMax = 5;
    int numGemsSpawn = 0;

    // The GEM_COL tile command: `col` names a colour exactly; an unknown name is logged and ignored.
    void SetGemColour(const std::string& col);
    void SetNumGemsSpawn(int num) { numGemsSpawn = num; }
    void SpawnedWithZeroGemsAvailable();
    bool removedForNoGems() const { return removed; }
    using DestructibleBarrierStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;

private:
    bool removed = false;
};

}  // namespace game
