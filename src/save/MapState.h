// MapState: the saved state of the world map: the occupied map locations with their icons and missions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/SaveJson.h"

namespace game {

// Entry i of each list describes one location.
struct MapState {
    std::vector<std::string> activeMapLocations;
    std::vector<int> activeMapLocationsIconType;
    std::vector<std::string> activeMapLocationsMissionName;

    SaveJson::Value ToJson() const;
    static MapState FromJson(const SaveJson::Value& value, std::string_view context);
    bool operator==(const MapState&) const = default;
};

}  // namespace game
