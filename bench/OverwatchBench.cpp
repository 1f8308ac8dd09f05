// Overwatch questions: at every step of a move the level asks every other character for reactions to the
// mover; here 4 armed watchers (with their vision areas) and 55 other characters stand on a 40 x 40 floor
// board and one mover walks a loop through the middle of it, passing in and out of the watchers' sight.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponRanged.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "powers/SpecialOverwatch.h"

using game::CharacterStateControl;
using game::FieldElement;
using game::GameField;

namespace {

constexpr int kSize = 40;
constexpr int kWatchers = 4;
constexpr int kCharacters = 60;

struct OverwatchWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    std::vector<CharacterStateControl*> characters;  // the turn list
    std::vector<game::SpecialOverwatch*> watches;
    CharacterStateControl* mover = nullptr;
    std::vector<FieldElement*> loop;

    template <typename Logic>
    Logic* PlaceOn(FieldElement* tile, const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        Logic* logic = object->AddComponent<Logic>();
        auto* avatar = engine::SceneObject::Create(name + "Model", object)->AddComponent<game::Enemy>();
        avatar->Init(logic);
        logic->characterModelRef = avatar;
        logic->currHealth = logic->maxHealth = 10;
        logic->characterFieldElement = tile;
        tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(avatar), true, false));
        characters.push_back(logic);
        return logic;
    }

    OverwatchWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay =
            bench_support::MakeLevelOverlay("overwatch", "Overwatch40", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Overwatch40");

        // The watchers stand around the middle, the mover's loop passes each of them.
        const std::pair<int, int> watcherCells[kWatchers] = {{14, 17}, {25, 17}, {14, 21}, {25, 21}};
        std::set<std::pair<int, int>> used(std::begin(watcherCells), std::end(watcherCells));
        for (int i = 0; i < kWatchers; ++i) {
            auto* watcher = PlaceOn<game::PlayerStateControl>(
                board->GetElement(watcherCells[i].first, watcherCells[i].second),
                "Watcher" + std::to_string(i));
            auto* vision = engine::SceneObject::Create("Vision", watcher->gameObject())
                               ->AddComponent<game::CharacterVision>();
            vision->InitForCharacter(watcher);
            watcher->characterVision = vision;
            auto* gun =
                engine::SceneObject::Create("Gun", watcher->gameObject())->AddComponent<game::WeaponRanged>();
            watcher->weapon = gun;
            gun->Init(watcher);
            auto* watch = engine::SceneObject::Create("Overwatch", watcher->gameObject())
                              ->AddComponent<game::SpecialOverwatch>();
            watch->Init(watcher);
            watch->SetReadyInstantly();
            watcher->specialPowers()[0] = watch;
            watches.push_back(watch);
        }
        for (int i = 10; i <= 29; ++i) loop.push_back(board->GetElement(i, 19));
        for (int i = 18; i >= 10; --i) loop.push_back(board->GetElement(29, i));
        for (FieldElement* tile : loop) used.insert({tile->FieldElementCol(), tile->FieldElementRow()});
        mover = PlaceOn<game::EnemyStateControl>(loop.front(), "Mover");
        std::mt19937 rng(7);
        while (static_cast<int>(characters.size()) < kCharacters) {
            const int col = static_cast<int>(rng() % kSize), row = static_cast<int>(rng() % kSize);
            if (!used.insert({col, row}).second) continue;
            PlaceOn<game::EnemyStateControl>(board->GetElement(col, row), "Other");
        }
        world->Step();
        // Armed without running the activation (which waits for the vision display).
        for (auto* watch : watches) watch->StartRoutine(watch->CharacterPowerActivated());
        world->Step();
        // A gunner's sight: three and a half tiles.
        for (auto* watch : watches)
            watch->GetCharacterStateControl()->characterVision->SetCustomViewDistance(3.5f);
    }

    ~OverwatchWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

OverwatchWorld& Shared() {
    static OverwatchWorld w;
    return w;
}

// One iteration: the mover takes the next step of its loop and every other character of the turn list is
// asked for reactions to it, as the level does after each step. The answers are not run, and each watcher
// forgets whom it has dealt with, so every step asks the whole question again.
void BM_OverwatchQuestionsPerStep(benchmark::State& state) {
    OverwatchWorld& w = Shared();
    std::vector<game::SpecialPower::OverwatchAction> actions;
    size_t step = 0;
    int64_t reactions = 0;
    for (auto _ : state) {
        w.mover->characterFieldElement = w.loop[step++ % w.loop.size()];
        actions.clear();
        for (CharacterStateControl* c : w.characters)
            if (c != w.mover) c->CheckForOverwatchAgainstTarget(w.mover, actions);
        reactions += static_cast<int64_t>(actions.size());
        benchmark::DoNotOptimize(actions.data());
        for (auto* watch : w.watches) {
            watch->hasShotThisCharacter.clear();
            watch->shotsRemaining = watch->shotLimit;
        }
    }
    state.counters["reactions_per_step"] =
        benchmark::Counter(static_cast<double>(reactions) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OverwatchQuestionsPerStep);

}  // namespace
