// Every screen of the tour read in German and in French: a shown text that equals an English entry of the
// tables and reads otherwise in the language chosen took a road around that language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/loc/Localization.h"
#include "support/GameWorldFixture.h"
#include "support/ScreenTour.h"
#include "support/ShownTexts.h"

using testing_support::ScreenTour;
using testing_support::TourItem;
using testing_support::TourScreen;

namespace {

class ScreenLanguagesPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        GameWorldFixture::TearDown();
    }
    // The whole tour from a fresh save in one language; each text found in English is named with its screen.
    void TourIn(const char* code, const char* language) {
        const testing_support::EnglishLeftOver english(language);
        testing_support::TourOptions options;
        options.language = code;
        std::set<std::string> seen;
        ScreenTour::Run(world(), options, [&](const TourScreen& screen) {
            seen.insert(screen.name);
            for (const TourItem& item : screen.items)
                if (std::string left = english.Find(item.text); !left.empty())
                    ADD_FAILURE() << code << " " << screen.name << ": " << item.path << ": " << left;
        });
        // The tour reached the far end of its road: the checks above covered the screens before it.
        EXPECT_TRUE(seen.count("level/victory")) << "the tour stopped early";
    }
};

TEST_F(ScreenLanguagesPlaythroughTest, EveryScreenReadsInGerman) {
    TourIn("de", "German");
}

TEST_F(ScreenLanguagesPlaythroughTest, EveryScreenReadsInFrench) {
    TourIn("fr", "French");
}

}  // namespace
