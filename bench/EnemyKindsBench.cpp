// One evaluate pass of each ghost, zealot, jackal and turret kind on a 20 x 20 board of collectibles with six
// heroes around it. Game time runs a thousand times fast, so every wait of the pass ends in the frame after
// it starts; "frames" counts the frames a pass took and BM_EmptyFrame gives the cost of one frame of the same
// world with nothing to do, which is taken off to leave the pass's own work.
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponMelee.h"
#include "enemies/EnemyGhostFlamerStateControl.h"
#include "enemies/EnemyPathFinder.h"
#include "enemies/GhostHammerStateControl.h"
#include "enemies/GhostLieutenantStateControl.h"
#include "enemies/JackalLieutenantStateControl.h"
#include "enemies/TurretStateControl.h"
#include "enemies/ZealotAngelStateControl.h"
#include "enemies/ZealotBladePathFinder.h"
#include "enemies/ZealotBladeStateControl.h"
#include "enemies/ZealotScythePathFinder.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "items/Collectible.h"

using namespace game;

namespace {

constexpr int kSize = 20;
constexpr int kMaxFramesPerPass = 2000;

struct KindWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    LevelSession* loop = nullptr;

    KindWorld() {
        namespace fs = std::filesystem;
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("enemy-kinds", "EnemyKinds",
                                                  bench_support::FloorLevelText(kSize));
        fs::create_directories(overlay / "save");
        engine::Files::SetAppDataFolder(overlay / "save");
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/EnemyKinds");
        loop = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
        const int heroes[6][2] = {{3, 3}, {16, 3}, {3, 16}, {16, 16}, {10, 2}, {10, 17}};
        for (int i = 0; i < 6; ++i)
            Place<PlayerStateControl, Player>("Hero" + std::to_string(i), heroes[i][0], heroes[i][1]);
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col) {
                FieldElement* tile = board->GetElement(col, row);
                if (!tile || tile->GetObject()) continue;
                auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
                c->type = static_cast<CollectibleType>((col * 7 + row * 3) % 4);
                tile->StartRoutine(tile->PlaceObject(c, true, true));
            }
        world->Step();
        engine::Time::SetTimeScale(1000.0f);
    }
    ~KindWorld() {
        engine::Time::SetTimeScale(1.0f);
        world.reset();
        engine::Files::SetAppDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }

    template <typename Logic, typename Avatar = game::Enemy>
    Logic* Place(const std::string& name, int col, int row) {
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
        if (FieldElementObject* old = tile->RemoveObject()) engine::Destroy(old->gameObject());
        tile->StartRoutine(tile->PlaceObject(avatar, true, false));
        logic->characterFieldElement = tile;
        loop->characterTurnList.emplace_back(logic);
        return logic;
    }

    template <typename Logic, typename Finder = EnemyPathFinder>
    Logic* Kind(const std::string& name, int col, int row, float reach) {
        Logic* e = Place<Logic>(name, col, row);
        e->characterRace = CharacterRace::CYBER;
        e->gameObject()->template AddComponent<Finder>();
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
void RunPasses(benchmark::State& state, KindWorld& w, EnemyStateControl* e,
               const std::function<void(EnemyStateControl*)>& reset) {
    int64_t frames = 0;
    int64_t unfinished = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e->turnEnded = false;
        e->endTurnRequested = false;
        e->numActionsRemainThisTurn = 2;
        e->movementPath.clear();
        reset(e);
        state.ResumeTiming();
        engine::RoutineHandle pass = e->StartRoutine(e->EvaluateTurnPhaseCoroutine());
        for (int frame = 0; pass.IsRunning() && frame < kMaxFramesPerPass; ++frame) {
            w.world->Step();
            ++frames;
        }
        if (pass.IsRunning()) {
            e->StopAllRoutines();
            ++unfinished;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

using Reset = std::function<void(EnemyStateControl*)>;
using Make = std::function<EnemyStateControl*(KindWorld&)>;

template <typename Logic, typename Finder = EnemyPathFinder>
Make Maker(float reach) {
    return
        [reach](KindWorld& w) -> EnemyStateControl* { return w.Kind<Logic, Finder>("Kind", 10, 10, reach); };
}

void BM_Pass(benchmark::State& state, const Make& make, const Reset& reset) {
    KindWorld w;
    EnemyStateControl* e = make(w);
    // The lieutenant's volley needs two thugs with hostiles in range; the others fight beside an ally.
    w.Kind<GhostThugStateControl>("ThugA", 4, 4, 3.5f);
    w.Kind<GhostThugStateControl>("ThugB", 15, 15, 3.5f);
    RunPasses(state, w, e, reset);
}

void FirstPass(EnemyStateControl* e) {
    e->evaluatedMovement = false;
}
void LaterPass(EnemyStateControl* e) {
    e->evaluatedMovement = true;
}

void BM_EmptyFrame(benchmark::State& state) {
    KindWorld w;
    w.Kind<EnemyStateControl>("Idle", 10, 10, 1.5f);
    for (auto _ : state) w.world->Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

struct Entry {
    const char* name;
    Make make;
    Reset reset;
};

const bool registered = [] {
    const Entry entries[] = {
        {"GhostHammerAim", Maker<GhostHammerStateControl>(1.5f),
         [](EnemyStateControl* e) {
             static_cast<GhostHammerStateControl*>(e)->hammerTurnPhase =
                 GhostHammerStateControl::HammerTurnPhase::AimGun;
         }},
        {"GhostLieutenantVolley", Maker<GhostLieutenantStateControl>(3.5f),
         [](EnemyStateControl* e) {
             FirstPass(e);
             static_cast<GhostLieutenantStateControl*>(e)->turnsBeforeSpecialCounter = 0;
         }},
        {"GhostThug", Maker<GhostThugStateControl>(3.5f), FirstPass},
        {"GhostFlamer", Maker<EnemyGhostFlamerStateControl>(5.0f),
         [](EnemyStateControl* e) {
             static_cast<EnemyGhostFlamerStateControl*>(e)->evaluatedAttack = false;
         }},
        {"GhostSniper", Maker<EnemyGhostSniperStateControl>(6.0f), FirstPass},
        {"ZealotAngel", Maker<ZealotAngelStateControl>(1.5f), FirstPass},
        {"ZealotFist", Maker<ZealotFistStateControl>(1.5f), FirstPass},
        {"ZealotBlade", Maker<ZealotBladeStateControl, ZealotBladePathFinder>(1.5f), FirstPass},
        {"ZealotScythe", Maker<ZealotScytheStateControl, ZealotScythePathFinder>(1.5f), LaterPass},
        {"JackalLieutenant", Maker<JackalLieutenantStateControl>(3.5f),
         [](EnemyStateControl* e) {
             FirstPass(e);
             static_cast<JackalLieutenantStateControl*>(e)->turnsBeforePower = 0;
         }},
        {"JackalCollectorRush", Maker<JackalCollectorStateControl>(1.5f),
         [](EnemyStateControl* e) {
             FirstPass(e);
             static_cast<JackalCollectorStateControl*>(e)->rushCounter = 0;
         }},
        {"JackalBomber", Maker<JackalBomberStateControl>(3.5f), FirstPass},
        {"JackalThug", Maker<JackalThugStateControl>(1.5f), FirstPass},
        {"JackalEnforcer", Maker<JackalEnforcerStateControl>(1.5f), FirstPass},
        {"Turret", Maker<TurretStateControl>(6.0f), FirstPass},
        {"TurretFlamer", Maker<TurretFlamerStateControl>(6.0f), FirstPass},
    };
    for (const Entry& entry : entries)
        benchmark::RegisterBenchmark((std::string("BM_Pass/") + entry.name).c_str(), BM_Pass, entry.make,
                                     entry.reset)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
