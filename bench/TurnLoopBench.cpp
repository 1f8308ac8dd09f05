// The turn loop: 1,000 rounds of a level from the scene "Puzzle" with 12 scripted characters (4 players,
// 8 enemies) whose turns end after one frame, headless; one iteration is one round.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/MasterControl.h"
// The level harness and scripted characters are shared with the level tests; the benchmark programs do not
// link the test support library, so their sources are compiled in here.
#include "support/FreshSave.cpp"
#include "support/LevelHarness.cpp"
#include "support/ScriptedCharacters.cpp"

namespace {

using testing_support::Placement;

struct TurnLoopWorld {
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testing_support::LevelHarness> harness;
    game::MasterControl* master = nullptr;

    TurnLoopWorld() {
        namespace fs = std::filesystem;
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        folder = fs::temp_directory_path() / ("vqz-turnloop-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        harness = std::make_unique<testing_support::LevelHarness>(folder);
        std::vector<Placement> placements;
        const game::PlayerType party[] = {game::PlayerType::Rose, game::PlayerType::Wolf,
                                          game::PlayerType::Doc, game::PlayerType::Seven};
        for (int i = 0; i < 4; ++i)
            placements.push_back(
                {testing_support::RegisterScriptedPlayer("Player" + std::to_string(i), 8 + i, party[i]), i,
                 0});
        for (int i = 0; i < 8; ++i)
            placements.push_back(
                {testing_support::RegisterScriptedEnemy("Enemy" + std::to_string(i), 4 + i % 6), i % 6,
                 1 + i / 6});
        master = harness->LoadPuzzle("......\n......\n......\n", placements);
        master->uiTransitionGameBegins->displaySeconds = 0;
        while (!master->turnLoopRunning()) world->Step();
    }
    ~TurnLoopWorld() {
        world.reset();
        harness.reset();
        std::filesystem::remove_all(folder);
    }
};

void BM_TurnLoopRound12(benchmark::State& state) {
    TurnLoopWorld w;
    int64_t frames = 0;
    int rounds = 0;
    for (auto _ : state) {
        int target = w.master->roundCount + 1;
        while (w.master->roundCount < target && !w.master->levelEnded()) {
            w.world->Step();
            ++frames;
        }
        ++rounds;
    }
    if (w.master->levelEnded()) state.SkipWithError("the level ended");
    state.counters["frames_per_round"] = benchmark::Counter(static_cast<double>(frames) / rounds);
    state.counters["turns_per_round"] = 12;
}
BENCHMARK(BM_TurnLoopRound12)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
