// One evaluate pass of each gobbler, the leech, the orderly, the test dummy and each zombie on a 20 x 20
// board of collectibles with six heroes around it (the world of EnemyKindWorld.h). "frames" counts the frames
// a pass took; BM_EmptyFrame gives the cost of one frame of the same world with nothing to do.
#include <benchmark/benchmark.h>

#include <string>

#include "EnemyKindWorld.h"
#include "combat/WeaponRanged.h"
#include "enemies/EnemyGobblerStateControl.h"
#include "enemies/EnemyZombieSlicerStateControl.h"
#include "enemies/MutantLeechStateControl.h"
#include "enemies/ZombieBombStateControl.h"
#include "enemies/ZombieMeleeStateControl.h"

using namespace game;
using namespace enemy_kind_bench;

namespace {

// Measures enemy turns by pairing, for each kind, a Make that builds the enemy in a new KindWorld
// with a Reset that readies it for another pass. A static initialiser walks a table of these pairs
// and registers one benchmark per row, and BM_Pass later hands the pair to RunPasses. Gobblers get
// a maker of their own because they carry two weapons, while the other kinds go through BotMaker.
// BM_EmptyFrame steps a world holding one plain enemy as the baseline.
void BM_EmptyFrame(benchmark::State& state) {
    KindWorld w;
    w.Kind<EnemyStateControl>("Idle", 10, 10, 1.5f);
    for (auto _ : state) w.world->Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// A gobbler of the variant with its bite (reach 1.5) and its spit (reach 3.5).
Make GobblerMaker(CharacterType type, int col, int row) {
    // Captures by value because the maker is called when the benchmark runs, long after
    // GobblerMaker's parameters are gone.
    return [=](KindWorld& w) -> EnemyStateControl* {
        auto* g = w.Kind<EnemyGobblerStateControl>("Gobbler", col, row, 3.5f);
        g->characterType = type;
        // Each flag is switched off by one variant only: Gobbler_RangedOnly loses the melee
        // attack, Gobbler_MeleeOnly loses the ranged one, and Gobbler and Gobbler_Toxic keep both.
        g->canDoMeleeAttack = type != CharacterType::Gobbler_RangedOnly;
        g->canDoRangedAttack = type != CharacterType::Gobbler_MeleeOnly;
        auto* spit = engine::SceneObject::Create("Spit", g->gameObject())->AddComponent<WeaponMelee>();
        spit->baseAttackStength = 2;
        spit->weaponRange = 3.5f;
        // The weapon the gobbler already has becomes the bite. The spit is a WeaponMelee component
        // as well and takes the ranged role only through this assignment.
        g->weaponMelee = g->weapon;
        g->weaponRanged = spit;
        g->didPreloadCharacterModel = true;
        g->preSpawned = true;
        // Comes last so that Init sees the variant, both weapons and the two flags already in
        // place.
        g->Init(g->characterFieldElement.get());
        return g;
    };
}

// Wraps a step written against the base class, so one lambda can serve enemies of different kinds.
Reset Healed(std::function<void(EnemyStateControl*)> then) {
    return BotReset<EnemyStateControl>(std::move(then));
}

// Each call builds its own world, so nothing carries over when the library calls the function
// again with another iteration count.
void BM_Pass(benchmark::State& state, const Make& make, const Reset& reset) {
    KindWorld w;
    EnemyStateControl* e = make(w);
    RunPasses(state, w, e, reset);
}

struct Entry {
    const char* name;
    Make make;
    Reset reset;
};

// The variable exists for its initialiser, which runs during static initialisation and so has the
// table registered before main runs the benchmarks.
const bool registered = [] {
    auto first = [](EnemyStateControl* e) { e->evaluatedMovement = false; };
    const Entry entries[] = {
        {"GobblerBite", GobblerMaker(CharacterType::Gobbler, 10, 3), Healed(first)},
        {"GobblerSpit", GobblerMaker(CharacterType::Gobbler, 10, 5), Healed(first)},
        {"GobblerSpitOnly", GobblerMaker(CharacterType::Gobbler_RangedOnly, 10, 5), Healed(first)},
        {"GobblerBiteOnly", GobblerMaker(CharacterType::Gobbler_MeleeOnly, 10, 3), Healed(first)},
        {"GobblerToxic", GobblerMaker(CharacterType::Gobbler_Toxic, 10, 3), Healed(first)},
        {"LeechDrain", BotMaker<MutantLeechStateControl>(1.5f, 10, 10), Healed(first)},
        {"KurtzOrderlyHeal", BotMaker<KurtzOrderlyStateControl>(1.5f, 10, 10),
         Healed([](EnemyStateControl* e) {
             e->evaluatedMovement = false;
             // Health is lowered again at each reset; otherwise healing done in one pass would
             // leave less to heal in the next.
             e->currHealth = e->maxHealth / 2;
         })},
        {"TestDummy", BotMaker<EnemyTestDummyControl>(1.5f, 10, 10), Healed(first)},
        {"ZombieMeleeWalk", BotMaker<ZombieMeleeStateControl>(1.5f, 10, 10), Healed(first)},
        {"ZombieRanged", BotMaker<ZombieRangedStateControl>(3.5f, 10, 5), Healed(first)},
        {"ZombieBombWalkUp", BotMaker<ZombieBombStateControl>(1.5f, 10, 6),
         BotReset<ZombieBombStateControl>([](ZombieBombStateControl* e) {
             // Both flags are false here and true in ZombieBombWarn, which also starts at row 3
             // instead of 6, so the two entries put the same kind in different situations.
             e->hasMovedAfterSpawn = false;
             e->didMoveThisTurn = false;
         })},
        {"ZombieBombWarn", BotMaker<ZombieBombStateControl>(1.5f, 10, 3),
         BotReset<ZombieBombStateControl>([](ZombieBombStateControl* e) {
             e->hasMovedAfterSpawn = true;
             e->didMoveThisTurn = true;
             e->UpdateWarningMode(false, true);
         })},
        {"ZombieSlicerPassive", BotMaker<EnemyZombieSlicerStateControl>(1.5f, 10, 10), Healed(first)},
        {"ZombieSlicerActive",
         BotMaker<EnemyZombieSlicerStateControl>(1.5f, 10, 10,
                                                 [](KindWorld&, EnemyZombieSlicerStateControl* e) {
                                                     // State and path limit are changed together in the
                                                     // maker, since the shared reset step only clears
                                                     // evaluatedMovement and would not set them.
                                                     e->slicerState = SlicerState::ACTIVE;
                                                     e->enemyPathFinder->rangeLimit = e->pathLimitActive;
                                                 }),
         Healed(first)},
    };
    // Names come out as "BM_Pass/GobblerBite" and so on. The library keeps copies of the name,
    // make and reset, so the local table may go out of scope afterwards.
    for (const Entry& entry : entries)
        benchmark::RegisterBenchmark((std::string("BM_Pass/") + entry.name).c_str(), BM_Pass, entry.make,
                                     entry.reset)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
