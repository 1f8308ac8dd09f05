// CachedLevelInformation: display data of one level, copied from its template by the session settings.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/MissionType.h"

namespace game {

struct CachedLevelInformation {
    std::string levelName;  // the level template's object name
    std::string levelNameDisplayText;
    std::string levelNameKey;
    // Save names of the level's objectives in display order (primary first), and their token rewards.
    std::vector<std::string> uiMissionNames;
    std::vector<int> missionTokensAwarded;
    MissionType missionType = MissionType::Story;
    std::vector<PlayerType> allowedPlayers;
    bool supportArReplay = false;
};

}  // namespace game
