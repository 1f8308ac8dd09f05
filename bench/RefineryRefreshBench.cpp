// The refinery's refresh over twelve recipes while the four characters own ten weapons each with their
// sockets filled: the shard counters, the owned-gem count over every weapon and each row's bars, label
// and button. One iteration is one refresh.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "items/Recipe.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/WeaponInfo.h"
#include "save/ZQPlayerPrefs.h"
#include "shops/gems/UIGemCrafting2.h"
#include "shops/gems/UIRecipe.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

constexpr size_t kRecipes = 12;
constexpr int kWeaponsEach = 10;

void BM_RefineryRefresh(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    const fs::path folder = fs::temp_directory_path() / ("vqz-refinery-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    engine::Files::SetAppDataFolder(folder);
    engine::StoredSettings::SetStore(nullptr);
    ZQPlayerPrefs::Unload();
    SaveControl::SelectedPlayerProfile.clear();
    {
        auto world = std::make_unique<engine::World>();
        SaveControl& save = *SaveControl::instance();
        save.SetupDefaultCharacterStatsIfNecessary();
        // Held under an inactive parent, the screen is trimmed to twelve recipes before it wakes.
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        holder->SetActive(false);
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/Refinery"), holder);
        UIGemCrafting2* refinery = made ? made->GetComponentInChildren<UIGemCrafting2>(true) : nullptr;
        std::vector<Recipe*> all =
            made ? made->GetComponentsInChildren<Recipe>(true) : std::vector<Recipe*>{};
        if (!refinery || all.size() < kRecipes) {
            state.SkipWithError("the refinery template did not load");
            return;
        }
        refinery->recipes.clear();
        for (size_t i = 0; i < kRecipes; ++i) refinery->recipes.emplace_back(all[i]);
        holder->SetActive(true);
        // Ten weapons a character, every socket filled with a recipe's gem; shards of every colour.
        for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven}) {
            std::vector<WeaponInfo> weapons;
            for (int w = 0; w < kWeaponsEach; ++w) {
                WeaponInfo info;
                info.weaponName = "BenchWeapon" + std::to_string(w);
                info.numItemSlots = 3;
                for (int s = 0; s < 3; ++s) info.itemIDs.push_back(all[(w + s) % kRecipes]->gemResourceName);
                weapons.push_back(info);
            }
            CharacterKeys::SetWeapons(save, p, weapons);
        }
        for (int c = 1; c <= 9; ++c) InventoryKeys::AddGemShards(save, static_cast<GemColour>(c), 5, false);
        world->Step();
        refinery->Activate();
        world->Step();
        int colour = 0;
        for (auto _ : state) {
            // A shard count changes between refreshes, as a refine or a meltdown does.
            InventoryKeys::AddGemShards(save, static_cast<GemColour>(1 + colour++ % 9), 1, false);
            refinery->RefreshMenu();
        }
        state.counters["rows"] = static_cast<double>(refinery->uiRecipes().size());
        state.counters["weapons"] = 4.0 * kWeaponsEach;
    }
    ZQPlayerPrefs::Unload();
    fs::remove_all(folder);
}
BENCHMARK(BM_RefineryRefresh)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
