// JSON texts inside the save's text dictionary: compact, members in declaration order, read without throwing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/JsonHelpers.h"

namespace game {

// An empty text means "no document" and reads quietly as none; a malformed one is logged with its key.
class SaveJson {
public:
    using Value = engine::JsonHelpers::Value;

    static std::optional<Value> Parse(std::string_view text, std::string_view key);
    // How messages name a save key: the store's file and the key ("VQZSave: save key 'MapState'").
    static std::string KeyContext(std::string_view key);
    static std::string Dump(const Value& value);

    // An array of texts; null, absent or malformed give an empty list, wrong elements are skipped (logged).
    static std::vector<std::string> ReadStringList(std::string_view text, std::string_view key);
    static std::vector<std::string> StringListFrom(const Value& value, std::string_view key);
    static Value ToValue(const std::vector<std::string>& list);
    static std::vector<int> IntListFrom(const Value& value, std::string_view key);
};

}  // namespace game
