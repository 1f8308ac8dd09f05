// EnemyKindWorld: the world the enemy kinds' benchmarks run one evaluate pass in: a 20 x 20 board of
// collectibles with six heroes around it, game time a thousand times fast so every wait of a pass ends in the
// frame after it starts, and the loop that runs passes and counts their frames.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponMelee.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "items/Collectible.h"

namespace enemy_kind_bench {

using namespace game;

constexpr int kSize = 20;
// Bounds a pass that never finishes, so that one stuck enemy can't hang the whole run.
constexpr int kMaxFramesPerPass = 2000;

struct KindWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    LevelSession* loop = nullptr;

    // The loops below use this and not kSize, since a caller may ask for another board, such as 40
    // x 40.
    int size = kSize;

    using Heroes = std::array<std::array<int, 2>, 6>;
    // Each pair is column, then row. The positions don't scale with the board: on 40 x 40 the
    // default heroes all stand in the quarter with the low indices.
    static constexpr Heroes kHeroes = {{{3, 3}, {16, 3}, {3, 16}, {16, 16}, {10, 2}, {10, 17}}};

    explicit KindWorld(int boardSize = kSize, const Heroes& heroes = kHeroes) : size(boardSize) {
        namespace fs = std::filesystem;
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay =
            bench_support::MakeLevelOverlay("enemy-kinds", "EnemyKinds", bench_support::FloorLevelText(size));
        // The save folder lies inside the overlay, so the destructor's single remove_all clears
        // both.
        fs::create_directories(overlay / "save");
        engine::Files::SetAppDataFolder(overlay / "save");
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/EnemyKinds");
        // Must exist before the first Place call, which appends to its turn list.
        loop = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
        for (int i = 0; i < 6; ++i)
            Place<PlayerStateControl, Player>("Hero" + std::to_string(i), heroes[i][0], heroes[i][1]);
        for (int row = 0; row < size; ++row)
            for (int col = 0; col < size; ++col) {
                FieldElement* tile = board->GetElement(col, row);
                // Skips missing tiles and those the heroes already hold, so a full 20 x 20 board
                // gets 400 - 6 = 394 collectibles.
                if (!tile || tile->GetObject()) continue;
                auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
                tile->StartRoutine(tile->PlaceObject(c, true, true));
            }
        Recolour();
        world->Step();
        // Set last, so the set-up frame above still runs at normal speed.
        engine::Time::SetTimeScale(1000.0f);
    }
    // The time scale and the data folder are global, so both are put back for the next benchmark.
    // The world goes first, while its save folder and overlay still exist.
    ~KindWorld() {
        engine::Time::SetTimeScale(1.0f);
        world.reset();
        engine::Files::SetAppDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }

    // The board's collectibles in their starting colours (a recolour in a pass turns them to zeridid).
    void Recolour() {
        // Each row cycles through four colours: columns 0 to 3 of row 0 give 0, 3, 2, 1. Side
        // neighbours therefore always differ, and a full 20 x 20 board has 100 tiles of each
        // value. Tiles without a collectible are passed over.
        for (int row = 0; row < size; ++row)
            for (int col = 0; col < size; ++col)
                if (Collectible* c =
                        board->GetElement(col, row) ? board->GetElement(col, row)->GetCollectible() : nullptr)
                    c->type = static_cast<CollectibleType>((col * 7 + row * 3) % 4);
    }

    template <typename Logic, typename Avatar = game::Enemy>
    Logic* Place(const std::string& name, int col, int row) {
        // Builds a character as a logic object with its model as a child, links the two both ways,
        // and puts the model on the tile. The tile must exist, as it isn't checked.
        engine::SceneObject* object = engine::SceneObject::Create(name);
        Logic* logic = object->AddComponent<Logic>();
        Avatar* avatar = engine::SceneObject::Create(name + "Model", object)->AddComponent<Avatar>();
        avatar->Init(logic);
        logic->characterModelRef = avatar;
        logic->isSpawned = true;
        logic->currHealth = logic->maxHealth = 30;
        logic->persistentStateControl = object->AddComponent<PersistentStateControl>();
        logic->persistentStateControl->Init(logic);
        FieldElement* tile = board->GetElement(col, row);
        // The board is already full when enemies are placed, so whatever stood on the tile is
        // taken off and destroyed before the newcomer goes on.
        if (FieldElementObject* old = tile->RemoveObject()) engine::Destroy(old->gameObject());
        tile->StartRoutine(tile->PlaceObject(avatar, true, false));
        logic->characterFieldElement = tile;
        // Joining the turn list is what lets BotReset find and heal this character between passes.
        loop->characterTurnList.emplace_back(logic);
        return logic;
    }

