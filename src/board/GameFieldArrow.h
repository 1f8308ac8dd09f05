// GameFieldDirections: the eight board directions of the line powers and the arrows, with their steps,
// opposites and perpendiculars. The arrow widget itself (characters/GameFieldArrow) builds on this.
#pragma once

#include "engine/content/Enum.h"

namespace game {

namespace game_field_arrow_detail {
// Up is the next higher row (the grid line above in the level text).
VQZ_ENUM(ArrowDirection, Up = 0, Down = 1, Left = 2, Right = 3, UpLeft = 4, UpRight = 5, DownLeft = 6,
         DownRight = 7, Undefined = 8)
}  // namespace game_field_arrow_detail

class GameFieldDirections {
public:
    using ArrowDirection = game_field_arrow_detail::ArrowDirection;
    static constexpr int kDirectionCount = 8;

    // The row and column step of a direction (rows grow towards Up, columns towards Right); (0, 0) for
    // Undefined or any other value.
    static void DirectionToInt(ArrowDirection direction, int& rowIncrement, int& columnIncrement);
    static ArrowDirection GetOppositeDirection(ArrowDirection direction);
    // A quarter turn clockwise.
    static ArrowDirection GetPerpendicularDirection(ArrowDirection direction);
    // 0-7 for a direction, -1 for Undefined or any other value.
    static int Index(ArrowDirection direction);
};

}  // namespace game
