// Enemy move generation: every generation mode on 8 x 8, 20 x 20 and 40 x 40 boards filled with collectibles,
// one enemy in the middle and 6 player characters around it, with the range limit on and off; and the hero's
// move suggestion (live help's) on a 64 x 64 board with the heroes' template settings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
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
#include "combat/WeaponRanged.h"
#include "enemies/EnemyPathFinderOrthoDiag.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "items/Collectible.h"

using namespace game;

namespace {

enum Mode { Melee, Ranged, Terror, Longest, Friendly, Tagged, Centre, Direction, LinedUp, ModeCount };
const char* const kModeNames[] = {"Melee",  "Ranged", "Terror",    "Longest", "Friendly",
                                  "Tagged", "Centre", "Direction", "LinedUp"};

// One world holding one board of the given size, its enemy and 6 hostiles, the same every run.
struct EnemyWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    GameField* board = nullptr;
    EnemyStateControl* enemy = nullptr;
    EnemyPathFinderOrthoDiag* finder = nullptr;

    explicit EnemyWorld(int size) {
        namespace fs = std::filesystem;
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("enemy-" + std::to_string(size), "Enemies",
                                                  bench_support::FloorLevelText(size));
        fs::create_directories(overlay / "save");
        engine::Files::SetAppDataFolder(overlay / "save");
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                    ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Enemies");
        auto* loop = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();

        const int mid = size / 2;
        enemy = Place<EnemyStateControl, Enemy>(loop, "Enemy", mid, mid);
        enemy->characterRace = CharacterRace::CYBER;
        auto* weapon = engine::SceneObject::Create("Gun", enemy->gameObject())->AddComponent<WeaponRanged>();
        weapon->baseAttackStength = 3;
        weapon->weaponRange = 2.5f;
        enemy->weapon = weapon;
        finder = enemy->gameObject()->AddComponent<EnemyPathFinderOrthoDiag>();
        auto* vision =
            engine::SceneObject::Create("Vision", enemy->gameObject())->AddComponent<CharacterVision>();
        vision->InitForCharacter(enemy);
        enemy->characterVision = vision;
        // Hostiles 2 to 4 tiles away on every side, the way a fight usually stands.
        const int offsets[6][2] = {{3, 0}, {-3, 1}, {0, 3}, {2, -3}, {-2, -2}, {4, 4}};
        for (int i = 0; i < 6; ++i) {
            int col = std::clamp(mid + offsets[i][0], 0, size - 1);
            int row = std::clamp(mid + offsets[i][1], 0, size - 1);
            if (board->GetElement(col, row)->GetObject()) continue;
            Place<PlayerStateControl, Player>(loop, "Player" + std::to_string(i), col, row);
        }
        // The colours around the enemy are the same on every board size (a pattern of the offset from it),
        // with melee tiles in the majority so that chains grow long when the range is not limited.
        for (int row = 0; row < size; ++row) {
            for (int col = 0; col < size; ++col) {
                FieldElement* tile = board->GetElement(col, row);
                if (!tile || tile->GetObject()) continue;
                const unsigned h = static_cast<unsigned>((col - mid) * 73856093) ^
                                   static_cast<unsigned>((row - mid) * 19349663);
                auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
                c->type = h % 10 < 6 ? CollectibleType::Melee : static_cast<CollectibleType>(h % 4);
                tile->StartRoutine(tile->PlaceObject(c, true, true));
            }
        }
        board->GetElement(0, 0)->tags.push_back("Goal");
        board->GetElement(mid + 2, mid + 1)->tags.push_back("Goal");
        world->Step();
    }

    ~EnemyWorld() {
        world.reset();
        engine::Files::SetAppDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }

    template <typename Logic, typename Avatar>
    Logic* Place(LevelSession* loop, const std::string& name, int col, int row) {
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
        tile->StartRoutine(tile->PlaceObject(avatar, true, false));
        logic->characterFieldElement = tile;
        loop->characterTurnList.emplace_back(logic);
        return logic;
    }
};

