// Command-line flags, world set-up and the main loop of vqz.
#include "app/AppMain.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace vqz {
namespace {
constexpr const char* kDefaultScene = "Boot";
}

int RunApp(int argc, char** argv) {
    CLI::App app{"vqz"};
    bool headless = false, windowed = false, fullscreen = false, mobile = false;
    std::string data, saveDir, scene = kDefaultScene, lang, resolution, screenshot;
    int64_t frames = -1;
    uint32_t seed = 0;
    bool seedGiven = false;
    app.add_flag("--headless", headless, "Run without window, audio or real clock");
    app.add_option("--data", data, "Content root (default: data/ next to the executable or in the source tree)");
    app.add_option("--save-dir", saveDir, "Folder for saves and settings");
    app.add_option("--scene", scene, "Scene to start in");
    app.add_option("--lang", lang, "Language: en, de or fr");
    app.add_flag("--windowed", windowed, "Run in a window");
    app.add_flag("--fullscreen", fullscreen, "Run full screen");
    app.add_option("--resolution", resolution, "Window size as WxH");
    app.add_option("--frames", frames, "Quit after N frames");
    app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    app.add_option_function<uint32_t>("--seed", [&](uint32_t s) { seed = s; seedGiven = true; }, "Random seed");
    app.add_flag("--mobile", mobile, "Use the phone/tablet platform flags");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }

    engine::Assets::SetContentRoot(data.empty() ? engine::Assets::DefaultContentRoot(argv[0]) : std::filesystem::path(data));
    engine::Layers::LoadFile(engine::Assets::ContentRoot() / "Physics" / "Layers.json");
    if (seedGiven) engine::Random::Seed(seed);

    engine::World world;
    if (!world.LoadScene(scene)) {
        engine::Log::Error("Start scene '{}' is missing; starting in '{}'", scene, kDefaultScene);
        if (!world.LoadScene(kDefaultScene)) return 1;
    }
    world.Run(frames);
    return 0;
}

}  // namespace vqz
