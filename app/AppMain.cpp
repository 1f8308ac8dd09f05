// Command-line flags, world set-up and the main loop of vqz.
#include "app/AppMain.h"

#include "app/AppOptions.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/content/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Analytics.h"
#include "engine/services/FileAnalyticsSink.h"
#include "engine/storage/Files.h"
#include "frontend/UITransitionLevelLoad.h"
#include "frontend/settings/DisplaySettings.h"
#include "frontend/title/TitleDialogs.h"
#include "save/ZQPlayerPrefs.h"
#ifdef VQZ_DEVELOPER_BUILD
#include "engine/ar/FakeARSession.h"
#endif
#ifdef VQZ_HAVE_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace vqz {
namespace {
constexpr const char* kDefaultScene = "Splash";
}  // namespace

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParsedCommandLine parsed = ParseCommandLine(args);
    if (parsed.exitCode) {
        std::fprintf(*parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return *parsed.exitCode;
    }
    const AppOptions& o = parsed.options;
    engine::Log::SetPrintLevel(PrintLevelFromSetting(std::getenv("VQZ_LOG_LEVEL")));
    bool headless = o.headless, windowed = o.windowed, fullscreen = o.fullscreen, mobile = o.mobile;
    std::string scene = o.scene, screenshot = o.screenshot;
    int64_t frames = o.frames.value_or(-1);

    engine::Assets::SetContentRoot(
        o.data.empty() ? engine::Assets::DefaultContentRoot(argc > 0 ? argv[0] : nullptr) : o.data);
    engine::Layers::LoadFile(engine::Assets::ContentRoot() / "Physics" / "Layers.json");
    if (o.seed) engine::Random::Seed(*o.seed);
    if (!o.saveDir.empty()) engine::Files::SetAppDataFolder(o.saveDir);
    engine::PlatformFlags::Set(mobile, mobile);
#ifdef VQZ_DEVELOPER_BUILD
    // The title's AR entry, the options' AR setup and the placement in "Puzzle_AR" then work on desktop.
    if (o.fakeAR) engine::ARSession::Install(engine::FakeARSession::MakeTableTop());
#endif
    const std::filesystem::path textsFolder = engine::Assets::ContentRoot() / "Localization";
    auto loadTexts = [textsFolder] {
        if (std::filesystem::is_directory(textsFolder)) engine::Localization::LoadFolder(textsFolder);
    };
    // A window's opening waits mostly on the GL driver loading its libraries and reads no text, so the
    // texts load beside it on a helper thread; a language asked for on the command line is checked
    // before any window opens, so that run reads them first.
    const bool textsBesideWindow = !headless && o.lang.empty();
    if (!textsBesideWindow) loadTexts();
    if (!o.lang.empty() && !engine::Localization::SetLanguage(o.lang)) {
        std::fprintf(stderr, "--lang '%s': not a language of the game (en, de or fr)\n", o.lang.c_str());
        return 2;
    }
    if (!o.lang.empty()) game::TitleLanguage::KeepForThisRun();
    // Analytics never leave the machine: the window build keeps them in a local file only.
    if (!headless) engine::Analytics::SetSink(std::make_unique<engine::FileAnalyticsSink>());

    std::optional<StartWindow> confirmed;
    if (std::optional<game::DisplaySettings::Window> stored = game::DisplaySettings::StoredWindow())
        confirmed = StartWindow{stored->width, stored->height, stored->fullscreen};
    const StartWindow window = ChooseStartWindow(o, confirmed);
    const int width = window.width, height = window.height;
    if (confirmed)
        engine::Log::Info("Starting with the confirmed window: {}x{}{}", width, height,
                          window.fullscreen ? ", full screen" : "");
    if (windowed && fullscreen)
        engine::Log::Warning("Both --windowed and --fullscreen given; running in a window");
    std::unique_ptr<engine::Backend> backend;
    if (headless) {
        engine::Screen::SetResolution(width, height, false);
    } else {
#ifdef VQZ_HAVE_SDL
        engine::SdlBackendOptions options;
        options.width = width;
        options.height = height;
        options.fullscreen = window.fullscreen;
        options.endsProcess = true;
        std::string why;
        std::thread texts(loadTexts);
        backend = engine::SdlBackend::Create(options, &why);
        texts.join();
        if (!backend) {
            engine::Log::Error("Could not open the game window: {}. Run with --headless to play without one.",
                               why);
            return 1;
        }
#else
        engine::Log::Error("This build has no window backend; run with --headless");
        return 1;
#endif
    }

    engine::World world(std::move(backend));
    engine::EnsureMediaSystems(world);
    game::DisplaySettings::ApplyStoredAtStart();
    // The first scene already reads in the chosen language, not only the title and what follows it.
    game::TitleLanguage::ApplyStored();
    if (!world.LoadScene(scene)) {
        engine::Log::Error("Start scene '{}' is missing; starting in '{}'", scene, kDefaultScene);
        if (!world.LoadScene(kDefaultScene)) return 1;
        scene = kDefaultScene;
    }
    // A change to a scene the game does not have yet comes back here.
    game::UITransitionLevelLoad::SetStartScene(scene);
    world.Run(frames);
    // A save file the game refused to touch stops the game; the log has named it.
    if (game::ZQPlayerPrefs::StoreRefused()) return 1;
    if (!screenshot.empty()) {
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot->WritePNG(screenshot)) return 1;
        engine::Log::Info("Screenshot of frame {} written to {}", world.frameCount, screenshot);
    }
    return 0;
}

}  // namespace vqz
