// EnemyPathFinderMeleeAvoidHostiles: a melee move generator that walks away from hostiles once hurt, over
// Health tiles when it can.
#pragma once

#include "enemies/EnemyPathFinder.h"

namespace game {

class EnemyPathFinderMeleeAvoidHostiles : public EnemyPathFinder {
public:
    float startsAvoidingBelowThisHealth = 1.0f;  // fraction of the maximum health
    bool avoidWhenNoOtherHostilesPresent = false;
    bool alwaysAvoidHostiles = false;

    TilePath GenerateMove() override;
};

}  // namespace game
