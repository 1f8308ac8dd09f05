// LevelControlSpecialData: optional story data of a level definition, read by story activities.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class LevelControlSpecialData : public engine::Component {
public:
    std::string sixDespawnPreConvo, sixDespawnPostConvo;  // conversation files
    // Engine avatars start in patrol mode while set; an activity clears it when combat starts.
    bool avatarsSpawnPassive = false;
};

}  // namespace game
