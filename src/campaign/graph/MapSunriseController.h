// MapSunriseController: plays the map's time-of-day animation that the save names (set by save-data steps).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class MapSunriseController : public engine::Component {
public:
    std::string saveKey = "MapSunriseCurrentAnim";
    engine::Ref<engine::Animator> sunriseAnimator;

    void Go();
};

}  // namespace game
