// The developer tools: a player's build knows none of them; the developer build's cheat screen shows the
// level button of the first unfinished chapter, reports coins with group separators and clears every
// stored setting with the save.
#include <gtest/gtest.h>

#include "engine/content/Reflection.h"
#ifdef VQZ_DEVELOPER_BUILD
#include "e2e/StartUpDriver.h"
#include "engine/content/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "frontend/developer/DebugComponents.h"
#include "frontend/developer/UITransitionTitleCheats.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/TitleScreen.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/screens/UIButtonSimple.h"
#endif

namespace {

// Kept as strings because a player's build has no such types to name. A new developer type is
// covered only once it is added here.
const char* const kDeveloperTypes[] = {
    "UITransitionTitleCheats", "CheatEnabler",           "CheatSetter",     "DebugGiveTokens",
    "DebugGiveCoins",          "DebugGiveJusticeTokens", "DebugGiveShards", "DebugForceUniformTransform",
    "TakeScreenShot",          "DebugKillAllEnemies"};

// The same lookup is expected to succeed or fail depending on how the test itself was built, so
// both builds run this test.
TEST(DeveloperTools, ExistOnlyInADeveloperBuild) {
    for (const char* type : kDeveloperTypes) {
#ifdef VQZ_DEVELOPER_BUILD
        EXPECT_NE(engine::TypeRegistry::Find(type), nullptr) << type;
#else
        EXPECT_EQ(engine::TypeRegistry::Find(type), nullptr) << type;
#endif
    }
}

#ifdef VQZ_DEVELOPER_BUILD
using namespace game;

class UITransitionTitleCheatsTest : public testing_support::StartUpFixture {
protected:
    // Goes the player's way, through the title's cheat button, and waits 30 steps for the screen.
    // It uses EXPECT because ASSERT needs a function that returns void; callers check the returned
    // pointer themselves.
    UITransitionTitleCheats* Open() {
        EXPECT_TRUE(world().LoadScene("Start"));
        Step();
        TitleScreen::instance()->cheatButton->clickEvents.Invoke();
        Step(30);
        return UITransitionTitleCheats::instance();
    }
};

TEST_F(UITransitionTitleCheatsTest, OnlyTheFirstUnfinishedChaptersLevelButtonShows) {
    SaveControl::SelectedPlayerProfile = "Mira";
    SaveControl* save = SaveControl::instance();
    // The chapters are completed before the screen opens. With 1 and 2 done, the button of chapter
    // 3 is the only one due; chapter 4 is unfinished too but comes after it.
    save->SetChapterCompletedStory(Chapter::Chapter1);
    save->SetChapterCompletedStory(Chapter::Chapter2);
    UITransitionTitleCheats* cheats = Open();
    ASSERT_TRUE(cheats);
    EXPECT_FALSE(cheats->UnlockChapter1LevelsButton->gameObject()->activeSelf());
    EXPECT_FALSE(cheats->UnlockChapter2LevelsButton->gameObject()->activeSelf());
    EXPECT_TRUE(cheats->UnlockChapter3LevelsButton->gameObject()->activeSelf());
    EXPECT_FALSE(cheats->UnlockChapter4LevelsButton->gameObject()->activeSelf());
}

TEST_F(UITransitionTitleCheatsTest, FreeCoinsShowTheNewTotalGroupedAndClearingAllDataTakesTheSettingsToo) {
    SaveControl::SelectedPlayerProfile = "Mira";
    UITransitionTitleCheats* cheats = Open();
    InventoryKeys::SetMoney(*SaveControl::instance(), 1234);
    cheats->FreeCoinsButton->clickEvents.Invoke();
    Step(30);
    // The button adds 10,000 to the 1,234 set above, giving 11,234. Starting from an uneven sum
    // shows that the message reports the new total and not the gift.
    EXPECT_NE(UITransitionTitleMessageDialog::instance()->MessageText->text().find("11,234"),
              std::string::npos);
    // The message is dismissed and given time to close before the next button is used.
    UITransitionTitleMessageDialog::instance()->OkButton->clickEvents.Invoke();
    Step(30);

    ZQPlayerPrefs::SetInt("FRAMERATE", 30);
    ZQPlayerPrefs::SetInt("AUDIO_ENABLED", 0);
    // Saved first, so that the clearing has stored settings to remove and not just values in
    // memory.
    ZQPlayerPrefs::Save();
    cheats->ClearAllDataButton->clickEvents.Invoke();
    Step(30);
    // Clearing waits for this confirmation; the first click alone only asks.
    UITransitionTitleConfirmationDialog::instance()->OkButton->clickEvents.Invoke();
    Step(30);
    // Unloaded before the lookups, so that the answers do not rest on values still held in memory.
    ZQPlayerPrefs::Unload();
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("FRAMERATE"));
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("AUDIO_ENABLED"));
}

TEST(DeveloperToolsBuild, TheBulkConversationTestSkipsFilesWithoutEveryNamedCharacter) {
    const std::vector<std::string> names{"Rose", "Wolf"};
    EXPECT_TRUE(TestConversationsBulk::MentionsAll("Rose: go. Wolf: now.", names));
    EXPECT_FALSE(TestConversationsBulk::MentionsAll("Rose: alone.", names));
    // With no names to look for, every text qualifies, so an empty list filters nothing out.
    EXPECT_TRUE(TestConversationsBulk::MentionsAll("anything", {}));
}

TEST(DeveloperToolsBuild, TheScreenShotIsNamedByItsLocalTime) {
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 11 is December and must come out as 12 in
    // the name.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 27;
    tm.tm_hour = 9;
    tm.tm_min = 5;
    tm.tm_sec = 3;
    // A negative value lets mktime work out daylight saving itself. The time goes to a time_t and
    // back in the same local zone, so the name is the same wherever the test runs; one-digit parts
    // are padded to two.
    tm.tm_isdst = -1;
    EXPECT_EQ(TakeScreenShot::FileName("ScreenShot", std::mktime(&tm)), "ScreenShot2026-12-27_09-05-03.png");
}
#endif

}  // namespace
