// One message of the map's comms inbox, as a plain record with its JSON form.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveJson.h"

namespace game {

// Members not set are written as null; resource paths are outside input and go through the resource loader.
struct Bulletin {
    std::optional<std::string> viewerID;
    std::optional<std::string> bulletinCategory;
    std::optional<std::string> bulletinTitle;
    std::optional<std::string> textResourcePath;
    std::optional<std::vector<std::string>> imageResourcePaths;
    std::optional<std::map<std::string, std::string>> customData;
    bool isUnread = true;

    SaveJson::Value ToJson() const;
    // Missing members keep their defaults, unknown ones are ignored, wrong types are logged and skipped.
    static Bulletin FromJson(const SaveJson::Value& value, std::string_view context);
    // The bulletin of a bulletin file's text (one record); none, logged with `context`, when the text is not
    // one record.
    static std::optional<Bulletin> FromFileText(std::string_view text, std::string_view context);
    bool operator==(const Bulletin&) const = default;
};

}  // namespace game
