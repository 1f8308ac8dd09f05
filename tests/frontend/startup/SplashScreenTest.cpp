// The splash: the logo's time and the skip, its mark's turn, and where each kind of run goes next.
#include "frontend/startup/SplashScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "e2e/StartUpDriver.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/services/ExpansionData.h"
#include "engine/services/NativeAlerts.h"
#include "level/SessionSettings.h"

using namespace game;

namespace {

// Opens the splash scene and steps it frame by frame, 64 to a second, to see when it asks to leave
// and which scene it picks. The logo's time or a skip leads to the exit request, and the choice
// then depends on the platform, the demo flag and what the player has already seen. That choice
// also leaves marks in the session settings, which the tests read back. A missing expansion file
// blocks the whole path until the download is done.
class SplashScreenTest : public testing_support::StartUpFixture {
protected:
    SplashScreen* Open() {
        // An ASSERT cannot be used in a function that returns a value, so callers check the
        // pointer, which is null when no splash is found.
        EXPECT_TRUE(world().LoadScene("Splash"));
        Step();
        return world().FindObjectOfType<SplashScreen>();
    }
};

TEST_F(SplashScreenTest, TheLogoShowsTwoSecondsAndASkipEndsItOnce) {
    SplashScreen* splash = Open();
    ASSERT_TRUE(splash);
    // With the step in Open this is frame 121 of the logo's 128; the ten steps below pass the end.
    Step(64 * 2 - 8);
    EXPECT_FALSE(splash->exitRequested()) << "still the logo";
    Step(10);
    EXPECT_TRUE(splash->exitRequested());

    ASSERT_TRUE(WaitForScene("CutScene-Ch1-Prologue"));
    ASSERT_TRUE(world().LoadScene("Splash"));
    Step();
    splash = world().FindObjectOfType<SplashScreen>();
    splash->HandleSkip();
    Step();
    EXPECT_TRUE(splash->exitRequested()) << "the skip leaves on the next frame";
    // The scene chosen by the first skip is kept, to show that a later skip does not choose again.
    const std::string first = splash->sceneChosen();
    splash->HandleSkip();
    Step(3);
    EXPECT_EQ(splash->sceneChosen(), first) << "a second skip changes nothing";
}

// The studio mark turns into place while the logo fades in and holds still while it shows.
TEST_F(SplashScreenTest, TheStudioMarkTurnsIntoPlaceWithTheLogo) {
    SplashScreen* splash = Open();
    ASSERT_TRUE(splash);
    engine::Transform* mark = splash->transform().Find("UI/Logo/Mark");
    ASSERT_NE(mark, nullptr);
    // Degrees from upright, signed, so that a turn through 0 reads as one.
    auto turn = [mark] {
        // The engine's angle is read as 0 to 360, so a mark turned slightly the other way, at 350,
        // becomes -10 here.
        float z = mark->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    std::vector<float> seen;
    for (int i = 0; i < 64; ++i) {
        // The sample is taken before the step, so the first one holds the mark's opening angle.
        seen.push_back(turn());
        Step();
    }
    EXPECT_LT(*std::min_element(seen.begin(), seen.end()), -30.0f) << "it starts turned away";
    int between = 0;
    // The open range leaves out frames near either end, so a mark that jumps straight into place
    // counts none.
    for (float z : seen) between += (z > -85.0f && z < -5.0f) ? 1 : 0;
    EXPECT_GE(between, 5) << "it turns over several frames";
    EXPECT_NEAR(seen.back(), 0.0f, 0.5f);
    // 105 frames have now passed since the scene opened, still inside the logo's two seconds.
    Step(40);
    EXPECT_NEAR(turn(), 0.0f, 0.5f) << "it holds still while the logo shows";
}

TEST_F(SplashScreenTest, EachKindOfRunGoesWhereItShould) {
    struct Case {
        const char* name;
        bool mobile;
        bool demo;
        bool firstPlayDone;   // desktop device setting
        bool prologuePlayed;  // mobile save mark
        const char* scene;
        bool afterMovieIsStart;
    } cases[] = {
        {"desktop first run", false, false, false, false, "CutScene-Ch1-Prologue", true},
        {"desktop later run", false, false, true, false, "Start", false},
        {"mobile without the prologue", true, false, false, false, "CutScene-Ch1-Prologue", true},
        {"mobile after the prologue", true, false, false, true, "Start", false},
        {"demonstration", false, true, false, false, "Start", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unloaded settings and no chosen profile keep the case before from deciding this one.
        ZQPlayerPrefs::Unload();
        SaveControl::SelectedPlayerProfile.clear();
        // The override is local to the loop body, so it ends with its case.
        engine::PlatformFlagsOverride platform(c.mobile, c.mobile);
        if (c.firstPlayDone) SaveControl::SetFirstPlayHappened();
        if (c.prologuePlayed) SaveControl::instance()->SetHasPlayedCutscene("CutScene-Ch1-Prologue", true);
        ASSERT_TRUE(world().LoadScene("Splash"));
        SplashScreen* splash = nullptr;
        for (auto* s : world().FindObjectsOfType<SplashScreen>(true)) splash = s;
        ASSERT_TRUE(splash);
        // The flag is set before the splash's first step, so that its run already knows it is a
        // demonstration.
        splash->demoSession = c.demo;
        Step();
        SessionSettings* settings = SessionSettings::instance();
        // Both marks are cleared before the skip, so what is read below was set by this case.
        settings->sceneToLoadAfterMovie.clear();
        settings->playedPrologueAfterSplash = false;
        splash->HandleSkip();
        Step();
        EXPECT_EQ(splash->sceneChosen(), c.scene);
        // A run sent to the prologue notes "Start" as the scene to follow it; a run that goes
        // straight to "Start" notes nothing.
        EXPECT_EQ(settings->sceneToLoadAfterMovie, c.afterMovieIsStart ? "Start" : "");
        if (!c.mobile) {
            EXPECT_TRUE(SaveControl::GetFirstPlayHappened()) << "set on the way";
        }
        // The mark is also set for a demonstration, although that run goes to "Start" without the
        // prologue.
        EXPECT_EQ(settings->playedPrologueAfterSplash, c.afterMovieIsStart || c.demo);
        settings->demoBuild = false;
        // Three seconds let the scene change play out before the next case loads the splash again.
        Step(64 * 3);
    }
}

TEST_F(SplashScreenTest, AMissingExpansionFileHoldsTheSplashUntilItIsDownloaded) {
    auto fake = std::make_unique<engine::FakeExpansionData>();
    // The plain pointer is taken before ownership moves to the engine. It must not be used after
    // the default is installed again at the end.
    engine::FakeExpansionData* data = fake.get();
    engine::ExpansionData::Install(std::move(fake));
    SplashScreen* splash = Open();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->waitingForDownload());
    ASSERT_EQ(engine::NativeAlerts::Current().Pending().size(), 1u);
    EXPECT_EQ(engine::NativeAlerts::Current().Pending().front().title, "Game Data Not Found");
    splash->HandleSkip();
    // Three seconds is longer than the logo's time, so neither the skip nor the clock gets past
    // the missing data.
    Step(64 * 3);
    EXPECT_FALSE(splash->exitRequested()) << "skips do nothing while the data is missing";
    // The fake is told to complete before the button starts the fetch.
    data->fetchCompletes = true;
    engine::NativeAlerts::Current().Press(0);
    Step();
    EXPECT_EQ(data->fetchCount, 1) << "Yes fetches";
    Step(64 * 4);
    // One alert again means that the question is gone and the notice of the finished download
    // stands in its place.
    ASSERT_EQ(engine::NativeAlerts::Current().Pending().size(), 1u);
    EXPECT_EQ(engine::NativeAlerts::Current().Pending().front().title, "Game Data Downloaded");
    engine::NativeAlerts::Current().Dismiss();
    // The service is shared by the whole process, so the default goes back in for the tests that
    // follow.
    engine::ExpansionData::Install(engine::ExpansionData::MakeDefault());
}

}  // namespace
