// Focus navigation: ConnectToBestNeighbours of one element over 200 candidates laid out as a screen's grid
// of 20 x 10 buttons (with a little jitter, so that ties are rare as on a real layout), and the whole grid
// linked the way a screen does after laying out its elements: each of the 200 over all 200.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "ui/input/ButtonNavigationHelper.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 10;

std::vector<game::ButtonNavigationHelper*> MakeGrid() {
    std::vector<game::ButtonNavigationHelper*> grid;
    engine::Random::Seed(7);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            engine::SceneObject* o = engine::SceneObject::Create("Button" + std::to_string(grid.size()));
            o->transform().SetPosition({column * 60.0f + engine::Random::Range(-4.0f, 4.0f),
                                        row * 40.0f + engine::Random::Range(-4.0f, 4.0f), 0});
            grid.push_back(o->AddComponent<game::ButtonNavigationHelper>());
        }
    return grid;
}

void BM_ConnectToBestNeighbours200(benchmark::State& state) {
    auto world = std::make_unique<engine::World>();
    std::vector<game::ButtonNavigationHelper*> grid = MakeGrid();
    world->Step();
    game::ButtonNavigationHelper* middle = grid[kColumns * (kRows / 2) + kColumns / 2];
    for (auto _ : state) {
        middle->Clear();
        middle->ConnectToBestNeighbours(grid, 10.0f, 1000.0f);
        benchmark::DoNotOptimize(middle->up.get());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(grid.size()));
}
BENCHMARK(BM_ConnectToBestNeighbours200)->Unit(benchmark::kMicrosecond);

void BM_ConnectWholeGrid200(benchmark::State& state) {
    auto world = std::make_unique<engine::World>();
    std::vector<game::ButtonNavigationHelper*> grid = MakeGrid();
    world->Step();
    for (auto _ : state) {
        for (game::ButtonNavigationHelper* h : grid) h->Clear();
        for (game::ButtonNavigationHelper* h : grid) h->ConnectToBestNeighbours(grid, 10.0f, 1000.0f);
        benchmark::DoNotOptimize(grid.front()->right.get());
    }
}
BENCHMARK(BM_ConnectWholeGrid200)->Unit(benchmark::kMicrosecond);

}  // namespace
