// The retail demo's splash: each skip ends the state it is in (logo, then message), and a player's build
// wipes nothing.
#include "frontend/startup/SplashScreen_RetailDemo.h"

#include <gtest/gtest.h>

#include "e2e/StartUpDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "level/SessionSettings.h"

using namespace game;

namespace {

// Builds the demo's splash by hand inside the "Start" scene, from a root object and two images,
// and skips through it. The first skip moves it from the logo to the message and the second asks
// to leave, with each result read one step after its skip. A stored value set beforehand shows
// whether the settings were wiped.
class SplashScreenRetailDemoTest : public testing_support::StartUpFixture {};

TEST_F(SplashScreenRetailDemoTest, TheFirstSkipEndsTheLogoAndTheSecondTheMessage) {
    ASSERT_TRUE(world().LoadScene("Start"));
    SaveControl::SetFirstPlayHappened();
    ZQPlayerPrefs::SetInt("KEPT", 7);
    engine::SceneObject* root = engine::SceneObject::Create("RetailSplash");
    auto* logo = engine::SceneObject::Create("Logo", root)->AddComponent<engine::Image>();
    auto* message = engine::SceneObject::Create("Message", root)->AddComponent<engine::Image>();
    // The root stays off while the splash is added and given its images, so it is first switched
    // on with both in place.
    root->SetActive(false);
    auto* splash = root->AddComponent<SplashScreen_RetailDemo>();
    splash->logoImage = logo;
    splash->messageImage = message;
    root->SetActive(true);
    Step();
    EXPECT_EQ(splash->currentState(), SplashScreen_RetailDemo::SplashScreenState::showingLogo);
    EXPECT_EQ(message->color().a, 0.0f);
    splash->HandleSkip();
    Step();
    EXPECT_EQ(splash->currentState(), SplashScreen_RetailDemo::SplashScreenState::showingMessage);
    EXPECT_EQ(logo->color().a, 0.0f);
    EXPECT_EQ(message->color().a, 1.0f);
    // A full second passes without a skip, which shows that the first one was used up by the logo.
    Step(64);
    EXPECT_FALSE(splash->exitRequested()) << "the message shows its full time after the first skip";
    splash->HandleSkip();
    Step();
    EXPECT_TRUE(splash->exitRequested());
    EXPECT_TRUE(SessionSettings::instance()->playedPrologueAfterSplash);
    EXPECT_TRUE(SaveControl::GetFirstPlayHappened());
    // Where the wipe is built in, the stored value may be gone, so it is checked only without it.
    if (!RetailDemoWipe::kBuilt) {
        EXPECT_EQ(ZQPlayerPrefs::GetInt("KEPT", 0), 7) << "a player's build wipes nothing";
    }
}

}  // namespace
