// EnemyPathFinderZozeziRanged: the ranged zozezi's move generator: keeps walking the way it faces, or lines
// up with a hostile in its row or column while hunting.
#pragma once

#include "enemies/EnemyPathFinder.h"

namespace game {

class EnemyPathFinderZozeziRanged : public EnemyPathFinder {
public:
    TilePath GenerateMove() override;
    TilePath GenerateMoveOrthoPlayer();
};

}  // namespace game
