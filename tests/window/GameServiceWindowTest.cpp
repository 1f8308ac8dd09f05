// The title's game-service screen in a real window under a private Xvfb: the Sign in button at the title's
// top right opens it over the title, drawn with its frame and its red "not signed in" status; Sign in turns
// the status green once the desktop service answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "e2e/BootIntroDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/DesktopGameService.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UITransitionGooglePlayConnect.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimple.h"
#include "window/GameTextsWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountPixels;

namespace {

// The test signs in by hand through real clicks and judges the result by the colours on the screen
// and by the state of the buttons. The fixture turns automatic sign-in off and installs a desktop
// service that keeps its data in the test's own folder, then removes it before the base clean-up.
// Each step waits for a state, the screen being fully on or the service being signed in, before a
// capture is taken.
class GameServiceWindowTest : public testing_support::GameTextsWindowTest {
protected:
    void SetUp() override {
        GameTextsWindowTest::SetUp();
        if (IsSkipped()) return;
        // No automatic sign-in: the test signs in by hand.
        game::ZQPlayerPrefs::SetGooglePlayAutoConnect(false);
        GameService::Install(std::make_unique<DesktopGameService>(temp.path() / "cloud"));
    }
    void TearDown() override {
        // The service goes first, while the save and the folder it was given are still there.
        GameService::Install(nullptr);
        GameTextsWindowTest::TearDown();
    }
    // Move, press and release each get a frame of their own, so the button can see the pointer
    // arrive before it is pressed and the press before it is let go.
    void Click(World& world, Vec2 at) {
        ScriptedInput::MouseMove(at);
        world.Run(1);
        ScriptedInput::MouseDown(0, at);
        world.Run(1);
        ScriptedInput::MouseUp(0, at);
        world.Run(1);
    }
    static Vec2 CentreOf(SceneObject* o) { return testing_support::BootIntroDriver::CentreOf(o); }
};

TEST_F(GameServiceWindowTest, TheSignInButtonOpensTheScreenAndSigningInTurnsItsStatusGreen) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    ASSERT_TRUE(world.LoadScene("Start"));
    world.Run(10);
    game::TitleScreen* title = game::TitleScreen::instance();
    ASSERT_TRUE(title && title->googlePlayLoginButton);
    Click(world, CentreOf(title->googlePlayLoginButton->gameObject()));
    auto* screen = game::UITransitionGooglePlayConnect::instance();
    ASSERT_TRUE(screen);
    // The screen opens over several frames, so the test waits up to 64 of them for it to be fully
    // on; clicks and captures before that could meet it half open.
    ASSERT_TRUE(RunUntil(
        world, [&] { return screen->currentState() == game::UITransition::State::On; }, 64));
    world.Run(2);

    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    if (const char* dump = std::getenv("VQZ_DUMP_SHOTS")) shot->WritePNG(std::string(dump) + "/signin.png");
    // This rectangle is used again for the green check, so both counts look at the same place.
    const Rect status = testing_support::ScreenRectOf(screen->connectionStatusText->gameObject(), "Status");
    // Red must lead both other channels by more than 40: (200, 60, 60) counts, while white or grey
    // does not, however bright.
    EXPECT_GT(CountPixels(*shot, status, [](Color32 c) { return c.r > c.g + 40 && c.r > c.b + 40; }), 100)
        << "the red status";
    const Rect connect = testing_support::ScreenRectOf(screen->ConnectButton->gameObject(), "Connect");
    EXPECT_GT(CountPixels(*shot, connect, [](Color32 c) { return c.r > 100 && c.g > 100 && c.b > 100; }), 200)
        << "the Sign in label";
    EXPECT_TRUE(screen->ConnectButton->interactable());
    EXPECT_FALSE(screen->DisconnectButton->interactable());

    Click(world, CentreOf(screen->ConnectButton->gameObject()));
    // The click only asks for the sign-in, and the answer may come frames later. The four frames
    // after it let the screen show the new status before the capture.
    ASSERT_TRUE(RunUntil(
        world, [] { return GameService::Current().IsSignedIn(); }, 64));
    world.Run(4);
    auto signedIn = ScreenCapture::CaptureScreenshotAsTexture();
    if (const char* dump = std::getenv("VQZ_DUMP_SHOTS"))
        signedIn->WritePNG(std::string(dump) + "/signedin.png");
    EXPECT_GT(CountPixels(*signedIn, status, [](Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }), 100)
        << "the green status";
    // The two buttons have swapped since the first check: Connect took clicks then, and now only
    // Disconnect does.
    EXPECT_FALSE(screen->ConnectButton->interactable());
    EXPECT_TRUE(screen->DisconnectButton->interactable());
    EXPECT_EQ(game::UITransitionGooglePlayConnect::ConnectFlag(), 1);
}

}  // namespace
