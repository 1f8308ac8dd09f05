// CachedSpecialPowerInformation: the cost text of a power.
#include "level/CachedSpecialPowerInformation.h"

#include "board/VQZColors.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPower.h"

namespace game {

std::string CachedSpecialPowerInformation::CreateTileCostText() const {
    std::string text;
    if (powerCost > 0) {
        VQZColors* colours = VQZColors::instance();
        std::string hex = colours ? colours->GetSpecialColorHex(powerType) : "FFFFFFFF";
        text = "<color=#" + hex + ">" + std::to_string(powerCost) + " " +
               SpecialPower::GetPowerTypeText(powerType) + "</color>";
    }
    if (actionPointCost <= 0) return text;
    text += " ";
    if (actionPointCost == 1) return text + engine::Localization::Get("Power/TileCost1AP");
    std::string points = engine::Localization::Get("Power/TileCostMultipleAP");
    const std::string marker = "<NUM>";
    for (size_t at = points.find(marker); at != std::string::npos; at = points.find(marker, at))
        points.replace(at, marker.size(), std::to_string(actionPointCost));
    return text + points;
}

}  // namespace game
