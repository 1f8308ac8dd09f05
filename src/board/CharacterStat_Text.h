// Display names of the character statistics.
#pragma once

#include <string>

#include "board/Enumerations.h"

namespace game {

class CharacterStat_Text {
public:
    // "Undefined" (not translated) for Undefined and any value without a name.
    static std::string GetStatName(CharacterStat stat);
};

}  // namespace game
