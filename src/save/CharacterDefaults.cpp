// CharacterDefaults: default character data from templates, the respec, and weapon records from templates.
#include "save/CharacterDefaults.h"

#include <vector>

#include "engine/core/Log.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/SaveVersioning.h"

namespace game {

namespace {

// Fills a save with starting data for the four party members and puts a character back to that
// state on request. Templates come from SaveContent, are turned into stats and weapon records, and
// are stored through CharacterKeys and InventoryKeys; a character whose template cannot be read is
// skipped or refused. A stats record must exist before a weapon is equipped, because
// SetEquippedWeapon edits the stored record and gives up without one. Many steps pass doSave as
// false and leave the saving to one Save at the end.
constexpr PlayerType kSetupOrder[] = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven, PlayerType::Doc};

bool IsPartyMember(PlayerType p) {
    return p == PlayerType::Rose || p == PlayerType::Wolf || p == PlayerType::Doc || p == PlayerType::Seven;
}

// An empty name means no weapon and is answered without asking SaveContent.
std::optional<SaveContent::WeaponDefaults> LoadWeaponTemplate(std::string_view weaponName) {
    if (weaponName.empty()) return std::nullopt;
    return SaveContent::Get().Weapon(weaponName);
}

bool Easy(const SaveControl& save) {
    return save.GetDifficulty() == SaveControl::Difficulty::Easy;
}

// A record naming only the weapon: the next load fills in its slots from the template.
WeaponInfo NameOnlyRecord(const std::string& weaponName) {
    WeaponInfo info;
    info.weaponName = weaponName;
    return info;
}

// Treats a weapon list that is missing or cannot be read the same as an empty one.
bool OwnsNoWeapon(const SaveControl& save, PlayerType p) {
    auto weapons = CharacterKeys::GetWeapons(save, p);
    return !weapons || weapons->empty();
}

// Stores the list first and then writes the name into the stats record, so that record must
// already exist; the last argument makes the equip step save.
void GiveDefaultWeapon(SaveControl& save, PlayerType p) {
    std::string weaponName = CharacterDefaults::DefaultWeaponName(p);
    CharacterKeys::SetWeapons(save, p, {NameOnlyRecord(weaponName)});
    CharacterKeys::SetEquippedWeapon(save, p, weaponName, true);
}

}  // namespace

// Characters outside the party get an empty name, for which LoadWeaponTemplate gives none.
// RespecCharacter matches owned records against these names, so after a change here the former
// default would count as bought and its cost would be refunded.
std::string CharacterDefaults::DefaultWeaponName(PlayerType player) {
    switch (player) {
        case PlayerType::Rose:
            return "RoseAntiqueDotanuki";
        case PlayerType::Wolf:
            return "WolfChokeGun";
        case PlayerType::Doc:
            return "DocTuffGloves";
        case PlayerType::Seven:
            return "SevenIronCrown";
        default:
            return "";
    }
}

std::optional<SaveContent::PlayerDefaults> CharacterDefaults::LoadTemplate(PlayerType player) {
    if (!IsPartyMember(player)) return std::nullopt;
    return SaveContent::Get().Player(player);
}

// A save that already has everything passes through without new defaults. The order matters: stats
// records are created before weapons, since equipping needs them.
void CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(SaveControl& save) {
    // A newer release's save is shown as it is; defaults made up here could never be written anyway.
    if (SaveVersioning::IsSaveReadOnly()) return;
    if (!save.ContainsKey("ZerididUpgradesLocked")) CharacterKeys::SetZerididUpgradesLocked(save, true);

    std::vector<PlayerType> created;
    for (PlayerType p : kSetupOrder) {
        // LoadPlayerStats also answers none for a record that does not parse, so such a record is
        // replaced by defaults here.
        if (CharacterKeys::LoadPlayerStats(save, p)) continue;
        auto tpl = LoadTemplate(p);
        if (!tpl) {
            engine::Log::Error("SaveControl could not initialise default player stats for {}",
                               engine::EnumName(p));
            continue;
        }
        auto info = tpl->info.value_or(CharacterInfo{});
        // The name is left blank at this point and is written by SetEquippedWeapon once the weapon
        // list is stored further down.
        info.weaponName.clear();
        info.playerType = tpl->playerType;
        // Only Easy recomputes maxHealth; on another difficulty the template's own value is stored
        // as it is.
        if (Easy(save)) info.AdjustPerDifficulty(true);
        CharacterKeys::SavePlayerStats(save, info, true);
        save.SetString(CharacterKeys::PowersKey(p), "");
        for (int slot = 0; slot < CharacterKeys::kPowerSlotCount; ++slot) {
            const std::string& power = tpl->defaultPowers[slot];
            CharacterKeys::SetPlayerSpecialPower(save, p, slot, power, false);
            // An empty name is ignored by PurchaseSpecialPower, so a slot without a default power
            // adds nothing to the purchased list. The call also unlocks the power.
            CharacterKeys::PurchaseSpecialPower(save, p, power, false);
        }
        save.Save();
        created.push_back(p);
    }

    if (!save.ContainsKey("MONEY")) InventoryKeys::SetDefaultCash(save);
    // Rose without a weapon is taken as the sign that weapons were not set up yet: all four then
    // get their defaults, replacing any list the others hold. Otherwise only characters created in
    // this call are looked at.
    if (OwnsNoWeapon(save, PlayerType::Rose)) {
        SetDebugWeapons(save);
    } else {
        // A character added by a later release gets its record here; without this it would have no weapon.
        for (PlayerType p : created)
            if (OwnsNoWeapon(save, p)) GiveDefaultWeapon(save, p);
    }
    save.Save();
}

