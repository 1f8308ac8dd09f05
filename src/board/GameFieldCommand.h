// GameFieldCommand: one footer command of a level text, for one tile.
#pragma once

#include <string>
#include <utility>

#include "board/Enumerations.h"
#include "engine/content/Reflection.h"

namespace game {

struct GameFieldCommand {
    TileCommandKey command = TileCommandKey::FACING;
    // Taken exactly as written; it never holds a comma or a colon, which separate the footer's pieces.
    std::string value;

    GameFieldCommand() = default;
    GameFieldCommand(TileCommandKey a_command, std::string a_value)
        : command(a_command), value(std::move(a_value)) {}
    bool operator==(const GameFieldCommand&) const = default;
};

}  // namespace game

VQZ_STRUCT(game::GameFieldCommand, command, value)
