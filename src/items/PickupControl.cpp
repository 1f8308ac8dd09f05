// PickupControl and PickupCoin: registration.
#include "items/PickupControl.h"

#include "engine/content/Reflection.h"
#include "items/Pickup.h"
#include "items/PickupCoin.h"

namespace game {

VQZ_COMPONENT(PickupControl, engine::Component) {
    VQZ_FIELDS(r, defaultShardBucket, currentShardBucket);
}

VQZ_COMPONENT(PickupCoin, game::Pickup) {}

}  // namespace game
