// Pickups, crafting and the harvester in the night-market level, headless. BM_CraftGem: one craft of a
// recipe (affordability, the payment, the inventory entry, the save request and the analytics event), the
// shards it spends given back outside the timing. BM_HarvestOver200Pickups: Wolf's harvester deciding to
// pull and starting the flights of 200 landed pickups around him; the flights are stopped outside the
// timing, so every iteration meets the same 200. BM_CraftGemWithoutSaving and BM_SaveRequest: the
// craft's own steps and its save request, apart; BM_SaveRequestAndItsPack: a request with the pack its
// frame's end makes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/CraftedGem.h"
#include "items/Pickup.h"
#include "items/PickupAutoCollect.h"
#include "items/PickupControl.h"
#include "items/Recipe.h"
#include "level/MasterControl.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/LevelLaunch.h"

namespace {

namespace fs = std::filesystem;

// A fresh save and the market level running up to its first player's turn.
struct MarketWorld {
    fs::path folder;
    std::unique_ptr<engine::World> world;
    game::MasterControl* master = nullptr;
    game::PlayerStateControl* wolf = nullptr;

    MarketWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        folder = fs::temp_directory_path() / ("vqz-pickup-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        engine::Layers::LoadFile(engine::Assets::ContentRoot() / "Physics" / "Layers.json");
        if (!engine::Localization::HasTerm("UI/RoundX"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Files::SetAppDataFolder(folder);
        engine::StoredSettings::SetStore(nullptr);
        game::ZQPlayerPrefs::Unload();
        game::SaveControl::SelectedPlayerProfile.clear();
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        engine::EnsureMediaSystems(*world);
        testing_support::PlayLevel("Prefabs/LevelData/Market01");
        testing_support::BootIntroDriver pointer([this] { world->Step(); });
        for (int i = 0; i < 64 * 60 && !testing_support::LevelZeroDriver::WaitingPlayer(); ++i) {
            auto* card = world->FindObjectOfType<game::UITransitionGameBeginsTokens>();
            if (card && card->currentState() == game::UITransition::State::On && card->continueButton)
                pointer.Click(testing_support::BootIntroDriver::CentreOf(card->continueButton.get()));
            world->Step();
        }
        master = game::MasterControl::instance();
        if (!master) return;
        for (const auto& c : master->characterTurnList)
            if (auto* p = dynamic_cast<game::PlayerStateControl*>(c.get());
                p && p->playerType == game::PlayerType::Wolf)
                wolf = p;
    }
    ~MarketWorld() {
        world.reset();
        game::ZQPlayerPrefs::Unload();
        engine::StoredSettings::SetStore(nullptr);
        engine::Files::SetAppDataFolder({});
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void BM_CraftGem(benchmark::State& state) {
    MarketWorld market;
    game::SaveControl* save = game::SaveControl::instance();
    if (!save) {
        state.SkipWithError("no save");
        return;
    }
    engine::Analytics::SetSink(nullptr);
    auto* recipe = engine::SceneObject::Create("Recipe")->AddComponent<game::Recipe>();
    recipe->gemResourceName = "KineticBoost1";
    recipe->ingredients = {{game::GemColour::Yellow, 3}, {game::GemColour::Red, 1}};
    recipe->Init();
    int crafted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::InventoryKeys::AddGemShards(*save, game::GemColour::Yellow, 3, false);
        game::InventoryKeys::AddGemShards(*save, game::GemColour::Red, 1, false);
        state.ResumeTiming();
        crafted += recipe->Craft() ? 1 : 0;
        state.PauseTiming();
        if ((crafted & 63) == 0) {
            market.world->Step();  // the save requests are written as a frame would
            engine::Analytics::SetSink(nullptr);
        }
        state.ResumeTiming();
    }
    if (crafted != static_cast<int>(state.iterations())) state.SkipWithError("a craft was refused");
}
BENCHMARK(BM_CraftGem);

// A craft's own steps without its save request, to tell the two apart.
void BM_CraftGemWithoutSaving(benchmark::State& state) {
    MarketWorld market;
    game::SaveControl* save = game::SaveControl::instance();
    if (!save) {
        state.SkipWithError("no save");
        return;
    }
    engine::Analytics::SetSink(nullptr);
    auto* recipe = engine::SceneObject::Create("Recipe")->AddComponent<game::Recipe>();
    recipe->gemResourceName = "KineticBoost1";
    recipe->ingredients = {{game::GemColour::Yellow, 3}, {game::GemColour::Red, 1}};
    recipe->Init();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::InventoryKeys::AddGemShards(*save, game::GemColour::Yellow, 3, false);
        game::InventoryKeys::AddGemShards(*save, game::GemColour::Red, 1, false);
        if ((++n & 63) == 0) engine::Analytics::SetSink(nullptr);
        state.ResumeTiming();
        if (!recipe->CanAfford()) state.SkipWithError("not affordable");
        recipe->PayCosts(false);
        game::InventoryKeys::AddCraftedItem(*save, recipe->gemResourceName, false);
        engine::Analytics::Send("gemCrafted", {{"gemType", recipe->gemResourceName}});
    }
}
BENCHMARK(BM_CraftGemWithoutSaving);

// The save request alone, as a craft makes it: the save is marked, the packing waits for the frame's end.
void BM_SaveRequest(benchmark::State& state) {
    MarketWorld market;
    game::SaveControl* save = game::SaveControl::instance();
    if (!save) {
        state.SkipWithError("no save");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        save->Save();
        if ((++n & 63) == 0) {
            state.PauseTiming();
            market.world->Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SaveRequest);

// A request and the pack that the end of its frame then makes of the whole save (the write itself is on
// the writer's thread): what a frame with any number of requests pays once.
void BM_SaveRequestAndItsPack(benchmark::State& state) {
    MarketWorld market;
    game::SaveControl* save = game::SaveControl::instance();
    if (!save) {
        state.SkipWithError("no save");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        save->Save();
        game::ZQPlayerPrefs::PackPending();
        if ((++n & 63) == 0) {
            state.PauseTiming();
            market.world->Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SaveRequestAndItsPack);

void BM_HarvestOver200Pickups(benchmark::State& state) {
    MarketWorld market;
    game::PickupControl* control = game::PickupControl::instance();
    if (!market.wolf || !market.wolf->pickupAutoCollect || !control) {
        state.SkipWithError("the market never reached Wolf's turn");
        return;
    }
    game::PickupAutoCollect* harvester = market.wolf->pickupAutoCollect.get();
    game::FieldElement* centre = market.wolf->characterFieldElement.get();
    // Spread over the tiles within three steps, so the stacks stay low and most lie in the pull radius.
    std::vector<game::FieldElement*> around{centre};
    for (size_t ring = 0, from = 0; ring < 3; ++ring) {
        const size_t to = around.size();
        for (size_t i = from; i < to; ++i)
            for (const auto& t : around[i]->borderElements)
                if (t && std::find(around.begin(), around.end(), t.get()) == around.end())
                    around.push_back(t.get());
        from = to;
    }
    around.erase(around.begin());  // not Wolf's own tile, where he would pick them up at once
    for (int i = 0; i < 200; ++i) {
        game::Pickup* p = control->CreatePickup(game::PickupType::Coin, {}, false, nullptr);
        if (!p) break;
        game::FieldElement* tile = around[static_cast<size_t>(i) % around.size()];
        p->Spawn(tile, tile->transform().position(), 0.0f, true);
    }
    for (int i = 0; i < 64; ++i) market.world->Step();  // every pickup lands
    int active = 0;
    for (const auto& p : control->activePickups)
        if (p && p->isActive() && harvester->PickupInRange(p.get())) ++active;
    state.counters["pickups_in_range"] = active;
    state.counters["pickups_active"] = static_cast<double>(control->activePickups.size());
    for (auto _ : state) {
        harvester->tilesCollected = 1000;
        harvester->StartRoutine(harvester->EvaluateAndHoover(), "EvaluateAndHoover");
        state.PauseTiming();
        harvester->StopAllRoutines();
        market.world->Step();  // the scheduler lets go of the stopped flights, as between turns
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HarvestOver200Pickups);

}  // namespace
