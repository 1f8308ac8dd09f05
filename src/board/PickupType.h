// PickupType: the kinds of pickup. Declared at namespace scope so the level definition can name it; the
// pickup controller exposes it as PickupControl::PickupType.
#pragma once

#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(PickupType, Random = 0, Coin = 1, EvilGem = 2, Evidence = 3, JusticeCoin = 4, HealthHeart = 5,
         Coin_Med = 6, Coin_Large = 7, JusticeCoinAllocated = 8)

}  // namespace game
