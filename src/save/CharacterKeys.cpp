// CharacterKeys: per-character save keys over the save's typed accessors.
#include "save/CharacterKeys.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "save/InventoryKeys.h"
#include "save/SaveContent.h"
#include "save/SaveControl.h"
#include "save/SaveJson.h"

namespace game {

namespace {

// Gives each piece of a character's progress its save key and converts between the value and what
// the key holds: a flag, a number, plain text or JSON text. No state is kept here, so a list is
// changed by reading it whole, editing the copy and writing it back. Changing a value and calling
// Save are separate steps: some methods offer doSave, some save at once and others leave it to the
// caller. A stats record has to exist before a weapon can be equipped, and gems from removed
// weapons go to InventoryKeys.
constexpr const char* kNewPowers = "NEW_POWERS";
constexpr const char* kShowNewPowerIcon = "ShowNewPowerIconInMap";
constexpr const char* kShowPowersAvail = "ShowPowersAvail";
constexpr const char* kAvailableWeapons = "AVAIL_WEAPS";
constexpr const char* kSocketsEnabled = "ITEM_SOCKETS_ENABLED";
constexpr const char* kEverUsedAutoHarvest = "HAS_USED_AUTOHARVEST";
// CharacterDefaults looks for this key by the same literal text when it decides whether to set the
// first value, so the two spellings must stay equal.
constexpr const char* kZerididUpgradesLocked = "ZerididUpgradesLocked";

std::vector<std::string> ReadList(const SaveControl& save, const std::string& key) {
    return SaveJson::ReadStringList(save.GetString(key), key);
}

// Replaces the stored list, so a caller that means to add an entry must read the present one
// first.
void WriteList(SaveControl& save, const std::string& key, const std::vector<std::string>& list) {
    save.SetString(key, SaveJson::Dump(SaveJson::ToValue(list)));
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool IsPartyMember(PlayerType p) {
    return p == PlayerType::Rose || p == PlayerType::Wolf || p == PlayerType::Doc || p == PlayerType::Seven;
}

}  // namespace

std::string CharacterKeys::Name(PlayerType p) {
    return engine::EnumName(p);
}

// Upper-cases the enum name, so Rose gives HARVEST_ENABLED_ROSE.
std::string CharacterKeys::HarvestEnabledKey(PlayerType p) {
    std::string upper = Name(p);
    // The lambda takes unsigned char because toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "HARVEST_ENABLED_" + upper;
}

// ---- Statistics, talents, equipment ----

std::optional<CharacterInfo> CharacterKeys::LoadPlayerStats(SaveControl& save, PlayerType playerType) {
    // The flag decides whether a record exists; stats text without it is ignored. SavePlayerStats
    // writes the two together.
    if (!save.GetBool(HasStatsKey(playerType))) return std::nullopt;
    std::string key = StatsKey(playerType);
    auto doc = SaveJson::Parse(save.GetString(key), key);
    if (!doc) return std::nullopt;
    auto info = CharacterInfo::FromJson(*doc, SaveJson::KeyContext(key));
    // A base of 0 counts as not yet filled in: it is taken from the template and saved, which is
    // why loading needs a mutable save. If the template gives 0 too, the next load tries again.
    if (info && info->baseMaxHealth == 0) {
        info->baseMaxHealth = GetPlayerBaseMaxHealth(playerType);
        SavePlayerStats(save, *info, true);
    }
    return info;
}

// Gives 0 both for characters outside the party and for a template that does not load, so the
// caller cannot tell the two apart.
int CharacterKeys::GetPlayerBaseMaxHealth(PlayerType player) {
    if (!IsPartyMember(player)) return 0;
    auto tpl = SaveContent::Get().Player(player);
    return tpl ? tpl->baseMaxHealth : 0;
}

// The key comes from info.playerType, so that field must be set before the call; a record left at
// its default would be stored as Rose's.
void CharacterKeys::SavePlayerStats(SaveControl& save, const CharacterInfo& info, bool doSave) {
    save.SetString(StatsKey(info.playerType), SaveJson::Dump(info.ToJson()));
    save.SetBool(HasStatsKey(info.playerType), true);
    if (doSave) save.Save();
}

// Changes only the name in the stats record and does not check that the character owns the weapon.
// Keeping the name and the weapon list in step is up to the caller.
void CharacterKeys::SetEquippedWeapon(SaveControl& save, PlayerType player, std::string_view weaponName,
                                      bool doSave) {
    auto info = LoadPlayerStats(save, player);
    if (!info) {
        // A character gets its record with the save's defaults; without one there is nothing to equip.
        engine::Log::Warning("SetEquippedWeapon: {} has no statistics record; weapon {} not equipped",
                             Name(player), weaponName);
        return;
    }
    info->weaponName = std::string(weaponName);
    SavePlayerStats(save, *info, doSave);
}

// Empty when there is no stats record. The save is not const because LoadPlayerStats may fill in
// the base health and save it.
std::string CharacterKeys::GetEquippedWeapon(SaveControl& save, PlayerType player) {
    auto info = LoadPlayerStats(save, player);
    return info ? info->weaponName : "";
}

// The text is stored as given, and an empty one clears it. Perk levels live in the stats record as
// well, so a reset has to handle both, as RespecCharacter does.
void CharacterKeys::SetPlayerPurchasedPerks(SaveControl& save, PlayerType playerType, std::string_view text,
                                            bool doSave) {
    save.SetString(PerksKey(playerType), text);
    if (doSave) save.Save();
}

std::string CharacterKeys::GetPlayerPurchasedPerks(const SaveControl& save, PlayerType playerType) {
    return save.GetString(PerksKey(playerType));
}

// ---- Powers ----

void CharacterKeys::SetPlayerSpecialPower(SaveControl& save, PlayerType playerType, int slot,
                                          std::string_view powerName, bool doSave) {
    // Each slot has its own key. The name is not checked against the unlocked or purchased powers,
    // and an empty one clears the slot.
    save.SetString(PowerSlotKey(playerType, slot), powerName);
    if (doSave) save.Save();
}

std::string CharacterKeys::GetPlayerSpecialPower(const SaveControl& save, PlayerType playerType, int slot) {
    return save.GetString(PowerSlotKey(playerType, slot));
}

// Keeps names unique. For a power already in the list it returns before the save, so doSave has no
// effect then.
void CharacterKeys::SetPowerUnlocked(SaveControl& save, PlayerType playerType, std::string_view powerName,
                                     bool, bool doSave) {
    std::string key = PowersUnlockedKey(playerType);
    auto list = ReadList(save, key);
    if (Contains(list, powerName)) return;
    list.emplace_back(powerName);
    WriteList(save, key, list);
    if (doSave) save.Save();
}

bool CharacterKeys::GetPowerUnlocked(const SaveControl& save, PlayerType playerType,
                                     std::string_view powerName) {
    return Contains(GetAllUnlockedPowers(save, playerType), powerName);
}

std::vector<std::string> CharacterKeys::GetAllUnlockedPowers(const SaveControl& save, PlayerType playerType) {
    return ReadList(save, PowersUnlockedKey(playerType));
}

// Makes sure a purchased power is unlocked too, by adding it to the unlocked list before the
// purchased one. The lists are checked separately, so a power unlocked earlier only gains its
// purchase, and a repeated call changes nothing.
void CharacterKeys::PurchaseSpecialPower(SaveControl& save, PlayerType player, std::string_view powerName,
                                         bool doSave) {
    if (powerName.empty()) return;
    bool changed = false;
    if (!GetPowerUnlocked(save, player, powerName)) {
        // The last argument makes the unlock save at once, even when doSave is false.
        SetPowerUnlocked(save, player, powerName, true, true);
        changed = true;
    }
    // None becomes an empty list so that the first purchase has something to be appended to.
    auto bought = GetPurchasedSpecialPowers(save, player).value_or(std::vector<std::string>{});
    if (!Contains(bought, powerName)) {
        bought.emplace_back(powerName);
        SetPurchasedSpecialPowers(save, player, bought);
        changed = true;
    }
    if (changed && doSave) save.Save();
}

void CharacterKeys::SetPurchasedSpecialPowers(SaveControl& save, PlayerType player,
                                              const std::vector<std::string>& powers) {
    WriteList(save, PowersKey(player), powers);
}

// Gives none for an empty text, for text that does not parse and for a JSON null. The defaults
// clear this key with an empty text, so none is the normal state before the first purchase.
std::optional<std::vector<std::string>> CharacterKeys::GetPurchasedSpecialPowers(const SaveControl& save,
                                                                                 PlayerType player) {
    std::string key = PowersKey(player);
    std::string text = save.GetString(key);
    if (text.empty()) return std::nullopt;
    auto doc = SaveJson::Parse(text, key);
    if (!doc || doc->is_null()) return std::nullopt;
    return SaveJson::StringListFrom(*doc, key);
}

void CharacterKeys::SetNewPowers(SaveControl& save, const std::vector<std::string>& newPowers) {
    WriteList(save, kNewPowers, newPowers);
}

void CharacterKeys::ClearNewPowers(SaveControl& save) {
    save.SetString(kNewPowers, "");
}

std::vector<std::string> CharacterKeys::GetNewPowers(const SaveControl& save) {
    return ReadList(save, kNewPowers);
}

void CharacterKeys::SetShowNewPowerIconInMapMenu(SaveControl& save, bool value) {
    save.SetBool(kShowNewPowerIcon, value);
}

void CharacterKeys::SetShowPowersAvail(SaveControl& save, bool value) {
    save.SetBool(kShowPowersAvail, value);
}

// Reports a set flag once: it is cleared and saved in the same call, so it does not come up again
// after a restart. An unset flag returns early and causes no save.
static bool ReadFlagAndReset(SaveControl& save, const char* key) {
    if (!save.GetBool(key)) return false;
    save.SetBool(key, false);
    save.Save();
    return true;
}

bool CharacterKeys::GetNewPowersIconInMapMenuAndReset(SaveControl& save) {
    return ReadFlagAndReset(save, kShowNewPowerIcon);
}

bool CharacterKeys::GetPowerAvailPopupAndReset(SaveControl& save) {
    return ReadFlagAndReset(save, kShowPowersAvail);
}

// ---- Weapons ----

std::optional<std::vector<WeaponInfo>> CharacterKeys::GetWeapons(const SaveControl& save, PlayerType player) {
    // Text that does not parse, a null and anything but a list give none. AddWeapon and
    // SetWeaponInfo then start from an empty list, while RefreshEquippedWeaponStats stops.
    std::string key = WeaponsKey(player);
    auto doc = SaveJson::Parse(save.GetString(key), key);
    if (!doc || doc->is_null()) return std::nullopt;
    if (!doc->is_array()) {
        engine::Log::Warning("{}: expected a list of weapon records", SaveJson::KeyContext(key));
        return std::nullopt;
    }
    std::vector<WeaponInfo> out;
    // An element WeaponInfo cannot read is left out and the others still load. The methods that
    // edit the list write back what was read here, so their next write leaves it out of the save
    // as well.
    for (const auto& element : *doc)
        if (auto info = WeaponInfo::FromJson(element, SaveJson::KeyContext(key))) out.push_back(*info);
    return out;
}

// Replaces the character's whole list in the given order, without a Save. The equipped name in the
// stats record is not touched.
void CharacterKeys::SetWeapons(SaveControl& save, PlayerType player, const std::vector<WeaponInfo>& weapons) {
    SaveJson::Value list = SaveJson::Value::array();
    for (const auto& w : weapons) list.push_back(w.ToJson());
    save.SetString(WeaponsKey(player), SaveJson::Dump(list));
}

// The first record with exactly this name wins. The result is a copy, so a change to it reaches
// the save only through a setter such as SetWeaponInfo.
std::optional<WeaponInfo> CharacterKeys::GetWeaponInfoFor(const SaveControl& save, PlayerType player,
                                                          std::string_view weaponName) {
    auto weapons = GetWeapons(save, player);
    if (!weapons) return std::nullopt;
    for (const auto& w : *weapons)
        if (w.weaponName == weaponName) return w;
    return std::nullopt;
}

// Finds the old record with WeaponInfo::Compare, not by name alone in this method, and replaces it
// in place so that its position holds. With no match and addIfDoesNotExist false, the list is
// written back as it was read.
void CharacterKeys::SetWeaponInfo(SaveControl& save, PlayerType player, const WeaponInfo& newWeapon,
                                  bool addIfDoesNotExist) {
    auto weapons = GetWeapons(save, player).value_or(std::vector<WeaponInfo>{});
    auto it = std::find_if(weapons.begin(), weapons.end(),
                           [&](const WeaponInfo& w) { return w.Compare(newWeapon); });
    if (it != weapons.end()) {
        *it = newWeapon;
    } else if (addIfDoesNotExist) {
        weapons.push_back(newWeapon);
    }
    SetWeapons(save, player, weapons);
}

// When a record already compares equal, the stored one stays as it is, gems included;
// SetWeaponInfo is the call that replaces it.
void CharacterKeys::AddWeapon(SaveControl& save, const WeaponInfo& newWeapon, PlayerType player) {
    auto weapons = GetWeapons(save, player).value_or(std::vector<WeaponInfo>{});
    for (const auto& w : weapons)
        if (w.Compare(newWeapon)) return;
    weapons.push_back(newWeapon);
    SetWeapons(save, player, weapons);
}

// Removes at most one record. A name that is not in the list is logged as an error, while a
// character without a list passes silently; doSave applies in either case.
void CharacterKeys::RemoveWeapon(SaveControl& save, std::string_view weaponNameToRemove, PlayerType player,
                                 bool doSave, bool refundGems) {
    if (auto weapons = GetWeapons(save, player)) {
        bool removed = false;
        // Walks from the back, so with two records of the same name the later one goes: from A, B,
        // A the entry at index 2 is removed.
        for (int i = static_cast<int>(weapons->size()) - 1; i >= 0; --i) {
            const WeaponInfo& w = (*weapons)[i];
            engine::Log::Info("weapon name: {}", w.weaponName);
            if (w.weaponName != weaponNameToRemove) continue;
            engine::Log::Info("--- removing weapon: {}", w.weaponName);
            // `w` refers into the vector and is no longer valid after the erase, so the record is
            // copied first for the refund.
            WeaponInfo gone = w;
            weapons->erase(weapons->begin() + i);
            if (refundGems) RefundGemsFromWeapon(save, &gone);
            SetWeapons(save, player, *weapons);
            removed = true;
            break;
        }
        if (!removed) engine::Log::Error("couldnt find weapon to remove: {}", weaponNameToRemove);
    }
    if (doSave) save.Save();
}

// Null means there is nothing to refund. The record keeps its gem list, so the caller must drop or
// replace the stored weapon, or the gems would exist both there and in the inventory.
void CharacterKeys::RefundGemsFromWeapon(SaveControl& save, const WeaponInfo* weap) {
    if (!weap) return;
    for (const auto& gem : weap->itemIDs) {
        engine::Log::Info("Refunding gem: {}", gem);
        InventoryKeys::AddCraftedItem(save, gem, true);
    }
}

// Null stands for a character without a weapon list; RespecCharacter passes it in that case.
void CharacterKeys::RefundGemsFromWeapons(SaveControl& save, const std::vector<WeaponInfo>* weapons) {
    if (!weapons) return;
    for (const auto& w : *weapons) RefundGemsFromWeapon(save, &w);
}

// The list is shared by the whole party and holds each added name once. Nothing is saved here.
void CharacterKeys::MakeWeaponAvailable(SaveControl& save, std::string_view weaponName) {
    auto list = ReadList(save, kAvailableWeapons);
    if (Contains(list, weaponName)) return;
    list.emplace_back(weaponName);
    WriteList(save, kAvailableWeapons, list);
}

void CharacterKeys::SetAvailableWeapons(SaveControl& save, const std::vector<std::string>& list) {
    WriteList(save, kAvailableWeapons, list);
}

// An empty text, text that does not parse and a JSON null give none, as for purchased powers.
std::optional<std::vector<std::string>> CharacterKeys::GetAllAvailableWeapons(const SaveControl& save) {
    std::string text = save.GetString(kAvailableWeapons);
    if (text.empty()) return std::nullopt;
    auto doc = SaveJson::Parse(text, kAvailableWeapons);
    if (!doc || doc->is_null()) return std::nullopt;
    return SaveJson::StringListFrom(*doc, kAvailableWeapons);
}

void CharacterKeys::SellWeapon(SaveControl& save, PlayerType, std::string_view, bool, bool doSave) {
    if (doSave) save.Save();
}

void CharacterKeys::SetWeaponSocketsEnabled(SaveControl& save, bool enabled, bool doSave) {
    save.SetBool(kSocketsEnabled, enabled);
    if (doSave) save.Save();
}

bool CharacterKeys::GetWeaponSocketsEnabled(const SaveControl& save) {
    return save.GetBool(kSocketsEnabled);
}

// ---- Tokens, coins, victories ----

int CharacterKeys::GetTokenCount(const SaveControl& save, PlayerType playerType) {
    return save.GetInt(TokensKey(playerType));
}

// Stores the amount without a lower limit; AddTokensForPlayer is the method that stops at 0.
void CharacterKeys::SetTokenCount(SaveControl& save, PlayerType playerType, int amount, bool doSave) {
    save.SetInt(TokensKey(playerType), amount);
    if (doSave) save.Save();
}

// A negative amount takes tokens away, and the count stops at 0: holding 3, an amount of 4 gives 7
// and an amount of -5 gives 0.
void CharacterKeys::AddTokensForPlayer(SaveControl& save, PlayerType playerType, int amount, bool doSave) {
    SetTokenCount(save, playerType, std::max(0, GetTokenCount(save, playerType) + amount), doSave);
}

void CharacterKeys::AddTokensAll(SaveControl& save, int amount, bool doSave) {
    // The characters are updated with doSave false so that the four changes share the one Save
    // below.
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven})
        AddTokensForPlayer(save, p, amount, false);
    if (doSave) save.Save();
}

