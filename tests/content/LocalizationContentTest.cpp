// The game reads in English, German and French: the tables load without a repeated term or a split text,
// every term has all three languages with the same placeholders, and every term the code names exists.
// Terms that templates and scenes name are checked with the rest of their references (CampaignContentTest),
// conversations by ConversationContentTest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "ContentTerms.h"
#include "board/GemColour.h"
#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/render/QualitySettings.h"

using content_terms::LeftInEnglish;
using namespace engine;

namespace {

const std::filesystem::path kData(VQZ_SOURCE_DATA_DIR);

void LoadTables() {
    ASSERT_TRUE(Localization::LoadFolder(kData / "Localization"));
}

// A repeated term or an unquoted comma is reported by the loader; either would show the wrong text.
TEST(LocalizationContent, TheTablesLoadWithoutARepeatedTermOrASplitText) {
    LogCapture log;
    LoadTables();
    for (const auto& m : log.Messages()) ADD_FAILURE() << m.text;
}

// The markers that the code fills in ("<NUM>", "<Enemy>", "#") and the text's colour tags, which a lost
// "</color>" would spill over the rest of a line. The possessive "<PLAYERS>" may become "<PLAYER>" where a
// language says "of <PLAYER>" instead.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex marker(R"re(</?[A-Za-z_]+(?:=[^>]*)?>|#)re");
    std::multiset<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it)
        out.insert(it->str() == "<PLAYERS>" ? "<PLAYER>" : it->str());
    return out;
}

TEST(LocalizationContent, EveryTermHasEnglishGermanAndFrenchWithTheSamePlaceholders) {
    LoadTables();
    ASSERT_FALSE(Localization::Terms().empty());
    for (const auto& term : Localization::Terms()) {
        const std::string english = Localization::Translation(term, "English");
        for (const char* lang : Localization::languages) {
            const std::string text = Localization::Translation(term, lang);
            EXPECT_FALSE(text.empty()) << term << " has no " << lang << " text";
            if (text.empty()) continue;
            if (lang != std::string("English"))
                EXPECT_FALSE(LeftInEnglish(english, text))
                    << term << ": the " << lang << " text is the English one";
            EXPECT_EQ(Placeholders(text), Placeholders(english))
                << term << ": the " << lang << " text \"" << text << "\" has other placeholders than \""
                << english << "\"";
        }
    }
}

TEST(LocalizationContent, ASentenceLeftInEnglishIsToldFromANameOrALabel) {
    EXPECT_TRUE(LeftInEnglish("Hold the yard behind the barricades", "Hold the yard behind the barricades"));
    EXPECT_FALSE(LeftInEnglish("Lantern Yard Studio", "Lantern Yard Studio"));
    EXPECT_FALSE(LeftInEnglish("Hold the yard behind the barricades", "Halte den Hof hinter den Barrikaden"));
}

TEST(LocalizationContent, PlaceholdersAreCountedWithThePossessiveAsTheName) {
    EXPECT_EQ(Placeholders("<PLAYERS> powers # <NUM></color>"), Placeholders("de <PLAYER>: <NUM></color> #"));
    EXPECT_NE(Placeholders("<NUM> of <NUM>"), Placeholders("<NUM>"));
    EXPECT_NE(Placeholders("Defeat <Enemy>"), Placeholders("Besiege <Feind>"));
    EXPECT_NE(Placeholders("<color=#ff0>Hot</color> tile"), Placeholders("<color=#ff0>Heißes Feld"));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every string literal of the game's sources that has the shape of a whole term in one of the tables'
// categories ("UI/EndTurn", "Combat/Forced Mutation"), wherever it stands: a lookup, a ternary, a constant or
// a table of terms. A literal that begins a longer term ("Perk/ChannelWill" of "Perk/ChannelWill/Desc") is a
// stem the code builds on; built-up terms are checked by their own tests.
std::map<std::string, std::set<std::string>> TermsNamedInTheCode(const std::filesystem::path& src) {
    std::set<std::string> categories, stems;
    for (const std::string& term : Localization::Terms()) {
        categories.insert(term.substr(0, term.find('/')));
        for (size_t slash = term.find('/'); slash != std::string::npos; slash = term.find('/', slash + 1))
            stems.insert(term.substr(0, slash));
    }
    static const std::regex literal(R"re("([A-Za-z]+/[^"\\<>{}%]*[^"\\<>{}%/ ])")re");
    std::map<std::string, std::set<std::string>> named;
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = ReadFile(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            std::string value = (*it)[1];
            if (!categories.count(value.substr(0, value.find('/'))) || stems.count(value)) continue;
            named[value].insert(std::filesystem::relative(e.path(), src).generic_string());
        }
    }
    return named;
}

