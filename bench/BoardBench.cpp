// Board hot paths: parsing and loading a 64 x 64 level with a 500-line footer (and a 128 x 128 one, to show
// how loading grows with the tiles), and the square, radius, line and random queries the characters and
// enemies ask every turn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "LevelOverlay.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/LevelText.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "items/Collectible.h"

using game::FieldElement;
using game::GameField;

namespace {

// A size x size walled level of the game's tile codes with 500 footer commands, the same every run.
std::string MakeLevelText(int size = 64) {
    std::mt19937 rng(5);
    const char codes[] = "....PEo#X";
    std::string text;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            bool edge = i == 0 || j == 0 || i == size - 1 || j == size - 1;
            text += edge ? '#' : codes[rng() % 9];
        }
        text += '\n';
    }
    text += "FOOTER\n";
    for (int n = 0; n < 500; ++n)
        text += std::to_string(rng() % unsigned(size * size)) + ",TAG:Tag" + std::to_string(n % 7) + "\n";
    return text;
}

// One world and one loaded board shared by every benchmark; the level text lives in a content overlay.
struct BoardWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    std::string levelText = MakeLevelText();

    BoardWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("board", "Bench64", levelText);
        std::ofstream(overlay / "Levels" / "Bench128.txt", std::ios::binary) << MakeLevelText(128);
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Bench64");
        // Collectibles on every floor tile, as during play, for the searches that need them.
        for (int row = 0; row < 64; ++row)
            for (int col = 0; col < 64; ++col)
                if (FieldElement* tile = board->GetElement(col, row))
                    if (tile->GetLocator() && !tile->GetObject()) {
                        auto* c =
                            engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
                        tile->StartRoutine(tile->PlaceObject(c, true, true));
                    }
        world->Step();
    }
};

// Kept for the program's life (the engine's caches outlive any static order); only the overlay goes.
BoardWorld& Shared() {
    static BoardWorld* shared = [] {
        auto* w = new BoardWorld;
        static std::filesystem::path folder = w->overlay;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return w;
    }();
    return *shared;
}

void BM_ParseLevelText(benchmark::State& state) {
    const std::string& text = Shared().levelText;
    for (auto _ : state) {
        game::LevelText level = game::LevelText::Parse(text, "Levels/Bench64");
        benchmark::DoNotOptimize(level.commands.size());
    }
}
BENCHMARK(BM_ParseLevelText)->Unit(benchmark::kMicrosecond);

// Loading a level into a second board while the shared 64 x 64 board stays in play.
void BM_LoadLevel(benchmark::State& state) {
    BoardWorld& w = Shared();
    const std::string level = "Levels/Bench" + std::to_string(state.range(0));
    engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/Board/GameField");
    GameField* scratch = engine::Instantiate(tpl)->GetComponent<GameField>();
    scratch->Init();
    for (auto _ : state) {
        scratch->LoadLevelFile(level);
        state.PauseTiming();
        w.world->Step();  // frees the previous board's tiles
        state.ResumeTiming();
    }
    engine::Destroy(scratch->gameObject());
    w.world->Step();
}
BENCHMARK(BM_LoadLevel)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SquareQuery(benchmark::State& state) {
    GameField* board = Shared().board;
    const int n = static_cast<int>(state.range(0));
    std::vector<FieldElement*> list;
    int i = 0;
    for (auto _ : state) {
        list.clear();
        FieldElement* centre = board->GetElement(1 + (i * 7) % 62, 1 + (i * 13) % 62);
        board->GetCustomGridAsListNonAlloc(list, centre, n,
                                           [](FieldElement* t) { return t->GetCollectible(); });
        benchmark::DoNotOptimize(list.data());
        ++i;
    }
}
BENCHMARK(BM_SquareQuery)->Arg(1)->Arg(3);

void BM_RadiusQuery(benchmark::State& state) {
    GameField* board = Shared().board;
    const int radius = static_cast<int>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        FieldElement* centre = board->GetElement(1 + (i * 7) % 62, 1 + (i * 13) % 62);
        auto list = board->GetRadiusAsList(centre, radius);
        benchmark::DoNotOptimize(list.data());
        ++i;
    }
}
BENCHMARK(BM_RadiusQuery)->Arg(2)->Arg(5);

void BM_LineQuery(benchmark::State& state) {
    Shared();
    using Dir = game::GameFieldDirections::ArrowDirection;
    const Dir dirs[] = {Dir::Up, Dir::Right, Dir::UpLeft, Dir::DownRight};
    int i = 0;
    for (auto _ : state) {
        auto line = GameField::GetFieldElementEntireLine(dirs[i % 4], 1 + (i * 13) % 62, 1 + (i * 7) % 62);
        benchmark::DoNotOptimize(line.data());
        ++i;
    }
}
BENCHMARK(BM_LineQuery);

void BM_FindFieldElementForEnemy(benchmark::State& state) {
    GameField* board = Shared().board;
    for (auto _ : state)
        benchmark::DoNotOptimize(board->FindFieldElementForEnemy(game::CharacterType::JackalThug, ""));
}
BENCHMARK(BM_FindFieldElementForEnemy)->Unit(benchmark::kMicrosecond);

void BM_FindFieldElementWithTag(benchmark::State& state) {
    GameField* board = Shared().board;
    for (auto _ : state) benchmark::DoNotOptimize(board->FindFieldElementWithTag("Tag3", true));
}
BENCHMARK(BM_FindFieldElementWithTag)->Unit(benchmark::kMicrosecond);

void BM_GetRandomEmptyFieldElement(benchmark::State& state) {
    GameField* board = Shared().board;
    for (auto _ : state) benchmark::DoNotOptimize(board->GetRandomEmptyFieldElement());
}
BENCHMARK(BM_GetRandomEmptyFieldElement)->Unit(benchmark::kMicrosecond);

}  // namespace
