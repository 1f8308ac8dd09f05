// One evaluate pass of each ghost, zealot, jackal, turret, machine and mutant kind on a 20 x 20 board of
// collectibles with six heroes around it, and the elevated human's board-wide recolour on 40 x 40. Game time
// runs a thousand times fast, so every wait of the pass ends in the frame after it starts; "frames" counts
// the frames a pass took and BM_EmptyFrame gives the cost of one frame of the same world with nothing to do,
// which is taken off to leave the pass's own work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "EnemyKindWorld.h"
#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponMelee.h"
#include "enemies/BombBotStateControl.h"
#include "enemies/EnemyClawBotStateControl.h"
#include "enemies/EnemyElevatedHumanStateControl.h"
#include "enemies/EnemyFloatyFreakControl.h"
#include "enemies/EnemyGhostFlamerStateControl.h"
#include "enemies/EnemyPathFinder.h"
#include "enemies/EnemySpiderBotStateControl.h"
#include "enemies/GhostHammerStateControl.h"
#include "enemies/GhostLieutenantStateControl.h"
#include "enemies/JackalLieutenantStateControl.h"
#include "enemies/MortarBotStateControl.h"
#include "enemies/TurretStateControl.h"
#include "enemies/ZealotAngelStateControl.h"
#include "enemies/ZealotBladePathFinder.h"
#include "enemies/ZealotBladeStateControl.h"
#include "enemies/ZealotScythePathFinder.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "items/Collectible.h"

using namespace game;
using namespace enemy_kind_bench;

