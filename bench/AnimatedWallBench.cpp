// Animated walls at level size: a 20 x 20 wall of cubes (400 blocks, one merged mesh) whose every block is
// placed again each frame, once as the bare rewrite (every block's lerp and the upload to the mesh) and once
// as a headless frame of the world with a sequence gliding between two patterns.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "scene/effects/AnimatedWall.h"
#include "scene/effects/AnimatedWallAnimData.h"
#include "support/BlockWall.h"

namespace {

constexpr int kSide = 20;

struct WallWorld {
    std::unique_ptr<engine::World> world;
    game::AnimatedWall* wall = nullptr;

    explicit WallWorld(bool withSequence) {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        world = std::make_unique<engine::World>();
        wall = testing_support::MakeBlockWall(kSide * kSide, kSide);
        engine::SceneObject* root = wall->gameObject();
        wall->offsetUnitSize = {0, 0, -0.25f};
        if (withSequence) {
            auto* seq = root->AddComponent<game::AnimatedWallAnimData>();
            seq->targetWall = wall;
            for (int s = 0; s < 2; ++s) {
                auto d = game::AnimatedWallAnimData::AnimatedData::CreateEmptyData(kSide, kSide);
                for (int c = 0; c < kSide; ++c)
                    for (int r = 0; r < kSide; ++r) d.animDataCols[c].animDataRows[r] = (c + r + s) % 3 - 1;
                d.animTransitionTime = 1000;  // one long glide: every frame rewrites every block
                seq->animationSequence.push_back(std::move(d));
            }
        }
        root->SetActive(true);
        world->Step();
    }
};

void BM_AnimatedWallRewrite(benchmark::State& state) {
    WallWorld w(false);
    float t = 0;
    for (auto _ : state) {
        t = t >= 1 ? 0 : t + 0.01f;
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) w.wall->OffsetWallForLerp(r, c, (r + c) % 3 - 1, 1, t);
        w.wall->FlushVertices();
        benchmark::DoNotOptimize(w.wall->combinedMesh->vertices().data());
    }
    state.counters["blocks"] = kSide * kSide;
    state.counters["vertices"] = w.wall->combinedMesh->vertexCount();
}
BENCHMARK(BM_AnimatedWallRewrite)->Unit(benchmark::kMicrosecond);

void BM_AnimatedWallSequenceFrame(benchmark::State& state) {
    WallWorld w(true);
    for (auto _ : state) w.world->Step();
    state.counters["blocks"] = kSide * kSide;
}
BENCHMARK(BM_AnimatedWallSequenceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
