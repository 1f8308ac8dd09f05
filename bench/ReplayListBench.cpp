// The map's replay list over 300 played missions (each a level template with a primary and two optional
// objectives): a first build that makes the 300 rows, and a rebuild over the rows it keeps.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/hub/UIReplayMissions.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "items/PickupControl.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scripting/MissionObjective.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

// Times UIReplayMissions::BuildList in two situations: on a list fresh from the hub template, and
// on one that already has its rows. WithReplayWorld prepares an isolated save folder, registers
// the levels, marks them complete and then calls the benchmark's body once with the world and the
// hub template. The timed loop sits inside that body, so the preparation is not measured.
constexpr int kMissions = 300;

// Builds the level in memory and registers it under the level folder plus its name, so no level
// file is needed on disk. The name passed here must be the one marked complete in the save.
void RegisterLevel(const std::string& name) {
    engine::TemplateBuilder b(name);
    auto* level = b.root()->AddComponent<LevelControl>();
    level->levelNameKey = name;
    level->allowedCharacters = {PlayerType::Rose, PlayerType::Wolf};
    auto* primary = b.root()->AddComponent<MissionObjective>();
    primary->isPrimaryObjective = true;
    primary->missionID = "Primary";
    for (int i = 0; i < 2; ++i) {
        auto* optional = b.root()->AddComponent<MissionObjective>();
        optional->missionID = "Optional" + std::to_string(i);
        // The optional objectives differ in reward: 1 token for the first, 2 for the second.
        optional->rewardTokens = i + 1;
    }
    b.root()->AddComponent<PickupControl>();
    b.Register(std::string(SessionSettings::kLevelFolder) + name);
}

// The body gets references that are valid just for the call, as the world is destroyed when the
// inner block ends, ahead of the unload and the folder's removal.
template <typename Body>
void WithReplayWorld(benchmark::State& state, Body body) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    const fs::path folder = fs::temp_directory_path() / ("vqz-replay-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    engine::Files::SetAppDataFolder(folder);
    engine::StoredSettings::SetStore(nullptr);
    ZQPlayerPrefs::Unload();
    SaveControl::SelectedPlayerProfile.clear();
    {
        auto world = std::make_unique<engine::World>();
        SaveControl* save = SaveControl::instance();
        for (int i = 0; i < kMissions; ++i) {
            // Counting from 1000 keeps the names equally long, Ch1-Replay1000 to Ch1-Replay1299,
            // so text order and number order agree.
            const std::string name = "Ch1-Replay" + std::to_string(1000 + i);
            RegisterLevel(name);
            save->SetLevelComplete(name, false);
        }
        const engine::SceneObject* hub = engine::TemplateLoader::Load("Prefabs/UI/MapHub");
        if (!hub) {
            state.SkipWithError("no hub template");
        } else {
            body(*world, hub);
        }
    }
    ZQPlayerPrefs::Unload();
    fs::remove_all(folder);
}

// Instantiates a whole hub and steps one frame before looking up the list, so the new objects have
// been through a frame when BuildList is called. The world owns the result.
UIReplayMissions* MakeList(engine::World& world, const engine::SceneObject* hub) {
    engine::SceneObject* made = engine::Instantiate(hub);
    world.Step();
    return made->GetComponentInChildren<UIReplayMissions>(true);
}

void BM_ReplayListFirstBuild300Missions(benchmark::State& state) {
    WithReplayWorld(state, [&](engine::World& world, const engine::SceneObject* hub) {
        // The level information is cached once per run; the first opening of a visit pays for the rows.
        MakeList(world, hub)->BuildList("");
        for (auto _ : state) {
            state.PauseTiming();
            // A new list for each iteration, made with the clock stopped; reusing one would
            // measure the rebuild instead.
            UIReplayMissions* list = MakeList(world, hub);
            state.ResumeTiming();
            list->BuildList("");
            state.PauseTiming();
            state.counters["rows"] = list->visibleRowCount();
            // Destroying the list's parent takes the list and its rows along. The row count is
            // therefore read beforehand, and the cleanup and its step stay out of the timing.
            engine::Destroy(list->gameObject()->transform().parent()->gameObject());
            world.Step();
            state.ResumeTiming();
        }
    });
}
BENCHMARK(BM_ReplayListFirstBuild300Missions)->Unit(benchmark::kMillisecond);

// The rows are made by one untimed BuildList, so the loop covers later calls on the same list. Its
// argument, "Ch1", is the prefix that all the registered names share.
void BM_ReplayListRebuild300Missions(benchmark::State& state) {
    WithReplayWorld(state, [&](engine::World& world, const engine::SceneObject* hub) {
        UIReplayMissions* list = MakeList(world, hub);
        list->BuildList("");
        for (auto _ : state) list->BuildList("Ch1");
        state.counters["rows"] = list->visibleRowCount();
    });
}
BENCHMARK(BM_ReplayListRebuild300Missions)->Unit(benchmark::kMillisecond);

}  // namespace