    template <typename Logic, typename Finder = EnemyPathFinder>
    Logic* Kind(const std::string& name, int col, int row, float reach) {
        // Adds to Place what an enemy needs to act: path finder, vision and a melee weapon.
        // `reach` sets both the view distance and the weapon range.
        Logic* e = Place<Logic>(name, col, row);
        e->characterRace = CharacterRace::CYBER;
        e->gameObject()->template AddComponent<Finder>();
        // Fetched through the base type, so a kind's own Finder must derive from EnemyPathFinder.
        e->enemyPathFinder = e->template GetComponent<EnemyPathFinder>();
        auto* vision =
            engine::SceneObject::Create("Vision", e->gameObject())->template AddComponent<CharacterVision>();
        vision->InitForCharacter(e);
        vision->lockViewDistance = true;
        vision->lockedViewDistance = reach;
        vision->ResetViewDistance();
        e->characterVision = vision;
        auto* w =
            engine::SceneObject::Create("Weapon", e->gameObject())->template AddComponent<WeaponMelee>();
        w->baseAttackStength = 3;
        w->weaponRange = reach;
        e->weapon = w;
        return e;
    }
};

// Runs passes of one enemy, each from the state `reset` sets.
inline void RunPasses(benchmark::State& state, KindWorld& w, EnemyStateControl* e,
                      const std::function<void(EnemyStateControl*)>& reset) {
    int64_t frames = 0;
    int64_t unfinished = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Undoes what ended the previous pass. `reset` runs after these lines and may override
        // them, as the mortar bot does when it lowers the two actions to one.
        e->turnEnded = false;
        e->endTurnRequested = false;
        e->numActionsRemainThisTurn = 2;
        e->movementPath.clear();
        reset(e);
        state.ResumeTiming();
        engine::RoutineHandle pass = e->StartRoutine(e->EvaluateTurnPhaseCoroutine());
        // Only world steps are counted, so a pass that finishes inside StartRoutine adds no
        // frames.
        for (int frame = 0; pass.IsRunning() && frame < kMaxFramesPerPass; ++frame) {
            w.world->Step();
            ++frames;
        }
        if (pass.IsRunning()) {
            // Stops the abandoned pass, which would otherwise keep running beside the next
            // iteration's.
            e->StopAllRoutines();
            ++unfinished;
        }
    }
    // Divided by the iterations: 30 frames over 10 passes show as 3.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

using Reset = std::function<void(EnemyStateControl*)>;
using Make = std::function<EnemyStateControl*(KindWorld&)>;

template <typename Logic, typename Finder = EnemyPathFinder>
Make Maker(float reach, int col = 10, int row = 10) {
    // Placement is deferred because no world exists when the table of kinds is built. The values
    // are captured by copy, as the factory outlives this call.
    return [reach, col, row](KindWorld& w) -> EnemyStateControl* {
        return w.Kind<Logic, Finder>("Kind", col, row, reach);
    };
}

// The machines and mutants: the kind's own set-up after it is placed, then the reset of each pass.
template <typename Logic>
Make BotMaker(float reach, int col, int row, std::function<void(KindWorld&, Logic*)> setUp = {}) {
    return [=](KindWorld& w) -> EnemyStateControl* {
        Logic* e = w.Kind<Logic>("Kind", col, row, reach);
        // These flags are set before Init, and `setUp` comes after it, so a kind's extras find the
        // enemy initialised and on its tile.
        e->didPreloadCharacterModel = true;
        e->preSpawned = true;
        e->Init(e->characterFieldElement.get());
        if (setUp) setUp(w, e);
        return e;
    };
}
template <typename Logic>
Reset BotReset(std::function<void(Logic*)> reset) {
    return [reset](EnemyStateControl* e) {
        // Heals everyone first, so damage doesn't build up over passes and the kind's own reset
        // can still lower a health afterwards. The cast below requires a maker of the same Logic.
        if (LevelSession* session = LevelSession::instance())
            for (const auto& c : session->characterTurnList)
                if (c) c->currHealth = c->maxHealth;
        reset(static_cast<Logic*>(e));
    };
}

}  // namespace enemy_kind_bench
