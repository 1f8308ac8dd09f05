// What the player reads on screen: the texts of a world that show now, and those that read in English while
// another language is chosen.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace testing_support {

struct ShownText {
    std::string path;  // the object's path from its root, "Title/UI/Begin/Hint/Label"
    std::string text;
};

// Every enabled text of an active object that shows something (its canvas groups not faded out).
std::vector<ShownText> ShownTexts(engine::World& world);

// The tables' English texts that read otherwise in one language: a shown text equal to one of them (whole, or
// one of its lines without colour tags) bypassed that language. Built from the tables loaded now.
class EnglishLeftOver {
public:
    explicit EnglishLeftOver(const std::string& language);
    // "" when the text is the language's own, else "\"<piece>\" (<term>)".
    std::string Find(const std::string& text) const;

private:
    std::map<std::string, std::string> english;  // English text -> a term that reads so
    std::set<std::string> inLanguage;            // every text of the language's column
};

// The shown texts of the world that EnglishLeftOver finds, each "<path>: "<piece>" (<term>)".
std::vector<std::string> TextsLeftInEnglish(engine::World& world, const std::string& language);

}  // namespace testing_support
