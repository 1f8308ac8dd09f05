// Start to the first frame in which the title takes a begin press, from the splash on a device that has run
// the game before (splash, fade, loading scene, the title's reveal). BM_StartUpToTitleHeadless: headless,
// with its fixed 1/64 s frames (the game time it took is the "game_s" counter); BM_StartUpToTitleWindow: in a
// real window under a private Xvfb, on the wall clock. The fixed waits add up to 4.15 s (2 s logo, 1 s fade,
// 0.1 s, 0.05 s, 1 s reveal).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "e2e/StartUpDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "FreshProfile.h"
#include "engine/content/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "window/XServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs one start-up; the frames and the game seconds it took, or none when the title never took begin.
struct StartUp {
    int64_t frames = 0;
    double gameSeconds = 0;
    bool reached = false;
};

StartUp RunStartUp(std::unique_ptr<engine::Backend> backend) {
    const fs::path folder = bench_support::StartWithAFreshProfile("startup");
    // A device that has seen the prologue: the splash goes straight to the title.
    game::SaveControl::SetFirstPlayHappened();
    StartUp result;
    {
        engine::World world(std::move(backend));
        engine::EnsureMediaSystems(world);
        world.LoadScene("Splash");
        const double start = world.unscaledTime;
        for (; result.frames < 64 * 30; ++result.frames) {
            if (testing_support::StartUpDriver::BeginAccepted()) {
                result.reached = true;
                break;
            }
            world.Step();
        }
        result.gameSeconds = world.unscaledTime - start;
    }
    game::ZQPlayerPrefs::Unload();
    engine::StoredSettings::SetStore(nullptr);
    fs::remove_all(folder);
    return result;
}

void BM_StartUpToTitleHeadless(benchmark::State& state) {
    StartUp last;
    for (auto _ : state) {
        last = RunStartUp(nullptr);
        if (!last.reached) {
            state.SkipWithError("the title never took begin");
            return;
        }
    }
    state.counters["frames"] = double(last.frames);
    state.counters["game_s"] = last.gameSeconds;
}
BENCHMARK(BM_StartUpToTitleHeadless)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_StartUpToTitleWindow(benchmark::State& state) {
    auto& x = testing_support::XServer::Get();
    if (!x.ok()) {
        state.SkipWithError(("no X server: " + x.reason).c_str());
        return;
    }
    setenv("DISPLAY", x.display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    StartUp last;
    for (auto _ : state) {
        engine::SdlBackendOptions o;
        o.width = 1280;
        o.height = 720;
        o.audio = false;
        std::string why;
        auto backend = engine::SdlBackend::Create(o, &why);
        if (!backend) {
            state.SkipWithError(why.c_str());
            return;
        }
        last = RunStartUp(std::move(backend));
        if (!last.reached) {
            state.SkipWithError("the title never took begin");
            return;
        }
    }
    state.counters["frames"] = double(last.frames);
    state.counters["game_s"] = last.gameSeconds;
}
BENCHMARK(BM_StartUpToTitleWindow)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
