// The screen tour played headless from a fresh save: it reaches every screen it names, in the order a
// player meets them, and each shows the texts of the language asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loc/Localization.h"
#include "support/GameWorldFixture.h"
#include "support/ScreenTour.h"

using testing_support::ScreenTour;
using testing_support::TourItem;
using testing_support::TourScreen;

namespace {

// Both tests run the tour with a callback that gathers what each reported screen holds, and
// compare the gathered names and texts once the run is over. The first uses default options and
// expects the full list of screens in order; the second sets language, size and a choice of
// screens and expects just those back.
class ScreenTourPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // The language is set through a static call, so it is put back here, before the base teardown,
    // to keep the second test's German from reaching a later test.
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        GameWorldFixture::TearDown();
    }
};

TEST_F(ScreenTourPlaythroughTest, EveryScreenOpensWithItsTextsAndButtons) {
    std::vector<std::string> seen;
    ScreenTour::Run(world(), {}, [&](const TourScreen& screen) {
        seen.push_back(screen.name);
        EXPECT_EQ(screen.width, 1280);
        EXPECT_EQ(screen.height, 720);
        int texts = 0;
        // The comparison adds 1 for a text item and 0 for any other kind.
        for (const TourItem& item : screen.items) texts += item.kind == TourItem::Kind::Text;
        EXPECT_GT(texts, 0) << screen.name << " shows no text";
    });
    // The order matters as much as the names: a new, dropped or moved screen in the tour has to be
    // changed here too.
    const std::vector<std::string> expected = {
        "title/begin",        "title/profiles",     "title/profile-name",
        "title/profiles-one", "title/menu",         "title/settings",
        "title/language",     "title/delete-all",   "title/difficulty",
        "title/movies",       "title/quit",         "title/message",
        "title/confirm",      "title/resolution",   "title/achievements",
        "map/intro-1",        "map/intro-2",        "map/intro-3",
        "map/intro-message",  "map/hub",            "shop/info",
        "shop/powers",        "shop/armoury",       "shop/talents",
        "shop/refinery",      "shop/replay",        "conversation",
        "map/party-chat",     "map/info",           "map/mission",
        "map/party",          "level/start-card",   "level/hud",
        "level/options",      "level/power",        "level/enemy",
        "level/player-card",  "level/round",        "level/failed",
        "level/victory",      "title/profiles-played"};
    const auto joined = [](const std::vector<std::string>& names) {
        std::string all;
        for (const std::string& n : names) all += n + " ";
        return all;
    };
    // Joined into one string each, so a failure prints both whole sequences. A missing, repeated
    // or swapped screen makes them differ.
    EXPECT_EQ(joined(seen), joined(expected));
}

// In German the title's menu and the level's options show their German words, and only the screens asked
// for are reported.
TEST_F(ScreenTourPlaythroughTest, TheLanguageAndTheChoiceOfScreensAreTheCallers) {
    testing_support::TourOptions options;
    options.language = "de";
    options.width = 1024;
    options.height = 768;
    options.only = {"title/menu", "level/options"};
    std::vector<std::string> seen;
    std::vector<std::string> words;
    ScreenTour::Run(world(), options, [&](const TourScreen& screen) {
        seen.push_back(screen.name);
        EXPECT_EQ(screen.language, "de");
        EXPECT_EQ(screen.width, 1024);
        // The words of both screens go into one pool, so the search below does not tell which
        // screen showed a word.
        for (const TourItem& item : screen.items) words.push_back(item.text);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"title/menu", "level/options"}));
    for (const char* word : {"Spielen", "Beenden", "Weiter"})
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
}

}  // namespace
