// GameFieldArrow: the direction arrows of the board; its ArrowDirection names the eight board directions.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"

namespace game {

namespace game_field_arrow_detail {
// Up is the next higher row (the grid line above in the level text).
VQZ_ENUM(ArrowDirection, Up = 0, Down = 1, Left = 2, Right = 3, UpLeft = 4, UpRight = 5, DownLeft = 6,
         DownRight = 7, Undefined = 8)
}  // namespace game_field_arrow_detail

class GameFieldArrow : public engine::Component {
public:
    using ArrowDirection = game_field_arrow_detail::ArrowDirection;
};

}  // namespace game