TEST(LocalizationContent, EveryTermNamedInTheCodeExists) {
    LoadTables();
    std::map<std::string, std::set<std::string>> named = TermsNamedInTheCode(kData.parent_path() / "src");
    // The search sees lookups, ternaries and tables of terms alike.
    for (const char* known : {"Combat/Forced Mutation", "UI/ENABLED", "UI/DISABLED",
                              "Start/GooglePlay/Connected", "ObjectiveName/LearnTheBasics"})
        EXPECT_TRUE(named.count(known)) << known;
    for (const auto& [term, files] : named) {
        if (Localization::HasTerm(term)) continue;
        std::string where;
        for (const std::string& f : files) where += (where.empty() ? "" : ", ") + f;
        ADD_FAILURE() << "missing term " << term << " (" << where << ")";
    }
}

// Terms the code builds from a name of its own (a quality level, a gem colour): each name has its term.
TEST(LocalizationContent, EveryTermTheCodeBuildsFromANameExists) {
    LoadTables();
    std::vector<std::string> built;
    for (const std::string& name : QualitySettings::names())
        built.push_back("Start/Settings/Quality/" + name);
    for (const char* name : {"None", "Fast", "Good"})
        built.push_back(std::string("Start/Settings/Antialiasing/") + name);
    for (const auto& member : EnumMembers<game::GemColour>())
        built.push_back("Gem/Colour/" + std::string(member.name));
    for (const std::string& term : built) EXPECT_TRUE(Localization::HasTerm(term)) << "missing term " << term;
}

// The words a template or scene writes into a text box itself, where no term replaces them: they would read
// in English whatever the language. Reported as "<file>: <object path>: "<text>"".
void WordsShownWithoutATerm(const Json& j, const std::string& at, std::vector<std::string>& out) {
    static const std::regex word(R"re([A-Za-z]{3,})re");
    if (j.is_object()) {
        std::string here = at;
        if (j.contains("components") && j["components"].is_array()) {
            here = at + "/" + j.value("name", j.value("template", std::string("?")));
            bool localised = false;
            std::string shown;
            for (const Json& c : j["components"]) {
                if (!c.is_object()) continue;
                const std::string type = c.value("type", std::string());
                localised |= type == "UILocalizedText";
                if (type == "Text" && c.contains("fields") && c["fields"].is_object() &&
                    c["fields"].contains("text") && c["fields"]["text"].is_string())
                    shown = c["fields"]["text"].get<std::string>();
            }
            if (!localised && std::regex_search(shown, word)) out.push_back(here + ": \"" + shown + "\"");
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "components") WordsShownWithoutATerm(*it, here, out);
    } else if (j.is_array()) {
        for (const Json& item : j) WordsShownWithoutATerm(item, at, out);
    }
}

TEST(LocalizationContent, EveryWordATemplateOrSceneShowsIsATerm) {
    int files = 0;
    for (const char* folder : {"Prefabs", "Scenes"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(kData / folder)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            ++files;
            const std::string file = std::filesystem::relative(e.path(), kData).generic_string();
            std::vector<std::string> shown;
            WordsShownWithoutATerm(Json::parse(ReadFile(e.path()), nullptr, false), "", shown);
            for (const std::string& s : shown) ADD_FAILURE() << file << ": " << s;
        }
    EXPECT_GT(files, 100);
}

}  // namespace
