// TerrainLocator: marks the point of a terrain object where a tile's standing objects and pickups go.
#pragma once

#include "engine/core/Component.h"

namespace game {

class TerrainLocator : public engine::Component {};

}  // namespace game
