// Parsing of enum member lists written by VQZ_ENUM.
#include "engine/content/Enum.h"

#include <cstdlib>

namespace engine {

// Cuts the text at commas and numbers the members as C++ does, counting on from the last value:
// "Health, Will, Melee = 5, Ranged" gives 0, 1, 5, 6.
std::vector<EnumMember> ParseEnumMembers(const char* text) {
    std::vector<EnumMember> out;
    std::string_view s(text);
    int next = 0;
    size_t pos = 0;
    auto trim = [](std::string_view v) {
        while (!v.empty() && (v.front() == ' ' || v.front() == '\n' || v.front() == '\t')) v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\n' || v.back() == '\t')) v.remove_suffix(1);
        return v;
    };
    while (pos <= s.size()) {
        size_t comma = s.find(',', pos);
        if (comma == std::string_view::npos) comma = s.size();
        std::string_view item = trim(s.substr(pos, comma - pos));
        pos = comma + 1;
        // An empty piece, as after a trailing comma, adds no member and uses up no value.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string name(trim(item.substr(0, eq)));
        int value = next;
        if (eq != std::string_view::npos) {
            std::string number(trim(item.substr(eq + 1)));
            // Base 0 reads the prefixes as C++ does: "0x10" is 16 and "010" is 8.
            value = static_cast<int>(std::strtol(number.c_str(), nullptr, 0));
        }
        out.push_back({name, value});
        next = value + 1;
    }
    return out;
}

}  // namespace engine
