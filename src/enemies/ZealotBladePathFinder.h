// ZealotBladePathFinder: the blade zealot's move generator: adds straight lines over collectibles of any
// colour to a hostile.
#pragma once

#include "enemies/EnemyPathFinder.h"

namespace game {

class ZealotBladePathFinder : public EnemyPathFinder {
public:
    // The longest straight line from the own tile to a hostile, hostile tile included; empty without one.
    TilePath CreateDirectPathToFurthestEnemy();
    TilePath GenerateStraightLineToHostile(MoveOneStep movementDelegate, bool characterOnFire);
};

}  // namespace game
