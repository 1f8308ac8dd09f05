// CharacterKeys: the save keys of each player character: statistics record, talents, power slots and
// lists, weapons with their gems, talent tokens, justice coins, victories and the harvesting switches.
// Lists and records live as JSON texts in the save; every call parses, changes and writes back a copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Enumerations.h"
#include "save/CharacterInfo.h"
#include "save/WeaponInfo.h"

namespace game {

class SaveControl;

class CharacterKeys {
public:
    static constexpr int kPowerSlotCount = 5;  // 0-3 the colour slots, 4 the justice slot

    // Key names, built from the PlayerType member name.
    static std::string HasStatsKey(PlayerType p) { return "HAS_STATS_" + Name(p); }
    static std::string StatsKey(PlayerType p) { return Name(p) + "_STATS"; }
    static std::string PerksKey(PlayerType p) { return Name(p) + "_PERKS_PURCHASED"; }
    static std::string PowerSlotKey(PlayerType p, int slot) {
        return Name(p) + "_PowerName_" + std::to_string(slot);
    }
    static std::string PowersUnlockedKey(PlayerType p) { return Name(p) + "-POWERSUNLOCKED"; }
    static std::string PowersKey(PlayerType p) { return Name(p) + "-POWERS"; }
    static std::string WeaponsKey(PlayerType p) { return "WEAPONS-" + Name(p); }
    static std::string TokensKey(PlayerType p) { return "TokensEarned_" + Name(p); }
    static std::string JusticeKey(PlayerType p) { return "JUSTICE_" + Name(p); }
    static std::string VictoriesKey(PlayerType p) { return Name(p) + "-VICTORIES"; }
    static std::string HarvestEnabledKey(PlayerType p);

    // ---- Statistics, talents, equipment ----
    static std::optional<CharacterInfo> LoadPlayerStats(SaveControl& save, PlayerType playerType);
    // BaseMaxHealth of the character's template; 0 when it does not load or for other than the four.
    static int GetPlayerBaseMaxHealth(PlayerType player);
    // A live character's record is saved with SavePlayerStats of characters/PlayerRecords.h.
    static void SavePlayerStats(SaveControl& save, const CharacterInfo& info, bool doSave);
    static void SetEquippedWeapon(SaveControl& save, PlayerType player, std::string_view weaponName,
                                  bool doSave);
    static std::string GetEquippedWeapon(SaveControl& save, PlayerType player);
    static void SetPlayerPurchasedPerks(SaveControl& save, PlayerType playerType, std::string_view text,
                                        bool doSave);
    static std::string GetPlayerPurchasedPerks(const SaveControl& save, PlayerType playerType);

    // ---- Powers ----
    static void SetPlayerSpecialPower(SaveControl& save, PlayerType playerType, int slot,
                                      std::string_view powerName, bool doSave);
    static std::string GetPlayerSpecialPower(const SaveControl& save, PlayerType playerType, int slot);
    // `unlock` does not change what it does: the power is added unless present.
    static void SetPowerUnlocked(SaveControl& save, PlayerType playerType, std::string_view powerName,
                                 bool unlock, bool doSave);
    static bool GetPowerUnlocked(const SaveControl& save, PlayerType playerType, std::string_view powerName);
    static std::vector<std::string> GetAllUnlockedPowers(const SaveControl& save, PlayerType playerType);
    static void PurchaseSpecialPower(SaveControl& save, PlayerType player, std::string_view powerName,
                                     bool doSave);
    static void SetPurchasedSpecialPowers(SaveControl& save, PlayerType player,
                                          const std::vector<std::string>& powers);
    static std::optional<std::vector<std::string>> GetPurchasedSpecialPowers(const SaveControl& save,
                                                                             PlayerType player);
    static void SetNewPowers(SaveControl& save, const std::vector<std::string>& newPowers);
    static void ClearNewPowers(SaveControl& save);
    static std::vector<std::string> GetNewPowers(const SaveControl& save);
    static void SetShowNewPowerIconInMapMenu(SaveControl& save, bool value);
    static void SetShowPowersAvail(SaveControl& save, bool value);
    static bool GetNewPowersIconInMapMenuAndReset(SaveControl& save);
    static bool GetPowerAvailPopupAndReset(SaveControl& save);

    // ---- Weapons ----
    static std::optional<std::vector<WeaponInfo>> GetWeapons(const SaveControl& save, PlayerType player);
    static void SetWeapons(SaveControl& save, PlayerType player, const std::vector<WeaponInfo>& weapons);
    static std::optional<WeaponInfo> GetWeaponInfoFor(const SaveControl& save, PlayerType player,
                                                      std::string_view weaponName);
    static void SetWeaponInfo(SaveControl& save, PlayerType player, const WeaponInfo& newWeapon,
                              bool addIfDoesNotExist);
    static void AddWeapon(SaveControl& save, const WeaponInfo& newWeapon, PlayerType player);
    static void RemoveWeapon(SaveControl& save, std::string_view weaponNameToRemove, PlayerType player,
                             bool doSave, bool refundGems);
    static void RefundGemsFromWeapon(SaveControl& save, const WeaponInfo* weap);
    static void RefundGemsFromWeapons(SaveControl& save, const std::vector<WeaponInfo>* weapons);
    static void MakeWeaponAvailable(SaveControl& save, std::string_view weaponName);
    static void SetAvailableWeapons(SaveControl& save, const std::vector<std::string>& list);
    static std::optional<std::vector<std::string>> GetAllAvailableWeapons(const SaveControl& save);
    // Has no caller in the game: selling goes through RemoveWeapon and AddMoney.
    static void SellWeapon(SaveControl& save, PlayerType player, std::string_view weaponName,
                           bool refundCredits, bool doSave);
    static void SetWeaponSocketsEnabled(SaveControl& save, bool enabled, bool doSave);
    static bool GetWeaponSocketsEnabled(const SaveControl& save);

    // ---- Tokens, coins, victories (none of these save) ----
    static int GetTokenCount(const SaveControl& save, PlayerType playerType);
    static void SetTokenCount(SaveControl& save, PlayerType playerType, int amount, bool doSave);
    static void AddTokensForPlayer(SaveControl& save, PlayerType playerType, int amount, bool doSave);
    static void AddTokensAll(SaveControl& save, int amount, bool doSave);
    static int GetJusticeCoins(const SaveControl& save, PlayerType playerType);
    static void JusticeCoinPickedUp(SaveControl& save, PlayerType playerType, int maxJustice);
    static void AddJusticeCoins(SaveControl& save, PlayerType playerType, int amount, int maxJustice);
    // Adds coins up to the cap but never takes any away from a player who already holds more.
    static void TopUpJusticeCoins(SaveControl& save, PlayerType playerType, int amount, int cap);
    static void ClearJusticeCoins(SaveControl& save, PlayerType playerType);
    static void AddVictory(SaveControl& save, PlayerType player);
    static int GetVictories(const SaveControl& save, PlayerType player);

    // ---- Harvesting and zeridid ----
    static void SetPlayerHarvestEnabled(SaveControl& save, PlayerType playerType, bool enabled);
    static bool GetPlayerHarvestEnabled(const SaveControl& save, PlayerType playerType);
    static void SetEverUsedAutoHarvester(SaveControl& save, bool hasUsed);
    static bool GetEverUsedAutoHarvester(const SaveControl& save);
    // Sets the flag and saves.
    static void SetZerididUpgradesLocked(SaveControl& save, bool locked);
    static bool GetZerididUpgradesLocked(const SaveControl& save);

private:
    static std::string Name(PlayerType p);
};

}  // namespace game
