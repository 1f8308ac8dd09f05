// The way into the game in a real window under a private Xvfb, by mouse: the splash and the prologue
// skipped by clicks, the title's backdrop and gold title drawn, a click to begin, the profile list drawn with
// its create item, a name typed, the profile's Play, Play on the title, the difficulty's Done, Rose's intro
// skipped, the map's stand-in clicked through, and Level0 running.
#include <gtest/gtest.h>

#include <functional>

#include "dialogue/CutsceneController.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/StartUpDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "frontend/HubMasterControlCutscene.h"
#include "frontend/title/PlayerProfileSummary.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "window/GameTextsWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::StartUpDriver;

namespace {

// Helpers for playing by mouse alone. Both drive the world's frames themselves, so time passes in
// the game during each call.
class StartUpWindowTest : public testing_support::GameTextsWindowTest {
protected:
    // Move, press and release each get a frame of their own, so the pointer is already in place
    // when the button goes down, and the press is seen before the release. One click takes three
    // frames.
    void Click(World& world, Vec2 at) {
        ScriptedInput::MouseMove(at);
        world.Run(1);
        ScriptedInput::MouseDown(0, at);
        world.Run(1);
        ScriptedInput::MouseUp(0, at);
        world.Run(1);
    }
    // Clicks through the named cutscene until another scene is active. It also returns, without
    // failing, after 2560 passes, so the caller has to check which scene came next.
    void TapThrough(World& world, const std::string& name) {
        for (int frame = 0; frame < 64 * 40 && world.ActiveScene().name() == name; ++frame) {
            auto* hub = world.FindObjectOfType<game::HubMasterControlCutscene>();
            // A click is tried on passes 15, 31, 47 and so on, and only if the page's elements are
            // complete; otherwise it waits for the next turn. The hub is looked up anew on each
            // pass, so no pointer is kept across a scene change.
            if (frame % 16 == 15 && hub && hub->cutsceneController &&
                hub->cutsceneController->AllCurrentElementsComplete())
                Click(world, {640, 360});
            else
                world.Run(1);
        }
    }
    static Vec2 CentreOf(SceneObject* o) { return testing_support::BootIntroDriver::CentreOf(o); }
};

}  // namespace

