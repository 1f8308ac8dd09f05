// Player: the avatar of a player character.
#pragma once

#include "avatars/Character.h"

namespace game {

class Player : public Character {};

}  // namespace game