int CharacterKeys::GetJusticeCoins(const SaveControl& save, PlayerType playerType) {
    return save.GetInt(JusticeKey(playerType));
}

// A coin beyond the limit is ignored. With maxJustice 5, a count of 4 becomes 5 and a count of 5
// stays; a count already above the limit is not pulled down, unlike in AddJusticeCoins.
void CharacterKeys::JusticeCoinPickedUp(SaveControl& save, PlayerType playerType, int maxJustice) {
    int next = GetJusticeCoins(save, playerType) + 1;
    if (next <= maxJustice) save.SetInt(JusticeKey(playerType), next);
}

// Limits the result at both ends: with maxJustice 5 and 3 held, adding 4 gives 5 and adding -4
// gives 0. The upper limit comes last, so a count above it is lowered even by an amount of 0.
void CharacterKeys::AddJusticeCoins(SaveControl& save, PlayerType playerType, int amount, int maxJustice) {
    int next = std::max(0, GetJusticeCoins(save, playerType) + amount);
    if (next > maxJustice) next = maxJustice;
    save.SetInt(JusticeKey(playerType), next);
}

// Never lowers the count. With a cap of 5, holding 3 and adding 4 gives 5, while holding 7 stays
// at 7; a negative amount counts as 0.
void CharacterKeys::TopUpJusticeCoins(SaveControl& save, PlayerType playerType, int amount, int cap) {
    const int held = GetJusticeCoins(save, playerType);
    if (held >= cap) return;
    save.SetInt(JusticeKey(playerType), std::min(cap, held + std::max(0, amount)));
}

