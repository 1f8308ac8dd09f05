// Tests of the localisation tables: CSV quoting, languages by name or code, fallbacks and missing terms.
#include "engine/loc/Localization.h"

#include "../storage/TempAppDataFolder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

// Loads CSV text into the localisation tables and checks which text comes back for a term in the
// chosen language. The tables and the current language are reached through static calls and
// outlive a single test, so the fixture resets both before and after each one. A test loads a
// table, picks a language if it needs another than English, and reads texts back. LogCapture
// objects check the messages, and each is created just before the calls whose messages matter.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Clear();
        // Tests that read a text without choosing a language first rely on this one.
        Localization::SetLanguage("English");
    }
    // The same reset runs afterwards, so no terms or language leak into tests that run later in
    // the process.
    void TearDown() override { SetUp(); }
};

// One table gathers the awkward cases: a byte order mark before the header, both kinds of line
// end, a comma, doubled quotes and a line break inside quotes, a blank row, empty cells, a short
// row and no final line end. The T after \xBF is not a hex digit, so the escape ends there; a
// header starting with A to F would be drawn into it.
constexpr std::string_view table =
    "\xEF\xBB\xBFTerm,English,German,French\r\n"
    "UI/Ok,OK,OK,D'accord\r\n"
    "UI/Greeting,\"Hello, friend\",\"Hallo, \"\"Freund\"\"\",\"Bonjour,\n"
    "ami\"\r\n"
    "\r\n"
    "UI/OnlyEnglish,Only English,,\n"
    "UI/Short,Short\n"
    "Gem/Colour/Red,Red,Rot,Rouge";

TEST_F(LocalizationTest, ReadsQuotedFieldsInEveryLanguage) {
    ASSERT_TRUE(Localization::LoadTable(table, "UI.csv"));
    // Terms keep the order of the rows, and the blank row adds none.
    EXPECT_EQ(Localization::Terms(), (std::vector<std::string>{"UI/Ok", "UI/Greeting", "UI/OnlyEnglish",
                                                               "UI/Short", "Gem/Colour/Red"}));
    EXPECT_EQ(Localization::Get("UI/Greeting"), "Hello, friend");
    EXPECT_EQ(Localization::Translation("UI/Greeting", "German"), "Hallo, \"Freund\"");
    EXPECT_EQ(Localization::Translation("UI/Greeting", "French"), "Bonjour,\nami");
    EXPECT_EQ(Localization::Translation("Gem/Colour/Red", "French"), "Rouge");  // last row without line end
    // Translation answers with the cell as it stands; falling back to English is left to Get.
    EXPECT_EQ(Localization::Translation("UI/OnlyEnglish", "German"), "");
}

