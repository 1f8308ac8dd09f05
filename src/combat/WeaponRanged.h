// WeaponRanged: the ranged-weapon kind; callers test a character's weapon for it.
#pragma once

#include "combat/Weapon.h"

namespace game {

class WeaponRanged : public Weapon {};

}  // namespace game
