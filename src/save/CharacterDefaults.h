// CharacterDefaults: the default data of the four party members taken from their templates (read through
// SaveContent): statistics, powers and weapons for a new save or a reset, the respec refund, and weapon
// records rebuilt from templates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/Enumerations.h"
#include "save/SaveContent.h"
#include "save/WeaponInfo.h"

namespace game {

class SaveControl;

class CharacterDefaults {
public:
    static constexpr const char* kWeaponFolder = "Prefabs/WeaponObjects/";

    // The weapon a party member starts with; empty for other characters.
    static std::string DefaultWeaponName(PlayerType player);
    // The character's template defaults; none (quietly) when it does not load or for other characters.
    static std::optional<SaveContent::PlayerDefaults> LoadTemplate(PlayerType player);

    // Creates whatever default data is missing: character records, powers, money, weapons.
    static void SetupDefaultCharacterStatsIfNecessary(SaveControl& save);
    // Resets one party member's stats, weapons, perks and powers to its template's defaults.
    static void SetupDefaultCharacterStats(SaveControl& save, PlayerType player, bool doSave);
    // Resets one character's stats and perks and refunds its tokens, gems and bought weapons; powers stay.
    // False, with nothing changed, when the character's template cannot be read (the caller must not charge
    // for a reset that did not happen).
    static bool RespecCharacter(SaveControl& save, PlayerType playerType, bool doSave);
    // Rebuilds one character's weapon records from their templates (no save).
    static void RefreshEquippedWeaponStats(SaveControl& save, PlayerType player);
    // A fresh record from the template of `oldWeaponInfo`'s weapon, keeping as many of its gems as fit.
    static std::optional<WeaponInfo> BuildWeaponInfoFromResource(const WeaponInfo& oldWeaponInfo);
    static std::optional<WeaponInfo> GetWeaponInfoFromResource(std::string_view weaponName);
    // Gives each party member a record of its default weapon only, and equips it.
    static void SetDebugWeapons(SaveControl& save);
};

}  // namespace game
