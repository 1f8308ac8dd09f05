// WeaponInfo: the copy that drops the gems, and the saved JSON form.
#include "save/WeaponInfo.h"

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

namespace game {

// Copies a weapon record with or without its gem names, and turns a record into JSON and back.
// ToJson and FromJson use the same three member names, which must stay equal for a saved record to
// be read again.
WeaponInfo::WeaponInfo(const WeaponInfo& other, bool copyItems)
    : weaponName(other.weaponName), numItemSlots(other.numItemSlots) {
    if (copyItems && !other.itemIDs.empty()) itemIDs = other.itemIDs;
}

engine::Json WeaponInfo::ToJson() const {
    engine::Json j = engine::Json::object();
    j["weaponName"] = weaponName;
    j["numItemSlots"] = numItemSlots;
    j["itemIDs"] = itemIDs;
    return j;
}

std::optional<WeaponInfo> WeaponInfo::FromJson(const engine::Json& json, std::string_view context) {
    if (!json.is_object()) {
        engine::Log::Warning("{}: a weapon record is not an object", context);
        return std::nullopt;
    }
    WeaponInfo info;
    engine::JsonHelpers::Read(json, "weaponName", info.weaponName, context);
    engine::JsonHelpers::Read(json, "numItemSlots", info.numItemSlots, context);
    auto it = json.find("itemIDs");
    // A missing or non-array member leaves the list empty. Elements that are not texts are dropped
    // without a log line, and the rest keep their order.
    if (it != json.end() && it->is_array()) {
        for (const auto& id : *it)
            if (id.is_string()) info.itemIDs.push_back(id.get<std::string>());
    }
    return info;
}

}  // namespace game
