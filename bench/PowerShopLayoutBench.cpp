// The power shop's grid laid out for one character after another (Rose, Wolf, Doc, Seven) from its pools of
// forty buttons and forty blanks. One iteration is one layout; the counters show that the pools and the
// scene's object count stay the same however many layouts run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UIPowerWidgets.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

// Times UIPowerShop::ShowPowersForPlayer on one shop instance that stays alive for the whole run.
// Saves go to a scratch folder named after the process id, so two runs at once do not share files.
// The world must exist before the template is instantiated, and both baseline counts are taken
// after the first step, so what start-up creates is not charged to the layouts.
void BM_PowerShopLayout(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    const fs::path folder = fs::temp_directory_path() / ("vqz-shop-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    engine::Files::SetAppDataFolder(folder);
    engine::StoredSettings::SetStore(nullptr);
    ZQPlayerPrefs::Unload();
    SaveControl::SelectedPlayerProfile.clear();
    {
        // The block around the world ends its life before the preferences are unloaded and the
        // scratch folder is removed.
        auto world = std::make_unique<engine::World>();
        SaveControl::instance()->SetupDefaultCharacterStatsIfNecessary();
        engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/PowerShop"));
        UIPowerShop* shop = made ? made->GetComponentInChildren<UIPowerShop>(true) : nullptr;
        if (!shop) {
            state.SkipWithError("the shop template did not load");
            return;
        }
        world->Step();
        const std::array<PlayerType, 4> order = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc,
                                                 PlayerType::Seven};
        auto objects = [&] { return world->FindObjectsOfType<engine::RectTransform>(true).size(); };
        const size_t pooled = shop->pooledObjectCount();
        const size_t before = objects();
        size_t next = 0;
        // Neighbouring iterations lay out different characters, so a layout does not repeat the
        // one before it: iterations 0 to 3 take Rose, Wolf, Doc and Seven, and iteration 4 is Rose
        // again.
        for (auto _ : state) shop->ShowPowersForPlayer(order[next++ % order.size()]);
        state.counters["pooled"] = static_cast<double>(shop->pooledObjectCount());
        // Both counts become doubles before the subtraction, so a drop shows as a negative number
        // where size_t would wrap.
        state.counters["objectsAdded"] = static_cast<double>(objects()) - static_cast<double>(before);
        if (shop->pooledObjectCount() != pooled) state.SkipWithError("the pools grew");
    }
    ZQPlayerPrefs::Unload();
    fs::remove_all(folder);
}
BENCHMARK(BM_PowerShopLayout)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