// Each equip step ends in a Save when the character has a stats record; without one it logs a
// warning and the name stays unset.
void CharacterDefaults::SetDebugWeapons(SaveControl& save) {
    for (PlayerType p : {PlayerType::Rose, PlayerType::Seven, PlayerType::Doc, PlayerType::Wolf})
        CharacterKeys::SetWeapons(save, p, {NameOnlyRecord(DefaultWeaponName(p))});
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven, PlayerType::Doc})
        CharacterKeys::SetEquippedWeapon(save, p, DefaultWeaponName(p), true);
}

// Unlike the setup above, this replaces what is already stored. Nothing is touched until the
// template has loaded, so a failure leaves the character as it was. Tokens and money are not part
// of the reset.
void CharacterDefaults::SetupDefaultCharacterStats(SaveControl& save, PlayerType player, bool doSave) {
    if (!IsPartyMember(player)) return;
    auto tpl = LoadTemplate(player);
    if (!tpl) {
        engine::Log::Error("SaveControl could not initialise default player stats for {}",
                           engine::EnumName(player));
        return;
    }
    std::string weaponName = DefaultWeaponName(player);
    auto info = tpl->info.value_or(CharacterInfo{});
    info.weaponName = weaponName;
    if (auto weapon = GetWeaponInfoFromResource(weaponName)) {
        CharacterKeys::SetWeapons(save, player, {*weapon});
    } else {
        // Keep the name so the weapon comes back once its template loads again.
        engine::Log::Warning("SaveControl: default weapon {} of {} does not load", weaponName,
                             engine::EnumName(player));
        CharacterKeys::SetWeapons(save, player, {NameOnlyRecord(weaponName)});
    }
    info.playerType = tpl->playerType;
    if (Easy(save)) info.AdjustPerDifficulty(true);
    CharacterKeys::SavePlayerStats(save, info, true);

    // Perks, unlocked powers and purchased powers are emptied before the slots are filled, because
    // the calls in the loop only append and earlier powers would otherwise remain.
    CharacterKeys::SetPlayerPurchasedPerks(save, player, "", false);
    save.SetString(CharacterKeys::PowersUnlockedKey(player), "");
    save.SetString(CharacterKeys::PowersKey(player), "");
    for (int slot = 0; slot < CharacterKeys::kPowerSlotCount; ++slot) {
        const std::string& power = tpl->defaultPowers[slot];
        // SetPowerUnlocked would store an empty name as an entry, so blank slots are filtered
        // here; PurchaseSpecialPower filters them itself.
        if (!power.empty()) CharacterKeys::SetPowerUnlocked(save, player, power, true, false);
        CharacterKeys::PurchaseSpecialPower(save, player, power, false);
        CharacterKeys::SetPlayerSpecialPower(save, player, slot, power, false);
    }
    // SavePlayerStats above has already saved whatever doSave says; the flag covers the perk and
    // power writes made after it.
    if (doSave) save.Save();
}

