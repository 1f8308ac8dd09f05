// PickupCoin: a coin lying on a tile; the worth of the three coin sizes is class-wide.
#pragma once

#include "items/Pickup.h"

namespace game {

class PickupCoin : public Pickup {
public:
    static inline int coinValueSmall = 1;
    static inline int coinValueMed = 3;
    static inline int coinValueLarge = 6;

    float PickupHeight() override { return 0.1f; }
};

}  // namespace game
