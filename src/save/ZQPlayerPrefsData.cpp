// BSON form of the desktop file store.
#include "save/ZQPlayerPrefsData.h"

#include <limits>

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

namespace game {

using engine::JsonHelpers;

std::vector<std::uint8_t> ZQPlayerPrefsData::ToBson() const {
    JsonHelpers::Value doc = JsonHelpers::Value::object();
    JsonHelpers::Value ints = JsonHelpers::Value::object();
    for (const auto& [key, value] : intValues) ints[key] = value;
    for (const auto& [key, value] : unreadableInts.items())
        if (!intValues.contains(key) && !stringValues.contains(key)) ints[key] = value;
    JsonHelpers::Value texts = JsonHelpers::Value::object();
    for (const auto& [key, value] : stringValues) texts[key] = value;
    for (const auto& [key, value] : unreadableStrings.items())
        if (!intValues.contains(key) && !stringValues.contains(key)) texts[key] = value;
    doc["intValues"] = std::move(ints);
    doc["stringValues"] = std::move(texts);
    return JsonHelpers::ToBson(doc);
}

std::optional<ZQPlayerPrefsData> ZQPlayerPrefsData::FromBson(std::span<const std::uint8_t> bytes,
                                                             const std::string& context) {
    auto doc = JsonHelpers::FromBson(bytes, context);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        engine::Log::Error("{}: the store is not a document", context);
        return std::nullopt;
    }
    ZQPlayerPrefsData data;
    int skipped = 0;
    if (auto it = doc->find("intValues"); it != doc->end()) {
        if (!it->is_object()) {
            engine::Log::Error("{}: intValues is {}, not a document", context, JsonHelpers::TypeName(*it));
            return std::nullopt;
        }
        for (const auto& [key, value] : it->items()) {
            bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                            : value.is_number_integer() &&
                                  value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (fits) {
                data.intValues[key] = static_cast<int>(value.get<std::int64_t>());
            } else {
                data.unreadableInts[key] = value;
                ++skipped;
            }
        }
    }
    if (auto it = doc->find("stringValues"); it != doc->end()) {
        if (!it->is_object()) {
            engine::Log::Error("{}: stringValues is {}, not a document", context, JsonHelpers::TypeName(*it));
            return std::nullopt;
        }
        for (const auto& [key, value] : it->items()) {
            if (value.is_string()) {
                data.stringValues[key] = value.get<std::string>();
            } else {
                data.unreadableStrings[key] = value;
                ++skipped;
            }
        }
    }
    if (skipped > 0) {
        engine::Log::Warning("{}: skipped {} settings of the wrong type", context, skipped);
        engine::Log::Info("{}: the skipped settings stay in the file as they are", context);
    }
    return data;
}

}  // namespace game
