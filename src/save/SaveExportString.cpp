// Building and splitting the save export string.
#include "save/SaveExportString.h"

#include <vector>

#include "engine/core/Text.h"
#include "save/SavePacking.h"

namespace game {

namespace {

// Rewrites the '~' run of every "@&~*@"; the closing '@' may open the next pattern.
template <typename Map>
std::string RewriteRuns(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '@' && i + 1 < text.size() && text[i + 1] == '&') {
            std::size_t j = i + 2;
            while (j < text.size() && text[j] == '~') ++j;
            if (j < text.size() && text[j] == '@') {
                out += "@&";
                out.append(map(j - (i + 2)), '~');
                i = j;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

std::string SaveExportString::EscapeField(std::string_view field) {
    return RewriteRuns(field, [](std::size_t n) -> std::size_t { return n == 0 ? 2 : n == 1 ? 1 : n + 1; });
}

std::string SaveExportString::UnescapeField(std::string_view field) {
    return RewriteRuns(field, [](std::size_t n) -> std::size_t { return n == 2 ? 0 : n >= 3 ? n - 1 : n; });
}

std::string SaveExportString::Build(const Fields& fields) {
    std::string out = fields.date;
    out += separator;
    out += fields.version;
    for (const std::string* packed : {&fields.bools, &fields.ints, &fields.strings}) {
        out += separator;
        out += EscapeField(*packed);
    }
    return out;
}

std::optional<SaveExportString::Fields> SaveExportString::Split(std::string_view text) {
    // A pasted text may come with blanks around it. Inside, only the date and the version are trimmed: a
    // packed field starts with a key and ends with a value, and either may begin or end with a blank.
    text = engine::TrimWhitespace(text);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
        if (parts.size() > 5) return std::nullopt;
    }
    if (parts.size() != 5) return std::nullopt;
    Fields f;
    f.date = std::string(engine::TrimWhitespace(parts[0]));
    f.version = std::string(engine::TrimWhitespace(parts[1]));
    f.bools = UnescapeField(parts[2]);
    f.ints = UnescapeField(parts[3]);
    f.strings = UnescapeField(parts[4]);
    return f;
}

int SaveExportString::ReadVersion(std::string_view field) {
    int version = 0;
    return SavePacking::ParseInt(field, version) ? version : 0;
}

}  // namespace game
