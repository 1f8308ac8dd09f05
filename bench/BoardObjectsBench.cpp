// Board objects and population: one PopulateEnemies call of each strategy on a 40 x 40 board of enemy
// spawn tiles, and a chain of 20 explosive barrels set off by destroying the first, on a 40 x 40 board.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LevelOverlay.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/StoryEnemyKinds.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "level/LevelControlManageEnemies.h"
#include "level/LevelControlManageEnemiesStory.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/LevelControlManageTutorialEnemies.h"
#include "level/TurnLoop.h"

using namespace game;

namespace {

// Builds a fresh world for each measured call, because populating a board or blowing up its
// barrels uses it up. BoardWorld writes a generated level to an overlay folder, registers the
// enemy templates, then creates the turn loop and the board. MeasurePopulate adds one strategy to
// that world, lets a setup lambda fill its fields, calls Init and times PopulateEnemies alone. The
// barrel benchmark follows the same pattern by hand. Building and teardown run with the timer
// paused, and the counters show how much work the last call did.
constexpr int kSize = 40;

// Registers a template whose root carries the given logic with 5 health. A path that already
// exists is left as it is, so calling this for each rebuilt world registers nothing twice. The
// template's name is the part after the last slash: "Prefabs/EnemyControl/EnemyKurtzControl" gives
// "EnemyKurtzControl", and a path without a slash would be used whole, since npos + 1 is 0.
template <typename Logic>
void RegisterEnemy(const std::string& path, CharacterType type) {
    if (engine::TemplateLoader::Exists(path)) return;
    engine::TemplateBuilder b(path.substr(path.rfind('/') + 1));
    auto* logic = b.root()->AddComponent<Logic>();
    logic->characterType = type;
    logic->maxHealth = 5;
    b.root()->AddComponent<PersistentStateControl>();
    b.Register(path);
}

// Gives 40 lines of 40 'E', 1,600 tiles in all, then a footer that pairs the numbers 0 to 2 with
// three spawn tags.
std::string SpawnBoardText() {
    std::string text;
    for (int row = 0; row < kSize; ++row) text += std::string(kSize, 'E') + "\n";
    text += "FOOTER\n0,TAG:EnemySpawn0\n1,TAG:EnemySpawn1\n2,TAG:EnemySpawn2\n";
    return text;
}

// Only text row 20 differs: 20 'B' followed by 20 '.'. The benchmark reaches that line as board
// row 19 (kSize / 2 - 1), because board rows count up from the last text line: 40 - 1 - 20 = 19.
std::string BarrelBoardText() {
    std::string text;
    for (int row = 0; row < kSize; ++row)
        text += (row == kSize / 2 ? std::string(20, 'B') + std::string(kSize - 20, '.')
                                  : std::string(kSize, '.')) +
                "\n";
    return text;
}

// A world with one board from a generated level and a turn list, rebuilt for every measured call.
struct BoardWorld {
    // Without a collectible spawner every death asks for one; the messages are not what is measured.
    engine::LogCapture quiet;
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    TurnLoop* loop = nullptr;

