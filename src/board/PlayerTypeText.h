// Display names of the player characters, looked up in the localisation tables.
#pragma once

#include <string>

#include "board/Enumerations.h"

namespace game {

class PlayerTypeText {
public:
    // "Undefined" (not translated) for every character without a name of its own.
    static std::string GetPlayerName(PlayerType type);
    static std::string GetPlayerNamePossessive(PlayerType type);
};

}  // namespace game
