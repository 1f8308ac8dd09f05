// Benchmarks of what a save costs the frame: a headless world whose save holds 5,000 keys (3,000 texts,
// 1,500 numbers, 500 flags, shaped like the game's), one frame with a save request against one without,
// ten requests in one frame, and a fresh start up to its first frame with every write it asked for done.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
// The program also builds on code older than the save writer, for the figures before and after it.
#if __has_include("engine/storage/BackgroundWriter.h")
#include "engine/storage/BackgroundWriter.h"
#define VQZ_BENCH_HAS_WRITER 1
#endif

namespace {

namespace fs = std::filesystem;

void WaitForWrites() {
#ifdef VQZ_BENCH_HAS_WRITER
    game::ZQPlayerPrefs::WaitForWrites();
#endif
}

double Writes() {
#ifdef VQZ_BENCH_HAS_WRITER
    return static_cast<double>(engine::BackgroundWriter::CompletedWrites());
#else
    return 0;
#endif
}

fs::path FreshFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("vqz-bench-" + std::to_string(::getpid()) + "-" + name);
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    return folder;
}

// A world with a save of 5,000 keys, already written once.
struct SaveWorld {
    fs::path folder;
    std::unique_ptr<engine::World> world;
    game::SaveControl* save = nullptr;

    explicit SaveWorld(const std::string& name) : folder(FreshFolder(name)) {
        engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {});
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        engine::Files::SetAppDataFolder(folder);
        engine::StoredSettings::SetStore(nullptr);
        game::ZQPlayerPrefs::Unload();
        game::SaveControl::SelectedPlayerProfile.clear();
        world = std::make_unique<engine::World>();
        save = game::SaveControl::instance();
        for (int i = 0; i < 3000; ++i)
            save->SetString("Docks_ActivityCompleted_Activity" + std::to_string(i),
                            i % 5 == 0 ? R"(["Level1","Level2","Level3","Level4"])"
                                       : "Prefabs/LevelData/Level" + std::to_string(i));
        for (int i = 0; i < 1500; ++i) save->SetInt("TokensEarned_Player" + std::to_string(i), i * 37 - 5000);
        for (int i = 0; i < 500; ++i)
            save->SetBool("COMPLETEDMISSION_Level" + std::to_string(i) + "_Bonus", i % 3 == 0);
        save->Save();
        world->Step();
        WaitForWrites();
    }
    ~SaveWorld() {
        world.reset();
        game::ZQPlayerPrefs::Unload();
        engine::Files::SetAppDataFolder({});
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void BM_FrameWithoutSave5000(benchmark::State& state) {
    SaveWorld w("idle");
    for (auto _ : state) w.world->Step();
}
BENCHMARK(BM_FrameWithoutSave5000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithSaveRequest5000(benchmark::State& state) {
    SaveWorld w("request");
    double before = Writes();
    int money = 0;
    for (auto _ : state) {
        w.save->SetInt("MONEY", ++money);
        w.save->Save();
        w.world->Step();
    }
    WaitForWrites();  // after the timed loop
    state.counters["writes_per_frame"] = (Writes() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithSaveRequest5000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTenSaveRequests5000(benchmark::State& state) {
    SaveWorld w("ten");
    double before = Writes();
    int money = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            w.save->SetInt("MONEY", ++money);
            w.save->Save();
        }
        w.world->Step();
    }
    WaitForWrites();  // after the timed loop
    state.counters["writes_per_frame"] = (Writes() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithTenSaveRequests5000)->Unit(benchmark::kMicrosecond);

// A first run on an empty save folder: the start scene, its first frame, and every write it asked for.
void BM_FreshStartToFirstFrame(benchmark::State& state) {
    engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {});
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    double writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path folder = FreshFolder("start");
        engine::Files::SetAppDataFolder(folder);
        engine::StoredSettings::SetStore(nullptr);
        game::ZQPlayerPrefs::Unload();
        game::SaveControl::SelectedPlayerProfile.clear();
        double before = Writes();
        state.ResumeTiming();
        {
            engine::World world;
            world.LoadScene("Map");
            world.Step();
            WaitForWrites();
        }
        state.PauseTiming();
        writes += Writes() - before;
        game::ZQPlayerPrefs::Unload();
        std::error_code ec;
        fs::remove_all(folder, ec);
        state.ResumeTiming();
    }
    engine::Files::SetAppDataFolder({});
    state.counters["writes"] = writes / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FreshStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
