// PlayerResourcePath: the template path of each player character, for the board scene and the table-top one.
#pragma once

#include <optional>
#include <string>

#include "board/Enumerations.h"

namespace game {

// None for a type without a player template.
std::optional<std::string> PlayerResourcePath(PlayerType playerType);
// The table-top variants exist for the four party members only.
std::optional<std::string> PlayerResourcePathAR(PlayerType playerType);

}  // namespace game
