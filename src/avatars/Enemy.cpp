// Registration of the enemy avatar.
#include "avatars/Enemy.h"

#include "engine/content/Reflection.h"

using game::Enemy;

VQZ_COMPONENT(Enemy, game::Character) {}
