// The ghost flamer's line test and end of turn, and the ghost sniper's stances with two actions.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/EnemyGhostFlamerStateControl.h"
#include "engine/core/Transform.h"

namespace enemy_tests {
namespace {

// Checks two ghost enemies on small boards: whether a flamer would fire along the line it faces
// and ends its turn, and how a sniper moves between its normal and aimed stances. Each fixture
// places its enemy after Draw and leaves out Init, so the tests set facing, actions and stance by
// hand. A stance lasts from one pass to the next, so the order of the sniper's passes matters.
// Tests that need a second board rebuild the whole fixture first.
class GhostFlamerTest : public EnemyBoard {
protected:
    EnemyGhostFlamerStateControl* flamer = nullptr;
    void Flamer(int col, int row, engine::Vec3 facing) {
        flamer = PlaceEnemy<EnemyPathFinder, EnemyGhostFlamerStateControl>("Flamer", col, row);
        // The line test follows the avatar's rotation, so the model itself is turned; facing {1,
        // 0, 0} looks along the row towards higher columns.
        flamer->characterModelRef->transform().SetRotation(engine::Quat::LookRotation(facing));
    }
};

TEST_F(GhostFlamerTest, ItFiresAtANearEmptyLineOrOneHoldingATargetAnywhere) {
    struct Case {
        const char* name;
        std::string line;  // the tiles east of the flamer: '.' empty, 'p' hostile, 'f' friend, 'g' gate
        bool fires;
    } cases[] = {{"empty line", "....", true},          {"friend only", ".f..", false},
                 {"friend then hostile", "f.p.", true}, {"gate, nothing beyond", ".g..", false},
                 {"gate then hostile", "g..p", true},   {"hostile first", "p...", true}};
    for (const Case& c : cases) {
        // Running the fixture's hooks by hand gives each case a fresh scene, so characters from
        // the last board cannot stand in the line.
        TearDown();
        SetUp();
        std::string row = "M";
        // Draw has no letter for a gate, so 'g' is drawn as another enemy and changed to a gate
        // afterwards. Empty tiles become 'M', since a collectible does not block the line.
        for (char t : c.line) row += t == 'g' ? 'f' : t == '.' ? 'M' : t;
        Draw({row});
        // No case holds both a gate and a friend, so the first of the others is always the gate
        // here.
        for (size_t i = 0; i < c.line.size(); ++i)
            if (c.line[i] == 'g') others[0]->characterType = CharacterType::Logic_Gate;
        Flamer(0, 0, {1, 0, 0});
        EXPECT_EQ(flamer->EnemyOrNothingInFrontOfMe(), c.fires) << c.name;
    }
}

TEST_F(GhostFlamerTest, TheTurnEndsEvenWhenTheAvatarNeverReportsItsTurnToOpenGround) {
    engine::LogCapture log;
    Draw({"MMMM"});
    Flamer(0, 0, {1, 0, 0});
    // With no actions left the pass goes to the end of the turn, where waiting for the avatar must
    // give up within the six seconds allowed.
    flamer->numActionsRemainThisTurn = 0;
    engine::RoutineHandle pass = flamer->StartRoutine(flamer->EvaluateTurnPhaseCoroutine());
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 6));
    EXPECT_TRUE(flamer->turnEnded);
}

// Holds a sniper whose view and weapon both reach six tiles, starting with two actions, and runs
// its turn one pass at a time.
class GhostSniperTest : public EnemyBoard {
protected:
    EnemyGhostSniperStateControl* sniper = nullptr;
    void Sniper(int col, int row) {
        sniper = PlaceEnemy<EnemyPathFinder, EnemyGhostSniperStateControl>("Sniper", col, row, 20,
                                                                           CharacterRace::CYBER, 6);
        Arm(sniper, 2, true)->weaponRange = 6;
        sniper->numActionsRemainThisTurn = 2;
    }
    void Pass() {
        sniper->movementPath.clear();
        engine::RoutineHandle pass = sniper->StartRoutine(sniper->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
    using Mode = EnemyGhostSniperStateControl::SniperState;
};

TEST_F(GhostSniperTest, ANormalSniperWalksThenAimsWithItsSecondAction) {
    Draw({"MMMMMMMp"});
    Sniper(0, 0);
    Pass();
    EXPECT_EQ(sniper->sniperState, Mode::NORMAL);
    // Pass clears the path before evaluating, so the planned walk is never made; its cost is
    // entered by hand to bring the sniper to its second decision.
    sniper->numActionsRemainThisTurn = 1;  // the walk took one
    Pass();
    EXPECT_EQ(sniper->sniperState, Mode::AIMED);
    EXPECT_EQ(sniper->numActionsRemainThisTurn, 0);
    EXPECT_TRUE(sniper->endTurnRequested);
}

TEST_F(GhostSniperTest, AnAimedSniperShootsAndStaysAimedUnlessAHostileComesWithinTwoTiles) {
    Draw({"MMMMMMMp"});
    Sniper(0, 0);
    sniper->sniperState = Mode::AIMED;
    // Already aimed, it spends its first action on the shot, going from 2 to 1. The second pass
    // then looks for close hostiles, and the only one is seven tiles away.
    Pass();  // the shot
    EXPECT_EQ(sniper->numActionsRemainThisTurn, 1);
    Pass();
    EXPECT_EQ(sniper->sniperState, Mode::AIMED) << "nothing too close: it stays aimed";
    EXPECT_EQ(sniper->numActionsRemainThisTurn, 0);

    TearDown();
    SetUp();
    Draw({"MMpMMMMM", "MMMMMMMM"});
    Sniper(0, 0);
    sniper->sniperState = Mode::AIMED;
    // One action left matches the point after the shot in the first half. The hostile at (2,1) is
    // two columns and one row from the sniper, which still counts as within two tiles.
    sniper->numActionsRemainThisTurn = 1;
    Pass();
    EXPECT_EQ(sniper->sniperState, Mode::NORMAL) << "a hostile within two tiles: it drops its aim";
}

}  // namespace
}  // namespace enemy_tests
