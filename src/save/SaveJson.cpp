// JSON texts inside the save.
#include "save/SaveJson.h"

#include <limits>

#include "engine/core/Log.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

// Reads and writes the JSON texts held under save keys and converts them to and from plain lists.
// ReadStringList goes through Parse and then StringListFrom; messages carry the prefix built by
// KeyContext, so a log line names the store and the key. Bad data costs as little as possible: a
// value of the wrong kind gives an empty list, and a wrong entry is skipped while its neighbours
// stay. An empty text counts as no document and is not logged.
std::optional<SaveJson::Value> SaveJson::Parse(std::string_view text, std::string_view key) {
    if (text.empty()) return std::nullopt;
    return engine::JsonHelpers::Parse(text, KeyContext(key));
}

std::string SaveJson::KeyContext(std::string_view key) {
    return ZQPlayerPrefs::StoreFileName() + ": save key '" + std::string(key) + "'";
}

std::string SaveJson::Dump(const Value& value) {
    return engine::JsonHelpers::Dump(value, true);
}

std::vector<std::string> SaveJson::ReadStringList(std::string_view text, std::string_view key) {
    auto doc = Parse(text, key);
    return doc ? StringListFrom(*doc, key) : std::vector<std::string>{};
}

std::vector<std::string> SaveJson::StringListFrom(const Value& value, std::string_view key) {
    std::vector<std::string> out;
    // A JSON null is taken as an empty list without a warning, unlike any other value that is not
    // an array.
    if (value.is_null()) return out;
    if (!value.is_array()) {
        engine::Log::Warning("{}: expected a list of texts, found {}", SaveJson::KeyContext(key),
                             engine::JsonHelpers::TypeName(value));
        return out;
    }
    int skipped = 0;
    for (const auto& element : value) {
        if (element.is_string()) {
            out.push_back(element.get<std::string>());
        } else {
            ++skipped;
        }
    }
    // One warning sums up the whole list, so a badly damaged one does not fill the log.
    if (skipped > 0)
        engine::Log::Warning("{}: skipped {} entries that are not texts", SaveJson::KeyContext(key), skipped);
    return out;
}

SaveJson::Value SaveJson::ToValue(const std::vector<std::string>& list) {
    // Starting from an array makes an empty list come out as [] and not as null.
    Value out = Value::array();
    for (const auto& s : list) out.push_back(s);
    return out;
}

std::vector<int> SaveJson::IntListFrom(const Value& value, std::string_view key) {
    std::vector<int> out;
    if (value.is_null()) return out;
    if (!value.is_array()) {
        engine::Log::Warning("{}: expected a list of numbers, found {}", SaveJson::KeyContext(key),
                             engine::JsonHelpers::TypeName(value));
        return out;
    }
    int skipped = 0;
    for (const auto& element : value) {
        // Unsigned values also count as integers, so they are kept out of this branch:
        // 18446744073709551615 read as a signed number would turn into -1 and pass the range test.
        // They get their own comparison below. Fractions such as 2.5 match neither branch and are
        // skipped.
        if (element.is_number_integer() && !element.is_number_unsigned() &&
            element.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            element.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            out.push_back(static_cast<int>(element.get<std::int64_t>()));
        } else if (element.is_number_unsigned() &&
                   element.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}) {
            out.push_back(static_cast<int>(element.get<std::uint64_t>()));
        } else {
            ++skipped;
        }
    }
    if (skipped > 0)
        engine::Log::Warning("{}: skipped {} entries that are not whole numbers", SaveJson::KeyContext(key),
                             skipped);
    return out;
}

}  // namespace game
