// Registration of the justice coin pickup.
#include "items/PickupJusticeCoin.h"

#include "engine/content/Reflection.h"

using game::PickupJusticeCoin;

VQZ_COMPONENT(PickupJusticeCoin, game::Pickup) {}
