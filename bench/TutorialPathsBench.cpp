// The tutorial director's guided paths: gathering them from a 64 x 64 board whose footer puts 500 PATH
// entries (on 20 paths, some tiles on two) on its tiles, as the board does after every level load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "LevelOverlay.h"
#include "board/GameField.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "scripting/TutorialControl.h"

namespace {

constexpr int kSize = 64;
constexpr int kEntries = 500;

// A walled floor with 500 path entries in the footer, the same every run.
std::string MakeLevelText() {
    std::mt19937 rng(7);
    std::string text;
    for (int j = 0; j < kSize; ++j) {
        for (int i = 0; i < kSize; ++i)
            text += (i == 0 || j == 0 || i == kSize - 1 || j == kSize - 1) ? '#' : '.';
        text += '\n';
    }
    text += "FOOTER\n";
    // Inner tiles only, each used once, so every entry lands.
    std::vector<int> keys;
    for (int j = 1; j < kSize - 1; ++j)
        for (int i = 1; i < kSize - 1; ++i) keys.push_back(j * kSize + i);
    std::shuffle(keys.begin(), keys.end(), rng);
    for (int n = 0; n < kEntries; n += 2) {
        const int key = keys[static_cast<size_t>(n / 2)];
        // Every other line puts one tile on two paths, as "Tutorial1-2|Tutorial2-0" does in the levels.
        text += std::to_string(key) + ",PATH:Path" + std::to_string(n % 20) + "-" +
                std::to_string(rng() % 100) + "|Path" + std::to_string((n + 1) % 20) + "-" +
                std::to_string(rng() % 100) + "\n";
    }
    return text;
}

struct PathsWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    game::TutorialControl* tutorial = nullptr;

    PathsWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("tutorialpaths", "Paths64", MakeLevelText());
        engine::Random::Seed(99);
        world = std::make_unique<engine::World>();
        tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<game::TutorialControl>();
        auto* board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                          ->GetComponent<game::GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Paths64");
        world->Step();
    }
};

PathsWorld& Shared() {
    static PathsWorld* shared = [] {
        auto* w = new PathsWorld;
        static std::filesystem::path folder = w->overlay;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return w;
    }();
    return *shared;
}

void BM_GeneratePaths(benchmark::State& state) {
    game::TutorialControl* tutorial = Shared().tutorial;
    for (auto _ : state) {
        tutorial->GeneratePaths();
        benchmark::DoNotOptimize(tutorial->pathInfo.size());
    }
    size_t tiles = 0;
    for (const auto& [name, path] : tutorial->pathInfo) tiles += path.size();
    state.counters["paths"] = static_cast<double>(tutorial->pathInfo.size());
    state.counters["entries"] = static_cast<double>(tiles);
}
BENCHMARK(BM_GeneratePaths)->Unit(benchmark::kMicrosecond);

}  // namespace
