// AmbienceHelper: names one group of ambience sounds that the scene's audio manager starts and stops
// together.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class AmbienceHelper : public engine::Component {
public:
    std::string id;
    std::vector<std::string> ambience;
};

}  // namespace game
