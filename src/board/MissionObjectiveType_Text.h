// Display names of the mission types, shown on the mission start card.
#pragma once

#include <string>

#include "board/Enumerations.h"

namespace game {

class MissionObjectiveType_Text {
public:
    // The translation of "MissionObjectiveType/" + the member name; every member has its own term.
    static std::string GetText(MissionObjectiveType type);
};

}  // namespace game
