// A chapter's mission sequence on the world map; here its map area name and the saved map state record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "save/SaveJson.h"

namespace game {

class MapMissionSequence : public engine::Component {
public:
    // The occupied map locations; entry i of each list describes one location.
    struct MapState {
        std::vector<std::string> activeMapLocations;
        std::vector<int> activeMapLocationsIconType;
        std::vector<std::string> activeMapLocationsMissionName;

        SaveJson::Value ToJson() const;
        static MapState FromJson(const SaveJson::Value& value, std::string_view context);
        bool operator==(const MapState&) const = default;
    };

    // Prefixes every map activity save key of this chapter.
    std::string mapAreaName;
};

}  // namespace game
