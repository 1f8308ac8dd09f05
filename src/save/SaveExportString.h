// The export string that carries a whole save: five fields joined by "@&@".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Fields: export date, save version, packed flags, packed integers, packed texts. A packed field that holds
// "@&@" is escaped so that it cannot split the string: every "@&" + k '~' + "@" has its '~' run lengthened
// (0 becomes 2, k >= 2 becomes k + 1; a single '~' stays). Our packed texts never hold "~~", so fields
// without "@&@" are carried byte for byte.
class SaveExportString {
public:
    static constexpr std::string_view separator = "@&@";

    struct Fields {
        std::string date;
        std::string version;
        std::string bools;
        std::string ints;
        std::string strings;
    };

    static std::string Build(const Fields& fields);
    // Exactly five fields, each trimmed of white space, the packed ones unescaped; none otherwise.
    static std::optional<Fields> Split(std::string_view text);
    // The version field as a decimal integer; 0 when it is not one.
    static int ReadVersion(std::string_view field);

    static std::string EscapeField(std::string_view field);
    static std::string UnescapeField(std::string_view field);
};

}  // namespace game
