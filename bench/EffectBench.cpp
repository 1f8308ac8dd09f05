// Status effects at scale: 40 zozezis from their template, each carrying poison, fire, bleeding and
// regeneration (endless) with their visuals, play 100 rounds of turn starts and turn ends side by side,
// headless; one iteration is one round, and the counters give the cost of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerPool.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "level/TurnLoop.h"

namespace {

using game::PersistentEffectType;

constexpr int kCarriers = 40;
constexpr int kRounds = 100;

struct EffectWorld {
    std::unique_ptr<engine::World> world;
    std::vector<game::CharacterStateControl*> carriers;

    explicit EffectWorld(bool withEffects) {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Random::Seed(99);
        world = std::make_unique<engine::World>();
        // What a level holds and its pieces find once: a camera for the health bars and texts to face, the
        // running level, the board, and the environment's health flash.
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        engine::SceneObject::Create("Level")->AddComponent<game::TurnLoop>();
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"));
        engine::SceneObject* environment = engine::SceneObject::Create("Environment");
        engine::SceneObject* pool = engine::SceneObject::Create("HealthFlashes", environment);
        pool->SetActive(false);  // the pool fills itself when it wakes, from its template
        auto* flashes = pool->AddComponent<game::TriggerPool>();
        flashes->triggerResourcePath = "Prefabs/FX/HealthFlash";
        pool->SetActive(true);
        environment->AddComponent<game::EnvironmentEffects>()->healthFlashPool = flashes;
        engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/EnemyControl/EnemyZozeziControl");
        for (int i = 0; i < kCarriers; ++i) {
            auto* logic = engine::Instantiate(tpl)->GetComponent<game::CharacterStateControl>();
            logic->CreateCharacter();
            logic->characterModelRef->gameObject()->SetActive(true);
            logic->characterModelRef->transform().SetPosition({float(i % 8), 0, float(i / 8)});
            // Organic, so that poison stays poison; a health that survives a hundred rounds.
            logic->characterRace = game::CharacterRace::ORGANIC;
            logic->maxHealth = 100000;
            logic->currHealth = 60000;
            auto* holder = logic->GetComponent<game::PersistentStateControl>();
            holder->Init(logic);
            logic->persistentStateControl = holder;
            holder->poisonResistance = holder->fireResistance = holder->bleedResistance = -1.0f;
            if (withEffects)
                for (PersistentEffectType type : {PersistentEffectType::Poison, PersistentEffectType::Fire,
                                                  PersistentEffectType::Bleed, PersistentEffectType::Regen})
                    holder->AddEffectToCharacter(type, -1, false);
            carriers.push_back(logic);
        }
        world->Step();
    }
    ~EffectWorld() { world.reset(); }
};

// The frames of one round: until every carrier's turn-start hooks, then its turn-end hooks, are done; the
// same number of frames without effects when `withEffects` is off, for the level's own share of a frame.
void BM_FortyCarriersPerRound(benchmark::State& state) {
    const bool withEffects = state.range(0) != 0;
    constexpr int kFramesPerRoundWithout = 106;
    EffectWorld w(withEffects);
    using Clock = std::chrono::steady_clock;
    int64_t frames = 0;
    double stepSeconds = 0, worstFrame = 0;
    auto runAll = [&](bool turnStart) {
        std::vector<engine::RoutineHandle> hooks;
        for (game::CharacterStateControl* c : w.carriers) {
            game::PersistentStateControl* h = c->persistentStateControl.get();
            hooks.push_back(h->StartRoutine(turnStart ? h->TargetTurnBegins(c) : h->TargetTurnEnds(c)));
        }
        auto running = [&] {
            return std::any_of(hooks.begin(), hooks.end(), [](const auto& r) { return r.IsRunning(); });
        };
        int left =
            turnStart ? kFramesPerRoundWithout / 2 : kFramesPerRoundWithout - kFramesPerRoundWithout / 2;
        while (withEffects ? running() : left-- > 0) {
            auto from = Clock::now();
            w.world->Step();
            double seconds = std::chrono::duration<double>(Clock::now() - from).count();
            stepSeconds += seconds;
            worstFrame = std::max(worstFrame, seconds);
            ++frames;
        }
    };
    for (auto _ : state) {
        runAll(true);
        runAll(false);
    }
    for (game::CharacterStateControl* c : w.carriers)
        if (c->persistentStateControl->PersistentEffectCount() != (withEffects ? 4 : 0))
            state.SkipWithError("an effect went away");
    int objects = 0;
    w.world->Visit([&](engine::SceneObject&) {
        ++objects;
        return true;
    });
    state.counters["objects"] = objects;  // in the world after the last round
    state.counters["frames_per_round"] = benchmark::Counter(double(frames) / double(state.iterations()));
    state.counters["ms_per_frame"] = benchmark::Counter(1000.0 * stepSeconds / double(frames));
    state.counters["worst_frame_ms"] = benchmark::Counter(1000.0 * worstFrame);
}

}  // namespace

BENCHMARK(BM_FortyCarriersPerRound)->Arg(1)->Arg(0)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
