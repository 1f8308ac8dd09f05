// The settings in a real window under a private Xvfb: the desktop settings screen drawn over the title, a
// new resolution with full screen set at once and kept by Keep, the options' volumes stored on close; then
// vqz started again on the same save folder opens full screen and puts those volumes in force.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "e2e/BootIntroDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/UITransitionOptions.h"
#include "frontend/settings/DisplaySettings.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UITitleConfirmResolutionTimedRevert.h"
#include "frontend/title/UITransitionPCMacSettings.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimple.h"
#include "window/GameTextsWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountPixels;
namespace fs = std::filesystem;

namespace {

class SettingsWindowTest : public testing_support::GameTextsWindowTest {
protected:
    // Clicks through scripted input, not by calling the button, so the target has to be on screen
    // and reachable. Move, press and release each get a frame of their own, which lets the
    // interface see them as separate steps. The centre is taken once at the start, so the target
    // must not be moving; wait for its screen to settle first.
    void Click(World& world, SceneObject* target) {
        const Vec2 at = testing_support::BootIntroDriver::CentreOf(target);
        ScriptedInput::MouseMove(at);
        world.Run(1);
        ScriptedInput::MouseDown(0, at);
        world.Run(1);
        ScriptedInput::MouseUp(0, at);
        world.Run(1);
    }
};

TEST_F(SettingsWindowTest, ANewFullScreenWindowAndTheOptionsVolumesAreTheNextStartsOnceConfirmed) {
    {
        // The world lives in this block only, so it is gone before vqz is started on the same
        // display and save folder.
        auto backend = testing_support::OpenWindow();
        ASSERT_TRUE(backend);
        World world(std::move(backend));
        EnsureMediaSystems(world);
        ASSERT_TRUE(world.LoadScene("Start"));
        world.Run(10);
        // A fixed list makes the choice below independent of the display: index 0 is 1024 x 576.
        // It is set before the settings screen opens.
        Screen::SetResolutionList({{1024, 576, 60}, {1280, 720, 60}});
        game::TitleScreen* title = game::TitleScreen::instance();
        ASSERT_TRUE(title && title->pcSettingsButton);
        // The desktop buttons show only after Begin; their click is what matters here.
        title->pcSettingsButton->clickEvents.Invoke();
        auto* settings = game::UITransitionPCMacSettings::instance();
        ASSERT_TRUE(settings);
        // Waiting for the state, not for a set number of frames, keeps the rectangles and clicks
        // below from meeting a screen still in transition.
        ASSERT_TRUE(RunUntil(
            world, [&] { return settings->currentState() == game::UITransition::State::On; }, 64));
        world.Run(2);

        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        if (const char* dump = std::getenv("VQZ_DUMP_SHOTS"))
            shot->WritePNG(std::string(dump) + "/settings.png");
        const Rect list =
            testing_support::ScreenRectOf(settings->resolutionDropdown->gameObject(), "Resolution");
        // Counts light pixels, those with all three channels above 100, so an empty caption fails
        // even though its box is in place.
        EXPECT_GT(CountPixels(*shot, list, [](Color32 c) { return c.r > 100 && c.g > 100 && c.b > 100; }), 40)
            << "the resolution's caption";
        const Rect slider = testing_support::ScreenRectOf(settings->audioSlider->gameObject(), "SoundSlider");
        // Blue has to lead red by more than 30: (40, 90, 160) counts, while a greyish (150, 150,
        // 170) does not.
        EXPECT_GT(CountPixels(*shot, slider, [](Color32 c) { return c.b > 90 && c.b > c.r + 30; }), 100)
            << "the blue fill of the volume slider";

        // Picks 1024 x 576. Like the toggle, this is only a choice until the set button is
        // clicked, which applies both together.
        settings->resolutionDropdown->SetValue(0);
        Click(world, settings->fullscreenToggle->gameObject());
        EXPECT_FALSE(Screen::fullScreen()) << "the toggle alone changes nothing";
        Click(world, settings->setResolutionButton->gameObject());
        world.Run(4);
        EXPECT_TRUE(Screen::fullScreen());
        auto* confirm = game::UITitleConfirmResolutionTimedRevert::instance();
        // The confirm button is clicked only once its screen is fully on.
        ASSERT_TRUE(RunUntil(
            world, [&] { return confirm->currentState() == game::UITransition::State::On; }, 64));
        Click(world, confirm->confirmButton->gameObject());
        world.Run(20);
        // The second start can open with the confirmed window only if it was stored, so a missing
        // value stops the test here and not in the other process.
        ASSERT_TRUE(game::DisplaySettings::StoredWindow().has_value());

        // Keep brings the settings back; Back closes them. The level's options store the volumes when they
        // close.
        settings->HandleBack();
        world.Run(30);
        // The options screen is made straight from its template, which spares the test starting a
        // level.
        SceneObject* made = Instantiate(TemplateLoader::Load("Prefabs/UI/OptionsScreen"));
        auto* options = made->GetComponent<game::UITransitionOptions>();
        options->Activate();
        world.Run(30);
        auto optionsShot = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(optionsShot);
        if (const char* dump = std::getenv("VQZ_DUMP_SHOTS"))
            optionsShot->WritePNG(std::string(dump) + "/options.png");
        const Rect sound = testing_support::ScreenRectOf(options->audioSlider->gameObject(), "SoundSlider");
        EXPECT_GT(CountPixels(*optionsShot, sound, [](Color32 c) { return c.b > 90 && c.b > c.r + 30; }), 100)
            << "the options' sound volume drawn";
        const Rect toggle = testing_support::ScreenRectOf(options->musicToggle->gameObject(), "MusicToggle");
        EXPECT_GT(
            CountPixels(*optionsShot, toggle, [](Color32 c) { return c.r > 100 && c.g > 100 && c.b > 100; }),
            30)
            << "the music switch's label";
        // The two volumes differ, so a mix-up of effects and music would show in the log. Both are
        // exact in binary, so they print as 0.250 and 0.500 without rounding.
        options->audioSlider->SetValue(0.25f);
        options->musicSlider->SetValue(0.5f);
        options->CloseOptions();
        world.Run(5);
    }
    // Writes may still be under way when the world is gone. Without this wait the new process
    // could read the save folder before the volumes are in it.
    game::ZQPlayerPrefs::WaitForWrites();

    const fs::path exe = testing_support::VqzExecutable();
    ASSERT_FALSE(exe.empty()) << "vqz was not built next to the tests";
    const fs::path shot = temp.path() / "restart.png", log = temp.path() / "vqz.log";
    // The lines read below are information, which standard error carries only when the setting asks.
    const std::string cmd = "VQZ_LOG_LEVEL=info '" + exe.string() + "' --scene Start --save-dir '" + temp.path().string() +
                            "' --frames 20 --screenshot '" + shot.string() + "' > '" + log.string() +
                            "' 2>&1";
    // The call blocks until vqz has ended, so the log and the screenshot are complete when they
    // are read below.
    const int rc = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(log).rdbuf();
    // The exit code means something only if the process ended normally, so that is tested first; a
    // crash or a non-zero code fails with the whole log as the message.
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << out.str();
    // The size comes from index 0 of the list and the full screen from the toggle, so this line
    // proves that both choices reached the new process.
    EXPECT_NE(out.str().find("Starting with the confirmed window: 1024x576, full screen"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Volumes in force: effects 0.250, music 0.500"), std::string::npos) << out.str();
    auto img = Texture::LoadFile(shot);
    ASSERT_TRUE(img);
    // The chosen resolution is 1024 x 576, so a plain window of that size would give a picture
    // 1024 wide; 1280 shows that the whole display is covered.
    EXPECT_EQ(img->width(), 1280) << "full screen on the 1280 x 720 display";
    EXPECT_EQ(img->height(), 720);
}

}  // namespace
