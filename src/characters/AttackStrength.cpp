// AttackStrength: the formula.
#include "characters/AttackStrength.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace game {

AttackStrength ResolveAttackStrength(const AttackStrengthInput& input) {
    AttackStrength out;
    // Unarmed characters keep the zeros of a default result, whatever tiles were collected.
    if (!input.armed) return out;
    const TileCounts& t = input.tiles;
    const int distance = input.addDistanceTravelled ? t.Total() : 0;
    // An affinity counts once per kind present, not per tile: three melee tiles with a melee
    // affinity of 2 add 2.
    const int affinity =
        (t.melee > 0 ? input.meleeTileAffinity : 0) + (t.ranged > 0 ? input.rangedTileAffinity : 0) +
        (t.heart > 0 ? input.heartTileAffinity : 0) + (t.special > 0 ? input.willTileAffinity : 0);
    int overcharge = 0;
    if (input.useOverCharge) {
        const auto& row = kOverchargeBonusTileDamage[std::clamp(input.overchargeLevel, 0, 3)];
        // Sums the row tile by tile. At level 2, seven tiles give 1 + 1 + 2 = 4 from the fifth to
        // the seventh. A distance of 0 gives no overcharge.
        for (int k = 1; k <= distance; ++k) overcharge += row[std::min(k, 11)];
    }
    out.overchargeInEffect = overcharge > 0;
    // Base and bonus are floored separately, so a negative base cannot eat into the bonus.
    out.base = std::max(0, input.weaponStrength + input.statBonus);
    out.bonus = std::max(0, distance + affinity + overcharge);
    return out;
}

int FinalAttackValue(int attackScore, float powerAddition, float powerMultiplier, float effectAddition) {
    double value = (static_cast<double>(attackScore) + powerAddition) * powerMultiplier + effectAddition;
    return std::max(0, engine::Mathf::RoundToInt(value));
}

AttackDamage ResolveAttackDamage(int finalAttackValue, float abilityPercentBonus, float damageModifier,
                                 float criticalMultiplier) {
    // The order matters: 10 with a 0.1 share becomes 11, a modifier of 0.5 floors 5.5 to 5, and a
    // critical multiplier of 2 gives 10, not 11.
    int total = finalAttackValue;
    total += engine::Mathf::RoundToInt(static_cast<double>(abilityPercentBonus) * total);
    total = static_cast<int>(std::floor(static_cast<double>(damageModifier) * total));
    return {total, engine::Mathf::RoundToInt(static_cast<double>(criticalMultiplier) * total)};
}

}  // namespace game
