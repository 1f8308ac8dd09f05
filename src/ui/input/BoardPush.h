// BoardPush: the board direction that a push of the stick, the D-pad or the arrow keys means. In the
// screen-relative mode it is the neighbour that lies that way on the screen, as the main camera shows the
// board, so up goes up the screen and left goes left whatever angle the board is seen from.
#pragma once

#include "board/Enumerations.h"

namespace game {

Position BoardDirectionOfPush(float horizontal, float vertical, GamepadDirectionMode mode);

}  // namespace game