// Each click is followed by a wait, with a frame limit, for the state the next click needs. A step
// that fails therefore stops the test where it happened instead of sending later clicks to the
// wrong screen.
TEST_F(StartUpWindowTest, ThePlayerClicksFromTheSplashIntoLevelZero) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    const auto scene = [&] { return world.ActiveScene().name(); };
    ASSERT_TRUE(world.LoadScene("Splash"));
    world.Run(10);
    const Vec2 middle{640, 360};
    Click(world, middle);
    ASSERT_TRUE(RunUntil(
        world, [&] { return scene() == "CutScene-Ch1-Prologue"; }, 64 * 5));
    // The cutscenes show no skip button on the way in: a click on each page once its panels are in.
    TapThrough(world, "CutScene-Ch1-Prologue");
    ASSERT_TRUE(RunUntil(
        world, [&] { return StartUpDriver::BeginAccepted(); }, 64 * 6));

    // The title: the city at dusk behind the yard's tiles, the game's name in gold at the top.
    world.Run(2);
    // The picture has to be taken before the next click, which leaves the title for the profile
    // list.
    auto title = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(title);
    if (const char* dump = std::getenv("VQZ_DUMP_SHOTS")) title->WritePNG(std::string(dump) + "/title.png");
    // Rectangles count y upwards from the bottom: 560 to 680 is near the top of the 720 high
    // window, and the ground below starts at 0. The band holds 72000 pixels, of which the
    // lettering needs to fill just over 400.
    const Rect titleBand{340, 560, 600, 120};
    EXPECT_GT(CountPixels(*title, titleBand, [](Color32 c) { return c.r > 200 && c.g > 150 && c.b < 120; }),
              400)
        << "the gold title";
    const Rect ground{0, 0, 1280, 120};
    // Dark pixels whose red and blue lie close together, more than 20000 of the strip's 153600.
    // (40, 45, 55) counts, (40, 45, 75) does not.
    EXPECT_GT(CountPixels(*title, ground,
                          [](Color32 c) { return c.r > 15 && c.r < 90 && std::abs(c.r - c.b) < 30; }),
              20000)
        << "the backdrop's ground";
    // A patch of 200 x 150 = 30000 pixels, over a third of which must lean to blue.
    const Rect sky{0, 380, 200, 150};
    EXPECT_GT(CountPixels(*title, sky, [](Color32 c) { return c.b > c.g + 10 && c.r < 150; }), 10000)
        << "the dusk sky and the city's towers on the left";

    Click(world, middle);
    ASSERT_TRUE(RunUntil(
        world, [] { return StartUpDriver::ProfilesOpen(); }, 64 * 3));
    world.Run(2);
    game::UIPlayerProfile* list = game::UIPlayerProfile::instance();
    SceneObject* create = list->createNewButton->createNewButton->gameObject();
    auto profiles = ScreenCapture::CaptureScreenshotAsTexture();
    if (const char* dump = std::getenv("VQZ_DUMP_SHOTS"))
        profiles->WritePNG(std::string(dump) + "/profiles.png");
    // The patch tested is 60 x 60 pixels, set in 20 from the frame's corner, and more than 2000 of
    // its 3600 must be dark blue.
    const Rect frame = testing_support::ScreenRectOf(list->profileItemsRoot->parent(), "Frame");
    EXPECT_GT(CountPixels(*profiles, {frame.x + 20, frame.y + 20, 60, 60},
                          [](Color32 c) { return c.b > 35 && c.b < 70 && c.r < 40; }),
              2000)
        << "the list's frame";
    const Rect createRect = testing_support::ScreenRectOf(create, "CreateNew");
    EXPECT_GT(CountPixels(*profiles, createRect, [](Color32 c) { return c.b > c.r + 40; }), 3000)
        << "the create item's blue";

    Click(world, CentreOf(create));
    ASSERT_TRUE(RunUntil(
        world, [] { return StartUpDriver::TextBoxOpen(); }, 64));
    // The name is typed only once the text box is open, and two frames run before OK is clicked.
    ScriptedInput::TypeText("Mira");
    world.Run(2);
    Click(world, CentreOf(game::UITitleEnterTextBox::instance()->OkButton->gameObject()));
    // Exactly one item is expected, so the list must have held no profile before this one.
    ASSERT_TRUE(RunUntil(
        world, [&] { return list->shownItems().size() == 1; }, 64));
    // The Play button's centre is worked out after these 30 frames, so the click goes to where the
    // button is then.
    world.Run(30);
    Click(world, CentreOf(list->shownItems().front()->buttonPlay->gameObject()));
    ASSERT_TRUE(RunUntil(
        world, [] { return StartUpDriver::DesktopButtonsOpen(); }, 64 * 3));
    Click(world, CentreOf(game::TitleScreen::instance()->pcNewGameButton->gameObject()));
    ASSERT_TRUE(RunUntil(
        world, [] { return StartUpDriver::DifficultyOpen(); }, 64));
    // No difficulty is picked: closing the screen goes on with whatever is set already.
    Click(world, CentreOf(game::UIDifficulty::instance()->closeButton->gameObject()));
    ASSERT_TRUE(RunUntil(
        world, [&] { return scene() == "CutScene-Ch1-1-RoseIntro"; }, 64 * 5));
    TapThrough(world, "CutScene-Ch1-1-RoseIntro");
    ASSERT_TRUE(RunUntil(
        world, [&] { return scene() == "Map"; }, 64 * 5));
    // The driver moves the game on only through this callback, one frame per call. The callback
    // refers to the world, which has to outlive the driver.
    testing_support::BootIntroDriver intro([&] { world.Run(1); });
    ASSERT_TRUE(intro.ClickThrough(/*skip=*/true));
    // Waits for the level's controller and not for the scene's name, so the level's own object is
    // known to exist when the name is checked.
    ASSERT_TRUE(RunUntil(
        world, [&] { return world.FindObjectOfType<game::MasterControl>() != nullptr; }, 64 * 5));
    EXPECT_EQ(scene(), "Puzzle");
}
