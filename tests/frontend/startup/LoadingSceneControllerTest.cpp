// The scene change in time: the buses silenced, the fade over its real seconds, the stillness, the loading
// scene (time scale 1, the load held at 0.9, the icon only after two seconds) and the reveal; fades of no
// length; a second change ignored.
#include "frontend/startup/LoadingSceneController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "e2e/StartUpDriver.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"

using namespace game;

namespace {

// Drives the scene change through the real transition object of the loaded scenes, counting frames
// at 64 to a second. One test follows a whole change from "Start" through the loading scene to
// "Map", and another starts at the loading scene to check its icon. The fade arithmetic is checked
// apart from both, with no world. The time scale is shared by the whole engine and one test sets
// it to 0, so the fixture puts it back to 1 before the base class tears down.
class LoadingSceneControllerTest : public testing_support::StartUpFixture {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        StartUpFixture::TearDown();
    }
};

TEST_F(LoadingSceneControllerTest, AChangeSilencesTheBusesFadesWaitsAndGoesThroughTheLoadingScene) {
    const std::vector<std::string> expected = {
        "Ambience",      "Turret",    "PlayerWeapons", "Zozezi",         "Roach",
        "Powers",        "BomBot",    "Gangsters",     "PersistEffects", "PlayerCharacters",
        "Zozezi Voices", "Footsteps", "Mutants",       "Zealots",        "EnemyVoice"};
    EXPECT_EQ(std::vector<std::string>(UITransitionLevelLoad::kStoppedBuses.begin(),
                                       UITransitionLevelLoad::kStoppedBuses.end()),
              expected);
    ASSERT_TRUE(world().LoadScene("Start"));
    Step(2);
    UITransitionLevelLoad* loader = UITransitionLevelLoad::instance();
    ASSERT_TRUE(loader);
    // Two seconds let the opening reveal finish, so that the fade measured below starts from a
    // clear screen.
    Step(64 * 2);
    EXPECT_NEAR(loader->alpha(), 0.0f, 1e-4f) << "the reveal has ended";
    const int hum = engine::Audio::PlaySound("Ambience_Hum");
    // A sound that really started gives the later "not playing" check its meaning.
    EXPECT_NE(hum, 0);
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Ambience_Hum"));
    engine::Time::SetTimeScale(0.0f);  // a paused scene still fades in real time
    loader->Activate("Map", false);
    loader->Activate("Puzzle", false);
    EXPECT_EQ(loader->requestCount(), 1) << "the second change is ignored";
    Step();
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("Ambience_Hum")) << "its bus was stopped";
    // One step above and 31 here make 32 of the 64 frames of the fade, so alpha is about 0.5. The
    // tolerance of 0.05 allows roughly three frames.
    Step(31);
    EXPECT_NEAR(loader->alpha(), 0.5f, 0.05f) << "half way through one real second";
    int frames = 0;
    // The bound of three seconds ends the loop with a failed check, not a hang, if the scene does
    // not change.
    while (world().ActiveScene().name() == "Start" && frames < 64 * 3) {
        Step();
        ++frames;
    }
    // 32 frames of fade remain, and 0.1 s is 6.4 frames, counted as 7, which gives 39.
    EXPECT_NEAR(frames, 32 + 7, 3) << "the rest of the fade, then 0.1 s";
    ASSERT_EQ(world().ActiveScene().name(), UITransitionLevelLoad::kLoadingScene);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    auto* loading = world().FindObjectOfType<LoadingSceneController>();
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->iconVisible());
    Step(5);
    EXPECT_EQ(SessionSettings::instance()->aSyncLevelLoad, "") << "taken by the loading scene's load";
    ASSERT_TRUE(WaitForScene("Map", 64));
    EXPECT_TRUE(UITransitionLevelLoad::instance()->alpha() > 0.9f) << "the new scene starts covered";
}

TEST_F(LoadingSceneControllerTest, TheIconShowsOnlyWhenTheLoadTakesLongerThanTwoSeconds) {
    ASSERT_TRUE(world().LoadScene("Start"));
    // The target is set by hand, so the loading scene runs without a fade before it.
    SessionSettings::instance()->aSyncLevelLoad = "Map";
    ASSERT_TRUE(world().LoadScene(UITransitionLevelLoad::kLoadingScene));
    auto* loading = world().FindObjectOfType<LoadingSceneController>();
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->iconVisible());
    EXPECT_TRUE(WaitForScene("Map", 64)) << "a quick load never shows the icon";

    // A load held back (as a slow one would be) brings the icon after two seconds.
    ASSERT_TRUE(world().LoadScene(UITransitionLevelLoad::kLoadingScene));
    loading = world().FindObjectOfType<LoadingSceneController>();
    // Stopping the routines holds the load back; the icon's routine is then started alone, so its
    // own wait is what gets timed.
    loading->StopAllRoutines();
    loading->spinLogo = false;
    engine::Ref<LoadingSceneController> held(loading);
    loading->StartRoutine(loading->SpinIcon(), "SpinIcon");
    // 124 frames fall just short of the 128 that make two seconds, and the 8 after them pass it.
    Step(64 * 2 - 4);
    EXPECT_FALSE(held->iconVisible());
    Step(8);
    EXPECT_TRUE(held->iconVisible());
}

TEST(UITransitionLevelLoadFade, AFadeOfNoLengthEndsInOneStepWithoutNaN) {
    // A length of zero or less gives 1 at once, where 0 / 0 would be NaN. Otherwise dt / seconds
    // is added and held at 1: 0.5 + 0.25 / 1 is 0.75, and 0.9 + 0.5 stops at 1. No time passed
    // leaves 0 at 0.
    struct Case {
        float progress, dt, seconds, expected;
    } cases[] = {{0, 0, 0, 1},       {0, 0.016f, 0, 1}, {0, 0, -1, 1}, {0.5f, 0.25f, 1, 0.75f},
                 {0.9f, 0.5f, 1, 1}, {0, 0, 1, 0}};
    for (const Case& c : cases) {
        const float v = UITransitionLevelLoad::Advance(c.progress, c.dt, c.seconds);
        EXPECT_FALSE(std::isnan(v));
        EXPECT_FLOAT_EQ(v, c.expected) << c.progress << " " << c.dt << " " << c.seconds;
    }
}

}  // namespace
