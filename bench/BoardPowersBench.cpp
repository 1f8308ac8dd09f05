// The board powers' work without their waits, on a 40 x 40 board of collectibles with 60 characters: one
// scramble and one neutrality over every tile, the detonation's lists by colour, and the mine field's
// search for four tiles away from every character.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BenchCharacters.h"
#include "LevelOverlay.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "items/Collectible.h"
#include "powers/SpecialBoardTilePowers.h"
#include "powers/SpecialPlacementPowers.h"

using game::FieldElement;
using game::GameField;

namespace {

constexpr int kSize = 40;
constexpr int kCharacters = 60;

struct BoardPowersWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;

    BoardPowersWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("boardpowers", "BoardPowers40",
                                                  bench_support::FloorLevelText(kSize));
        engine::Random::Seed(99);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/BoardPowers40");
        auto* session = engine::SceneObject::Create("Session")->AddComponent<game::LevelSession>();
        // The level's environment, as in a level: the powers and collectibles find it at once.
        engine::SceneObject::Create("Environment")->AddComponent<game::EnvironmentEffects>();
        std::mt19937 rng(5);
        std::set<std::pair<int, int>> used;
        while (static_cast<int>(used.size()) < kCharacters) {
            const int col = static_cast<int>(rng() % kSize), row = static_cast<int>(rng() % kSize);
            if (!used.insert({col, row}).second) continue;
            session->characterTurnList.emplace_back(bench_support::PlaceCharacter<game::EnemyStateControl>(
                board->GetElement(col, row), "Unit", 10));
        }
        for (int col = 0; col < kSize; ++col)
            for (int row = 0; row < kSize; ++row) {
                FieldElement* tile = board->GetElement(col, row);
                if (tile->GetObject()) continue;
                auto* c = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
                c->type = static_cast<game::CollectibleType>((col + row) % 4);
                tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(c), true, false));
            }
        world->Step();
    }

    ~BoardPowersWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

BoardPowersWorld& Shared() {
    static BoardPowersWorld w;
    return w;
}

// A frame between two uses (not timed): the collectibles show their new colours and the sounds start, as
// they would during the waits.
void FrameBetweenUses(benchmark::State& state, BoardPowersWorld& w) {
    state.PauseTiming();
    w.world->Step();
    // The headless device keeps every call it is given; a real device keeps none.
    if (auto* recorder =
            dynamic_cast<engine::RecordingAudioDevice*>(&engine::AudioSystem::Current()->device()))
        recorder->Clear();
    state.ResumeTiming();
}

// One iteration: a whole scramble, every tile visited in its random order and repainted.
void BM_ScrambleWithoutWaits(benchmark::State& state) {
    BoardPowersWorld& w = Shared();
    int changed = 0;
    for (auto _ : state) {
        for (const auto& tile : game::SpecialTacticalScramble::VisitOrder())
            changed += game::SpecialTacticalScramble::Visit(tile.get()) ? 1 : 0;
        FrameBetweenUses(state, w);
    }
    benchmark::DoNotOptimize(changed);
}
BENCHMARK(BM_ScrambleWithoutWaits)->Unit(benchmark::kMillisecond);

// One iteration: a whole neutrality, every tile painted its quarter's colour.
void BM_NeutralityWithoutWaits(benchmark::State& state) {
    BoardPowersWorld& w = Shared();
    int changed = 0;
    for (auto _ : state) {
        for (const auto& tile : game::SpecialImposeNeutrality::VisitOrder())
            changed += game::SpecialImposeNeutrality::Visit(tile.get(), kSize, kSize) ? 1 : 0;
        FrameBetweenUses(state, w);
    }
    benchmark::DoNotOptimize(changed);
}
BENCHMARK(BM_NeutralityWithoutWaits)->Unit(benchmark::kMillisecond);

// One iteration: the detonation's five lists of tiles by colour.
void BM_DetonateLists(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        auto lists = game::SpecialDetonateTiles::TilesByColour();
        benchmark::DoNotOptimize(lists.data());
    }
}
BENCHMARK(BM_DetonateLists)->Unit(benchmark::kMillisecond);

// One iteration: the mine field's four searches for a tile two units clear of every character.
void BM_MineFieldTileSearch(benchmark::State& state) {
    BoardPowersWorld& w = Shared();
    for (auto _ : state)
        for (int i = 0; i < 4; ++i)
            benchmark::DoNotOptimize(
                w.board->GetRandomEmptyFieldElement(&game::SpecialMineField::MineMayGoOn));
}
BENCHMARK(BM_MineFieldTileSearch)->Unit(benchmark::kMillisecond);

}  // namespace
