// PlayerServitor: the servitor's avatar, a player avatar with nothing of its own; its template names it.
#pragma once

#include "avatars/Player.h"

namespace game {

class PlayerServitor : public Player {};

}  // namespace game
