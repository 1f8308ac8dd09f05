// Bosses: Malady's search for a safe teleport tile, Zero's search for a pole beside him and his route to a
// recharge tile, an engine avatar's beam scan and a malware spike's marking, on a 40 x 40 board with 60
// characters and a collectible on every other tile.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "avatars/ReactorPole.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterVision.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponRanged.h"
#include "enemies/EnemyEngineAvatarStateControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "enemies/EnemyPathFinder.h"
#include "enemies/MalwareSpikeStateControl.h"
#include "enemies/ReactorPoleStateControl.h"
#include "enemies/ZeroBossControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "items/Collectible.h"
#include "level/TurnLoop.h"

using game::FieldElement;
using game::GameField;

namespace {

// Measures the bosses' searches and scans on one crowded board that all the benchmarks share.
// BossWorld is built at the first call of Shared and lives until the process ends, so whatever one
// benchmark changes in a boss or on the board is there for the next. Its constructor places the
// bosses on fixed tiles, scatters heroes and foes, then tags the recharge tiles and lays the
// collectibles. The benchmarks call the boss methods directly and step no frames between calls.
constexpr int kSize = 40;
constexpr int kCharacters = 60;

struct BossWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    game::TurnLoop* loop = nullptr;
    game::EnemyMaladyStateControl* malady = nullptr;
    game::ZeroBossControl* zero = nullptr;
    game::EnemyEngineAvatarStateControl* avatar = nullptr;
    game::MalwareSpikeStateControl* spike = nullptr;

    // Creates a logic object with its model as a child, ties the two together and puts the model
    // on the tile. The links, the health and the spawned flag are set by hand here. The logic also
    // joins the turn list, so loop must exist before the first call.
    template <typename Logic, typename Avatar>
    Logic* PlaceOn(FieldElement* tile, const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        Logic* logic = object->AddComponent<Logic>();
        // This local is the model being placed; it hides the member avatar, which is the engine
        // avatar's logic.
        auto* avatar = engine::SceneObject::Create(name + "Model", object)->AddComponent<Avatar>();
        avatar->Init(logic);
        logic->characterModelRef = avatar;
        logic->currHealth = logic->maxHealth = 10;
        logic->characterFieldElement = tile;
        logic->isSpawned = true;
        tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(avatar), true, false));
        loop->characterTurnList.emplace_back(logic);
        return logic;
    }
    // Gives the character a vision with its view distance locked to reach; the lock and the
    // distance are set before ResetViewDistance runs.
    void GiveVision(game::CharacterStateControl* c, float reach) {
        auto* vision =
            engine::SceneObject::Create("Vision", c->gameObject())->AddComponent<game::CharacterVision>();
        vision->InitForCharacter(c);
        vision->lockViewDistance = true;
        vision->lockedViewDistance = reach;
        vision->ResetViewDistance();
        c->characterVision = vision;
    }

    BossWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("bosses", "Bosses40", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        loop = engine::SceneObject::Create("Loop")->AddComponent<game::TurnLoop>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Bosses40");

        // The five fixed tiles are reserved first, so the random placement below cannot land on
        // them. They count towards kCharacters.
        std::set<std::pair<int, int>> used{{20, 20}, {21, 21}, {5, 5}, {15, 25}, {30, 12}};
        malady = PlaceOn<game::EnemyMaladyStateControl, game::Enemy>(board->GetElement(5, 5), "Malady");
        zero = PlaceOn<game::ZeroBossControl, game::Enemy>(board->GetElement(20, 20), "Zero");
        zero->gameObject()->AddComponent<game::EnemyPathFinder>();
        zero->enemyPathFinder = zero->GetComponent<game::EnemyPathFinder>();
        // The pole stands diagonally next to Zero, who is on (20, 20), so there is one beside him
        // to find.
        PlaceOn<game::ReactorPoleStateControl, game::ReactorPole>(board->GetElement(21, 21), "Pole");
        avatar =
            PlaceOn<game::EnemyEngineAvatarStateControl, game::Enemy>(board->GetElement(15, 25), "Avatar");
        avatar->characterType = game::CharacterType::Engine_Avatar;
        spike = PlaceOn<game::MalwareSpikeStateControl, game::Enemy>(board->GetElement(30, 12), "Spike");
        // Five patterns, the last marking the whole 9 x 9 square: the marking's worst case comes round.
        for (int p = 0; p < 5; ++p) {
            spike->AddNewPatternData();
            // Patterns 0 to 3 mark every third diagonal, 27 of the 81 cells each; pattern 4 marks
            // all 81. For p = 1, cell (1, 1) is marked since 1 + 1 + 1 = 3, while (1, 2) is not.
            for (int col = 0; col < 9; ++col)
                for (int row = 0; row < 9; ++row)
                    if (p == 4 || (col + row + p) % 3 == 0) spike->SetPatternValue(true, p, col, row);
        }
        // A generator of its own with a fixed seed keeps the layout the same in every run, however
        // many numbers the engine's random source has handed out.
        std::mt19937 rng(11);
        int heroes = 0;
        // Runs until 60 tiles are taken. With 5 reserved that places 55 characters: the first 4
        // are heroes with a gun and vision, the other 51 are foes. A tile drawn twice is skipped
        // and adds nothing to the count.
        while (static_cast<int>(used.size()) < kCharacters) {
            int col = static_cast<int>(rng() % kSize), row = static_cast<int>(rng() % kSize);
            if (!used.insert({col, row}).second) continue;
            if (heroes < 4) {
                auto* hero =
                    PlaceOn<game::PlayerStateControl, game::Player>(board->GetElement(col, row), "Hero");
                hero->weapon = engine::SceneObject::Create("Gun", hero->gameObject())
                                   ->AddComponent<game::WeaponRanged>();
                GiveVision(hero, 3.0f);
                ++heroes;
            } else {
                PlaceOn<game::EnemyStateControl, game::Enemy>(board->GetElement(col, row), "Foe");
            }
        }
        // A ring of recharge tiles ten tiles from Zero, and a collectible on every other free tile.
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col) {
                FieldElement* tile = board->GetElement(col, row);
                // Tags two whole columns and two whole rows: 4 x 40 less the 4 crossings gives 156
                // tiles. The tag is set before the check below, so occupied tiles get it too. From
                // (20, 20) the nearest lie 10 tiles off in a straight line.
                if ((col == 10 || col == 30 || row == 10 || row == 30)) tile->tags.push_back("Recharge");
                // Keeps free tiles whose row and column add up to an even number, like one colour
                // of a chessboard: (0, 0) gets a collectible, (0, 1) does not.
                if (tile->GetObject() || (row + col) % 2) continue;
                auto* c = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
                tile->StartRoutine(tile->PlaceObject(c, true, true));
            }
        world->Step();
    }

    ~BossWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

