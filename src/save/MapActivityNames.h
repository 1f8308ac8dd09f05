// MapActivityNames: how the save names a world-map activity in its keys: the map area of the chapter on the
// map and the activity's own name. The map scene knows both and installs the lookup at start-up; without it
// (or outside the map scene) an activity has no keys.
#pragma once

#include <optional>
#include <string>

namespace game {

class MapActivity;

struct MapActivityName {
    std::string mapAreaName;
    std::string activityName;
};

class MapActivityNames {
public:
    using Lookup = std::optional<MapActivityName> (*)(const MapActivity* activity);

    // None for no activity, and while the map scene's mission sequence is not there.
    static std::optional<MapActivityName> Of(const MapActivity* activity) {
        return installed && activity ? installed(activity) : std::nullopt;
    }
    static void Install(Lookup lookup) { installed = lookup; }

private:
    static inline Lookup installed = nullptr;
};

}  // namespace game
