// Power readiness: what the HUD asks of every power button each frame (ready, the ready status and the
// fill) for four heroes with five targeted powers each, over a turn list of 40 characters on a 12 x 12
// board; some powers find a target at once, others look through the whole list and find none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchCharacters.h"
#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialPowerSelectUnit.h"

using game::SpecialPowerSelectUnit;

namespace {

constexpr int kSize = 12;
constexpr int kCharacters = 40;
constexpr int kHeroes = 4;
constexpr int kPowersPerHero = 5;

struct ReadinessWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    game::GameField* board = nullptr;
    game::LevelSession* session = nullptr;
    std::vector<game::PlayerStateControl*> heroes;
    std::vector<SpecialPowerSelectUnit*> powers;

    template <typename Logic>
    Logic* Place(int index, const std::string& name) {
        // Spread over the board: the heroes along the bottom row, everyone else row by row above them.
        int col = (index * 5) % kSize, row = 1 + (index * 5) / kSize;
        if (index < kHeroes) col = index * 3, row = 0;
        Logic* logic = bench_support::PlaceCharacter<Logic>(board->GetElement(col, row % kSize), name, 50);
        session->characterTurnList.emplace_back(logic);
        return logic;
    }

    ReadinessWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("powers", "Powers12", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<game::GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Powers12");
        session = engine::SceneObject::Create("Level")->AddComponent<game::LevelSession>();
        for (int i = 0; i < kCharacters; ++i) {
            if (i < kHeroes) {
                heroes.push_back(Place<game::PlayerStateControl>(i, "Hero" + std::to_string(i)));
            } else if (i % 9 == 0) {
                Place<game::DestructibleBarrierStateControl>(i, "Crate" + std::to_string(i));
            } else {
                auto* enemy = Place<game::EnemyStateControl>(i, "Enemy" + std::to_string(i));
                enemy->immuneToPowers = i % 7 == 0;
            }
        }
        // Five kinds of aim: a blow, a shot, a mend, an anywhere power and one with nothing in its reach.
        const struct {
            SpecialPowerSelectUnit::Target target;
            int range;
            bool excludeSelf, excludeObstacles;
        } kinds[kPowersPerHero] = {{SpecialPowerSelectUnit::Target::Hostile, 1, false, false},
                                   {SpecialPowerSelectUnit::Target::Hostile, 3, false, true},
                                   {SpecialPowerSelectUnit::Target::Friendly, 2, true, true},
                                   {SpecialPowerSelectUnit::Target::Anyone, 10, false, false},
                                   {SpecialPowerSelectUnit::Target::Friendly, 1, true, true}};
        for (game::PlayerStateControl* hero : heroes) {
            auto* holder = engine::SceneObject::Create("Powers", hero->gameObject())
                               ->AddComponent<game::SpecialPowerControl>();
            hero->specialPowerControl = holder;
            hero->numActionsRemainThisTurn = 2;
            for (int slot = 0; slot < kPowersPerHero; ++slot) {
                auto* power = engine::SceneObject::Create("Aim", holder->gameObject())
                                  ->AddComponent<SpecialPowerSelectUnit>();
                power->target = kinds[slot].target;
                power->powerRange = kinds[slot].range;
                power->excludeSelf = kinds[slot].excludeSelf;
                power->excludeObstacles = kinds[slot].excludeObstacles;
                power->actionPointCost = 1;
                holder->specialPowers[slot] = power;
                power->Init(hero);
                power->SetReadyInstantly();
                powers.push_back(power);
            }
        }
        world->Step();
    }

    ~ReadinessWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

ReadinessWorld& Shared() {
    static ReadinessWorld w;
    return w;
}

// One frame of the HUD's questions: every power asked whether it is ready, why (not) and how full it is.
void BM_PowerReadinessPerFrame(benchmark::State& state) {
    ReadinessWorld& w = Shared();
    int ready = 0;
    for (auto _ : state) {
        ready = 0;
        for (SpecialPowerSelectUnit* power : w.powers) {
            game::SpecialPower::ReadyStatusInfo info;
            ready += power->IsReady();
            power->GetReadyStatus(info);
            benchmark::DoNotOptimize(info);
            benchmark::DoNotOptimize(power->percentReadyToActivate());
        }
    }
    state.counters["powers"] = static_cast<double>(w.powers.size());
    state.counters["characters"] = static_cast<double>(w.session->characterTurnList.size());
    state.counters["ready"] = ready;
}
BENCHMARK(BM_PowerReadinessPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
