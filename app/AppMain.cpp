// Command-line flags, world set-up and the main loop of vqz.
#include "app/AppMain.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/PlatformFlags.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/services/FileAnalyticsSink.h"
#include "engine/storage/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "frontend/UITransitionLevelLoad.h"
#ifdef VQZ_HAVE_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace vqz {
namespace {
constexpr const char* kDefaultScene = "Boot";

// "1280x720" into width and height; false for anything else.
bool ParseResolution(const std::string& text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        size_t a = 0, b = 0;
        int w = std::stoi(text.substr(0, x), &a), h = std::stoi(text.substr(x + 1), &b);
        if (a != x || b != text.size() - x - 1 || w < 64 || h < 64 || w > 16384 || h > 16384) return false;
        width = w;
        height = h;
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

int RunApp(int argc, char** argv) {
    CLI::App app{"vqz"};
    bool headless = false, windowed = false, fullscreen = false, mobile = false;
    std::string data, saveDir, scene = kDefaultScene, lang, resolution, screenshot;
    int64_t frames = -1;
    uint32_t seed = 0;
    bool seedGiven = false;
    app.add_flag("--headless", headless, "Run without window, audio or real clock");
    app.add_option("--data", data,
                   "Content root (default: data/ next to the executable or in the source tree)");
    app.add_option("--save-dir", saveDir, "Folder for saves and settings");
    app.add_option("--scene", scene, "Scene to start in");
    app.add_option("--lang", lang, "Language: en, de or fr");
    app.add_flag("--windowed", windowed, "Run in a window");
    app.add_flag("--fullscreen", fullscreen, "Run full screen");
    app.add_option("--resolution", resolution, "Window size as WxH");
    app.add_option("--frames", frames, "Quit after N frames");
    app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    app.add_option_function<uint32_t>(
        "--seed",
        [&](uint32_t s) {
            seed = s;
            seedGiven = true;
        },
        "Random seed");
    app.add_flag("--mobile", mobile, "Use the phone/tablet platform flags");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }

    engine::Assets::SetContentRoot(data.empty() ? engine::Assets::DefaultContentRoot(argv[0])
                                                : std::filesystem::path(data));
    engine::Layers::LoadFile(engine::Assets::ContentRoot() / "Physics" / "Layers.json");
    if (seedGiven) engine::Random::Seed(seed);
    if (!saveDir.empty()) engine::Files::SetAppDataFolder(saveDir);
    engine::PlatformFlags::Set(mobile, mobile);
    if (std::filesystem::is_directory(engine::Assets::ContentRoot() / "Localization"))
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    if (!lang.empty()) engine::Localization::SetLanguage(lang);
    // Analytics never leave the machine: the window build keeps them in a local file only.
    if (!headless) engine::Analytics::SetSink(std::make_unique<engine::FileAnalyticsSink>());

    int width = 1280, height = 720;
    if (!resolution.empty() && !ParseResolution(resolution, width, height)) {
        engine::Log::Error("--resolution '{}' is not WIDTHxHEIGHT (for example 1280x720); using {}x{}",
                           resolution, width, height);
    }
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
        options.fullscreen = fullscreen && !windowed;
        std::string why;
        backend = engine::SdlBackend::Create(options, &why);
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
    if (!world.LoadScene(scene)) {
        engine::Log::Error("Start scene '{}' is missing; starting in '{}'", scene, kDefaultScene);
        if (!world.LoadScene(kDefaultScene)) return 1;
        scene = kDefaultScene;
    }
    // A change to a scene the game does not have yet comes back here.
    game::UITransitionLevelLoad::SetStartScene(scene);
    world.Run(frames);
    if (!screenshot.empty()) {
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot->WritePNG(screenshot)) return 1;
        engine::Log::Info("Screenshot of frame {} written to {}", world.frameCount, screenshot);
    }
    return 0;
}

}  // namespace vqz
