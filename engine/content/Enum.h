// VQZ_ENUM declares an enum class together with its member names, for templates, saves and texts.
//   VQZ_ENUM(CollectibleType, Health, Will, Melee = 2, Ranged, Zeridid)
// Members may carry "= integer"; names are matched case-sensitively unless asked otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename E>
struct EnumTraits {
    static constexpr bool defined = false;
};

struct EnumMember {
    std::string name;
    int value;
};

// Splits "A, B = 3, C" into members with values; used once per enum type.
std::vector<EnumMember> ParseEnumMembers(const char* text);

template <typename E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumMembers(EnumTraits<E>::Text());
    return members;
}

// The member name, or the number as text for a value without a member.
template <typename E>
std::string EnumName(E value) {
    for (const auto& m : EnumMembers<E>())
        if (m.value == static_cast<int>(value)) return m.name;
    return std::to_string(static_cast<int>(value));
}

template <typename E>
std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
    auto eq = [ignoreCase](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (ignoreCase) {
                if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            }
            if (x != y) return false;
        }
        return true;
    };
    for (const auto& m : EnumMembers<E>())
        if (eq(m.name, name)) return static_cast<E>(m.value);
    return std::nullopt;
}

template <typename E>
bool EnumIsDefined(int value) {
    for (const auto& m : EnumMembers<E>())
        if (m.value == value) return true;
    return false;
}

template <typename E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& m : EnumMembers<E>()) out.push_back(static_cast<E>(m.value));
    return out;
}

}  // namespace engine

#define VQZ_ENUM(Name, ...)                                                    \
    enum class Name : int { __VA_ARGS__ };                                     \
    inline const char* VqzEnumText(Name*) { return #__VA_ARGS__; }             \
    inline constexpr bool VqzEnumDefined(Name*) { return true; }

namespace engine {
// Found by argument-dependent lookup on the pointer type, so VQZ_ENUM works inside any namespace.
template <typename E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E* p) { VqzEnumText(p); };

template <ReflectedEnum E>
struct EnumTraits<E> {
    static constexpr bool defined = true;
    static const char* Text() { return VqzEnumText(static_cast<E*>(nullptr)); }
};
}  // namespace engine
