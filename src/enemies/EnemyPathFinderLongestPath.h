// EnemyPathFinderLongestPath: a move generator that always takes the longest chain (straight lines when
// terrified).
#pragma once

#include "enemies/EnemyPathFinder.h"

namespace game {

class EnemyPathFinderLongestPath : public EnemyPathFinder {
public:
    TilePath GenerateMove() override;
};

}  // namespace game
