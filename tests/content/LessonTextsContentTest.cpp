// What the lessons, the intro cards and the hints tell a newcomer agrees with the rules as the game plays
// them, in every language: no text teaches a path that ends on an enemy (a path stops beside one; a
// hostile in reach is clicked), and the texts that name how to act say click with a mouse and tap on a touch
// screen, the touch wording standing under the term's "_Touch" twin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/SourceDataDir.h"
#include "engine/core/PlatformFlags.h"
#include "engine/loc/Localization.h"
#include "ui/input/InputWording.h"

using engine::Localization;

namespace {

const std::filesystem::path kData(VQZ_SOURCE_DATA_DIR);

void LoadTables() {
    if (!Localization::HasTerm("Intro/Page3Text"))
        ASSERT_TRUE(Localization::LoadFolder(kData / "Localization"));
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The terms a newcomer reads while learning: the map's intro cards, the lesson boxes and the hints.
bool IsLessonOrHint(const std::string& term) {
    for (const char* prefix : {"Intro/", "Tutorial/", "UI/CardTip", "UI/TapClick", "MapHub/Overlay/Hint",
                               "SlotMachine/", "Power/Instruction/", "Gallery/", "Tips/"})
        if (StartsWith(term, prefix)) return true;
    return false;
}

bool IsTouchTerm(const std::string& term) {
    return term.ends_with(game::InputWording::kTouchSuffix) || term.find("Mobile") != std::string::npos;
}

// Every text of the lessons' conversations, in every language the files come in.
std::vector<std::string> LessonConversationLines() {
    std::vector<std::string> lines;
    static const std::regex line(R"re("Dialogue"\s*:\s*"((?:[^"\\]|\\.)*)")re");
    for (const auto& entry : std::filesystem::directory_iterator(kData / "Dialogues" / "Comic")) {
        if (!StartsWith(entry.path().filename().string(), "Tutorial-")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        for (std::sregex_iterator it(all.begin(), all.end(), line), end; it != end; ++it)
            lines.push_back(entry.path().filename().string() + ": " + (*it)[1].str());
    }
    return lines;
}

// Each rule by its name, with what a text that went against it would say.
struct Rule {
    const char* name;
    std::regex contradiction;
};

TEST(LessonTextsContent, NoLessonOrCardTeachesAnAttackTheGameRefuses) {
    LoadTables();
    const std::regex::flag_type i = std::regex::icase;
    const Rule rules[] = {
        {"a dragged path never ends on an enemy",
         std::regex(
             R"(\bend(s|ing)? (a|your|the|my) path on\b|\bpath (that )?ends on\b|\bcharge it at the end\b|)"
             R"(beende einen (pfad|weg) auf|endet ein (pfad|weg) auf|termine[zs]? un chemin sur)",
             i)},
        {"a hostile in reach is attacked by a click, not by walking onto it",
         std::regex(R"(\bwalk (on|onto) (an? |the )?(enemy|raider|zozezi|gobbler)|)"
                    R"(\bstep (on|onto) (an? |the )?(enemy|raider|zozezi|gobbler))",
                    i)},
    };
    std::vector<std::string> texts;
    for (const std::string& term : Localization::Terms())
        if (IsLessonOrHint(term))
            for (const char* lang : Localization::languages)
                texts.push_back(term + " (" + lang + "): " + Localization::Translation(term, lang));
    for (const std::string& line : LessonConversationLines()) texts.push_back(line);
    ASSERT_GT(texts.size(), 100u) << "the lesson texts were not found";
    for (const Rule& rule : rules)
        for (const std::string& text : texts)
            EXPECT_FALSE(std::regex_search(text, rule.contradiction))
                << "goes against \"" << rule.name << "\": " << text;

    // The card that teaches the attack says how it is made.
    const struct {
        const char* lang;
        const char* mouse;
        const char* touch;
    } words[] = {
        {"English", "Click", "Tap"}, {"German", "Klicke", "Tippe"}, {"French", "Cliquez", "Touchez"}};
    for (const auto& w : words) {
        EXPECT_NE(Localization::Translation("Intro/Page3Text", w.lang).find(w.mouse), std::string::npos)
            << w.lang;
        EXPECT_NE(Localization::Translation("Intro/Page3Text_Touch", w.lang).find(w.touch), std::string::npos)
            << w.lang;
    }
}

TEST(LessonTextsContent, HintsSayClickWithAMouseAndTapOnATouchScreen) {
    LoadTables();
    const std::regex touchWords(R"(\btap\b|\btapp?ing\b|\bfinger\b|\btouch\b|\btipp(e|en)?\b|\bfinger\b|)"
                                R"(\btouchez\b|\btouche\b|\btouche-le\b|\bdoigt\b)",
                                std::regex::icase);
    int twins = 0;
    for (const std::string& term : Localization::Terms()) {
        if (!IsLessonOrHint(term) || IsTouchTerm(term)) continue;
        for (const char* lang : Localization::languages)
            EXPECT_FALSE(std::regex_search(Localization::Translation(term, lang), touchWords))
                << term << " speaks of touch to a mouse in " << lang << ": "
                << Localization::Translation(term, lang);
        twins += Localization::HasTerm(term + game::InputWording::kTouchSuffix);
    }
    EXPECT_GE(twins, 8) << "the hints' touch wordings";

    // The game takes the twin on a touch screen and the term itself elsewhere.
    Localization::SetLanguage("English");
    for (const bool touch : {false, true}) {
        engine::PlatformFlagsOverride platform(touch, touch);
        EXPECT_EQ(game::InputWording::Get("Intro/Page3Text"),
                  Localization::Get(touch ? "Intro/Page3Text_Touch" : "Intro/Page3Text"));
        EXPECT_EQ(game::InputWording::Get("Intro/Page1Text"), Localization::Get("Intro/Page1Text"))
            << "a term without a twin is the same for both";
    }
}

}  // namespace
