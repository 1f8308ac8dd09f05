// Which fields of templates and scenes hold a localisation term, and the term each one names: the content
// tests check through this one table that every term a screen, a level or the map asks for is there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content_terms {

// The term that a field of this name asks for when it holds `value`, or nothing when the field is no term.
// Some fields hold a whole term; others hold the last part, and the code puts a category in front.
inline std::optional<std::string> TermNamedByField(std::string_view key, std::string_view value) {
    if (value.empty()) return std::nullopt;
    static constexpr std::string_view whole[] = {
        "term",
        "localizedNameKey",
        "localizedDescKey",
        "localisedNameKey",
        "weaponLocalizedNameKey",
        "weaponDescription",
        "flavourTextKey",
        "messageKey",
        "startMessageTitle",
        "startMessageText",
        "tipKey",
        "tipKeys",
        "basicTips",
        "defensiveDescription",
        "offensiveDescription",
        "playerClassName",
        "optionalCustomStatusKey",
        "withLocalizedKey",
        "preLaunchTipKey",
    };
    struct Prefixed {
        std::string_view key, category;
    };
    static constexpr Prefixed prefixed[] = {
        {"levelNameKey", "LevelName/"},
        {"optionalCustomMissionNameKey", "CustomObjectiveName/"},
        {"characterNameKey", "CharacterName/"},
        {"characterNameLocKey", "CharacterName/"},
        {"characterTargetNameKey", "CharacterName/"},
        {"characterProTipKey", "EnemyTip/"},
        {"friendNameKey", "ObjectiveDataFriendName/"},
        {"titleKey", "Map/InfoOverlay/LocationName/"},
        {"bodyKey", "Map/InfoOverlay/LocationText/"},
    };
    for (std::string_view k : whole)
        if (k == key) return std::string(value);
    for (const Prefixed& p : prefixed)
        if (p.key == key) return std::string(p.category) + std::string(value);
    return std::nullopt;
}

}  // namespace content_terms
