// WeaponRanged: registration of the ranged kind.
#include "combat/WeaponRanged.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(WeaponRanged, game::Weapon) {}

}  // namespace game
