// CachedSpecialPowerInformation: display data of one power template, with the cost text the shops show.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "board/SpecialType.h"

namespace game {

struct CachedSpecialPowerInformation {
    std::string resourceName;   // the name under which the power's template is listed
    std::string transformName;  // the template object's name
    std::string powerID;
    std::string powerName;
    SpecialType powerType = SpecialType::Health;
    std::string description;
    int actionPointCost = 0;
    int powerCost = 0;  // tiles of its colour
    std::string damageString, rangeString, durationString;
    AttackEffectiveness effectivenessOrganic = AttackEffectiveness::Unknown;
    AttackEffectiveness effectivenessCyber = AttackEffectiveness::Unknown;
    AttackEffectiveness effectivenessMutant = AttackEffectiveness::Unknown;
    std::string uiIcon;
    int goldCost = 0;

    const std::string& GetPowerID() const { return powerID; }
    const std::string& GetPowerName() const { return powerName; }
    SpecialType GetPowerType() const { return powerType; }
    const std::string& GetDescription() const { return description; }
    const std::string& GetDamageString() const { return damageString; }
    const std::string& GetRangeString() const { return rangeString; }
    const std::string& GetDurationString() const { return durationString; }
    AttackEffectiveness GetEffectivenessOrganic() const { return effectivenessOrganic; }
    AttackEffectiveness GetEffectivenessCyber() const { return effectivenessCyber; }
    AttackEffectiveness GetEffectivenessMutant() const { return effectivenessMutant; }

    // "<color=#HEX>3 School</color>" for a tile cost, then " " and the action-point text when it has one.
    std::string CreateTileCostText() const;
};

}  // namespace game
