// Path and range displays: one redraw of the pooled pieces of a 20-tile dragged path (every piece back to
// the pool and taken again), one ribbon mesh through 64 points, and one tile-mesh range area at reach 5 with
// its borders and ring on a 20 x 20 floor board.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterVision.h"
#include "characters/CharacterVisionDynamic.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerPath.h"
#include "characters/PlayerPathControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using game::FieldElement;

namespace {

// Sets up one world with the board, the path pieces, the ribbon and the range area, and times a
// redraw of each in a separate benchmark. The world is built on the first call to Shared and kept
// for the benchmarks that follow, so set-up stays outside the timed loops. Each loop repeats the
// same call with the same input. The counters are read after the loop, from what the last redraw
// left behind.
constexpr int kSize = 20;

struct DisplayWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    game::GameField* board = nullptr;
    game::PlayerPathControl* pieces = nullptr;
    game::PlayerPath* ribbon = nullptr;
    game::CharacterVisionDynamic* area = nullptr;
    std::vector<FieldElement*> path;
    std::vector<engine::Vec3> points;

    DisplayWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        // The overlay is made before the board loads its level, because the name given here,
        // Display20, is the one LoadLevelFile asks for below.
        overlay =
            bench_support::MakeLevelOverlay("pathdisplay", "Display20", bench_support::FloorLevelText(kSize));
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<game::GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Display20");
        pieces = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/PlayerPath/PlayerPathControl"))
                     ->GetComponent<game::PlayerPathControl>();
        // A winding path of 20 tiles: right along a row, a diagonal step up, then back, with turns of every
        // kind.
        int col = 2, row = 2;
        // Each pair is a change of column and row. The 19 steps and the starting tile give 20
        // tiles, from (2, 2) through (5, 3) and (1, 4) to (3, 8). No tile comes up twice, and
        // columns 1 to 6 and rows 2 to 8 stay well inside the board.
        const int steps[][2] = {{1, 0},   {1, 0}, {1, 1},  {0, 1},  {-1, 1}, {-1, 0}, {-1, 0},
                                {-1, -1}, {0, 1}, {1, 1},  {1, 0},  {1, 0},  {1, -1}, {1, 0},
                                {0, 1},   {0, 1}, {-1, 1}, {-1, 0}, {-1, 0}};
        path.push_back(board->GetElement(col, row));
        for (const auto& s : steps) {
            col += s[0];
            row += s[1];
            path.push_back(board->GetElement(col, row));
        }
        auto* ribbonObject = engine::SceneObject::Create("Ribbon");
        ribbonObject->AddComponent<engine::MeshFilter>();
        ribbonObject->AddComponent<engine::MeshRenderer>();
        ribbon = ribbonObject->AddComponent<game::PlayerPath>();
        ribbon->Init();
        // The points swing between -4 and 4 in x while z drifts forward by a quarter per point
        // with a wobble of up to 1, so the ribbon keeps bending. The first point is (4, 0, 0).
        for (int i = 0; i < 64; ++i)
            points.push_back({std::cos(i * 0.3f) * 4.0f, 0.0f, i * 0.25f + std::sin(i * 0.7f)});

        auto* owner = engine::SceneObject::Create("Owner")->AddComponent<game::EnemyStateControl>();
        auto* avatar =
            engine::SceneObject::Create("OwnerModel", owner->gameObject())->AddComponent<game::Enemy>();
        avatar->Init(owner);
        owner->characterModelRef = avatar;
        // Tile (10, 10), far enough from the edges that the longest reach measured, 5.5, stays on
        // the board on all sides.
        FieldElement* centre = board->GetElement(kSize / 2, kSize / 2);
        owner->characterFieldElement = centre;
        auto* areaObject = engine::SceneObject::Create("Area", owner->gameObject());
        areaObject->AddComponent<engine::MeshFilter>();
        areaObject->AddComponent<engine::MeshRenderer>();
        area = areaObject->AddComponent<game::CharacterVisionDynamic>();
        area->meshReference = engine::Mesh::Named("Meshes/VisionTile");
        // Here the first number goes with Up and Down and the second with Left and Right, unlike
        // the path steps above, where the first number is the column.
        const std::pair<const char*, game::CharacterVision::GridStep> sides[] = {
            {"Up", {1, 0}}, {"Down", {-1, 0}}, {"Left", {0, -1}}, {"Right", {0, 1}}};
        for (const auto& [name, step] : sides) {
            auto mesh = engine::Mesh::Named(std::string("Meshes/VisionBorder") + name);
            // The full and the partial border of a side share one mesh, such as
            // Meshes/VisionBorderUp. Both lists are filled before InitForCharacter is called.
            area->meshBorders.push_back({step, mesh});
            area->meshBordersPartial.push_back({step, mesh});
        }
        area->InitForCharacter(owner);
        world->Step();
        pieces->Redraw(path);  // the pool holds its copies from here on
    }

    ~DisplayWorld() {
        // The world goes first, while the overlay folder its level came from is still there. The
        // error_code form of remove_all reports a failed removal through ec instead of throwing
        // out of the destructor.
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

// A function-local static is built once, on the first call, and destroyed at program exit, so what
// one benchmark leaves in the world is still there for the next.
DisplayWorld& Shared() {
    static DisplayWorld w;
    return w;
}

void BM_PathPiecesRedraw20(benchmark::State& state) {
    DisplayWorld& w = Shared();
    for (auto _ : state) {
        w.pieces->Redraw(w.path);
        benchmark::DoNotOptimize(w.pieces->currentPath.data());
    }
    state.counters["pieces"] = static_cast<double>(w.pieces->currentPath.size());
}
BENCHMARK(BM_PathPiecesRedraw20);

void BM_Ribbon64(benchmark::State& state) {
    DisplayWorld& w = Shared();
    for (auto _ : state) {
        w.ribbon->ActivatePath(w.points);
        benchmark::DoNotOptimize(w.ribbon->lineMesh.get());
    }
    // The index list holds three entries per triangle, hence the division by 3.
    state.counters["triangles"] = static_cast<double>(w.ribbon->lineMesh->triangles().size() / 3);
}
BENCHMARK(BM_Ribbon64);

// Argument: the reach in tenths of a tile.
void BM_TileMeshArea(benchmark::State& state) {
    DisplayWorld& w = Shared();
    // Benchmark arguments are whole numbers, so 25, 50 and 55 stand for reaches of 2.5, 5.0 and
    // 5.5 tiles.
    const float reach = static_cast<float>(state.range(0)) / 10.0f;
    FieldElement* centre = w.board->GetElement(kSize / 2, kSize / 2);
    for (auto _ : state) {
        w.area->ShowVisibleArea(centre, reach);
        benchmark::DoNotOptimize(w.area->visiblityMesh.get());
    }
    state.counters["vertices"] = static_cast<double>(w.area->visiblityMesh->vertexCount());
}
BENCHMARK(BM_TileMeshArea)->Arg(25)->Arg(50)->Arg(55);

}  // namespace
