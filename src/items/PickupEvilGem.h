// PickupEvilGem: a gem dropped by a defeated enemy; the level credits it when a player walks over it.
#pragma once

#include "items/Pickup.h"

namespace game {

class PickupEvilGem : public Pickup {
public:
    // The crystal stands a fifth of a unit tall.
    float PickupHeight() override { return 0.2f; }
};

}  // namespace game
