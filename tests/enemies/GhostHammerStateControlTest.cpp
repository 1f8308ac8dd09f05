// The ghost hammer pass by pass: walk toward the centre, set up and aim in one turn; later turns fire only
// with a hostile in the aimed square, else aim again in the same turn; a hostile beside it moves the aim to
// the far side of that hostile's square.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/GhostHammerStateControl.h"

namespace enemy_tests {
namespace {

using Phase = GhostHammerStateControl::HammerTurnPhase;

class GhostHammerTest : public EnemyBoard {
protected:
    GhostHammerStateControl* hammer = nullptr;

    void Hammer(int col, int row) {
        hammer = PlaceEnemy<EnemyPathFinder, GhostHammerStateControl>("Hammer", col, row, 20,
                                                                      CharacterRace::CYBER, 4);
        hammer->Init(Tile(col, row));
        hammer->numActionsRemainThisTurn = 1;
    }
    void Pass() {
        hammer->movementPath.clear();
        engine::RoutineHandle pass = hammer->StartRoutine(hammer->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
    static std::string At(const FieldElement* t) {
        return t ? std::to_string(t->FieldElementCol()) + "," + std::to_string(t->FieldElementRow()) : "none";
    }
};

TEST_F(GhostHammerTest, FirstTurnWalksTowardTheCentreThenSetsUpAndAimsAtTheNearestHostile) {
    Draw({"MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMp", "MMMMMMM"});
    Hammer(0, 4);
    Pass();
    EXPECT_EQ(hammer->hammerTurnPhase, Phase::SetupGun);
    EXPECT_FALSE(hammer->movementPath.empty()) << "the walk toward the middle of the board";
    Pass();
    EXPECT_EQ(hammer->hammerTurnPhase, Phase::AimGun);
    EXPECT_FALSE(hammer->turnEnded);
    Pass();
    EXPECT_EQ(hammer->hammerTurnPhase, Phase::ShootGun);
    EXPECT_EQ(hammer->numActionsRemainThisTurn, 0);
    EXPECT_EQ(At(hammer->targetFieldElement.get()), "6,1");
    Pass();
    EXPECT_TRUE(hammer->turnEnded);
}

TEST_F(GhostHammerTest, ALaterTurnFiresOnlyWithAHostileInTheAimedSquareElseAimsAgainAtOnce) {
    Draw({"MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM"});
    Hammer(0, 4);
    PlayerStateControl* hero = PlacePlayer("Hero", 5, 1);
    hammer->hammerTurnPhase = Phase::ShootGun;
    hammer->targetFieldElement = Tile(6, 0);  // the hero stands in its square
    Pass();
    EXPECT_EQ(hammer->shotsFired(), 1);
    EXPECT_EQ(hammer->hammerTurnPhase, Phase::AimGun);
    EXPECT_EQ(hammer->numActionsRemainThisTurn, 0);

    // Next turn the hero has moved away from the aimed tile: no shot, and the aim follows in the same turn.
    hammer->numActionsRemainThisTurn = 1;
    hammer->turnEnded = false;
    hammer->hammerTurnPhase = Phase::ShootGun;
    hammer->targetFieldElement = Tile(1, 4);
    Pass();
    EXPECT_EQ(hammer->shotsFired(), 1);
    EXPECT_EQ(hammer->hammerTurnPhase, Phase::AimGun);
    EXPECT_EQ(hammer->numActionsRemainThisTurn, 1) << "aiming again still needs this turn's action";
    Pass();
    EXPECT_EQ(At(hammer->targetFieldElement.get()), At(hero->characterFieldElement.get()));
    EXPECT_EQ(hammer->hammerTurnPhase, Phase::ShootGun);
}

TEST_F(GhostHammerTest, AHostileBesideTheHammerMovesTheAimToTheFarSideOfItsSquare) {
    Draw({"MMMMM", "MMMMM", "MMMMM", "MMMMM", "MMMMM"});
    Hammer(1, 1);
    PlacePlayer("Hero", 2, 2);
    hammer->SetTarget();
    EXPECT_EQ(At(hammer->targetFieldElement.get()), "3,3");
}

TEST_F(GhostHammerTest, AHammerThatCannotMoveStaysInFindPositionAndEndsItsTurn) {
    Draw({"MMMMM", "MMMMM", "MMMMp"});
    Hammer(0, 2);
    hammer->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, 2, false);
    Pass();
    EXPECT_EQ(hammer->hammerTurnPhase, Phase::FindPosition);
    Pass();
    EXPECT_TRUE(hammer->turnEnded);
}

}  // namespace
}  // namespace enemy_tests