void CharacterKeys::ClearJusticeCoins(SaveControl& save, PlayerType playerType) {
    save.SetInt(JusticeKey(playerType), 0);
}

// Raises the stored count by one and leaves the Save to the caller.
void CharacterKeys::AddVictory(SaveControl& save, PlayerType player) {
    save.SetInt(VictoriesKey(player), GetVictories(save, player) + 1);
}

int CharacterKeys::GetVictories(const SaveControl& save, PlayerType player) {
    return save.GetInt(VictoriesKey(player));
}

// ---- Harvesting and zeridid ----

void CharacterKeys::SetPlayerHarvestEnabled(SaveControl& save, PlayerType playerType, bool enabled) {
    save.SetBool(HarvestEnabledKey(playerType), enabled);
}

// The second argument is the answer for a missing key, so harvesting is on until it is switched
// off.
bool CharacterKeys::GetPlayerHarvestEnabled(const SaveControl& save, PlayerType playerType) {
    return save.GetBool(HarvestEnabledKey(playerType), true);
}

void CharacterKeys::SetEverUsedAutoHarvester(SaveControl& save, bool hasUsed) {
    save.SetBool(kEverUsedAutoHarvest, hasUsed);
}

bool CharacterKeys::GetEverUsedAutoHarvester(const SaveControl& save) {
    return save.GetBool(kEverUsedAutoHarvest);
}

// Saves at once, unlike the other setters of this group, so a caller changing several values gets
// an extra save here.
void CharacterKeys::SetZerididUpgradesLocked(SaveControl& save, bool locked) {
    save.SetBool(kZerididUpgradesLocked, locked);
    save.Save();
}

bool CharacterKeys::GetZerididUpgradesLocked(const SaveControl& save) {
    return save.GetBool(kZerididUpgradesLocked);
}

}  // namespace game
