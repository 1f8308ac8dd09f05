// A node of the world map's activity graph; its save keys use its scene object's name.
#pragma once

#include "engine/core/Component.h"

namespace game {

class MapActivity : public engine::Component {};

}  // namespace game
