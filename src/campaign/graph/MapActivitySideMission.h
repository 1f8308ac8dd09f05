// MapActivitySideMission: a level marked by one character's portrait; complete once won (a skip does not
// count, and it keeps no key of its own).
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "campaign/graph/MapActivityLocation.h"

namespace game {

class MapActivitySideMission : public MapActivityLocation {
public:
    std::string levelResource;
    PlayerType playerType = PlayerType::Rose;

    ActivityIconType activityIconType() const override;
    bool IsCompleted() override;
    void LaunchActivity() override;
    void LevelLaunchCancelled();

    void DebugSetAllAsComplete() override;
    void DebugSetComplete() override;
    void DebugSetIncomplete() override;

private:
    std::string LevelName() const;
};

}  // namespace game
