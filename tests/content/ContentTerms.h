// What the content tests share about the game's words: which fields of templates and scenes hold a
// localisation term and the term each one names (one table, so that every term a screen, a level or the map
// asks for is checked), and how a translation left in English is told.
#pragma once

#include <iterator>
#include <optional>
#include <regex>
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
        {"achievementID", "Achievements/"},
        {"bodyKey", "Map/InfoOverlay/LocationText/"},
    };
    for (std::string_view k : whole)
        if (k == key) return std::string(value);
    for (const Prefixed& p : prefixed)
        if (p.key == key) return std::string(p.category) + std::string(value);
    return std::nullopt;
}

// A sentence left in English in another language's text; names and short labels may well be the same.
inline bool LeftInEnglish(const std::string& english, const std::string& text) {
    static const std::regex word(R"re([A-Za-z]{3,})re");
    return text == english &&
           std::distance(std::sregex_iterator(text.begin(), text.end(), word), std::sregex_iterator()) >= 4;
}

}  // namespace content_terms
