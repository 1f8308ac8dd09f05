// The content of the desktop file store: integer settings and scrambled text settings.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/JsonHelpers.h"

namespace game {

struct ZQPlayerPrefsData {
    std::map<std::string, int> intValues;
    // Each value as it is kept in the file: scrambled.
    std::map<std::string, std::string> stringValues;
    // Entries of the file that are of the wrong type, as they were: written back unless the key was set
    // since, so no setting is ever dropped from the file and its backup without a word.
    engine::JsonHelpers::Value unreadableInts = engine::JsonHelpers::Value::object();
    engine::JsonHelpers::Value unreadableStrings = engine::JsonHelpers::Value::object();

    // The file form: one BSON document holding `intValues` and `stringValues`, in that order.
    std::vector<std::uint8_t> ToBson() const;
    // None (logged with `context`) when the bytes are not such a document. An integer entry written as
    // another type that means the same ("0", 1.0, true) is read as that integer; other entries of the wrong
    // type are named in a warning, skipped and kept aside (`skipped`, when given, tells how many). The rest
    // of the document is kept.
    static std::optional<ZQPlayerPrefsData> FromBson(std::span<const std::uint8_t> bytes,
                                                     const std::string& context, int* skipped = nullptr);
    // No setting at all, readable or not.
    bool Empty() const {
        return intValues.empty() && stringValues.empty() && unreadableInts.empty() &&
               unreadableStrings.empty();
    }
};

}  // namespace game
