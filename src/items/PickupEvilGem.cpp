// PickupEvilGem: registration of the gem pickup.
#include "items/PickupEvilGem.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(PickupEvilGem, game::Pickup) {}

}  // namespace game
