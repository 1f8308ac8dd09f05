// PickupJusticeCoin: the justice coin pickup.
#pragma once

#include "items/Pickup.h"

namespace game {

class PickupJusticeCoin : public Pickup {
public:
    // The coin model stands a quarter of a unit tall.
    float PickupHeight() override { return 0.25f; }
    bool IsJusticeToken() const override { return true; }
};

}  // namespace game
