// CharacterStateControl: the statistic tables and lookups, and the character's values the attack-strength
// formula (AttackStrength.h) is fed with.
#include <algorithm>

#include "characters/AttackStrength.h"
#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Entries 0 to 10 are listed by hand and the loop fills the rest, adding one for every four
// points: 11 to 14 give 1, 15 to 18 give 2, and 27 to 30 give 5. The initializer leaves entries 11
// to 30 at zero until the loop overwrites them.
constexpr std::array<int, 31> MakeStatToBonus() {
    std::array<int, 31> t{-5, -5, -4, -3, -2, -2, -1, -1, 0, 0, 0};
    for (int s = 11; s <= 30; ++s) t[s] = 1 + (s - 11) / 4;
    return t;
}

constexpr std::array<float, 31> MakeCritMultiplier() {
    std::array<float, 31> t{};
    for (int s = 0; s <= 30; ++s) t[s] = s < 10 ? 1.0f : 1.5f + 0.5f * static_cast<float>((s - 10) / 5);
    return t;
}

// The chance is worked out in whole hundredths and divided at the end, so the steps stay exact
// integers. From 10 on it gains one hundredth per three points: 10 to 12 give 0.04, 13 gives 4 + 3
// / 3 = 5 and so 0.05, and 28 to 30 give 0.10.
constexpr std::array<float, 31> MakeCritChance() {
    std::array<float, 31> t{};
    for (int s = 0; s <= 30; ++s) {
        int hundredths = s <= 3 ? 1 : s <= 6 ? 2 : s <= 9 ? 3 : 4 + (s - 10) / 3;
        t[s] = static_cast<float>(hundredths) / 100.0f;
    }
    return t;
}

// Each limit is the highest stat of its band, so the order of the tests matters: 14 still gives
// 0.15 and 15 gives 0.20. The last step is the largest, from 0.30 at 29 to 0.50 at 30.
constexpr std::array<float, 31> MakeResistance() {
    std::array<float, 31> t{};
    for (int s = 0; s <= 30; ++s) {
        int hundredths = s <= 5    ? 5
                         : s <= 9  ? 10
                         : s <= 14 ? 15
                         : s <= 19 ? 20
                         : s <= 23 ? 25
                         : s <= 29 ? 30
                                   : 50;
        t[s] = static_cast<float>(hundredths) / 100.0f;
    }
    return t;
}

// The table lookups index through this: a stat below 0 reads entry 0 and one beyond the table
// reads the last entry. kStatTableSize has to agree with the 31 entries the builders fill.
int ClampStat(int stat) {
    return std::clamp(stat, 0, CharacterStateControl::kStatTableSize - 1);
}

}  // namespace

// The builders are constexpr, so these tables can be filled at compile time, before any code that
// runs during start-up could look something up.
const std::array<int, 31> CharacterStateControl::statToBonus = MakeStatToBonus();
const std::array<float, 31> CharacterStateControl::StrengthToCritDamageMultiplier = MakeCritMultiplier();
const std::array<float, 31> CharacterStateControl::AgilityToCritChance = MakeCritChance();
const std::array<float, 31> CharacterStateControl::VitalityToPhyFXResistance = MakeResistance();
const std::array<float, 31> CharacterStateControl::WillpowerToMindFXResistance = MakeResistance();
const std::array<std::array<int, 12>, 4> CharacterStateControl::overchargeBonusTileDamage =
    kOverchargeBonusTileDamage;

// Gives the modified value, not the base one. A stat outside the four is logged and counts as 0.
int CharacterStateControl::GetStat(CharacterStat stat) const {
    switch (stat) {
        case CharacterStat::Strength:
            return modSTR;
        case CharacterStat::Agility:
            return modAGL;
        case CharacterStat::Vitality:
            return modVIT;
        case CharacterStat::Willpower:
            return modWILL;
        default:
            break;
    }
    engine::Log::Info("tried to get a stat which isnt str, agi, vit, wil. why?");
    return 0;
}

