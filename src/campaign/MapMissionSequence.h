// A chapter's mission sequence on the world map; here its map area name and the saved map state record.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "save/MapState.h"

namespace game {

class MapMissionSequence : public engine::Component {
public:
    // The occupied map locations, as the save stores them.
    using MapState = game::MapState;

    // Prefixes every map activity save key of this chapter.
    std::string mapAreaName;
};

}  // namespace game
