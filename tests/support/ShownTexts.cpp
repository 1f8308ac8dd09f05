// The shown texts of a world and the English ones among them.
#include "support/ShownTexts.h"

#include <map>
#include <regex>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace testing_support {

namespace {

// Climbs from the object to its root and puts each parent's name in front: "Label" below "Hint"
// below "UI" becomes "UI/Hint/Label". A root gives just its name.
std::string PathOf(const engine::SceneObject* object) {
    std::string path = object->name;
    for (const engine::Transform* t = object->transform().parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

// The pieces of a shown text that a table entry may have filled alone: the whole text, and each line with
// its colour tags taken off.
std::vector<std::string> Pieces(const std::string& text) {
    // Matches lower-case tags with an optional value, so "<color=#ff0000>Go</color>" becomes "Go",
    // while "<B>" stays. Being static, the pattern is compiled once.
    static const std::regex tag(R"re(</?[a-z]+(=[^>]*)?>)re");
    std::vector<std::string> pieces{text};
    const std::string plain = std::regex_replace(text, tag, "");
    std::size_t start = 0;
    // For "a\nb" (size 3) start goes 0, 2, 4 and the loop stops. When start equals the size, the
    // line is empty and is dropped below.
    while (start <= plain.size()) {
        std::size_t end = plain.find('\n', start);
        if (end == std::string::npos) end = plain.size();
        std::string line = plain.substr(start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        while (!line.empty() && line.front() == ' ') line.erase(line.begin());
        // The whole text is already the first piece, so a single untagged line is not added twice.
        if (!line.empty() && line != text) pieces.push_back(line);
        start = end + 1;
    }
    return pieces;
}

}  // namespace

std::vector<ShownText> ShownTexts(engine::World& world) {
    std::vector<ShownText> shown;
    for (engine::Text* text : world.FindObjectsOfType<engine::Text>()) {
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        // An enabled text can still be invisible through its canvas groups, so their alpha is
        // checked as well.
        if (engine::CanvasGroup::AlphaOf(text->gameObject()) <= 0.0f) continue;
        shown.push_back({PathOf(text->gameObject()), text->text()});
    }
    return shown;
}

EnglishLeftOver::EnglishLeftOver(const std::string& language) {
    for (const std::string& term : engine::Localization::Terms()) {
        // When several terms share one English text, try_emplace keeps the first, and that term is
        // the one reported.
        english.try_emplace(engine::Localization::Translation(term, "English"), term);
        inLanguage.insert(engine::Localization::Translation(term, language));
    }
}

std::string EnglishLeftOver::Find(const std::string& text) const {
    for (const std::string& piece : Pieces(text)) {
        auto it = english.find(piece);
        // A piece that any term of the language reads as is accepted, such as a word spelled alike
        // in both. With "English" as the language nothing is ever found.
        if (it == english.end() || inLanguage.count(piece)) continue;
        return "\"" + piece + "\" (" + it->second + ")";
    }
    return {};
}

// Each shown text adds at most one entry, since Find stops at its first matching piece.
std::vector<std::string> TextsLeftInEnglish(engine::World& world, const std::string& language) {
    const EnglishLeftOver check(language);
    std::vector<std::string> left;
    for (const ShownText& s : ShownTexts(world))
        if (std::string found = check.Find(s.text); !found.empty()) left.push_back(s.path + ": " + found);
    return left;
}

}  // namespace testing_support
