// CharacterStateControl: the statistic tables and lookups, and the attack-strength formula every attack
// number of the game is derived from.
#include <algorithm>

#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/core/Log.h"

namespace game {

namespace {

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

constexpr std::array<float, 31> MakeCritChance() {
    std::array<float, 31> t{};
    for (int s = 0; s <= 30; ++s) {
        int hundredths = s <= 3 ? 1 : s <= 6 ? 2 : s <= 9 ? 3 : 4 + (s - 10) / 3;
        t[s] = static_cast<float>(hundredths) / 100.0f;
    }
    return t;
}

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

int ClampStat(int stat) {
    return std::clamp(stat, 0, CharacterStateControl::kStatTableSize - 1);
}

}  // namespace

const std::array<int, 31> CharacterStateControl::statToBonus = MakeStatToBonus();
const std::array<float, 31> CharacterStateControl::StrengthToCritDamageMultiplier = MakeCritMultiplier();
const std::array<float, 31> CharacterStateControl::AgilityToCritChance = MakeCritChance();
const std::array<float, 31> CharacterStateControl::VitalityToPhyFXResistance = MakeResistance();
const std::array<float, 31> CharacterStateControl::WillpowerToMindFXResistance = MakeResistance();
const std::array<std::array<int, 12>, 4> CharacterStateControl::overchargeBonusTileDamage = {{
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2},
    {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3},
    {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4},
}};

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

void CharacterStateControl::ResetModStats() {
    modSTR = baseSTR;
    modAGL = baseAGL;
    modVIT = baseVIT;
    modWILL = baseWILL;
}

int CharacterStateControl::StatToBonus(int stat) {
    return statToBonus[ClampStat(stat)];
}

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

int CharacterStateControl::CalculateAttackStrength(int meleePoints, int rangedPoints, int heartPoints,
                                                   int specialPoints, int zerididPoints, int& baseAttack,
                                                   int& bonusAttack, bool& overchargeInEffect) const {
    baseAttack = 0;
    bonusAttack = 0;
    overchargeInEffect = false;
    if (!weapon) return 0;
    int w = weapon->GetWeaponAttackStrength();
    int s = 0;
    if (const auto* player = dynamic_cast<const PlayerStateControl*>(this)) {
        switch (player->playerType) {
            case PlayerType::Rose:
                s = StatToBonus(modSTR);
                break;
            case PlayerType::Wolf:
                s = StatToBonus(modAGL);
                break;
            case PlayerType::Doc:
                s = StatToBonus(modVIT);
                break;
            case PlayerType::Seven:
                s = StatToBonus(modWILL);
                break;
            default:
                break;
        }
    }
    int d = addDistanceTravelledToAttackDamage
                ? meleePoints + rangedPoints + heartPoints + specialPoints + zerididPoints
                : 0;
    int a = (meleePoints > 0 ? meleeTileAffinity : 0) + (rangedPoints > 0 ? rangedTileAffinity : 0) +
            (heartPoints > 0 ? heartTileAffinity : 0) + (specialPoints > 0 ? willTileAffinity : 0);
    int o = 0;
    if (useOverCharge) {
        const auto& row = overchargeBonusTileDamage[std::clamp(overchargeLevel, 0, 3)];
        for (int k = 1; k <= d; ++k) o += row[std::min(k, 11)];
    }
    overchargeInEffect = o > 0;
    baseAttack = std::max(0, w + s);
    bonusAttack = std::max(0, d + a + o);
    return baseAttack + bonusAttack;
}

int CharacterStateControl::CalculateCurrentAttackStrength() const {
    int base = 0, bonus = 0;
    bool overcharge = false;
    return CalculateCurrentAttackStrength(base, bonus, overcharge);
}

int CharacterStateControl::CalculateCurrentAttackStrength(int& baseAttack, int& bonusAttack,
                                                          bool& overchargeInEffect) const {
    return CalculateAttackStrength(roundMeleePoints, roundRangedPoints, roundHeartPoints, roundWillPoints,
                                   roundZerididPoints, baseAttack, bonusAttack, overchargeInEffect);
}

}  // namespace game
