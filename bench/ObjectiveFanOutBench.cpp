// The turn-end fan-out of a level with 30 objectives of mixed kinds and 30 mid-level activities: one kill
// and one damage told to all, every objective's turn-end and round-end hook, every activity's due check and
// the level status; one iteration is one such turn end.
#include <benchmark/benchmark.h>

#include <memory>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "level/LevelControl.h"
#include "level/TurnLoop.h"
#include "scripting/LevelActivityConversations.h"
#include "scripting/MissionObjectiveCountedKinds.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "scripting/MissionObjectiveSurvivalKinds.h"

namespace {

using namespace game;

// Builds one level by hand in its own World, then times a fixed run of calls on LevelControl.
// Objectives and activities are components on the same holder object as the level, and each is
// initialised before it joins the level's list. The loop tells the level of the damage and the
// kill first, then runs the turn-end hooks, the activity checks, the round-end hooks and the
// status check. State carries over from one iteration to the next, so the thresholds are set far
// out of reach.
void BM_TurnEndFanOut30x30(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    // SceneObject::Create is given no world, so the world has to exist before the first object is
    // created.
    auto world = std::make_unique<engine::World>();
    auto* loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
    engine::SceneObject* holder = engine::SceneObject::Create("Level");
    auto* level = holder->AddComponent<LevelControl>();
    loop->currLevelControl = level;
    auto* hero = engine::SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
    hero->currHealth = hero->maxHealth = 100;
    loop->characterTurnList.emplace_back(hero);
    for (int i = 0; i < 30; ++i) {
        MissionObjective* o = nullptr;
        // The remainder deals out five kinds in turn, six of each: i = 0, 5, 10, 15, 20 and 25
        // become kill objectives, for example.
        switch (i % 5) {
            case 0: {
                auto* k = holder->AddComponent<MissionObjectiveKillEnemies>();
                // 1 << 30 is 1,073,741,824. With one kill told per iteration the target stays out
                // of reach however long the benchmark runs.
                k->targetKillCount = 1 << 30;
                o = k;
                break;
            }
            case 1: {
                auto* s = holder->AddComponent<MissionObjectiveSurviveNTurns>();
                s->targetTurnCount = 1 << 30;
                o = s;
                break;
            }
            case 2:
                o = holder->AddComponent<MissionObjectiveNoDamage>();
                break;
            case 3:
                o = holder->AddComponent<MissionObjectiveTurnCountIsBelow>();
                break;
            default: {
                auto* c = holder->AddComponent<MissionObjectiveCollectItems>();
                c->numberItems = 1 << 30;
                o = c;
                break;
            }
        }
        // True for i = 0 alone, so the level has one primary objective, a kill objective, and 29
        // others. The flag is set before Init runs.
        o->isPrimaryObjective = i == 0;
        o->Init();
        level->missionObjectives.emplace_back(o);
    }
    for (int i = 0; i < 30; ++i) {
        LevelActivity* a = nullptr;
        switch (i % 3) {
            case 0: {
                auto* d = holder->AddComponent<LevelActivityConversationOnDamage>();
                d->minimumDamage = 1 << 30;
                a = d;
                break;
            }
            case 1: {
                auto* t = holder->AddComponent<LevelActivityConversationOnTurn>();
                t->activateOnTurn = -1;
                a = t;
                break;
            }
            default: {
                auto* k = holder->AddComponent<LevelActivityConversationOnTypeKilled>();
                // Differs from the type of the victim used below, so the kill told in the loop is
                // never of the type this activity waits for.
                k->characterType = CharacterType::GhostHammer;
                a = k;
                break;
            }
        }
        a->Init();
        level->midLevelActivities.emplace_back(a);
    }
    auto* victim = engine::SceneObject::Create("Victim")->AddComponent<EnemyStateControl>();
    victim->characterType = CharacterType::Zozezi;
    for (auto _ : state) {
        level->CharacterDamaged(victim, nullptr);
        // The same victim is reported killed in each iteration; it is not put on the turn list,
        // which holds the hero alone.
        level->CharacterKilled(victim);
        level->MissionObjectivesTurnComplete();
        int due = 0;
        // The sum does not stop at the first activity that is due, so all 30 are asked, and it
        // gives DoNotOptimize a result to keep.
        for (const auto& a : level->midLevelActivities) due += a->CheckMidLevelActivation() ? 1 : 0;
        level->RoundEnded();
        level->MissionObjectivesRoundComplete();
        benchmark::DoNotOptimize(due);
        benchmark::DoNotOptimize(level->CheckLevelStatus());
    }
    world.reset();
}
BENCHMARK(BM_TurnEndFanOut30x30)->Unit(benchmark::kMicrosecond);

}  // namespace
