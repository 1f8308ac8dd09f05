// AttackStrength: the attack-strength formula every attack number of the game is derived from, as a pure
// function of plain values. The weapon and the class statistic's bonus make the base; the tiles collected
// on the path (one each), the affinities for the kinds collected and the overcharge make the bonus. The
// final value against a target and the damage of an attack follow from it.
#pragma once

#include <array>

namespace game {

// Tiles of each kind collected on a path.
struct TileCounts {
    int melee = 0, ranged = 0, heart = 0, special = 0, zeridid = 0;
    int Total() const { return melee + ranged + heart + special + zeridid; }
};

struct AttackStrengthInput {
    bool armed = false;  // without a weapon a character has no attack strength at all
    int weaponStrength = 0;
    int statBonus = 0;  // the bonus of the statistic the character's class attacks with
    bool addDistanceTravelled = true;
    int meleeTileAffinity = 0, rangedTileAffinity = 0, heartTileAffinity = 0, willTileAffinity = 0;
    bool useOverCharge = true;
    int overchargeLevel = 0;
    TileCounts tiles;
};

struct AttackStrength {
    int base = 0;
    int bonus = 0;
    bool overchargeInEffect = false;
    int total() const { return base + bonus; }
};

// The overcharge's extra damage for the k-th collected tile (k from 1, the eleventh and later alike), by
// overcharge level.
inline constexpr std::array<std::array<int, 12>, 4> kOverchargeBonusTileDamage = {{
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2},
    {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3},
    {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4},
}};

AttackStrength ResolveAttackStrength(const AttackStrengthInput& input);

// The attack value against a target: the score with the powers' addition and multiplier and the effects'
// addition, rounded, never below 0.
int FinalAttackValue(int attackScore, float powerAddition, float powerMultiplier, float effectAddition);

// What an attack deals, plain and critical: the final value with the ability's share added, scaled down
// (rounding down) by the attacker's effects, and the critical multiple of that.
struct AttackDamage {
    int normal = 0;
    int critical = 0;
};
AttackDamage ResolveAttackDamage(int finalAttackValue, float abilityPercentBonus, float damageModifier,
                                 float criticalMultiplier);

}  // namespace game