    BoardWorld(const std::string& name, const std::string& text) {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("boardobjects", name, text);
        // Reseeding for each world makes every iteration start from the same random sequence, so
        // the repeated calls are comparable.
        engine::Random::Seed(99);
        world = std::make_unique<engine::World>();
        RegisterEnemy<EnemyStateControl>("Prefabs/EnemyControl/EnemyTestDummyControl",
                                         CharacterType::TestDummy);
        RegisterEnemy<EnemyEngineAvatarStateControl>("Prefabs/EnemyControl/EnemyEngineAvatarControl",
                                                     CharacterType::Engine_Avatar);
        RegisterEnemy<EnemyKurtzStateControl>("Prefabs/EnemyControl/EnemyKurtzControl", CharacterType::Kurtz);
        RegisterEnemy<EnemyGobblerTutorialStateControl>("Prefabs/EnemyControl/EnemyGobblerTutorialControl",
                                                        CharacterType::GobblerTutorial);
        loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/" + name);
        world->Step();
    }
    ~BoardWorld() {
        // The world goes first, while its level files still exist; board and loop point into it
        // and dangle from here on. The error_code overload of remove_all reports a failed delete
        // without throwing, which matters because an exception leaving a destructor ends the
        // program.
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

// Times one PopulateEnemies call per iteration. The setup runs before Init, so Init already sees
// the configured fields.
template <typename Strategy, typename Setup>
void MeasurePopulate(benchmark::State& state, Setup setup) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<BoardWorld>("Spawn40", SpawnBoardText());
        auto* s = engine::SceneObject::Create("Strategy")->AddComponent<Strategy>();
        setup(*s);
        s->Init();
        state.ResumeTiming();
        s->PopulateEnemies(false);
        state.PauseTiming();
        // Read before the world is dropped, as the loop belongs to it. Each iteration overwrites
        // the counter, so the report shows the last one.
        state.counters["spawned"] = static_cast<double>(w->loop->characterTurnList.size());
        // Without this explicit reset the world would be destroyed at the end of the loop body,
        // after ResumeTiming, and its teardown would be timed.
        w.reset();
        state.ResumeTiming();
    }
}

void BM_PopulateGeneral(benchmark::State& state) {
    MeasurePopulate<LevelControlManageEnemies>(state, [](LevelControlManageEnemies& s) {
        s.spawnInitialEnemiesInBlock = true;
        s.levelEnemyTypes = {{CharacterType::TestDummy, 6, 6, 1.0f, 0, "", true},
                             {CharacterType::Kurtz, 2, 2, 1.0f, 0, "", true}};
    });
}
void BM_PopulateWaves(benchmark::State& state) {
    MeasurePopulate<LevelControlManageEnemiesWaves>(state, [](LevelControlManageEnemiesWaves& s) {
        LevelControlManageEnemiesWaves::EnemyWave wave;
        wave.waveData = {{CharacterType::TestDummy, 4, 4, ""}, {CharacterType::Kurtz, 4, 4, ""}};
        s.enemyWaves = {wave};
    });
}
// Uses the same wave as BM_PopulateWaves, with Kurtz in the ignore list, so the two results can be
// read side by side.
void BM_PopulateWavesWithIgnoreType(benchmark::State& state) {
    MeasurePopulate<LevelControlManageEnemiesWavesWithIgnoreType>(
        state, [](LevelControlManageEnemiesWavesWithIgnoreType& s) {
            LevelControlManageEnemiesWavesWithIgnoreType::EnemyWave wave;
            wave.waveData = {{CharacterType::TestDummy, 4, 4, ""}, {CharacterType::Kurtz, 4, 4, ""}};
            s.enemyWaves = {wave};
            s.ignoreTypes = {CharacterType::Kurtz};
        });
}
void BM_PopulatePillars(benchmark::State& state) {
    MeasurePopulate<LevelControlManageEnemiesJusticePillars>(
        state, [](LevelControlManageEnemiesJusticePillars& s) {
            s.initialEnemies = {{CharacterType::TestDummy, 4, "", true}};
        });
}
void BM_PopulateInterior(benchmark::State& state) {
    MeasurePopulate<LevelControlManageEnemiesJusticeInterior>(
        state, [](LevelControlManageEnemiesJusticeInterior& s) {
            s.initialEnemies = {{CharacterType::TestDummy, 4, ""}};
            s.doSpawnAvatars = true;
        });
}
void BM_PopulateShowdown(benchmark::State& state) {
    MeasurePopulate<LevelControlManageEnemiesKurtzShowdown>(
        state, [](LevelControlManageEnemiesKurtzShowdown& s) {
            s.initialEnemies = {{CharacterType::Kurtz, 1, 1, "", true},
                                {CharacterType::TestDummy, 4, 4, "", true}};
        });
}
void BM_PopulateTutorial(benchmark::State& state) {
    MeasurePopulate<LevelControlManageTutorialEnemies>(state, [](LevelControlManageTutorialEnemies&) {});
}
// The iteration count is fixed because the library otherwise chooses it from the timed part alone;
// with short calls it would ask for a great many, each paying for an untimed world.
BENCHMARK(BM_PopulateGeneral)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_PopulateWaves)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_PopulateWavesWithIgnoreType)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_PopulatePillars)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_PopulateInterior)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_PopulateShowdown)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_PopulateTutorial)->Unit(benchmark::kMicrosecond)->Iterations(30);

// Destroying the first of 20 barrels in a row: every blast fells the next, and each is dealt once.
void BM_BarrelChain20(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<BoardWorld>("Barrels40", BarrelBoardText());
        CharacterView* first = CharacterView::On(w->board->GetElement(0, kSize / 2 - 1));
        // Stays null when the tile holds no character or one of another kind; then nothing is
        // killed and only the check is timed.
        auto* barrel = first ? dynamic_cast<ExplosiveBarrelStateControl*>(first->CharacterLogic()) : nullptr;
        state.ResumeTiming();
        if (barrel) barrel->KillCharacter(nullptr, {}, SpecialDeathType::None, true);
        state.PauseTiming();
        // Counts the tiles of the row that no longer hold a CharacterView. No frame is stepped
        // between the kill and this count, so it covers only what happened inside the
        // KillCharacter call.
        int felled = 0;
        for (int col = 0; col < 20; ++col) {
            CharacterView* view = CharacterView::On(w->board->GetElement(col, kSize / 2 - 1));
            if (!view) ++felled;
        }
        state.counters["felled"] = felled;
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BarrelChain20)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
