// The values of the footer's tile commands, read one way by the level text (which reports a value its
// command cannot use, with the file and line) and by the tile handlers that act on them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/Enumerations.h"

namespace game {

enum class TileFacing { North, South, East, West };

struct TileCommandValues {
    // "NORTH", "SOUTH", "EAST" or "WEST", in any letter case.
    static std::optional<TileFacing> Facing(std::string_view value);
    // A decimal whole number with nothing around it.
    static std::optional<int> WholeNumber(std::string_view value);
    // "true" or "false", in any letter case.
    static std::optional<bool> Flag(std::string_view value);
    // The tutorial path places of a PATH value: pieces split at '|', each a path name and an index split
    // at '-' (empty parts ignored). A piece without exactly two parts is skipped silently; one whose index
    // is no whole number is skipped and, when `badPieces` is given, added to it.
    static std::vector<std::pair<std::string, int>> PathPlaces(std::string_view value,
                                                               std::vector<std::string>* badPieces = nullptr);
    // Why the value cannot serve its command on any tile, or none when it can (or the command takes any
    // value). A PATH value is never refused whole: its bad pieces are (PathPlaces).
    static std::optional<std::string_view> Fault(TileCommandKey command, std::string_view value);
};

}  // namespace game
