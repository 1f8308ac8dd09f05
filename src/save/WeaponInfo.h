// WeaponInfo: the saved form of a weapon: its template name, socket count and socketed gem names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Reflection.h"

namespace game {

// Built from a live weapon by WeaponInfoFrom (combat/WeaponRecord.h).
struct WeaponInfo {
    std::string weaponName;
    int numItemSlots = 0;
    std::vector<std::string> itemIDs;  // socketed gem names, in socket order

    WeaponInfo() = default;
    // Name and slot count copied; the gem names only with copyItems.
    WeaponInfo(const WeaponInfo& other, bool copyItems);

    WeaponInfo(const WeaponInfo&) = default;
    WeaponInfo& operator=(const WeaponInfo&) = default;

    bool Compare(const WeaponInfo& other) const { return weaponName == other.weaponName; }

    engine::Json ToJson() const;
    // A record read from saved JSON; members of the wrong type are logged with `context` and left default.
    static std::optional<WeaponInfo> FromJson(const engine::Json& json, std::string_view context);
};

}  // namespace game

VQZ_STRUCT(game::WeaponInfo, weaponName, numItemSlots, itemIDs)
