// Targeted powers: the dismiss destination search and the sevenfold strike's victim order (and its landing
// tiles) on a 40 x 40 board with 60 characters and a collectible on every other tile.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "items/Collectible.h"
#include "powers/SpecialSevenFoldStrike.h"

using game::FieldElement;
using game::GameField;

namespace {

constexpr int kSize = 40;
// Counts the owner, so 59 are foes. It must stay at 2 or more, or no target is ever set, and at
// most kSize * kSize, or the search for unused tiles in the constructor never ends.
constexpr int kCharacters = 60;

// A populated board that the benchmarks below query. The constructor writes a level, loads it,
// places characters and then collectibles; the destructor takes the world down and deletes the
// level's folder.
struct PowersWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    game::PlayerStateControl* owner = nullptr;
    // Overwritten with each foe placed, so it ends up as the last one.
    game::EnemyStateControl* target = nullptr;
    // The owner comes first, then the foes in the order they were placed.
    std::vector<engine::Ref<game::CharacterStateControl>> characters;

    // Puts the logic on one object and its avatar on a child, then links the two and the tile. The
    // benchmarks read characterFieldElement straight from the logic, so it has to be set here.
    template <typename Logic, typename Avatar>
    Logic* PlaceOn(FieldElement* tile, const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        Logic* logic = object->AddComponent<Logic>();
        auto* avatar = engine::SceneObject::Create(name + "Model", object)->AddComponent<Avatar>();
        avatar->Init(logic);
        logic->characterModelRef = avatar;
        logic->currHealth = logic->maxHealth = 10;
        logic->characterFieldElement = tile;
        tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(avatar), true, false));
        characters.emplace_back(logic);
        return logic;
    }

    PowersWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        // Must come before LoadLevelFile, which asks for the level by this same name, Powers40.
        overlay = bench_support::MakeLevelOverlay("powers", "Powers40", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Powers40");

        // A fixed seed gives the same layout on each run, so timings can be compared between runs.
        std::mt19937 rng(11);
        // Starts with the owner's tile, so no foe can land on it and the set's size equals the
        // number of characters placed.
        std::set<std::pair<int, int>> used{{0, 0}};
        owner = PlaceOn<game::PlayerStateControl, game::Player>(board->GetElement(0, 0), "Owner");
        while (static_cast<int>(used.size()) < kCharacters) {
            int col = static_cast<int>(rng() % kSize), row = static_cast<int>(rng() % kSize);
            // A tile drawn twice is thrown away and drawn again, which keeps it to one character
            // per tile.
            if (!used.insert({col, row}).second) continue;
            target = PlaceOn<game::EnemyStateControl, game::Enemy>(board->GetElement(col, row), "Foe");
        }
        // Every other free tile holds a collectible, so the searches see both kinds.
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col) {
                FieldElement* tile = board->GetElement(col, row);
                // Skips occupied tiles and those where row + col is odd: (0, 1) stays empty, while
                // (1, 1) gets a collectible unless a character stands there. This needs the
                // characters to be placed first.
                if (tile->GetObject() || (row + col) % 2) continue;
                auto* c = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
                tile->StartRoutine(tile->PlaceObject(c, true, true));
            }
        // One frame for the placement routines started above, before anything is measured.
        world->Step();
    }

    ~PowersWorld() {
        // Done by hand because members are destroyed only after this body has run, and the world
        // should be gone before its level folder is. The error code keeps a failed delete from
        // throwing out of the destructor.
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

PowersWorld& Shared() {
    // Built on first use, outside the timed loops, and kept until the program ends. All three
    // benchmarks share it, so a change made to the board by one would show in the figures of the
    // others.
    static PowersWorld w;
    return w;
}

void BM_FindFieldElementForDismiss(benchmark::State& state) {
    PowersWorld& w = Shared();
    // The search starts from the same tile each time, that of the last foe placed.
    FieldElement* from = w.target->characterFieldElement.get();
    for (auto _ : state) benchmark::DoNotOptimize(w.board->FindFieldElementForDismiss(from));
}
BENCHMARK(BM_FindFieldElementForDismiss)->Unit(benchmark::kMicrosecond);

void BM_SevenfoldVictimOrder(benchmark::State& state) {
    PowersWorld& w = Shared();
    size_t victims = 0;
    for (auto _ : state) {
        // Gets the whole list, with the owner and the target still in it.
        auto order = game::SpecialSevenFoldStrike::OrderVictims(w.owner, w.target, w.characters);
        victims = order.size();
        benchmark::DoNotOptimize(order.data());
    }
    // The count from the last pass, reported so that a change in how many victims are found shows
    // beside the time.
    state.counters["victims"] = static_cast<double>(victims);
}
BENCHMARK(BM_SevenfoldVictimOrder)->Unit(benchmark::kMicrosecond);

// The order and then the landing tiles of every victim, as one strike computes them.
void BM_SevenfoldVictimsAndLandings(benchmark::State& state) {
    PowersWorld& w = Shared();
    for (auto _ : state) {
        // Adding up the tile counts gives the loop a result to keep, so the compiler can't drop
        // the work. The time beyond that of BM_SevenfoldVictimOrder is roughly the cost of the
        // landing tiles.
        size_t tiles = 0;
        for (game::CharacterStateControl* v :
             game::SpecialSevenFoldStrike::OrderVictims(w.owner, w.target, w.characters))
            tiles += game::SpecialSevenFoldStrike::LandingTiles(*w.board, *v->characterFieldElement).size();
        benchmark::DoNotOptimize(tiles);
    }
}
BENCHMARK(BM_SevenfoldVictimsAndLandings)->Unit(benchmark::kMicrosecond);

}  // namespace
