// CachedSpecialPowerInformation: the cost text of a power.
#include "level/CachedSpecialPowerInformation.h"

#include "powers/SpecialPower.h"

namespace game {

std::string CachedSpecialPowerInformation::CreateTileCostText() const {
    return SpecialPower::FormatTileCostText(powerType, powerCost, actionPointCost);
}

}  // namespace game
