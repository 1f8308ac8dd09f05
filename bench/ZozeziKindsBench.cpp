// One evaluate pass of each clinic kind on a 20 x 20 board of collectibles with six heroes: the gunner
// zozezi's shot along its facing, the hunter zozezi before and while it hunts (the row and column search and
// the shot at a lined-up hero), the toxic zozezi's plain turn, the orderly's heal and the test dummy's empty
// turn. Game time runs a thousand times fast, so every wait of a pass ends in the frame after it starts;
// "frames" counts the frames a pass took and BM_ClinicEmptyFrame gives the cost of one frame of the same
// world with nothing to do, which is taken off to leave the pass's own work.
#include <benchmark/benchmark.h>

#include <string>

#include "EnemyKindWorld.h"
#include "combat/WeaponLine.h"
#include "combat/WeaponMeleeKinds.h"
#include "enemies/EnemyPathFinderZozeziRanged.h"
#include "enemies/EnemyZozeziToxControl.h"
#include "enemies/MutantLeechStateControl.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/core/Transform.h"

using namespace game;
using enemy_kind_bench::KindWorld;

namespace {

// One hero stands in the column of the kinds at (10, 10), so the hunter always has a target.
constexpr KindWorld::Heroes kClinicHeroes = {{{3, 3}, {16, 3}, {3, 16}, {16, 16}, {10, 2}, {4, 8}}};

using ClinicWorld = KindWorld;

// The kind at the board's middle facing -row (toward the hero in its column), with its own weapon.
template <typename Logic, typename Weapon, typename Finder = EnemyPathFinder>
Logic* ClinicKind(KindWorld& w) {
    Logic* e = w.Place<Logic>("Kind", 10, 10);
    e->characterRace = CharacterRace::CYBER;
    e->gameObject()->template AddComponent<Finder>();
    e->enemyPathFinder = e->template GetComponent<EnemyPathFinder>();
    auto* vision =
        engine::SceneObject::Create("Vision", e->gameObject())->template AddComponent<CharacterVision>();
    vision->InitForCharacter(e);
    e->characterVision = vision;
    auto* weapon = engine::SceneObject::Create("Weapon", e->gameObject())->template AddComponent<Weapon>();
    weapon->baseAttackStength = 3;
    e->weapon = weapon;
    weapon->Init(e);
    e->characterModelRef->transform().SetRotation(engine::Quat::LookRotation({0, 0, -1}));
    return e;
}

using Make = std::function<EnemyStateControl*(ClinicWorld&)>;
using Reset = std::function<void(EnemyStateControl*)>;

void BM_ClinicPass(benchmark::State& state, const Make& make, const Reset& reset) {
    ClinicWorld w(enemy_kind_bench::kSize, kClinicHeroes);
    EnemyStateControl* e = make(w);
    enemy_kind_bench::RunPasses(state, w, e, [&w, &reset](EnemyStateControl* kind) {
        for (const auto& c : w.loop->characterTurnList)
            if (c) c->currHealth = c->maxHealth;
        kind->evaluatedMovement = false;
        if (reset) reset(kind);
    });
}

void BM_ClinicEmptyFrame(benchmark::State& state) {
    ClinicWorld w(enemy_kind_bench::kSize, kClinicHeroes);
    ClinicKind<EnemyStateControl, WeaponMelee>(w);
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
             return ClinicKind<ZozeziRangedStateControl, WeaponRangedZozezi, EnemyPathFinderZozeziRanged>(w);
         },
         [](EnemyStateControl* e) { static_cast<ZozeziRangedStateControl*>(e)->hasAttacked = false; }},
        {"ZozeziHunterBeforeTheHunt",
         [](ClinicWorld& w) -> EnemyStateControl* {
             return ClinicKind<ZozeziRangedAdvancedStateControl, WeaponRangedZozezi,
                               EnemyPathFinderZozeziRanged>(w);
         },
         [](EnemyStateControl* e) {
             static_cast<ZozeziRangedAdvancedStateControl*>(e)->hasAttacked = false;
         }},
        {"ZozeziHunterHunting",
         [](ClinicWorld& w) -> EnemyStateControl* {
             auto* e = ClinicKind<ZozeziRangedAdvancedStateControl, WeaponRangedZozezi,
                                  EnemyPathFinderZozeziRanged>(w);
             e->SetHuntingTrue();
             return e;
         },
         [](EnemyStateControl* e) {
             static_cast<ZozeziRangedAdvancedStateControl*>(e)->hasAttacked = false;
         }},
        {"ZozeziToxic",
         [](ClinicWorld& w) -> EnemyStateControl* {
             return ClinicKind<EnemyZozeziToxControl, WeaponMeleeZozeziTox>(w);
         },
         {}},
        {"KurtzOrderlyHeal",
         [](ClinicWorld& w) -> EnemyStateControl* {
             return ClinicKind<KurtzOrderlyStateControl, WeaponMelee>(w);
         },
         [](EnemyStateControl* e) {
             auto* orderly = static_cast<KurtzOrderlyStateControl*>(e);
             orderly->hasRegen = false;
             orderly->currHealth = orderly->maxHealth / 2;
             orderly->persistentStateControl->RemoveAllStatusEffects();
         }},
        {"TestDummy",
         [](ClinicWorld& w) -> EnemyStateControl* {
             return ClinicKind<EnemyTestDummyControl, WeaponMelee>(w);
         },
         {}},
    };
    for (const Entry& entry : entries)
        benchmark::RegisterBenchmark((std::string("BM_ClinicPass/") + entry.name).c_str(), BM_ClinicPass,
                                     entry.make, entry.reset)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
