// The AR placement grid of 8 x 8 tiles: one frame of the floating grid in the world (its glitch pass over
// every tile and the mesh upload), and the worst case of every tile's look and size rewritten through the
// public calls in one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "scene/ar/ARPlacement.h"

using game::ARPlacement;

namespace {

struct GridWorld {
    std::unique_ptr<engine::World> world;
    ARPlacement* grid = nullptr;

    GridWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        engine::Random::Seed(99);
        world = std::make_unique<engine::World>();
        engine::SceneObject* object = engine::SceneObject::Create("Grid");
        object->SetActive(false);
        auto* filter = object->AddComponent<engine::MeshFilter>();
        filter->sharedMesh = engine::Mesh::Named("Meshes/ARPlacementGrid8");
        grid = object->AddComponent<ARPlacement>();
        grid->meshFilter = filter;
        grid->collectibleTemplate = engine::Mesh::Named("Meshes/ARPlacementTile");
        object->SetActive(true);
    }
};

void BM_ARGridFloatingFrame(benchmark::State& state) {
    GridWorld w;
    for (auto _ : state) w.world->Step();
    benchmark::DoNotOptimize(w.grid->staticGrid()->version());
}
BENCHMARK(BM_ARGridFloatingFrame)->Unit(benchmark::kMillisecond);

void BM_ARGridRewriteAllTiles(benchmark::State& state) {
    GridWorld w;
    w.grid->SetInvisible();
    int frame = 0;
    for (auto _ : state) {
        const auto look = static_cast<ARPlacement::ARTileType>(frame++ % 4);
        for (int col = 0; col < 8; ++col)
            for (int row = 0; row < 8; ++row) {
                w.grid->SetCollectibleToType(col, row, look);
                w.grid->SetCollectibleScale(col, row, 0.5f + 0.1f * static_cast<float>(frame % 5), {});
            }
    }
    benchmark::DoNotOptimize(w.grid->staticGrid()->version());
}
BENCHMARK(BM_ARGridRewriteAllTiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
