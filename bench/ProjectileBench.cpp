// Shots at scale: 200 of Wolf's bolts from his gun's template in flight at once over a 40 x 40 board, one
// iteration one frame; and the line weapons' target search along a facing on that board.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchCharacters.h"
#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "combat/Projectile.h"
#include "combat/WeaponLine.h"
#include "combat/WeaponRanged.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "level/TurnLoop.h"

namespace {

using game::CharacterStateControl;
using game::FieldElement;
using game::GameField;

constexpr int kSize = 40;
constexpr int kShots = 200;

struct ShotWorld {
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    std::vector<CharacterStateControl*> standing;  // one in every fifth tile
    CharacterStateControl* shooter = nullptr;
    game::WeaponRangedZozezi* line = nullptr;

    ShotWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        bench_support::MakeLevelOverlay("projectile", "Bench40", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(77);
        world = std::make_unique<engine::World>();
        // What a level holds and its pieces look for: the camera (with the ears) and the running level.
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<engine::AudioListener>();
        engine::SceneObject::Create("Level")->AddComponent<game::TurnLoop>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Bench40");
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col)
                if ((col * 7 + row * 3) % 5 == 0) standing.push_back(Stand(col, row));
        shooter = Stand(kSize / 2, kSize / 2 + 1);
        line = engine::SceneObject::Create("Line", shooter->gameObject())
                   ->AddComponent<game::WeaponRangedZozezi>();
        line->Init(shooter);
        world->Step();
    }

    CharacterStateControl* Stand(int col, int row) {
        auto* logic = bench_support::PlaceCharacter<game::EnemyStateControl>(board->GetElement(col, row),
                                                                             "Stander", 1 << 28);
        auto* holder = logic->gameObject()->AddComponent<game::PersistentStateControl>();
        holder->Init(logic);
        logic->persistentStateControl = holder;
        return logic;
    }
};

ShotWorld& Shared() {
    static ShotWorld* shared = new ShotWorld();
    return *shared;
}

// A frame with 200 bolts in flight; each that lands is launched again from the far corner, so the count
// stays at 200. Bolts, damage routines and floating hits are all in the frame. With 0 the same board and
// characters without shots, for the board's own share of a frame.
void BM_TwoHundredShotsInFlight(benchmark::State& state) {
    ShotWorld& w = Shared();
    const int shots = static_cast<int>(state.range(0));
    engine::SceneObject* gunTemplate = engine::TemplateLoader::Load("Prefabs/WeaponObjects/WolfChokeGun");
    auto* gun = gunTemplate->GetComponent<game::WeaponRanged>();
    std::vector<game::Projectile*> bolts;
    for (int i = 0; i < kShots; ++i)
        bolts.push_back(engine::Instantiate(gun->weaponProjectileTemplate->gameObject())
                            ->GetComponent<game::Projectile>());
    auto launch = [&](int i) {
        CharacterStateControl* target = w.standing[static_cast<size_t>(i * 37) % w.standing.size()];
        bolts[static_cast<size_t>(i)]->Activate(engine::Vec3{-5.0f, 1.0f, -5.0f - float(i % 10)}, nullptr,
                                                target, 1, "", 0.0f, 1);
    };
    for (int i = 0; i < shots; ++i) launch(i);
    using Clock = std::chrono::steady_clock;
    double seconds = 0;
    int64_t inFlight = 0;
    for (auto _ : state) {
        for (int i = 0; i < shots; ++i)
            if (!bolts[static_cast<size_t>(i)]->isActive) launch(i);
        auto from = Clock::now();
        w.world->Step();
        seconds += std::chrono::duration<double>(Clock::now() - from).count();
        for (game::Projectile* b : bolts) inFlight += b->isActive ? 1 : 0;
    }
    state.counters["ms_per_frame"] = benchmark::Counter(1000.0 * seconds / double(state.iterations()));
    state.counters["in_flight"] = benchmark::Counter(double(inFlight) / double(state.iterations()));
    for (game::Projectile* b : bolts) engine::Destroy(b->gameObject());
    w.world->Step();
}

// One target search along the shooter's facing, the eight facings in turn, on the 40 x 40 board with a
// character on every fifth tile.
void BM_LineTargetSearch(benchmark::State& state) {
    ShotWorld& w = Shared();
    const engine::Vec3 facings[] = {{1, 0, 0},  {1, 0, 1},   {0, 0, 1},  {-1, 0, 1},
                                    {-1, 0, 0}, {-1, 0, -1}, {0, 0, -1}, {1, 0, -1}};
    int i = 0;
    size_t found = 0;
    for (auto _ : state) {
        w.shooter->characterModelRef->transform().SetRotation(engine::Quat::LookRotation(facings[i++ % 8]));
        bool blocked = false;
        auto targets = w.line->CreateAttackTargetList(blocked);
        found += targets.size();
        benchmark::DoNotOptimize(targets.data());
    }
    state.counters["targets"] = benchmark::Counter(double(found) / double(state.iterations()));
}

}  // namespace

BENCHMARK(BM_TwoHundredShotsInFlight)->Arg(kShots)->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineTargetSearch)->Unit(benchmark::kMicrosecond);
