// Registration of the player avatar.
#include "avatars/Player.h"

#include "engine/content/Reflection.h"

using game::Player;

VQZ_COMPONENT(Player, game::Character) {}
