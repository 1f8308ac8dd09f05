// WeaponRecord: the saved record of a live weapon or of a weapon's template.
#pragma once

#include "save/WeaponInfo.h"

namespace game {

class Weapon;

// Names without "(Clone)"; gems beyond the socket count are dropped with a warning.
WeaponInfo WeaponInfoFrom(const Weapon& weapon);

}  // namespace game
