// PlayerProfile: one desktop player profile's record in the profile list, with the summary the profile
// screen shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/JsonHelpers.h"

namespace game {

struct PlayerProfile {
    std::string profileID;  // "Default", or the date text of the profile's creation
    std::string name;
    std::vector<PlayerType> unlockedCharacters{PlayerType::Rose};
    std::string currentChapter;
    std::string currentLevel;
    int currentMoney = 0;
    int currentTokens = 0;
    std::optional<std::string> saveDateTime;  // null until the first save

    engine::JsonHelpers::Value ToJson() const;
    // None (logged with `context`) when the value is not a record with a text `profileID`; other members of
    // the wrong type are logged and keep their defaults.
    static std::optional<PlayerProfile> FromJson(const engine::JsonHelpers::Value& json,
                                                 std::string_view context);

    bool operator==(const PlayerProfile&) const = default;
};

}  // namespace game