// Tokens and refund are worked out from the old data first, then perks, stats and weapons are
// replaced, and the results are written last. Swapping these phases would lose the weapon list the
// refund is based on.
bool CharacterDefaults::RespecCharacter(SaveControl& save, PlayerType playerType, bool doSave) {
    // Checked before anything changes: a half reset would take the perks and weapons and give back defaults
    // it never read.
    const auto tpl = LoadTemplate(playerType);
    if (!tpl) {
        engine::Log::Error("SaveControl.RespecCharacter: could not initialise default player stats for {}",
                           engine::EnumName(playerType));
        return false;
    }
    int tokens = 0;
    // The count is rebuilt from the completed and skipped levels, not from the stored number, so
    // spent tokens come back: two levels with 3 and 2 collected give 5, however many were left.
    std::vector<std::string> levels = save.GetLevelCompleteHistory();
    for (const std::string& level : save.GetLevelSkippedHistory()) levels.push_back(level);
    for (const std::string& level : levels) {
        int collected = 0, total = 0;
        InventoryKeys::CountMissionTokens(save, SaveContent::Get().Level(level), collected, total);
        tokens += collected;
    }

    // The default weapon is kept, and it was never bought: refunding its price would pay out again on every
    // respec.
    const std::string defaultWeapon = DefaultWeaponName(playerType);
    // Adds up template costs. Owning the default weapon, one costing 200 and one costing 350 gives
    // 550; a weapon whose template does not load is logged and adds nothing.
    int refund = 0;
    auto owned = CharacterKeys::GetWeapons(save, playerType);
    if (owned) {
        for (const WeaponInfo& w : *owned) {
            if (w.weaponName.empty() || w.weaponName == defaultWeapon) continue;
            if (auto weapon = LoadWeaponTemplate(w.weaponName)) {
                refund += weapon->cost;
            } else {
                engine::Log::Error("SaveControl.RespecCharacter: could not load weapon : {}", w.weaponName);
            }
        }
    }

    CharacterKeys::SetPlayerPurchasedPerks(save, playerType, "", false);
    {
        auto info = tpl->info.value_or(CharacterInfo{});
        info.weaponName = defaultWeapon;
        info.playerType = tpl->playerType;
        // Perks are zeroed before the adjustment because hpBoostLevel feeds maxHealth. On Easy a
        // base of 100 then gives 115, with no perk health left in it.
        info.ZeroAllPerks();
        if (Easy(save)) info.AdjustPerDifficulty(true);
        CharacterKeys::SavePlayerStats(save, info, false);
    }

    if (IsPartyMember(playerType)) {
        // Works from `owned`, the copy read before any change, so gems in the default weapon are
        // returned as well.
        CharacterKeys::RefundGemsFromWeapons(save, owned ? &*owned : nullptr);
        std::optional<WeaponInfo> kept = CharacterKeys::GetWeaponInfoFor(save, playerType, defaultWeapon);
        // Without a record of the default weapon the character still ends with it as its only weapon.
        if (!kept) kept = GetWeaponInfoFromResource(defaultWeapon);
        // Uses the stored record, else the template's, else one with the name alone, so the list
        // ends with exactly one entry.
        WeaponInfo record = kept ? WeaponInfo(*kept, false) : NameOnlyRecord(defaultWeapon);
        CharacterKeys::SetWeapons(save, playerType, {record});
    }

    // Replaces the stored count instead of adding to it, since `tokens` is already the full sum
    // over the recorded levels.
    CharacterKeys::SetTokenCount(save, playerType, tokens, false);
    InventoryKeys::AddMoney(save, refund);
    if (doSave) save.Save();
    return true;
}

// Rebuilds the list in its old order and stores it once at the end. A weapon whose template does
// not load is left out, and its gems are returned. A missing or empty list is left alone.
void CharacterDefaults::RefreshEquippedWeaponStats(SaveControl& save, PlayerType player) {
    auto weapons = CharacterKeys::GetWeapons(save, player);
    if (!weapons || weapons->empty()) return;
    std::vector<WeaponInfo> rebuilt;
    for (const WeaponInfo& old : *weapons) {
        auto fresh = BuildWeaponInfoFromResource(old);
        // Gems are carried over from the front, so this count is also the index of the first gem
        // without a socket: three gems and two sockets give 2 and return the third. Without a
        // fresh record it is 0 and every gem is returned.
        std::size_t kept = fresh ? fresh->itemIDs.size() : 0;
        // Gems that no longer have a socket go back to the inventory rather than vanishing with the record.
        for (std::size_t i = kept; i < old.itemIDs.size(); ++i) {
            engine::Log::Warning("Gem {} no longer fits {} of {}; it is returned to the inventory",
                                 old.itemIDs[i], old.weaponName, engine::EnumName(player));
            InventoryKeys::AddCraftedItem(save, old.itemIDs[i], false);
        }
        if (fresh) rebuilt.push_back(*fresh);
    }
    CharacterKeys::SetWeapons(save, player, rebuilt);
}

std::optional<WeaponInfo> CharacterDefaults::BuildWeaponInfoFromResource(const WeaponInfo& old) {
    auto weapon = LoadWeaponTemplate(old.weaponName);
    if (!weapon) {
        engine::Log::Warning(
            "Tried to update WeaponInfo with new data, but couldn't load weapon prefab for: {}",
            old.weaponName);
        return std::nullopt;
    }
    // Takes the template's record whole and appends the old gems to its list. The count in
    // RefreshEquippedWeaponStats therefore relies on the template bringing no gems of its own.
    WeaponInfo info = weapon->info;
    // Casting the index to int keeps the comparison signed, so a zero or negative slot count takes
    // no gem.
    for (std::size_t i = 0; i < old.itemIDs.size() && static_cast<int>(i) < info.numItemSlots; ++i)
        info.itemIDs.push_back(old.itemIDs[i]);
    return info;
}

std::optional<WeaponInfo> CharacterDefaults::GetWeaponInfoFromResource(std::string_view weaponName) {
    auto weapon = LoadWeaponTemplate(weaponName);
    if (!weapon) return std::nullopt;
    return weapon->info;
}

}  // namespace game
