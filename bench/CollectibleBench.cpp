// Tile collectibles on a 12 x 12 board: one colour draw from the refill bag, a refill of the whole board,
// and the grid mesh showing every cell with its growing animation to the end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LevelOverlay.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "items/CollectibleControl.h"
#include "items/CollectibleStaticMeshControl.h"
#include "level/MasterControl.h"

using game::CollectibleControl;
using game::CollectibleStaticMeshControl;

// A turn loop that starts no level, so the grid mesh prepares itself.
class BenchMasterControl : public game::MasterControl {
public:
    void Start() override {}
};
VQZ_COMPONENT(BenchMasterControl, game::MasterControl) {}

namespace {

constexpr int kSize = 12;

struct CollectibleWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    game::GameField* board = nullptr;
    CollectibleControl* control = nullptr;
    CollectibleStaticMeshControl* mesh = nullptr;

    CollectibleWorld() {
        // The steps below depend on their order. The overlay is created first because
        // LoadLevelFile asks for Bench12 by name, and the random generator is seeded before the
        // world exists, so nothing built in it draws from an unseeded sequence.
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay =
            bench_support::MakeLevelOverlay("collectible", "Bench12", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        engine::SceneObject::Create("Master")->AddComponent<BenchMasterControl>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<game::GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Bench12");

        // The grid is assembled as a template and then instantiated. Its mesh, template and sizes
        // are set on the root before the copy is made, and `mesh` points at the copy's component,
        // not at `grid`.
        engine::TemplateBuilder b("Grid");
        b.root()->AddComponent<engine::MeshFilter>()->sharedMesh =
            engine::Mesh::Named("Meshes/CollectibleGrid12");
        b.root()->AddComponent<engine::MeshRenderer>();
        auto* grid = b.root()->AddComponent<CollectibleStaticMeshControl>();
        grid->collectibleTemplate = engine::Mesh::Named("Meshes/Collectible");
        grid->rowLength = grid->colLength = kSize;
        b.Register("Prefabs/Bench/CollectibleGrid");
        mesh = engine::Instantiate(b.root())->GetComponent<CollectibleStaticMeshControl>();

        control = engine::SceneObject::Create("Collectibles")->AddComponent<CollectibleControl>();
        control->CollectiblePrefabResource = "Prefabs/Collectibles/Collectible";
        // The weights add up to 28, with zerididWeighting the smallest at 1. They are set before
        // Init.
        control->healthWeighting = 6;
        control->meleeWeighting = 8;
        control->rangedWeighting = 7;
        control->specialWeighting = 6;
        control->zerididWeighting = 1;
        control->Init();
        // The board is filled and one frame is run here, so the first benchmark to start does not
        // time the set-up's leftovers.
        control->RespawnCollectibles(nullptr);
        world->Step();
    }
};

// Builds the world on the first call and hands the same one to every benchmark here, so each
// starts from the state the previous one left. Callers fetch it ahead of their timed loop to keep
// construction out of the figures.
CollectibleWorld& Shared() {
    static CollectibleWorld* shared = [] {
        auto* w = new CollectibleWorld;
        // Static, so that the exit handler, a lambda without captures, can still name it. It is
        // initialised before atexit is called and therefore outlives the handler.
        static std::filesystem::path folder = w->overlay;
        std::atexit([] {
            // With an error code, a folder that can't be removed is ignored instead of throwing
            // during exit.
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return w;
    }();
    return *shared;
}

void BM_SelectRandomType(benchmark::State& state) {
    CollectibleControl* control = Shared().control;
    for (auto _ : state) benchmark::DoNotOptimize(control->SelectRandomType(5, 5, 3));
}
BENCHMARK(BM_SelectRandomType);

void BM_RefillWholeBoard(benchmark::State& state) {
    CollectibleWorld& w = Shared();
    for (auto _ : state) {
        // Emptying the 144 tiles is timed together with the refill.
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c) w.board->GetElement(c, r)->RemoveObject();
        w.control->RespawnCollectibles(nullptr);
    }
    // Counts tiles, not refills: ten iterations report 1,440 items.
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_RefillWholeBoard)->Unit(benchmark::kMicrosecond);

void BM_GridMeshSpawnAllCells(benchmark::State& state) {
    CollectibleWorld& w = Shared();
    for (auto _ : state) {
        for (int p = 0; p < kSize; ++p)
            for (int q = 0; q < kSize; ++q) w.mesh->SpawnCollectible(p, q, game::CollectibleType::Melee);
        // 0.2 s of growth at the fixed headless step.
        for (int frame = 0; frame < 14; ++frame) w.world->Step();
    }
}
BENCHMARK(BM_GridMeshSpawnAllCells)->Unit(benchmark::kMillisecond);

}  // namespace