// The library may call a benchmark function several times while it settles the iteration count;
// the static keeps the world from being rebuilt each time. The callers fetch it before their
// loops, so building it is not timed.
BossWorld& Shared() {
    static BossWorld w;
    return w;
}

void BM_MaladyFindTileToTeleport(benchmark::State& state) {
    BossWorld& w = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(w.malady->FindTileToTeleport(true));
}
BENCHMARK(BM_MaladyFindTileToTeleport)->Unit(benchmark::kMicrosecond);

void BM_ZeroFindReactorPole(benchmark::State& state) {
    BossWorld& w = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(w.zero->FindReactorPole());
}
BENCHMARK(BM_ZeroFindReactorPole)->Unit(benchmark::kMicrosecond);

// Builds the route anew in each iteration. The "path" counter is the length of the last one, which
// tells whether a route was found at all.
void BM_ZeroRouteToRecharge(benchmark::State& state) {
    BossWorld& w = Shared();
    size_t length = 0;
    for (auto _ : state) {
        w.zero->CreateMovementPath();
        length = w.zero->movementPath.size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["path"] = static_cast<double>(length);
}
BENCHMARK(BM_ZeroRouteToRecharge)->Unit(benchmark::kMicrosecond);

// Switches between the two beam layouts on each iteration, so the reported time is an average of
// both. The "struck" counter comes from the last scan: after an even number of iterations that is
// the one with ortho false.
void BM_EngineAvatarBeamScan(benchmark::State& state) {
    BossWorld& w = Shared();
    std::vector<game::CharacterStateControl*> struck;
    bool ortho = true;
    for (auto _ : state) {
        w.avatar->BeamTargetsInto(w.avatar->BeamTiles(ortho), struck);
        benchmark::DoNotOptimize(struck.data());
        ortho = !ortho;
    }
    state.counters["struck"] = static_cast<double>(struck.size());
}
BENCHMARK(BM_EngineAvatarBeamScan)->Unit(benchmark::kMicrosecond);

// The time is an average over the patterns, which differ in size from 27 to 81 cells, while
// "marked" shows only the last call's list. Keeping the vector outside the loop lets its storage
// be reused.
void BM_MalwareSpikeMarking(benchmark::State& state) {
    BossWorld& w = Shared();
    std::vector<FieldElement*> marked;
    for (auto _ : state) {
        w.spike->MarkNextPatternInto(marked);
        benchmark::DoNotOptimize(marked.data());
    }
    state.counters["marked"] = static_cast<double>(marked.size());
}
BENCHMARK(BM_MalwareSpikeMarking)->Unit(benchmark::kMicrosecond);

}  // namespace