TEST_F(LocalizationTest, LanguageByNameOrCode) {
    ASSERT_TRUE(Localization::LoadTable(table, "UI.csv"));
    struct Case {
        const char* request;
        const char* language;
        const char* red;
    };
    const Case cases[] = {
        {"German", "German", "Rot"}, {"de", "German", "Rot"},      {"DE-de", "German", "Rot"},
        {"fr", "French", "Rouge"},   {"fr-FR", "French", "Rouge"}, {"french", "French", "Rouge"},
        {"en-US", "English", "Red"}, {"EN", "English", "Red"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        // Asking for the language already in use also answers true, as the second and third cases
        // do after the first.
        EXPECT_TRUE(Localization::SetLanguage(c.request));
        EXPECT_EQ(Localization::CurrentLanguage(), c.language);
        EXPECT_EQ(Localization::Get("Gem/Colour/Red"), c.red);
    }
    LogCapture capture;
    // Neither a code without a column nor the first letter of one is enough to match.
    for (const char* unknown : {"Klingon", "es", "e", ""}) EXPECT_FALSE(Localization::SetLanguage(unknown));
    // The message names English because the last case above chose it; reordering the cases changes
    // this text.
    EXPECT_TRUE(capture.Contains("Localization: unknown language 'Klingon'; keeping English"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

// Screens read their texts again on the notice, so it comes once per real change and after the change.
TEST_F(LocalizationTest, AChangeOfLanguageIsAnnouncedOnceAfterItHappened) {
    ASSERT_TRUE(Localization::LoadTable(table, "UI.csv"));
    LogCapture quiet;
    std::vector<std::string> heard;
    // The handler reads a text while it is being called, so hearing "Rot" proves the new language
    // was already in force.
    const HandlerId id =
        Localization::LanguageChanged().Add([&] { heard.push_back(Localization::Get("Gem/Colour/Red")); });
    Localization::SetLanguage("de-DE");
    Localization::SetLanguage("German");   // already current
    Localization::SetLanguage("Klingon");  // refused
    Localization::SetLanguage("fr");
    {
        // A lookup in another language is no change of the player's.
        LookupLanguage lookup("English");
        // The override lasts as long as the lookup object; after the block French is current
        // again, and no notice was sent.
        EXPECT_EQ(Localization::Get("Gem/Colour/Red"), "Red");
    }
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
    // The handler refers to the local list, and TearDown switches from French back to English.
    // Left registered, it could be called after that list is gone.
    Localization::LanguageChanged().Remove(id);
    EXPECT_EQ(heard, (std::vector<std::string>{"Rot", "Rouge"}));
}

// Saves keep some texts as they were shown; they read again in whatever language is chosen now.
TEST_F(LocalizationTest, ATextShownInOneLanguageReadsAgainInTheCurrentOne) {
    ASSERT_TRUE(Localization::LoadTable(table, "UI.csv"));
    Localization::SetLanguage("French");
    // The text is traced back to its term through any language: "Rot" is the German for
    // Gem/Colour/Red, whose French is "Rouge".
    EXPECT_EQ(Localization::InCurrentLanguage("Rot"), "Rouge");
    EXPECT_EQ(Localization::InCurrentLanguage("Red"), "Rouge");
    EXPECT_EQ(Localization::InCurrentLanguage("OK"), "D'accord");
    EXPECT_EQ(Localization::InCurrentLanguage("Only English"), "Only English") << "English is its fallback";
    EXPECT_EQ(Localization::InCurrentLanguage("Mira's game"), "Mira's game") << "no term: as it stands";
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::InCurrentLanguage("OK"), "OK") << "the current language reads it so already";
}

TEST_F(LocalizationTest, EmptyTranslationFallsBackToEnglish) {
    ASSERT_TRUE(Localization::LoadTable(table, "UI.csv"));
    Localization::SetLanguage("de");
    // The German cell of this row is present but empty, which counts as no translation.
    EXPECT_EQ(Localization::Get("UI/OnlyEnglish"), "Only English");
    EXPECT_EQ(Localization::Get("UI/Short"), "Short");  // a row with missing columns
    std::string text;
    EXPECT_TRUE(Localization::TryGet("UI/Greeting", text));
    EXPECT_EQ(text, "Hallo, \"Freund\"");
}

TEST_F(LocalizationTest, MissingTermAnswersItselfAndWarnsOnce) {
    ASSERT_TRUE(Localization::LoadTable(table, "UI.csv"));
    LogCapture capture;
    EXPECT_EQ(Localization::Get("UI/Nope"), "UI/Nope");
    EXPECT_EQ(Localization::Get("UI/Nope"), "UI/Nope");
    // Both lookups above answered with the term itself, yet only the first was logged.
    EXPECT_EQ(capture.CountText("Localization: missing term 'UI/Nope'"), 1);
    // Filled beforehand to show that a failed TryGet leaves its output alone.
    std::string text = "unchanged";
    EXPECT_FALSE(Localization::TryGet("UI/Nope", text));
    EXPECT_FALSE(Localization::HasTerm("UI/Nope"));
    EXPECT_TRUE(Localization::HasTerm("UI/Ok"));
    EXPECT_EQ(text, "unchanged");
    // TryGet and HasTerm are silent about a missing term, so the total stays at one.
    EXPECT_EQ(capture.Messages().size(), 1u);
}

TEST_F(LocalizationTest, BrokenTablesAreReported) {
    struct Case {
        const char* csv;
        const char* message;
    };
    const Case cases[] = {
        {"Key,English\nA,B\n", "Localization: Bad.csv: the first row must be 'Term,English,German,French'"},
        {"Term,German\nA,B\n", "Localization: Bad.csv: the first row must be 'Term,English,German,French'"},
        {"Term,English,German,French\nA,\"open\nB,C\n",
         "Localization: Bad.csv: the quote opened on line 2 is never closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        // A fresh capture for each case, so that a message from one cannot satisfy the next.
        LogCapture capture;
        EXPECT_FALSE(Localization::LoadTable(c.csv, "Bad.csv"));
        EXPECT_TRUE(capture.Contains(c.message));
        // A refused table leaves no rows behind, not even those read before the fault.
        EXPECT_TRUE(Localization::Terms().empty());
    }
    LogCapture capture;
    EXPECT_TRUE(Localization::LoadTable("Term,English\nA,Alpha\nA,Again\n", "Thin.csv"));
    EXPECT_TRUE(capture.Contains("Localization: Thin.csv: no column for German"));
    EXPECT_TRUE(capture.Contains("Localization: Thin.csv:3: term 'A' is defined again; the later text wins"));
    EXPECT_EQ(Localization::Get("A"), "Again");

    LogCapture stray;
    // The unquoted comma splits "Ja, doch" in two, giving five fields under four headings.
    EXPECT_TRUE(Localization::LoadTable("Term,English,German,French\nB,Yes,Ja, doch,Oui\n", "Stray.csv"));
    EXPECT_TRUE(stray.Contains(
        "Localization: Stray.csv:2: term 'B' has 5 fields for 4 columns; a text with a comma needs quotes"));
}

TEST_F(LocalizationTest, LoadFolderReadsEveryCsvFile) {
    test::TempAppDataFolder folder;
    // The stream is a temporary that closes at the end of the statement, so each file is fully
    // written before the folder is read.
    auto write = [&](const char* name, std::string_view text) { std::ofstream(folder / name) << text; };
    write("UI.csv", table);
    write("Credits.csv", "Term,English,German,French\nCredits/Team,Team,Mannschaft,Équipe\n");
    // The content is a valid table, so only the file extension can keep it out.
    write("notes.txt", "Term,English,German,French\nNot/Loaded,x,y,z\n");
    // Loaded beforehand to show that LoadFolder replaces earlier terms instead of adding to them.
    Localization::LoadTable("Term,English,German,French\nOld/Term,a,b,c\n", "old");

    ASSERT_TRUE(Localization::LoadFolder(folder.Path()));
    EXPECT_TRUE(Localization::HasTerm("Credits/Team"));
    EXPECT_TRUE(Localization::HasTerm("UI/Ok"));
    EXPECT_FALSE(Localization::HasTerm("Not/Loaded"));
    EXPECT_FALSE(Localization::HasTerm("Old/Term"));
    EXPECT_EQ(Localization::Terms().front(), "Credits/Team");  // files in name order

    LogCapture capture;
    EXPECT_FALSE(Localization::LoadFolder(folder / "absent"));
    EXPECT_TRUE(capture.ContainsSubstring("Localization: cannot read the folder"));
}

}  // namespace
}  // namespace engine