namespace {

void BM_Pass(benchmark::State& state, const Make& make, const Reset& reset) {
    // A new world for every call, built outside the timed loop, so no kind inherits another's
    // board. The enemy measured is placed before the two thugs.
    KindWorld w;
    EnemyStateControl* e = make(w);
    // The lieutenant's volley needs two thugs with hostiles in range; the others fight beside an ally.
    w.Kind<GhostThugStateControl>("ThugA", 4, 4, 3.5f);
    // Diagonally next to the hero at 16, 16, as ThugA is to the one at 3, 3. That is about 1.4
    // tiles, well inside the 3.5 reach.
    w.Kind<GhostThugStateControl>("ThugB", 15, 15, 3.5f);
    RunPasses(state, w, e, reset);
}

// RunPasses leaves evaluatedMovement alone, so without this a pass would start with the value the
// last one left.
void FirstPass(EnemyStateControl* e) {
    e->evaluatedMovement = false;
}
// The opposite start: the pass begins with movement marked as already evaluated.
void LaterPass(EnemyStateControl* e) {
    e->evaluatedMovement = true;
}

void BM_EmptyFrame(benchmark::State& state) {
    KindWorld w;
    // One enemy of the base class that never starts a pass. The heroes, the collectibles and the
    // fast clock are the same as in the measured worlds, but there are no thugs.
    w.Kind<EnemyStateControl>("Idle", 10, 10, 1.5f);
    for (auto _ : state) w.world->Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame40(benchmark::State& state) {
    // The baseline for the two recolour benchmarks below, which use the same board size and enemy
    // position.
    KindWorld w(40);
    w.Kind<EnemyStateControl>("Idle", 20, 20, 1.5f);
    for (auto _ : state) w.world->Step();
}
BENCHMARK(BM_EmptyFrame40)->Unit(benchmark::kMicrosecond);

// The elevated human's path of darkness on a 40 x 40 board: the most common of the four colours (400 tiles)
// turned to zeridid, 0.05 s a tile, from colours restored before each run.
void BM_ZerididRecolour40(benchmark::State& state) {
    KindWorld w(40);
    auto* e = w.Kind<EnemyElevatedHumanStateControl>("Elevated", 20, 20, 1.5f);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed. Each colour value gets 400 of the 1,600 tiles, but characters cover some: the
        // enemy at 20, 20 and the heroes at 16, 16 and 10, 2 take three of value 0, three other
        // heroes take value 1, and the one at 3, 3 takes value 2. Value 3 keeps all 400 and is the
        // most common.
        w.Recolour();
        state.ResumeTiming();
        engine::RoutineHandle run = e->StartRoutine(e->BlackZerididAttackRoutine());
        // The limit is four times the usual one, 8,000 frames, for a board with four times the
        // tiles. One wait per tile already needs some 400 frames.
        for (int frame = 0; run.IsRunning() && frame < 4 * kMaxFramesPerPass; ++frame) {
            w.world->Step();
            ++frames;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ZerididRecolour40)->Unit(benchmark::kMicrosecond);

// The same recolour's own work without its waits: the scan of the 1,600 tiles for the most common colour and
// the respawn of each of its collectibles as zeridid, then one frame that runs the respawns.
void BM_ZerididRecolour40NoWaits(benchmark::State& state) {
    KindWorld w(40);
    auto* e = w.Kind<EnemyElevatedHumanStateControl>("Elevated", 20, 20, 1.5f);
    int64_t turned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.Recolour();
        state.ResumeTiming();
        // The list itself, a tile in it and a tile's collectible may each be null, so all three
        // are tested.
        if (auto* tiles = e->MostCommonColourTiles())
            for (const auto& tile : *tiles)
                if (Collectible* c = tile ? tile->GetCollectible() : nullptr) {
                    c->Spawn(CollectibleType::Zeridid, 0.0f);
                    ++turned;
                }
        // Inside the timed part, so the work the respawns leave for the next frame is counted with
        // them.
        w.world->Step();
    }
    // The mean number of collectibles turned per iteration. It depends on Recolour's pattern and
    // on where the characters stand, so changing either can change it.
    state.counters["tiles"] =
        benchmark::Counter(static_cast<double>(turned), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ZerididRecolour40NoWaits)->Unit(benchmark::kMicrosecond);

// One row of the table. `make` and `reset` must be written for the same kind, because the resets
// cast the enemy to that kind without a check.
struct Entry {
    const char* name;
    Make make;
    Reset reset;
};

// The initialiser runs as the program starts, before main hands over to the benchmark library, so
// the rows are registered in time to be run. It stores only factories; each world is built when
// its benchmark runs.
const bool registered = [] {
    const Entry entries[] = {
        {"GhostHammerAim", Maker<GhostHammerStateControl>(1.5f),
         [](EnemyStateControl* e) {
             // Set before every pass, so a phase change made by one pass doesn't carry into the
             // next.
             static_cast<GhostHammerStateControl*>(e)->hammerTurnPhase =
                 GhostHammerStateControl::HammerTurnPhase::AimGun;
         }},
        {"GhostLieutenantVolley", Maker<GhostLieutenantStateControl>(3.5f),
         [](EnemyStateControl* e) {
             FirstPass(e);
             // Put back to zero each time, so every pass starts with the same count whatever the
             // last one did to it.
             static_cast<GhostLieutenantStateControl*>(e)->turnsBeforeSpecialCounter = 0;
         }},
        {"GhostThug", Maker<GhostThugStateControl>(3.5f), FirstPass},
        {"GhostFlamer", Maker<EnemyGhostFlamerStateControl>(5.0f),
         [](EnemyStateControl* e) {
             static_cast<EnemyGhostFlamerStateControl*>(e)->evaluatedAttack = false;
         }},
        {"GhostSniper", Maker<EnemyGhostSniperStateControl>(6.0f), FirstPass},
        {"ZealotAngel", Maker<ZealotAngelStateControl>(1.5f), FirstPass},
        {"ZealotFist", Maker<ZealotFistStateControl>(1.5f), FirstPass},
        {"ZealotBlade", Maker<ZealotBladeStateControl, ZealotBladePathFinder>(1.5f), FirstPass},
        {"ZealotScythe", Maker<ZealotScytheStateControl, ZealotScythePathFinder>(1.5f), LaterPass},
        {"JackalLieutenant", Maker<JackalLieutenantStateControl>(3.5f),
         [](EnemyStateControl* e) {
             FirstPass(e);
             static_cast<JackalLieutenantStateControl*>(e)->turnsBeforePower = 0;
         }},
        {"JackalCollectorRush", Maker<JackalCollectorStateControl>(1.5f),
         [](EnemyStateControl* e) {
             FirstPass(e);
             static_cast<JackalCollectorStateControl*>(e)->rushCounter = 0;
         }},
        {"JackalBomber", Maker<JackalBomberStateControl>(3.5f), FirstPass},
        {"JackalThug", Maker<JackalThugStateControl>(1.5f), FirstPass},
        {"JackalEnforcer", Maker<JackalEnforcerStateControl>(1.5f), FirstPass},
        {"Turret", Maker<TurretStateControl>(6.0f), FirstPass},
        {"TurretFlamer", Maker<TurretFlamerStateControl>(6.0f), FirstPass},
        {"MortarBotFireAndAim", BotMaker<MortarBotStateControl>(1.5f, 10, 10),
         BotReset<MortarBotStateControl>([](MortarBotStateControl* e) {
             // Replaces the two actions RunPasses has just granted.
             e->numActionsRemainThisTurn = 1;
             e->evaluatedMovement = true;
             e->setIsSetupToFire(true);
             // The tile of the first hero. The target is given here, so the pass starts already
             // set up to fire at it.
             e->targetFieldElement = GameField::instance()->GetElement(3, 3);
         })},
        {"SpiderBotDrain", BotMaker<EnemySpiderBotStateControl>(6.5f, 10, 10),
         BotReset<EnemySpiderBotStateControl>(
             [](EnemySpiderBotStateControl* e) { e->evaluatedPowers = false; })},
        {"SpiderBotRepair",
         BotMaker<EnemySpiderBotStateControl>(6.5f, 10, 10,
                                              [](KindWorld& w, EnemySpiderBotStateControl*) {
                                                  // About 2.8 tiles from the bot at 10, 10, inside its
                                                  // reach of 6.5.
                                                  w.Kind<EnemyStateControl>("Wreck", 12, 12, 1.5f);
                                              }),
         BotReset<EnemySpiderBotStateControl>([](EnemySpiderBotStateControl* e) {
             e->evaluatedPowers = false;
             // BotReset has just restored everyone to full health, so this leaves the wreck, at 10
             // of 30, as the only damaged character when the pass starts. The name must match the
             // one given at set-up.
             for (const auto& c : LevelSession::instance()->characterTurnList)
                 if (c && c->gameObject()->name == "Wreck") c->currHealth = 10;
         })},
        {"ClawBotSpin",
         BotMaker<EnemyClawBotStateControl>(1.5f, 10, 10,
                                            [](KindWorld& w, EnemyClawBotStateControl*) {
                                                // Both extra heroes stand diagonally next to the bot
                                                // at 10, 10, one on each side. Place removes the
                                                // collectibles that were there and adds the two to
                                                // the turn list, so they are healed before each pass
                                                // like the rest.
                                                w.Place<PlayerStateControl, Player>("Left", 9, 9);
                                                w.Place<PlayerStateControl, Player>("Right", 11, 11);
                                            }),
         BotReset<EnemyClawBotStateControl>(
             [](EnemyClawBotStateControl* e) { e->doneSpinThisTurn = false; })},
        {"BombBotArm", BotMaker<BombBotStateControl>(1.5f, 10, 3),
         BotReset<BombBotStateControl>([](BombBotStateControl* e) {
             // The bot stands at 10, 3, right beside the hero at 10, 2. It begins each pass
             // unarmed, with movement marked as evaluated and two turns on its counter.
             e->setIsInExplodeMode(false);
             e->evaluatedMovement = true;
             e->turnsTillExplodeCounter = 2;
         })},
        {"BombBotCountDown", BotMaker<BombBotDirtyStateControl>(1.5f, 10, 3),
         BotReset<BombBotDirtyStateControl>([](BombBotDirtyStateControl* e) {
             // The same spot with the bot already armed. Restoring the counter to 2 keeps it from
             // running down over the iterations.
             e->setIsInExplodeMode(true);
             e->turnsTillExplodeCounter = 2;
         })},
        {"FloatyFreakLifeDrain", BotMaker<EnemyFloatyFreakControl>(1.5f, 10, 3),
         BotReset<EnemyFloatyFreakControl>([](EnemyFloatyFreakControl* e) {
             // Both the behaviour and the counter are set again each time, so all passes start
             // from the same choice. The single action overrides the two from RunPasses.
             e->floatyFreakBehavior = EnemyFloatyFreakControl::FloatyFreakBehavior::MOVE_AND_ATTACK;
             e->numActionsRemainThisTurn = 1;
             e->currentTurnsBeforeActionDrain = 2;
         })},
        {"FloatyFreakTeleport", BotMaker<EnemyFloatyFreakControl>(1.5f, 10, 10),
         BotReset<EnemyFloatyFreakControl>([](EnemyFloatyFreakControl* e) {
             // Only the behaviour differs from the shared start, so this pass keeps the two
             // actions RunPasses gives.
             e->floatyFreakBehavior = EnemyFloatyFreakControl::FloatyFreakBehavior::TELEPORT_AND_SCREAM;
         })},
        {"ElevatedBlind", BotMaker<EnemyElevatedHumanStateControl>(1.5f, 10, 4),
         BotReset<EnemyElevatedHumanStateControl>([](EnemyElevatedHumanStateControl* e) {
             e->evaluatedMovement = true;
             e->didSpecialPower = false;
             // The two counters pick the power: the blind attack is at zero while the tile attack
             // still has five turns to go.
             e->turnsBeforeZerididTileAttack = 5;
             e->turnsBeforeBlindAttack = 0;
         })},
        {"ElevatedZerididTiles", BotMaker<EnemyElevatedHumanStateControl>(1.5f, 10, 4),
         BotReset<EnemyElevatedHumanStateControl>([](EnemyElevatedHumanStateControl* e) {
             e->evaluatedMovement = true;
             e->didSpecialPower = false;
             // Here the tile attack is the one at zero.
             e->turnsBeforeZerididTileAttack = 0;
             // Undoes the previous pass's zeridid, which would otherwise leave fewer coloured
             // tiles to turn each time. The callback receives only the enemy, so the board is
             // reached through its instance and the formula from KindWorld::Recolour is repeated;
             // the two should stay equal. At the start value 3 keeps all 100 of its tiles, since
             // no character is placed on one, and each other value has 97.
             if (GameField* board = GameField::instance())
                 for (int row = 0; row < board->GameFieldRows(); ++row)
                     for (int col = 0; col < board->GameFieldCols(); ++col)
                         if (Collectible* c = board->GetElement(col, row)
                                                  ? board->GetElement(col, row)->GetCollectible()
                                                  : nullptr)
                             c->type = static_cast<CollectibleType>((col * 7 + row * 3) % 4);
         })},
    };
    // The names become BM_Pass/GhostHammerAim and so on, so one kind can be chosen with a
    // benchmark filter. The library keeps its own copies of the name, `make` and `reset`, so the
    // local table may go out of scope.
    for (const Entry& entry : entries)
        benchmark::RegisterBenchmark((std::string("BM_Pass/") + entry.name).c_str(), BM_Pass, entry.make,
                                     entry.reset)
            ->Unit(benchmark::kMicrosecond);
    // The value has no meaning of its own; it only gives the constant something to be initialised
    // with.
    return true;
}();

}  // namespace
