// ZealotScythePathFinder: the scythe zealot's move generator: the ranged move whatever its weapon.
#pragma once

#include "enemies/EnemyPathFinder.h"

namespace game {

class ZealotScythePathFinder : public EnemyPathFinder {
public:
    TilePath GenerateMove() override;
};

}  // namespace game
