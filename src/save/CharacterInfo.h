// CharacterInfo: the saved record of a player character: statistics, progression, weapon and 20 perk levels.
// Saved as a JSON object under "<PlayerType>_STATS", members in declaration order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/Enumerations.h"
#include "engine/content/JsonHelpers.h"
#include "save/SaveControl.h"

namespace game {

struct CharacterInfo {
    static constexpr int easyMaxHealthBonus = 15;
    // Health per health-perk level, and what Easy adds to it.
    static constexpr int HPGainedPerPerk = 10;
    static constexpr int HPGainedPerPerkEasyBonus = 20;

    PlayerType playerType = PlayerType::Rose;
    int currentHealth = 0;
    int maxHealth = 0;
    int str = 0, agi = 0, vit = 0, wil = 0;
    int currentLevel = 0, maxLevel = 0, xp = 0;
    int baseMaxHealth = 0;   // before difficulty and perks
    std::string weaponName;  // equipped weapon template name; "NONE" for none
    int strengthBoostLevel = 0, agilityBoostLevel = 0, vitalityBoostLevel = 0, willBoostLevel = 0;
    int strengthAffinityLevel = 0, agilityAffinityLevel = 0, vitalityAffinityLevel = 0, willAffinityLevel = 0;
    int hpBoostLevel = 0;
    int overchargeLevel = 0;
    int meleeTileAffinity = 0, rangedTileAffinity = 0, heartTileAffinity = 0, willTileAffinity = 0;
    int harverstorLevel = 0;
    int zerididResistanceLevel = 0;
    int powerMasteryLevel = 0;
    int regenLevel = 0;
    int swiftJusticeLevel = 0;
    int specialAbilityLevel = 0;

    // maxHealth from the base, the Easy bonus and the health perks.
    void AdjustPerDifficulty(SaveControl::Difficulty difficulty) {
        AdjustPerDifficulty(difficulty == SaveControl::Difficulty::Easy);
    }
    void AdjustPerDifficulty(bool easy);
    void ZeroAllPerks();

    engine::JsonHelpers::Value ToJson() const;
    // A member of the wrong type is logged with `context` and keeps its default.
    static std::optional<CharacterInfo> FromJson(const engine::JsonHelpers::Value& json,
                                                 std::string_view context);

    bool operator==(const CharacterInfo&) const = default;
};

}  // namespace game
