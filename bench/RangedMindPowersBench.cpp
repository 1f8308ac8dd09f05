// Targeted powers: the scatter shot's cone (GetTargets) and the energy chain's order (ChainOrder) over a
// turn list of a hero and 60 hostiles spread over a 12 x 12 board, every tenth of them a crate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "powers/SpecialEnergyChain.h"
#include "powers/SpecialScatterShot.h"

namespace {

// Measures two target queries against one crowded board that both benchmarks share. Shared()
// builds the AimWorld on first use: a flat level is written to an overlay folder, loaded into a
// board and filled with characters, who also go on the session's turn list. Both queries start
// from the same hostile, and no frame is stepped between iterations, so the scene stays as the
// constructor left it.
constexpr int kSize = 12;
constexpr int kHostiles = 60;

// Owns the overlay folder and the world; the raw pointers refer to objects living in that world
// and are not valid after it is reset.
struct AimWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    game::GameField* board = nullptr;
    game::LevelSession* session = nullptr;
    game::PlayerStateControl* hero = nullptr;
    game::CharacterStateControl* first = nullptr;
    game::SpecialScatterShot* scatter = nullptr;
    game::SpecialEnergyChain* chain = nullptr;

    // Creates a character of the given logic type with its view on a child object, links the two
    // both ways, stands it on a tile and appends it to the turn list. The board and the session
    // must be set first, as both are used here without a check.
    template <typename Logic>
    Logic* Place(int col, int row, const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        Logic* logic = object->AddComponent<Logic>();
        auto* view = engine::SceneObject::Create(name + "View", object)->AddComponent<game::Enemy>();
        view->Init(logic);
        logic->characterModelRef = view;
        logic->currHealth = logic->maxHealth = 50;
        logic->isSpawned = true;
        game::FieldElement* tile = board->GetElement(col, row);
        tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(view), true, false));
        // Set directly as well, so the character knows its tile whatever the placing routine
        // started above does.
        logic->characterFieldElement = tile;
        session->characterTurnList.emplace_back(logic);
        return logic;
    }

    AimWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        // The level name given here must match the path passed to LoadLevelFile below, and the
        // overlay has to be made before that load.
        overlay = bench_support::MakeLevelOverlay("aim", "Aim12", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<game::GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Aim12");
        session = engine::SceneObject::Create("Level")->AddComponent<game::LevelSession>();
        hero = Place<game::PlayerStateControl>(0, 0, "Hero");
        // The hostiles fill the board row by row from the hero's corner outwards.
        for (int i = 0; i < kHostiles; ++i) {
            // Cell 0 is the hero's, hence the +1. Hostile 0 lands on column 1, row 0; hostile 11
            // is cell 12, column 0, row 1; hostile 59 is cell 60, column 0, row 5.
            const int cell = i + 1, col = cell % kSize, row = cell / kSize;
            const std::string name = "Hostile" + std::to_string(i);
            // One branch is cast to the base type because the two Place calls return unrelated
            // pointer types, which the conditional operator cannot combine. Indices 9, 19 and so
            // on to 59 give six crates.
            game::CharacterStateControl* c =
                i % 10 == 9 ? static_cast<game::CharacterStateControl*>(
                                  Place<game::DestructibleBarrierStateControl>(col, row, name))
                            : Place<game::EnemyStateControl>(col, row, name);
            // Hostile 25 is cell 26, so column 2, row 2; as 25 % 10 is 5, it is an enemy and not a
            // crate.
            if (i == 25) first = c;
        }
        scatter = engine::SceneObject::Create("Scatter", hero->gameObject())
                      ->AddComponent<game::SpecialScatterShot>();
        scatter->Init(hero);
        chain = engine::SceneObject::Create("Chain", hero->gameObject())
                    ->AddComponent<game::SpecialEnergyChain>();
        chain->Init(hero);
        world->Step();
    }

    // The world goes first, while its level files still exist. The error_code overload keeps a
    // failed removal from throwing out of the destructor.
    ~AimWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

// The static local is built on the first call, which both benchmarks make ahead of their timed
// loop, and destroyed at program exit.
AimWorld& Shared() {
    static AimWorld w;
    return w;
}

// The hostiles inside a 30-degree cone towards a target in the middle of the crowd.
void BM_ScatterGetTargets(benchmark::State& state) {
    AimWorld& w = Shared();
    size_t hit = 0;
    for (auto _ : state) {
        auto targets = w.scatter->GetTargets(w.first);
        hit = targets.size();
        // Keeps the compiler from dropping a result that is otherwise read just for its size.
        benchmark::DoNotOptimize(targets);
    }
    state.counters["inCone"] = static_cast<double>(hit);
}
BENCHMARK(BM_ScatterGetTargets);

// Every living hostile that is no object, sorted by distance from the first target.
void BM_EnergyChainOrder(benchmark::State& state) {
    AimWorld& w = Shared();
    size_t links = 0;
    for (auto _ : state) {
        auto order = w.chain->ChainOrder(w.first);
        links = order.size();
        benchmark::DoNotOptimize(order);
    }
    state.counters["links"] = static_cast<double>(links);
}
BENCHMARK(BM_EnergyChainOrder);

}  // namespace
