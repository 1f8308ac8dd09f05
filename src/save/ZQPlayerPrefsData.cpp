// BSON form of the desktop file store.
#include "save/ZQPlayerPrefsData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace game {

using engine::JsonHelpers;

// Converts the settings store between its in-memory maps and one BSON document. FromBson sorts
// each entry by type: usable values go into intValues and stringValues, the rest into
// unreadableInts and unreadableStrings. ToBson merges the four again, letting a value that was set
// since win over a set-aside entry with the same key. Damage to a single entry therefore costs a
// warning, while a document or section of the wrong shape makes the load return nothing.
std::vector<std::uint8_t> ZQPlayerPrefsData::ToBson() const {
    JsonHelpers::Value doc = JsonHelpers::Value::object();
    JsonHelpers::Value ints = JsonHelpers::Value::object();
    for (const auto& [key, value] : intValues) ints[key] = value;
    // Both maps are checked because a key may have been set since as the other type: once "a" is
    // stored as a text, its old unreadable integer entry is no longer written.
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

namespace {

// Problems of one file named one by one; the rest are counted.
constexpr int namedProblems = 20;

}  // namespace

std::optional<ZQPlayerPrefsData> ZQPlayerPrefsData::FromBson(std::span<const std::uint8_t> bytes,
                                                             const std::string& context, int* skippedOut) {
    auto doc = JsonHelpers::FromBson(bytes, context);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        engine::Log::Error("{}: the store is not a document", context);
        return std::nullopt;
    }
    ZQPlayerPrefsData data;
    int problems = 0;
    auto report = [&](std::string_view member, const std::string& key, const JsonHelpers::Value& value,
                      std::string_view what) {
        // Counting comes before the limit test, so problems holds the full total: with 23 of them,
        // 20 are named and the closing warning says 3 more.
        if (++problems > namedProblems) return;
        engine::Log::Warning("{}: {} '{}' is {}, not {}", context, member, key,
                             JsonHelpers::Dump(value, true), what);
    };
    // Counts only entries set aside, whereas problems also includes integers read from another
    // type. One 1.0 and one array under intValues give problems 2 and skipped 1.
    int skipped = 0;
    // A missing section is no error and leaves its map empty; a section that is present but not a
    // document rejects the whole load.
    if (auto it = doc->find("intValues"); it != doc->end()) {
        if (!it->is_object()) {
            engine::Log::Error("{}: intValues is {}, not a document", context, JsonHelpers::TypeName(*it));
            return std::nullopt;
        }
        for (const auto& [key, value] : it->items()) {
            // Tells 1 from 1.0: both are read as 1, but only the second is reported.
            const bool exact = value.is_number_integer() || value.is_number_unsigned();
            if (std::optional<int> number = engine::SettingsStore::SameInteger(value)) {
                data.intValues[key] = *number;
                if (!exact)
                    report("intValues", key, value, fmt::format("an integer; it is read as {}", *number));
            } else {
                report("intValues", key, value, "an integer in range; it is skipped and stays in the file");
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
            // Texts get no conversion as integers do: a number 5 here is set aside, not turned
            // into "5".
            if (value.is_string()) {
                data.stringValues[key] = value.get<std::string>();
            } else {
                report("stringValues", key, value, "a text; it is skipped and stays in the file");
                data.unreadableStrings[key] = value;
                ++skipped;
            }
        }
    }
    if (problems > namedProblems)
        engine::Log::Warning("{}: {} more settings are of the wrong type", context, problems - namedProblems);
    if (skipped > 0) engine::Log::Warning("{}: skipped {} settings of the wrong type", context, skipped);
    // Written only on success; the early returns leave the caller's variable untouched.
    if (skippedOut) *skippedOut = skipped;
    return data;
}

}  // namespace game
