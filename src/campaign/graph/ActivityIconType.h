// ActivityIconType: the icon a map location shows for its activity. The numbers are stored in the saved map
// state, so members keep their values.
#pragma once

#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(ActivityIconType, None = 0, Level = 1, TalentTerminal = 2, BroadcastTower = 3, JusticeStation = 4,
         Armoury = 5, MissionGeneric = 6, MissionRose = 7, MissionWolf = 8, MissionDoc = 9, MissionSeven = 10,
         Refinery = 11, MissionRoseWolf = 12, MissionRoseDoc = 13, MissionRoseSeven = 14, MissionWolfDoc = 15,
         MissionWolfSeven = 16, MissionDocSeven = 17, MissionGroup = 18, MissionRoseWolfDoc = 19,
         MissionRoseWolfSeven = 20, MissionRoseDocSeven = 21, MissionWolfDocSeven = 22,
         MissionServitorRoseWolf = 23, MissionServitor = 24, MissionServitorRoseWolfDoc = 25)

}  // namespace game
