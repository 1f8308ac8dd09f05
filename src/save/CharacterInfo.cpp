// CharacterInfo: difficulty adjustment and the saved JSON form.
#include "save/CharacterInfo.h"

#include "engine/core/Log.h"

namespace game {

namespace {

// One table of the integer members, in saved order, so writing and reading cannot drift apart.
template <typename F>
void ForEachInt(CharacterInfo& c, F&& f) {
    // Each string is the member name in the saved JSON, and the callback gets the field by
    // reference: ToJson copies it out, FromJson fills it in. Changing a string cuts existing saves
    // off from that value; a new integer needs just one line here besides its field.
    f("currentHealth", c.currentHealth);
    f("maxHealth", c.maxHealth);
    f("str", c.str);
    f("agi", c.agi);
    f("vit", c.vit);
    f("wil", c.wil);
    f("currentLevel", c.currentLevel);
    f("maxLevel", c.maxLevel);
    f("xp", c.xp);
    f("baseMaxHealth", c.baseMaxHealth);
}

// Separate from the table above so that ZeroAllPerks reaches the perk levels alone, and so that
// weaponName can be written between the two groups. A perk added here is saved, loaded and zeroed
// without further code.
template <typename F>
void ForEachPerk(CharacterInfo& c, F&& f) {
    f("strengthBoostLevel", c.strengthBoostLevel);
    f("agilityBoostLevel", c.agilityBoostLevel);
    f("vitalityBoostLevel", c.vitalityBoostLevel);
    f("willBoostLevel", c.willBoostLevel);
    f("strengthAffinityLevel", c.strengthAffinityLevel);
    f("agilityAffinityLevel", c.agilityAffinityLevel);
    f("vitalityAffinityLevel", c.vitalityAffinityLevel);
    f("willAffinityLevel", c.willAffinityLevel);
    f("hpBoostLevel", c.hpBoostLevel);
    f("overchargeLevel", c.overchargeLevel);
    f("meleeTileAffinity", c.meleeTileAffinity);
    f("rangedTileAffinity", c.rangedTileAffinity);
    f("heartTileAffinity", c.heartTileAffinity);
    f("willTileAffinity", c.willTileAffinity);
    f("harverstorLevel", c.harverstorLevel);
    f("zerididResistanceLevel", c.zerididResistanceLevel);
    f("powerMasteryLevel", c.powerMasteryLevel);
    f("regenLevel", c.regenLevel);
    f("swiftJusticeLevel", c.swiftJusticeLevel);
    f("specialAbilityLevel", c.specialAbilityLevel);
}

}  // namespace

// Computes maxHealth afresh instead of adding to it, so repeated calls agree. With a base of 100
// and hpBoostLevel 2, the normal result is 100 + 10 * 2 = 120 and the Easy one 100 + 15 + 30 * 2 =
// 175. currentHealth is not changed.
void CharacterInfo::AdjustPerDifficulty(bool easy) {
    int perPerk = HPGainedPerPerk + (easy ? HPGainedPerPerkEasyBonus : 0);
    maxHealth = baseMaxHealth + (easy ? easyMaxHealthBonus : 0) + perPerk * hpBoostLevel;
}

void CharacterInfo::ZeroAllPerks() {
    ForEachPerk(*this, [](const char*, int& v) { v = 0; });
}

engine::JsonHelpers::Value CharacterInfo::ToJson() const {
    // The tables take a mutable record because they serve reading and writing alike; the callbacks
    // below must not assign to `v`, or a const record would change.
    auto& self = const_cast<CharacterInfo&>(*this);
    engine::JsonHelpers::Value j = engine::JsonHelpers::Value::object();
    j["playerType"] = static_cast<int>(playerType);
    ForEachInt(self, [&](const char* name, int& v) { j[name] = v; });
    j["weaponName"] = weaponName;
    ForEachPerk(self, [&](const char* name, int& v) { j[name] = v; });
    return j;
}

std::optional<CharacterInfo> CharacterInfo::FromJson(const engine::JsonHelpers::Value& json,
                                                     std::string_view context) {
    if (!json.is_object()) {
        engine::Log::Warning("{}: the character record is not a JSON object", context);
        return std::nullopt;
    }
    CharacterInfo info;
    // Read as a plain int so that a number outside PlayerType can be refused. The character then
    // stays Rose, and the rest of the record is still used.
    int type = static_cast<int>(info.playerType);
    if (engine::JsonHelpers::Read(json, "playerType", type, context)) {
        if (engine::EnumIsDefined<PlayerType>(type)) {
            info.playerType = static_cast<PlayerType>(type);
        } else {
            engine::Log::Warning("{}: unknown playerType {}", context, type);
        }
    }
    auto read = [&](const char* name, int& v) { engine::JsonHelpers::Read(json, name, v, context); };
    ForEachInt(info, read);
    engine::JsonHelpers::Read(json, "weaponName", info.weaponName, context);
    ForEachPerk(info, read);
    return info;
}

}  // namespace game
