// One evaluation of a chapter map's mission graph: 501 activities (100 branches, each leading through a won
// mission and a complete group to an open mission) over 100 locations, every open mission registered at
// its location. One iteration is one EvaluateMap; the icon display it starts is stopped outside the timing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityBranch.h"
#include "campaign/graph/MapActivityGroup.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapChapterGroup.h"
#include "campaign/graph/MapLocation.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

// Builds a synthetic mission graph in a throwaway folder, checks its shape once, then times
// repeated evaluations of the same graph. RegisterLevel supplies two bare level templates under
// the folder prefix that the missions' levelResource also uses, so both sides name a level the
// same way. Content root, data folder and player profile are set through static calls, so they
// come before the World that relies on them, and the clean-up waits until that World is gone.
void RegisterLevel(const std::string& name) {
    engine::TemplateBuilder level(name);
    level.root()->AddComponent<LevelControl>();
    level.Register(std::string(MapActivityLevel::kLevelFolder) + name);
}

void BM_EvaluateMap500Activities100Locations(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    const fs::path folder = fs::temp_directory_path() / ("vqz-map-bench-" + std::to_string(::getpid()));
    // Process ids get reused, so a folder left by an earlier run may carry this name; removing it
    // first means the save data starts empty.
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    engine::Files::SetAppDataFolder(folder);
    engine::StoredSettings::SetStore(nullptr);
    ZQPlayerPrefs::Unload();
    SaveControl::SelectedPlayerProfile.clear();
    {
        // The World lives in its own scope so that it is destroyed before the preferences are
        // unloaded and the folder deleted below.
        auto world = std::make_unique<engine::World>();
        RegisterLevel("BenchWon");
        RegisterLevel("BenchOpen");
        SaveControl* save = SaveControl::instance();
        // Only BenchWon is marked complete, so the Won and Member missions count as finished while
        // the Next missions, which use BenchOpen, do not.
        save->SetLevelComplete("BenchWon", false);
        SessionSettings::instance()->currentChapter = Chapter::UNDEFINED;

        engine::SceneObject* map = engine::SceneObject::Create("Map");
        // The map stays inactive while the graph is wired and is switched on only after
        // seedActivity is set, so it does not start on a half-built graph.
        map->SetActive(false);
        map->AddComponent<MapMasterControl>();
        auto* group = engine::SceneObject::Create("Chapter", map)->AddComponent<MapChapterGroup>();
        auto* sequence =
            engine::SceneObject::Create("Sequence", group->gameObject())->AddComponent<MapMissionSequence>();
        sequence->mapAreaName = "Bench";
        int activities = 0;
        // The unnamed pointer is never read: callers pass a typed null so that T is deduced from
        // it. A null parent leaves the new activity out of every childActivities list, though it
        // is still counted.
        auto add = [&]<typename T>(T*, const std::string& name, MapActivity* parent) {
            T* activity = engine::SceneObject::Create(name, sequence->gameObject())->AddComponent<T>();
            if (parent) parent->childActivities.emplace_back(activity);
            ++activities;
            return activity;
        };
        auto level = [&](const std::string& name, const char* levelName, MapActivity* parent) {
            auto* mission = add(static_cast<MapActivityLevel*>(nullptr), name, parent);
            mission->levelResource = std::string(MapActivityLevel::kLevelFolder) + levelName;
            return mission;
        };
        auto* root = add(static_cast<MapActivityGroup*>(nullptr), "Root", nullptr);
        for (int i = 0; i < 100; ++i) {
            const std::string n = std::to_string(i);
            auto* location =
                engine::SceneObject::Create("Place" + n, group->gameObject())->AddComponent<MapLocation>();
            auto* lane = add(static_cast<MapActivityBranch*>(nullptr), "Lane" + n, root);
            lane->startingBranchClosesOthers = false;
            auto* won = level("Won" + n, "BenchWon", lane);
            auto* gate = add(static_cast<MapActivityGroup*>(nullptr), "Group" + n, won);
            // The member has no parent because it hangs on the group's groupActivities instead of
            // on a childActivities list.
            gate->groupActivities.emplace_back(level("Member" + n, "BenchWon", nullptr));
            level("Next" + n, "BenchOpen", gate)->mapLocation = location;
        }
        sequence->seedActivity = root;
        map->SetActive(true);
        world->Step();
        // Ends whatever the step started, so the first timed evaluation begins from the same state
        // as later ones.
        sequence->StopAllRoutines();
        // The root plus 100 lanes of five activities (Lane, Won, Group, Member, Next) gives 1 +
        // 100 * 5 = 501. No location may be active yet. After SkipWithError the loop below runs no
        // iterations, but the code after it still executes.
        if (activities != 501 || sequence->mapLocations.size() != 100 ||
            sequence->GetActiveMapLocations().size() != 0) {
            state.SkipWithError("the bench map was not built as planned");
        }
        for (auto _ : state) {
            sequence->EvaluateMap();
            state.PauseTiming();
            // Routines are stopped after each evaluation so that they do not pile up from one
            // iteration to the next.
            sequence->StopAllRoutines();
            state.ResumeTiming();
        }
        // Reports how many of the 100 locations the last evaluation left occupied, which shows
        // whether the timed work had its effect.
        int occupied = 0;
        for (const auto& ref : sequence->mapLocations) occupied += ref->locationOccupied() ? 1 : 0;
        state.counters["occupied"] = occupied;
    }
    ZQPlayerPrefs::Unload();
    fs::remove_all(folder);
}
BENCHMARK(BM_EvaluateMap500Activities100Locations)->Unit(benchmark::kMicrosecond);

}  // namespace
