// EnemyPathFinderOrthoDiag: a ranged move generator that stops where a hostile lies in its row, column or
// diagonal.
#pragma once

#include "enemies/EnemyPathFinder.h"

namespace game {

class EnemyPathFinderOrthoDiag : public EnemyPathFinder {
public:
    TilePath GenerateMove() override;
    TilePath GenerateMoveOrthoOrDiagToPlayer();
};

}  // namespace game
