// The power schools. Declared at namespace scope so the palette can name it before the power framework
// exists; the framework exposes it as SpecialPower::SpecialType.
#pragma once

#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(SpecialType, Health = 0, Will = 1, Melee = 2, Ranged = 3, Justice = 4)

}  // namespace game
