// LevelFailReason: why a level was lost, recorded by the level definition for the level-failed tips.
// Declared at namespace scope so the level definition can record it before the tips controller exists.
#pragma once

#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(LevelFailReason, UNDEFINED = 0, PRIMARY_FAILED = 1, PLAYER_KILLED = 2, ALL_PLAYERS_KILLED = 3)

}  // namespace game
