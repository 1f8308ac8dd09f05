// PlayerProfile: the record's JSON form inside "PLAYER_PROFILE_LIST".
#include "save/PlayerProfile.h"

#include "engine/core/Log.h"

namespace game {

// Writes one profile record as a JSON object and builds a record from such an object. Both
// directions share the member names, and reading starts from a default record that is filled
// member by member. Only the profile id is required, so a record lacking other members still
// loads.
engine::JsonHelpers::Value PlayerProfile::ToJson() const {
    engine::JsonHelpers::Value j = engine::JsonHelpers::Value::object();
    j["profileID"] = profileID;
    j["name"] = name;
    engine::JsonHelpers::Value characters = engine::JsonHelpers::Value::array();
    // Characters are stored by enum number, so renumbering PlayerType would change what existing
    // records mean.
    for (PlayerType p : unlockedCharacters) characters.push_back(static_cast<int>(p));
    j["unlockedCharacters"] = characters;
    j["currentChapter"] = currentChapter;
    j["currentLevel"] = currentLevel;
    j["currentMoney"] = currentMoney;
    j["currentTokens"] = currentTokens;
    // A missing date is written as null, which FromJson reads back as no date because it accepts
    // only text there.
    j["saveDateTime"] =
        saveDateTime ? engine::JsonHelpers::Value(*saveDateTime) : engine::JsonHelpers::Value();
    return j;
}

std::optional<PlayerProfile> PlayerProfile::FromJson(const engine::JsonHelpers::Value& json,
                                                     std::string_view context) {
    using engine::JsonHelpers;
    if (!json.is_object()) {
        engine::Log::Warning("{}: a profile record is not an object", context);
        return std::nullopt;
    }
    PlayerProfile profile;
    if (!JsonHelpers::Read(json, "profileID", profile.profileID, context)) {
        engine::Log::Warning("{}: a profile record has no profileID", context);
        return std::nullopt;
    }
    JsonHelpers::Read(json, "name", profile.name, context);
    auto it = json.find("unlockedCharacters");
    if (it != json.end() && it->is_array()) {
        // The default list already holds Rose and is cleared only once a stored list is found. A
        // record without the member keeps Rose, while a stored empty list gives no characters.
        profile.unlockedCharacters.clear();
        for (const auto& value : *it) {
            // The number is checked against PlayerType before the cast, so unlockedCharacters
            // holds only defined values.
            if (value.is_number_integer() && engine::EnumIsDefined<PlayerType>(value.get<int>())) {
                profile.unlockedCharacters.push_back(static_cast<PlayerType>(value.get<int>()));
            } else {
                engine::Log::Warning("{}: profile {} lists an unknown character; it is left out", context,
                                     profile.profileID);
            }
        }
    }
    JsonHelpers::Read(json, "currentChapter", profile.currentChapter, context);
    JsonHelpers::Read(json, "currentLevel", profile.currentLevel, context);
    JsonHelpers::Read(json, "currentMoney", profile.currentMoney, context);
    JsonHelpers::Read(json, "currentTokens", profile.currentTokens, context);
    auto date = json.find("saveDateTime");
    if (date != json.end() && date->is_string()) profile.saveDateTime = date->get<std::string>();
    return profile;
}

}  // namespace game
