// MapActivityLevelShutsDownJusticeMissions: a level mission whose first win skips the listed missions that
// were not won, so they leave the map; its conversation warns the player only while there is something left
// to shut down.
#pragma once

#include <vector>

#include "campaign/graph/MapActivityLevel.h"

namespace game {

class MapActivityLevelShutsDownJusticeMissions : public MapActivityLevel {
public:
    std::vector<engine::Ref<MapActivityLevel>> completingSkipsTheseLevels;

    bool IsCompleted() override;
    engine::Routine LaunchRoutine() override;
    void LevelCancelled() override;
    bool AreJusticeMissionsLeft();
};

}  // namespace game
