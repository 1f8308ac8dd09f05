// One evaluate pass of each clinic kind on a 20 x 20 board of collectibles with six heroes: the gunner
// zozezi's shot along its facing, the hunter zozezi before and while it hunts (the row and column search and
// the shot at a lined-up hero), the toxic zozezi's plain turn, the orderly's heal and the test dummy's empty
// turn. Game time runs a thousand times fast, so every wait of a pass ends in the frame after it starts;
// "frames" counts the frames a pass took and BM_ClinicEmptyFrame gives the cost of one frame of the same
// world with nothing to do, which is taken off to leave the pass's own work.
#include <benchmark/benchmark.h>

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
#include "combat/WeaponLine.h"
#include "combat/WeaponMeleeKinds.h"
#include "enemies/EnemyPathFinderZozeziRanged.h"
#include "enemies/EnemyZozeziToxControl.h"
#include "enemies/MutantLeechStateControl.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "items/Collectible.h"

using namespace game;

namespace {

constexpr int kSize = 20;
constexpr int kMaxFramesPerPass = 2000;

class ClinicWorld {
public:
    ClinicWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("zozezi-kinds", "ZozeziKinds",
                                                  bench_support::FloorLevelText(kSize));
        std::filesystem::create_directories(overlay / "save");
        engine::Files::SetAppDataFolder(overlay / "save");
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/ZozeziKinds");
        loop = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
        // One hero stands in the column of the kinds at (10, 10), so the hunter always has a target.
        const int heroes[6][2] = {{3, 3}, {16, 3}, {3, 16}, {16, 16}, {10, 2}, {4, 8}};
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
    ~ClinicWorld() {
        engine::Time::SetTimeScale(1.0f);
        world.reset();
        engine::Files::SetAppDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }

    template <typename Logic, typename Avatar = Enemy>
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

    // The kind at the board's middle facing -row (toward the hero in its column), with its weapon.
    template <typename Logic, typename Weapon, typename Finder = EnemyPathFinder>
    Logic* Kind() {
        Logic* e = Place<Logic>("Kind", 10, 10);
        e->characterRace = CharacterRace::CYBER;
        e->gameObject()->template AddComponent<Finder>();
        e->enemyPathFinder = e->template GetComponent<EnemyPathFinder>();
        auto* vision =
            engine::SceneObject::Create("Vision", e->gameObject())->template AddComponent<CharacterVision>();
        vision->InitForCharacter(e);
        e->characterVision = vision;
        auto* w = engine::SceneObject::Create("Weapon", e->gameObject())->template AddComponent<Weapon>();
        w->baseAttackStength = 3;
        e->weapon = w;
        w->Init(e);
        e->characterModelRef->transform().SetRotation(engine::Quat::LookRotation({0, 0, -1}));
        return e;
    }

    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    LevelSession* loop = nullptr;
};

using Make = std::function<EnemyStateControl*(ClinicWorld&)>;
using Reset = std::function<void(EnemyStateControl*)>;

void BM_ClinicPass(benchmark::State& state, const Make& make, const Reset& reset) {
    ClinicWorld w;
    EnemyStateControl* e = make(w);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& c : w.loop->characterTurnList)
            if (c) c->currHealth = c->maxHealth;
        e->turnEnded = false;
        e->endTurnRequested = false;
        e->numActionsRemainThisTurn = 2;
        e->movementPath.clear();
        e->evaluatedMovement = false;
        if (reset) reset(e);
        state.ResumeTiming();
        engine::RoutineHandle pass = e->StartRoutine(e->EvaluateTurnPhaseCoroutine());
        for (int frame = 0; pass.IsRunning() && frame < kMaxFramesPerPass; ++frame) {
            w.world->Step();
            ++frames;
        }
        if (pass.IsRunning()) e->StopAllRoutines();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_ClinicEmptyFrame(benchmark::State& state) {
    ClinicWorld w;
    w.Kind<EnemyStateControl, WeaponMelee>();
    for (auto _ : state) w.world->Step();
}
BENCHMARK(BM_ClinicEmptyFrame)->Unit(benchmark::kMicrosecond);

const bool registered = [] {
    struct Entry {
        const char* name;
        Make make;
        Reset reset;
    };
    const Entry entries[] = {
        {"ZozeziGunner",
         [](ClinicWorld& w) -> EnemyStateControl* {
             return w.Kind<ZozeziRangedStateControl, WeaponRangedZozezi, EnemyPathFinderZozeziRanged>();
         },
         [](EnemyStateControl* e) { static_cast<ZozeziRangedStateControl*>(e)->hasAttacked = false; }},
        {"ZozeziHunterBeforeTheHunt",
         [](ClinicWorld& w) -> EnemyStateControl* {
             return w
                 .Kind<ZozeziRangedAdvancedStateControl, WeaponRangedZozezi, EnemyPathFinderZozeziRanged>();
         },
         [](EnemyStateControl* e) {
             static_cast<ZozeziRangedAdvancedStateControl*>(e)->hasAttacked = false;
         }},
        {"ZozeziHunterHunting",
         [](ClinicWorld& w) -> EnemyStateControl* {
             auto* e =
                 w.Kind<ZozeziRangedAdvancedStateControl, WeaponRangedZozezi, EnemyPathFinderZozeziRanged>();
             e->SetHuntingTrue();
             return e;
         },
         [](EnemyStateControl* e) {
             static_cast<ZozeziRangedAdvancedStateControl*>(e)->hasAttacked = false;
         }},
        {"ZozeziToxic",
         [](ClinicWorld& w) -> EnemyStateControl* {
             return w.Kind<EnemyZozeziToxControl, WeaponMeleeZozeziTox>();
         },
         {}},
        {"KurtzOrderlyHeal",
         [](ClinicWorld& w) -> EnemyStateControl* { return w.Kind<KurtzOrderlyStateControl, WeaponMelee>(); },
         [](EnemyStateControl* e) {
             auto* orderly = static_cast<KurtzOrderlyStateControl*>(e);
             orderly->hasRegen = false;
             orderly->currHealth = orderly->maxHealth / 2;
             orderly->persistentStateControl->RemoveAllStatusEffects();
         }},
        {"TestDummy",
         [](ClinicWorld& w) -> EnemyStateControl* { return w.Kind<EnemyTestDummyControl, WeaponMelee>(); },
         {}},
    };
    for (const Entry& entry : entries)
        benchmark::RegisterBenchmark((std::string("BM_ClinicPass/") + entry.name).c_str(), BM_ClinicPass,
                                     entry.make, entry.reset)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
