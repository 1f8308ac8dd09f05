// The game's own snapshot list and achievements screen for the desktop game service: through the title's
// buttons, a new cloud save from the list, the list showing it, picking it, and closing; the achievements
// with what the service holds.
#include "frontend/title/UITransitionDesktopAchievements.h"
#include "frontend/title/UITransitionDesktopSnapshots.h"

#include <gtest/gtest.h>

#include "e2e/StartUpDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/services/DesktopGameService.h"
#include "engine/services/FakeDeviceInfo.h"
#include "engine/services/ServiceLocator.h"
#include "engine/ui/Text.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/TitleScreen.h"
#include "save/GooglePlayCloudSaveControl.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "ui/screens/UIButtonSimple.h"

using namespace game;

namespace {

// Runs the title against a desktop game service that keeps its cloud saves in a folder of the
// test's own. Set-up signs in first and then loads the title, and the tests press the title's
// buttons to reach the snapshot list and the achievements screen. A save made in the list passes
// through the service and comes back as a row that can be picked. The service has to outlive the
// title's screens, so tear-down leaves the scene before it lets the service go.
class DesktopServiceScreensTest : public testing_support::StartUpFixture {
protected:
    // Held by pointer because its folder is known only once the base set-up has run, and so that
    // tear-down can end it before the base class does its own.
    std::unique_ptr<engine::ScopedService<engine::GameService, engine::DesktopGameService>> service;
    engine::ScopedService<engine::DeviceInfo, engine::FakeDeviceInfo> device;

    void SetUp() override {
        StartUpFixture::SetUp();
        service = std::make_unique<engine::ScopedService<engine::GameService, engine::DesktopGameService>>(
            saveFolder() / "cloud");
        SaveControl::SelectedPlayerProfile = "Mira";
        // A demo splash earlier in the run leaves the achievements off for the rest of it.
        ZQAchievements::demoBuild = false;
        bool done = false;
        (*service)->SignIn({}, [&](const engine::SignInResult&) { done = true; });
        // The sign-in answers through a callback, so frames are stepped until it has, ten at most.
        ASSERT_TRUE(StepUntil([&] { return done; }, 10));
        ASSERT_TRUE(world().LoadScene("Start"));
        Step(40);
    }
    void TearDown() override {
        world().LoadScene("Splash");
        Step();
        service.reset();
        StartUpFixture::TearDown();
    }
    UITransitionDesktopSnapshots* OpenList() {
        // The list is reached through the button's own events, which tests the wiring as well as
        // the screen.
        TitleScreen::instance()->cloudButton->clickEvents.Invoke();
        Step(40);
        return UITransitionDesktopSnapshots::instance();
    }
    static int ShownRows(UITransitionDesktopSnapshots* list) {
        int n = 0;
        // Row objects can exist while switched off, so the size of the list says nothing about how
        // many are shown.
        for (const auto& row : list->rows) n += row->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(DesktopServiceScreensTest, TheCloudButtonOpensTheGamesListWhereANewSaveIsMadeAndPicked) {
    UITransitionDesktopSnapshots* list = OpenList();
    ASSERT_TRUE(list && list->isActivated());
    EXPECT_EQ(ShownRows(list), 0);
    EXPECT_TRUE(list->emptyText->gameObject()->activeSelf());

    // 321 is the amount that goes into the cloud save and must come back from it below.
    SaveControl::instance()->SetInt("MONEY", 321);
    SaveControl::instance()->Save();
    list->newSaveButton->clickEvents.Invoke();
    ASSERT_TRUE(StepUntil(
        [] {
            auto* box = UITransitionTitleMessageDialog::instance();
            return box && box->isActivated();
        },
        64 * 10));
    EXPECT_FALSE(list->isActivated());
    // Compared with the text looked up by its key, so the check holds in whatever language is
    // current.
    EXPECT_EQ(UITransitionTitleMessageDialog::instance()->MessageText->text(),
              engine::Localization::Get("Start/GooglePlay/GameSaved"));
    UITransitionTitleMessageDialog::instance()->OkButton->clickEvents.Invoke();
    Step(30);

    list = OpenList();
    // A fatal check, because the first row is used right after it.
    ASSERT_EQ(ShownRows(list), 1);
    // The amount is changed to 5 after the cloud save was made. Reading 321 at the end proves that
    // the picked snapshot replaced it.
    SaveControl::instance()->SetInt("MONEY", 5);
    list->rows[0]->clickEvents.Invoke();
    // Picking a row does not load it at once; a confirmation comes up first, and its OK does the
    // loading.
    ASSERT_TRUE(StepUntil(
        [] {
            auto* confirm = UITransitionTitleConfirmationDialog::instance();
            return confirm && confirm->isActivated();
        },
        64 * 5));
    UITransitionTitleConfirmationDialog::instance()->OkButton->clickEvents.Invoke();
    Step(30);
    EXPECT_EQ(SaveControl::instance()->GetInt("MONEY"), 321);

    // The message box is closed before the list is opened again.
    UITransitionTitleMessageDialog::instance()->OkButton->clickEvents.Invoke();
    Step(30);
    list = OpenList();
    list->closeButton->clickEvents.Invoke();
    Step(30);
    EXPECT_FALSE(list->isActivated());
}

TEST_F(DesktopServiceScreensTest, TheAchievementsButtonShowsWhatTheServiceHolds) {
    (*service)->UnlockAchievement("vqz.firstNight");
    (*service)->IncrementAchievement("vqz.longRoad", 12);
    Step(3);
    TitleScreen::instance()->achievementsButton->clickEvents.Invoke();
    Step(40);
    UITransitionDesktopAchievements* screen = UITransitionDesktopAchievements::instance();
    ASSERT_TRUE(screen && screen->isActivated());
    std::string all;
    // The lines are joined into one text so that the checks do not depend on their order, and a
    // failure prints the whole list.
    for (const auto& line : screen->lines) all += line->text() + "\n";
    // A plus marks an unlocked achievement and a minus a locked one, with the steps so far in
    // brackets. "Bank shot" was not touched here and is still listed, as locked.
    EXPECT_NE(all.find("+ First night out"), std::string::npos) << all;
    EXPECT_NE(all.find("- The long road (12)"), std::string::npos) << all;
    EXPECT_NE(all.find("- Bank shot"), std::string::npos) << all;
    screen->closeButton->clickEvents.Invoke();
    Step(30);
    EXPECT_FALSE(screen->isActivated());
}

}  // namespace