// Drops whatever has been added to or taken from the four stats. A modifier that should stay in
// force has to be applied again afterwards.
void CharacterStateControl::ResetModStats() {
    modSTR = baseSTR;
    modAGL = baseAGL;
    modVIT = baseVIT;
    modWILL = baseWILL;
}

int CharacterStateControl::StatToBonus(int stat) {
    return statToBonus[ClampStat(stat)];
}

// This and the three lookups below read the modified stats, so a temporary change to a stat shows
// in the result at once.
float CharacterStateControl::GetCharacterCriticalChance() const {
    return AgilityToCritChance[ClampStat(modAGL)];
}

float CharacterStateControl::GetCriticalMultiplier() const {
    return StrengthToCritDamageMultiplier[ClampStat(modSTR)];
}

float CharacterStateControl::GetCharacterPhyFXResistanceBonus() const {
    return VitalityToPhyFXResistance[ClampStat(modVIT)];
}

float CharacterStateControl::GetCharacterMindFXResistanceBonus() const {
    return WillpowerToMindFXResistance[ClampStat(modWILL)];
}

// The stat that strengthens an attack depends on the player type, and a character that is no
// player gets 0. With a modified strength of 16, Rose gets 1 + 5 / 4 = 2.
int CharacterStateControl::AttackStatBonus() const {
    const auto* player = dynamic_cast<const PlayerStateControl*>(this);
    if (!player) return 0;
    switch (player->playerType) {
        case PlayerType::Rose:
            return StatToBonus(modSTR);
        case PlayerType::Wolf:
            return StatToBonus(modAGL);
        case PlayerType::Doc:
            return StatToBonus(modVIT);
        case PlayerType::Seven:
            return StatToBonus(modWILL);
        default:
            return 0;
    }
}

int CharacterStateControl::CalculateAttackStrength(int meleePoints, int rangedPoints, int heartPoints,
                                                   int specialPoints, int zerididPoints, int& baseAttack,
                                                   int& bonusAttack, bool& overchargeInEffect) const {
    AttackStrengthInput input;
    input.armed = static_cast<bool>(weapon);
    // Without a weapon neither the weapon strength nor the stat bonus is set, so both keep the
    // defaults of AttackStrengthInput.
    if (weapon) input.weaponStrength = weapon->GetWeaponAttackStrength();
    if (weapon) input.statBonus = AttackStatBonus();
    input.addDistanceTravelled = addDistanceTravelledToAttackDamage;
    input.meleeTileAffinity = meleeTileAffinity;
    input.rangedTileAffinity = rangedTileAffinity;
    input.heartTileAffinity = heartTileAffinity;
    input.willTileAffinity = willTileAffinity;
    input.useOverCharge = useOverCharge;
    input.overchargeLevel = overchargeLevel;
    // The counts are matched by position, so this order has to follow the order of the fields in
    // TileCounts.
    input.tiles = TileCounts{meleePoints, rangedPoints, heartPoints, specialPoints, zerididPoints};
    const AttackStrength strength = ResolveAttackStrength(input);
    baseAttack = strength.base;
    bonusAttack = strength.bonus;
    overchargeInEffect = strength.overchargeInEffect;
    return strength.total();
}

int CharacterStateControl::CalculateCurrentAttackStrength() const {
    int base = 0, bonus = 0;
    bool overcharge = false;
    return CalculateCurrentAttackStrength(base, bonus, overcharge);
}

// Uses the points gathered in the current round. TakeTurnCoroutine zeroes them after each
// evaluation, before the character walks.
int CharacterStateControl::CalculateCurrentAttackStrength(int& baseAttack, int& bonusAttack,
                                                          bool& overchargeInEffect) const {
    // The will points go in as the special points of the formula.
    return CalculateAttackStrength(roundMeleePoints, roundRangedPoints, roundHeartPoints, roundWillPoints,
                                   roundZerididPoints, baseAttack, bonusAttack, overchargeInEffect);
}

}  // namespace game
