// Weapon range area: the area with occlusion for reaches 1 to 6 (and the half reaches with their ring) on a
// 20 x 20 board with 30 destructible obstacles, as every range query and redraw computes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

using game::CharacterVision;
using game::FieldElement;
using game::GameField;

namespace {

// Even, so the centre tile is (10, 10) and a reach of 6 spans columns and rows 4 to 16, clear of
// the board's edge at 0 and 19.
constexpr int kSize = 20;
constexpr int kObstacles = 30;

// One world with a 20 x 20 floor board, 30 obstacles placed the same way every run (never on the centre),
// and a character in the middle whose range area is measured.
struct VisionWorld {
    // Has to exist until the world is gone, which is why the destructor resets the world by hand
    // before it removes this folder.
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    CharacterVision* vision = nullptr;
    FieldElement* centre = nullptr;

    // Builds a character as two objects, the logic on the parent and an Enemy avatar on a child,
    // links them both ways and hands the avatar to the tile. Crates and the owner both come
    // through here; only the logic type differs.
    template <typename Logic>
    Logic* PlaceOn(FieldElement* tile, const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        Logic* logic = object->AddComponent<Logic>();
        auto* avatar = engine::SceneObject::Create(name + "Model", object)->AddComponent<game::Enemy>();
        avatar->Init(logic);
        logic->characterModelRef = avatar;
        logic->currHealth = logic->maxHealth = 10;
        logic->characterFieldElement = tile;
        // Placement is a routine run by the tile, so the constructor steps the world once after
        // the last placement, before anything is measured.
        tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(avatar), true, false));
        return logic;
    }

    VisionWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        // The level file has to be written before LoadLevelFile asks for it by the same name
        // below.
        overlay = bench_support::MakeLevelOverlay("vision", "Vision20", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Vision20");
        centre = board->GetElement(kSize / 2, kSize / 2);

        std::mt19937 rng(7);
        // The centre goes in first to keep it free for the owner, so the loop ends at 31 entries:
        // 30 obstacles and the centre.
        std::set<std::pair<int, int>> used{{kSize / 2, kSize / 2}};
        while (static_cast<int>(used.size()) < kObstacles + 1) {
            int col = static_cast<int>(rng() % kSize), row = static_cast<int>(rng() % kSize);
            // A tile drawn twice is drawn again, so no tile gets two crates and the count stays
            // exact.
            if (!used.insert({col, row}).second) continue;
            FieldElement* tile = board->GetElement(col, row);
            tile->terrain = FieldElement::TerrainType::Destructible;
            PlaceOn<game::DestructibleBarrierStateControl>(tile, "Crate");
        }
        auto* owner = PlaceOn<game::EnemyStateControl>(centre, "Owner");
        vision = engine::SceneObject::Create("Vision", owner->gameObject())->AddComponent<CharacterVision>();
        vision->InitForCharacter(owner);
        // One frame for the started placements; the benchmark itself never steps this world again.
        world->Step();
    }

    ~VisionWorld() {
        world.reset();
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

// Built on the first call and kept until the program exits, so all reaches are measured on the
// same board with the same obstacles.
VisionWorld& Shared() {
    static VisionWorld w;
    return w;
}

// Argument: the reach in tenths of a tile (10 = 1, 25 = 2.5, ...).
void BM_BuildVisibleLists(benchmark::State& state) {
    // Fetched before the timed loop, so building the board does not count towards the first reach.
    VisionWorld& w = Shared();
    float reach = static_cast<float>(state.range(0)) / 10.0f;
    for (auto _ : state) {
        w.vision->BuildVisibleLists(w.centre, reach);
        benchmark::DoNotOptimize(w.vision->visibleTiles.data());
    }
    // Read after the loop, so the counters describe the lists as the last pass left them.
    state.counters["visible"] = static_cast<double>(w.vision->visibleTiles.size());
    state.counters["ring"] = static_cast<double>(w.vision->partiallyVisibleTiles.size());
    state.counters["occluded"] = static_cast<double>(w.vision->occludedTiles.size());
}
BENCHMARK(BM_BuildVisibleLists)->Arg(10)->Arg(20)->Arg(25)->Arg(30)->Arg(40)->Arg(50)->Arg(55)->Arg(60);

}  // namespace
