// The after-turn checks of a story level: 30 story activities of the kinds that watch the board (Malady's
// bridge, Zero's drugs, the bridge turrets, Mad Dog's reveal and counter, the conversations on a kill, a
// death, a spawn, a hunter, a flight) each asked whether it is due over a turn list of 60 characters and a
// killed list of 10; one iteration is one turn end's round of asking.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "enemies/ZeroBossControl.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "level/TurnLoop.h"
#include "level/scripted/LevelActivityBoardMechanics.h"
#include "level/scripted/LevelActivityBossPhases.h"
#include "level/scripted/LevelActivityConditionalConversations.h"
#include "level/scripted/LevelActivityNewPrimaries.h"

namespace {

using namespace game;

template <typename T>
LevelActivity* Make(engine::SceneObject* holder) {
    return holder->AddComponent<T>();
}

void BM_StoryAfterTurnChecks30x60(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    auto world = std::make_unique<engine::World>();
    auto* loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
    loop->roundCount = 3;
    for (int i = 0; i < 60; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Character");
        CharacterStateControl* c = nullptr;
        switch (i % 6) {
            case 0: c = o->AddComponent<PlayerStateControl>(); break;
            case 1: c = o->AddComponent<EnemyMaladyStateControl>(); c->characterType = CharacterType::Malady; break;
            case 2: c = o->AddComponent<ZeroBossControl>(); c->characterType = CharacterType::ZeroBoss; break;
            default: c = o->AddComponent<EnemyStateControl>(); c->characterType = CharacterType::JackalThug; break;
        }
        c->maxHealth = c->currHealth = 100;
        c->isSpawned = true;
        loop->characterTurnList.emplace_back(c);
    }
    for (int i = 0; i < 10; ++i) {
        auto* dead = engine::SceneObject::Create("Dead")->AddComponent<EnemyStateControl>();
        dead->characterType = CharacterType::GhostThug;
        loop->charactersKilled.emplace_back(dead);
    }
    engine::SceneObject* holder = engine::SceneObject::Create("Level");
    using Factory = LevelActivity* (*)(engine::SceneObject*);
    const Factory kinds[] = {Make<LevelActivityMaladyBossBridge>,  Make<LevelActivityZeroTakesDrugs>,
                             Make<LevelActivitySpawnBridgeTurrets>, Make<LevelActivityMadDogIntro>,
                             Make<LevelActivityMadDogNumbers>,      Make<LevelActivityRoseFirstKill>,
                             Make<LevelActivityReactorDeathConvo>,  Make<LevelActivitySixMemorialFallen>,
                             Make<LevelActivityLazbotHunting>,      Make<LevelActivityMaladyKilledRunsAway>,
                             Make<LevelActivitySpikeBossSpawned>};
    std::vector<LevelActivity*> activities;
    for (int i = 0; i < 30; ++i) activities.push_back(kinds[i % std::size(kinds)](holder));
    // The intro waits for an arrival: one character is still on its way, so it keeps asking.
    loop->characterTurnList.back()->isSpawned = false;
    for (LevelActivity* a : activities)
        if (auto* bridge = dynamic_cast<LevelActivityMaladyBossBridge*>(a)) bridge->Init();
    for (auto _ : state) {
        int due = 0;
        for (LevelActivity* a : activities) due += a->CheckMidLevelActivation() ? 1 : 0;
        benchmark::DoNotOptimize(due);
    }
}
BENCHMARK(BM_StoryAfterTurnChecks30x60)->Unit(benchmark::kMicrosecond);

}  // namespace