void BM_GenerateMove(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const bool limitRange = state.range(1) != 0;
    const Mode mode = static_cast<Mode>(state.range(2));
    EnemyWorld w(size);
    w.finder->limitRange = limitRange;
    w.finder->characterFieldElement = w.enemy->characterFieldElement;
    size_t tiles = 0;
    for (auto _ : state) {
        EnemyPathFinder::TilePath path;
        switch (mode) {
            case Melee:
                path = w.finder->GenerateMoveMelee();
                break;
            case Ranged:
                path = w.finder->GenerateMoveRanged();
                break;
            case Terror:
                path = w.finder->GenerateMoveTerror();
                break;
            case Longest:
                path = w.finder->GenerateMoveLongest();
                break;
            case Friendly:
                path = w.finder->GenerateMoveAdjacentFriendly();
                break;
            case Tagged:
                path = w.finder->GenerateMoveToTaggedElement("Goal", false);
                break;
            case Centre:
                path = w.finder->GenerateMoveToCenter();
                break;
            case Direction:
                path = w.finder->GenerateMoveCurrentDirection();
                break;
            case LinedUp:
                path = w.finder->GenerateMoveOrthoOrDiagToPlayer();
                break;
            default:
                break;
        }
        tiles = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["tiles"] = static_cast<double>(tiles);
    state.SetLabel(std::string(kModeNames[mode]) + (limitRange ? " limited" : " unlimited"));
}

void Arguments(benchmark::internal::Benchmark* b) {
    for (int mode = 0; mode < ModeCount; ++mode)
        for (int limit : {1, 0})
            for (int size : {8, 20, 40}) b->Args({size, limit, mode});
}
BENCHMARK(BM_GenerateMove)
    ->Apply(Arguments)
    ->ArgNames({"board", "limit", "mode"})
    ->Unit(benchmark::kMicrosecond);

// A hero's suggested move, asked after each accepted drag while live help is offered: the hero next to the
// middle carries the move generator with the settings of the heroes' templates, with a melee weapon (none)
// or a ranged one.
void BM_HeroSuggestion(benchmark::State& state) {
    const bool ranged = state.range(0) != 0;
    EnemyWorld w(64);
    PlayerStateControl* hero = nullptr;
    for (const auto& c : LevelSession::instance()->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && !hero) hero = p;
    if (!hero) {
        state.SkipWithError("no hero on the board");
        return;
    }
    engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/PlayerControl/RosePlayerControl");
    const EnemyPathFinder* settings = tpl ? tpl->GetComponent<EnemyPathFinder>() : nullptr;
    if (!settings) {
        state.SkipWithError("the hero template has no move generator");
        return;
    }
    auto* finder = hero->gameObject()->AddComponent<EnemyPathFinder>();
    finder->limitRange = settings->limitRange;
    finder->rangeLimit = settings->rangeLimit;
    if (ranged) {
        auto* weapon = engine::SceneObject::Create("Gun", hero->gameObject())->AddComponent<WeaponRanged>();
        weapon->baseAttackStength = 3;
        weapon->weaponRange = 2.5f;
        hero->weapon = weapon;
        auto* vision =
            engine::SceneObject::Create("Vision", hero->gameObject())->AddComponent<CharacterVision>();
        vision->InitForCharacter(hero);
        hero->characterVision = vision;
    }
    size_t tiles = 0;
    for (auto _ : state) {
        EnemyPathFinder::TilePath path = finder->GenerateMove();
        tiles = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["tiles"] = static_cast<double>(tiles);
    state.SetLabel(ranged ? "ranged hero" : "melee hero");
}
BENCHMARK(BM_HeroSuggestion)->Arg(0)->Arg(1)->ArgName("ranged")->Unit(benchmark::kMicrosecond);

}  // namespace
