// The map's bulletin store with 1,000 bulletins: loading them from the save when the map scene starts, and
// saving the whole list (the save file written to disk), which every new or read bulletin does.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/hub/BulletinControl.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

// Prepares a throwaway save folder holding the bulletins, then hands a live world to the
// benchmark's body. One benchmark repeatedly creates a store that reads this save; the other keeps
// a single store and makes it write. WithBulletins does the setup and cleanup around both, outside
// their timed loops.
constexpr int kBulletins = 1000;

template <typename Body>
void WithBulletins(benchmark::State& state, Body body) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    // The process id keeps benchmarks running at the same time out of each other's folders;
    // remove_all then clears anything left under a reused id.
    const fs::path folder = fs::temp_directory_path() / ("vqz-bulletin-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    engine::Files::SetAppDataFolder(folder);
    // These settings are process-wide and outlive one call, so they are reset before the new save
    // is written.
    engine::StoredSettings::SetStore(nullptr);
    ZQPlayerPrefs::Unload();
    SaveControl::SelectedPlayerProfile.clear();
    {
        auto world = std::make_unique<engine::World>();
        std::vector<Bulletin> list;
        for (int i = 0; i < kBulletins; ++i) {
            Bulletin b;
            // Every third bulletin, from i = 0 to 999, is a "Wanted" one in "Justice" with custom
            // data: 334 of them, against 666 "News". Even numbers are unread, so both kinds come
            // read and unread.
            b.viewerID = i % 3 ? "News" : "Wanted";
            b.bulletinCategory = i % 3 ? "ColonyTimes" : "Justice";
            b.bulletinTitle = "Bulletin/Justice/Wanted01/Title";
            b.textResourcePath = "Bulletins/Text/Justice-Wanted01";
            b.imageResourcePaths = std::vector<std::string>{"Sprites/Bulletins/WantedVane"};
            if (i % 3 == 0)
                b.customData =
                    std::map<std::string, std::string>{{"Name", "Orrin Vane"}, {"Crimes", "Theft"}};
            b.isUnread = i % 2 == 0;
            list.push_back(std::move(b));
        }
        // Must come before the body, whose stores load what is saved here.
        SaveControl::instance()->SaveBulletinData(list);
        body(*world);
    }
    ZQPlayerPrefs::Unload();
    fs::remove_all(folder);
}

// Times creating the store together with its first category query. The old store is destroyed and
// a frame stepped while the timer is paused.
void BM_BulletinLoad1000(benchmark::State& state) {
    WithBulletins(state, [&](engine::World& world) {
        for (auto _ : state) {
            engine::SceneObject* o = engine::SceneObject::Create("Bulletins");
            auto* store = o->AddComponent<BulletinControl>();
            benchmark::DoNotOptimize(store->GetBulletinsForCategory("Justice"));
            state.PauseTiming();
            state.counters["bulletins"] = static_cast<double>(store->GetBulletins().size());
            engine::Destroy(o);
            world.Step();
            state.ResumeTiming();
        }
    });
}
BENCHMARK(BM_BulletinLoad1000)->Unit(benchmark::kMillisecond);

void BM_BulletinSave1000(benchmark::State& state) {
    WithBulletins(state, [&](engine::World&) {
        auto* store = engine::SceneObject::Create("Bulletins")->AddComponent<BulletinControl>();
        // The store owns the bulletin; this pointer is borrowed and must not outlive it.
        Bulletin* first = store->GetBulletins().front().get();
        for (auto _ : state) store->MarkBulletinRead(first);
        state.counters["bulletins"] = static_cast<double>(store->GetBulletins().size());
    });
}
BENCHMARK(BM_BulletinSave1000)->Unit(benchmark::kMillisecond);

}  // namespace
