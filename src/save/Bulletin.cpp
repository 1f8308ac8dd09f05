// JSON form of inbox bulletins.
#include "save/Bulletin.h"

#include "engine/core/Log.h"

namespace game {

namespace {

// Turns bulletin records into JSON and back, with null standing for a member that is not set. The
// text of a bulletin file enters through FromFileText, which parses it, insists on one object and
// hands that to FromJson; an already parsed record can go to FromJson directly. Reading is
// tolerant member by member, so a bad one is skipped and the rest still load. The member names are
// spelled out separately in ToJson and FromJson, so a rename has to be made in both.
SaveJson::Value TextOrNull(const std::optional<std::string>& text) {
    return text ? SaveJson::Value(*text) : SaveJson::Value(nullptr);
}

// Leaves `out` untouched when the member is absent, null or of another type. A null passes
// silently because ToJson writes unset members that way.
void ReadText(const SaveJson::Value& obj, const char* name, std::optional<std::string>& out,
              std::string_view context) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
    } else {
        engine::Log::Warning("{}: bulletin member '{}' is {}, not a text", context, name,
                             engine::JsonHelpers::TypeName(*it));
    }
}

}  // namespace

SaveJson::Value Bulletin::ToJson() const {
    SaveJson::Value out = SaveJson::Value::object();
    out["viewerID"] = TextOrNull(viewerID);
    out["bulletinCategory"] = TextOrNull(bulletinCategory);
    out["bulletinTitle"] = TextOrNull(bulletinTitle);
    out["textResourcePath"] = TextOrNull(textResourcePath);
    out["imageResourcePaths"] =
        imageResourcePaths ? SaveJson::ToValue(*imageResourcePaths) : SaveJson::Value(nullptr);
    if (customData) {
        // Starting from an object stores an empty map as an empty object rather than null, so a
        // set but empty customData reads back as set.
        SaveJson::Value data = SaveJson::Value::object();
        for (const auto& [key, text] : *customData) data[key] = text;
        out["customData"] = std::move(data);
    } else {
        out["customData"] = nullptr;
    }
    out["isUnread"] = isUnread;
    return out;
}

std::optional<Bulletin> Bulletin::FromFileText(std::string_view text, std::string_view context) {
    auto doc = engine::JsonHelpers::Parse(text, context);
    if (!doc) return std::nullopt;
    // FromJson would answer a list or a number with a default bulletin, which the caller could not
    // tell from a real one, so the kind is checked here first.
    if (!doc->is_object()) {
        engine::Log::Warning("{}: expected one bulletin record, found {}", context,
                             engine::JsonHelpers::TypeName(*doc));
        return std::nullopt;
    }
    return FromJson(*doc, context);
}

Bulletin Bulletin::FromJson(const SaveJson::Value& value, std::string_view context) {
    Bulletin b;
    if (!value.is_object()) {
        engine::Log::Warning("{}: expected a bulletin record, found {}", context,
                             engine::JsonHelpers::TypeName(value));
        return b;
    }
    ReadText(value, "viewerID", b.viewerID, context);
    ReadText(value, "bulletinCategory", b.bulletinCategory, context);
    ReadText(value, "bulletinTitle", b.bulletinTitle, context);
    ReadText(value, "textResourcePath", b.textResourcePath, context);
    if (auto it = value.find("imageResourcePaths"); it != value.end() && !it->is_null())
        b.imageResourcePaths = SaveJson::StringListFrom(*it, context);
    if (auto it = value.find("customData"); it != value.end() && !it->is_null()) {
        if (it->is_object()) {
            std::map<std::string, std::string> data;
            // Entries whose value is not a string are dropped without a log line: a map with a
            // text under "a" and the number 3 under "b" keeps only "a".
            for (const auto& [key, text] : it->items())
                if (text.is_string()) data[key] = text.get<std::string>();
            b.customData = std::move(data);
        } else {
            engine::Log::Warning("{}: bulletin member 'customData' is {}, not an object", context,
                                 engine::JsonHelpers::TypeName(*it));
        }
    }
    // A null is logged here, unlike for the optional members, since ToJson always writes a
    // boolean; the bulletin then stays unread.
    if (auto it = value.find("isUnread"); it != value.end()) {
        if (it->is_boolean()) {
            b.isUnread = it->get<bool>();
        } else {
            engine::Log::Warning("{}: bulletin member 'isUnread' is {}, not true or false", context,
                                 engine::JsonHelpers::TypeName(*it));
        }
    }
    return b;
}

}  // namespace game
