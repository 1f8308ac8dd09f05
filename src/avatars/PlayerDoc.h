// PlayerDoc: the doctor's avatar turns more slowly than the other player characters.
#pragma once

#include "avatars/Player.h"

namespace game {

class PlayerDoc : public Player {
public:
    int ROTATION_SPEED_MIN() const override { return 4; }
    int ROTATION_SPEED_MAX() const override { return 7; }
};

}  // namespace game
