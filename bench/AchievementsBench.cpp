// The achievement registry's path hook: one PathMoved over 100 pending achievements (a third counting
// tiles towards a total far away, a third waiting for a longer path, a third looking along the path for a
// heart behind dark tiles), a path of 8 empty tiles. None of them is earned, so every call meets the same
// 100.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "level/achievements/AchievementKinds.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "save/ZQPlayerPrefs.h"

namespace {

void BM_PathMovedOver100Pending(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vqz-achievements-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Files::SetAppDataFolder(folder);
    engine::StoredSettings::SetStore(nullptr);
    game::ZQPlayerPrefs::Unload();
    {
        engine::World world;
        auto* root = engine::SceneObject::Create("Achievements");
        for (int i = 0; i < 100; ++i) {
            auto* child = engine::SceneObject::Create("Achievement" + std::to_string(i));
            child->transform().SetParent(&root->transform());
            game::Achievement* kind = nullptr;
            if (i % 3 == 0) {
                auto* tiles = child->AddComponent<game::AchievementCollectedNumberTiles>();
                tiles->targetAmount = 1 << 30;
                kind = tiles;
            } else if (i % 3 == 1) {
                auto* length = child->AddComponent<game::AchievementPathLength>();
                length->pathLength = 1000;
                kind = length;
            } else {
                kind = child->AddComponent<game::AchievementRanThroughBlackTilesForHeart>();
            }
            kind->achievementID = "bench" + std::to_string(i);
            kind->googlePlayAchievementID = "svc-bench" + std::to_string(i);
        }
        auto* registry = root->AddComponent<game::ZQAchievements>();
        const std::vector<game::FieldElement*> path(8, nullptr);
        for (auto _ : state) {
            registry->PathMoved(path);
            benchmark::ClobberMemory();
        }
        state.counters["pending"] = static_cast<double>(registry->pendingAchievements.size());
    }
    game::ZQPlayerPrefs::Unload();
    engine::StoredSettings::SetStore(nullptr);
    engine::Files::SetAppDataFolder({});
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_PathMovedOver100Pending)->Unit(benchmark::kMicrosecond);
