// The ghost gunner: it relocates in its first turn, beside a hostile (diagonals count) and in the fourth turn
// without a sighting; otherwise it fires or turns about; and only the despawning kind with a floor queues its
// exit at the floor, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossBoard.h"
#include "enemies/GhostGunnerStateControl.h"
#include "engine/core/Transform.h"
#include "scripting/LevelActivityBossExits.h"

namespace enemy_tests {
namespace {

// A test draws a recorded board, places a gunner with the reach it needs and plays whole turns.
// turnsTaken then holds one letter per turn: R for a relocation, A for firing and T for turning
// about. Exits are read from the session's queue, which lists what was requested without the test
// having to carry it out.
class GhostGunnerTest : public BossBoard {
protected:
    // The type and the floor are set before SetUpBoss. By default it is an ordinary gunner without
    // a floor.
    GhostGunnerStateControl* Gunner(int col, int row, float reach,
                                    CharacterType type = CharacterType::GhostGunner, int floor = 0) {
        auto* g = PlaceEnemy<EnemyPathFinder, GhostGunnerStateControl>("Gunner", col, row, 40,
                                                                       CharacterRace::ORGANIC, reach);
        g->characterType = type;
        g->minimumHealth = floor;
        engine::SceneObject* owner = g->gameObject();
        // Every gunner gets an exit, even the ordinary kind, so in the exit test only the type and
        // the floor decide whether it is queued.
        g->levelActivityOnMinimumHealth =
            engine::SceneObject::Create("Exit", owner)->AddComponent<LevelActivityBossDespawn>();
        SetUpBoss(g, col, row);
        Arm(g, 3, true);
        return g;
    }
    // One of its turns: the start phase, then evaluate passes until it ends the turn or builds a move.
    void Turn(GhostGunnerStateControl* g) {
        StartTurn(g);
        Run(g, g->EvaluateTurnPhaseCoroutine());
    }
};

TEST_F(GhostGunnerTest, ItRelocatesFirstThenFiresWhileItSeesAHostile) {
    DrawRecorded({"MMMMMM", "MMMMMM", "MMMMMM"});
    PlacePlayer("Hero", 4, 1);
    // The hero at 4,1 is four columns away, inside the reach of 5, so the gunner could fire in its
    // first turn but relocates all the same.
    auto* gunner = Gunner(0, 1, 5.0f);
    Turn(gunner);
    EXPECT_EQ(gunner->turnsTaken(), "R") << "its first turn";
    EXPECT_FALSE(gunner->movementPath.empty()) << "by the longest path it finds";
    Turn(gunner);
    Turn(gunner);
    EXPECT_EQ(gunner->turnsTaken(), "RAA");
    EXPECT_EQ(gunner->numActionsRemainThisTurn, 0);
}

TEST_F(GhostGunnerTest, AHostileDiagonallyBesideItMakesItRelocateInsteadOfFiring) {
    DrawRecorded({"MMMMMM", "MMMMMM", "MMMMMM"});
    PlacePlayer("Hero", 4, 1);
    auto* gunner = Gunner(0, 1, 5.0f);
    // This turns off the relocation of the first turn, so the R below can come only from the
    // hostile beside the gunner.
    gunner->findNewPosition = false;
    // From 0,1 this is one column and one row away, a diagonal neighbour. The hero at 4,1 is still
    // in reach as a target to fire at.
    PlacePlayer("Close", 1, 2);
    Turn(gunner);
    EXPECT_EQ(gunner->turnsTaken(), "R");
}

TEST_F(GhostGunnerTest, WithoutASightingItTurnsAboutEachTurnAndRelocatesInTheFourth) {
    DrawRecorded({"MMMMMMMM", "MMMMMMMM"});
    PlacePlayer("Far", 7, 1);
    auto* gunner = Gunner(0, 0, 1.0f);
    gunner->findNewPosition = false;
    const engine::Vec3 facing = gunner->characterModelRef->transform().forward();
    Turn(gunner);
    const engine::Vec3 turned = gunner->characterModelRef->transform().forward();
    // Opposite unit vectors give -1. The bound of -0.9 accepts every turn of more than about 154
    // degrees, which leaves room for rounding.
    EXPECT_LT(engine::Vec3::Dot(facing, turned), -0.9f) << "a 180 degree turn";
    Turn(gunner);
    Turn(gunner);
    Turn(gunner);
    EXPECT_EQ(gunner->turnsTaken(), "TTTR");
    EXPECT_EQ(gunner->turnsSinceFoundPlayer, GhostGunnerStateControl::maxTurnsBeforeMoveWithoutSeeingPlayer);
}

TEST_F(GhostGunnerTest, OnlyTheDespawningKindWithAFloorQueuesItsExitOnce) {
    struct Case {
        const char* what;
        CharacterType type;
        int floor;
        size_t queued;
    };
    for (const Case& c : std::vector<Case>{
             {"the despawning kind with a floor", CharacterType::GhostGunner_Despawns, 10, 1},
             {"an ordinary gunner with a floor", CharacterType::GhostGunner, 10, 0},
             {"the despawning kind without a floor", CharacterType::GhostGunner_Despawns, 0, 0}}) {
        // The first case queues one exit and the next expects none, so each case relies on
        // DrawRecorded to start with an empty queue.
        DrawRecorded({"MMMM", "MMMp"});
        auto* gunner = Gunner(0, 1, 1.0f, c.type, c.floor);
        // From 40 health this hit would leave 5, so a gunner with a floor stops at 10. The next
        // hit finds it at the floor, and the direct call after that reports the floor once more.
        // The exit must still be queued only once.
        Hit(gunner, 35);
        Hit(gunner, 5);
        gunner->OnReachedMinimumHealth();
        EXPECT_EQ(session->queued.size(), c.queued) << c.what;
        if (c.queued) {
            EXPECT_EQ(gunner->currHealth, 10);
            EXPECT_TRUE(gunner->WaitsForDespawn());
            // The queued exit does not run by itself here, so the test runs the despawn and then
            // checks that it counts as one kill.
            Run(gunner, gunner->Despawn());
            EXPECT_EQ(session->KillsOf(gunner), 1) << "its despawn reports it";
            EXPECT_EQ(gunner->state, CharacterStateControl::State::Killed);
        }
    }
}

}  // namespace
}  // namespace enemy_tests
