// Enemy: the avatar of an enemy or board object.
#pragma once

#include "avatars/Character.h"

namespace game {

class Enemy : public Character {};

}  // namespace game
