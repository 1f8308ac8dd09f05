// The floaty freak: a hostile within two tiles by the square test (diagonals included, barriers never)
// makes its turn a walk and a drain; the drain is of actions once its counter of 3 has run out, else of
// life, healing it by the damage above its maximum if need be, unless a draw 0..39 falls below the target's
// vitality; with nobody near it teleports more than 5 tiles away and then screams.
#include <gtest/gtest.h>

#include <cstdlib>

#include "EnemyBoard.h"
#include "combat/PersistentTargetedEffect.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/EnemyFloatyFreakControl.h"
#include "powers/SpecialAreaStatusPowers.h"

namespace enemy_tests {
namespace {

using Behavior = EnemyFloatyFreakControl::FloatyFreakBehavior;

// Sets up a floaty freak with a weapon and a scream power, then checks how it chooses its turn and
// what each kind of turn does. StartTurn runs the start phase, which settles the behaviour and
// moves the drain counter on, and Pass carries out one step of that behaviour. Tests that skip
// StartTurn set the behaviour and counter themselves. The random parts are pinned by extreme
// values or checked by a range, so the results do not depend on luck.
class FloatyFreakTest : public EnemyBoard {
protected:
    EnemyFloatyFreakControl* freak = nullptr;

    void Freak(int col, int row) {
        freak = PlaceEnemy<EnemyPathFinder, EnemyFloatyFreakControl>("Freak", col, row, 20,
                                                                     CharacterRace::ORGANIC);
        Arm(freak, 6);
        // The scream is a component on a child object, and the freak is given it directly through
        // this field before Init runs.
        freak->psychicScream =
            engine::SceneObject::Create("Scream", freak->gameObject())->AddComponent<SpecialPsychicScream>();
        freak->didPreloadCharacterModel = true;  // keeps the avatar made here, standing
        freak->preSpawned = true;
        freak->Init(Tile(col, row));
    }
    void StartTurn() {
        freak->numActionsRemainThisTurn = 2;
        freak->turnEnded = false;
        engine::RoutineHandle start = freak->StartRoutine(freak->StartPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !start.IsRunning(); }, 64 * 10));
    }
    void Pass() {
        // Without this, a walk planned in an earlier pass could still be waiting when the next
        // step is evaluated.
        freak->movementPath.clear();
        engine::RoutineHandle pass = freak->StartRoutine(freak->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 20));
    }
};

TEST_F(FloatyFreakTest, AHostileWithinTwoTilesBySquareTestMakesItCloseIn) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Behavior behavior;
    };
    // In the first board the hostile is two columns and two rows away, so the larger offset is 2
    // and it counts as near, although the straight-line distance is about 2.8. In the second the
    // offset is 3, which is too far.
    const Case cases[] = {
        {"two tiles diagonally",
         {"MMMMMM", "MMMMMM", "MMpMMM", "MMMMMM", "eMMMMM"},
         Behavior::MOVE_AND_ATTACK},
        {"three tiles along a row",
         {"MMMMMM", "MMMMMM", "MMMMMM", "MMMMMM", "eMMpMM"},
         Behavior::TELEPORT_AND_SCREAM},
    };
    for (const Case& c : cases) {
        Draw(c.picture);
        FieldElement* at = enemy->characterFieldElement.get();
        at->RemoveObject();
        Freak(at->FieldElementCol(), at->FieldElementRow());
        EXPECT_EQ(freak->DecideBehavior(), c.behavior) << c.name;
    }
}

TEST_F(FloatyFreakTest, ABarrierBesideItIsNoReasonToCloseIn) {
    Draw({"MMMMMMMM", "MMMMMMMM", "MMMMMMMM"});
    Freak(0, 0);
    // The barrier stands on the very next tile, well inside the two-tile range, so only its kind
    // can explain why it is passed over.
    auto* barrier = Place<DestructibleBarrierStateControl, Enemy>("Barrier", 1, 0, 10);
    (void)barrier;
    EXPECT_EQ(freak->DecideBehavior(), Behavior::TELEPORT_AND_SCREAM);
}

TEST_F(FloatyFreakTest, LifeDrainHealsAboveTheMaximumUnlessTheTargetResistsOrIsTheServitor) {
    struct Case {
        const char* name;
        int vitality;
        PlayerType type;
        bool drained;
    };
    // The draw runs from 0 to 39, so vitality 0 never resists and vitality 40 always does. The
    // servitor is given vitality 0 as well, which leaves his type as the only reason the drain
    // fails.
    const Case cases[] = {
        {"no resistance", 0, PlayerType::Rose, true},
        {"vitality 40 always resists", 40, PlayerType::Rose, false},
        {"the servitor", 0, PlayerType::Servitor, false},
    };
    for (const Case& c : cases) {
        Draw({"MMMM", "MMMM"});
        Freak(0, 0);
        PlayerStateControl* hero = PlacePlayer("Hero", 1, 0, 60);
        hero->modVIT = c.vitality;
        hero->playerType = c.type;
        // A single action takes the pass straight to the drain instead of the walk, and a counter
        // of 2 keeps the action drain from being due, so life is what it goes for.
        freak->numActionsRemainThisTurn = 1;
        freak->floatyFreakBehavior = Behavior::MOVE_AND_ATTACK;
        freak->currentTurnsBeforeActionDrain = 2;
        Pass();
        Step(64);
        EXPECT_EQ(freak->lifeDrains(), c.drained ? 1 : 0) << c.name;
        EXPECT_LT(hero->currHealth, 60) << c.name << ": either way an attack lands";
        if (c.drained) {
            // The healing equals the damage and has no cap: a drain of 6 would leave the hero at
            // 54 and the freak at 26, above its starting 20.
            EXPECT_EQ(freak->currHealth, 20 + (60 - hero->currHealth)) << c.name;
            EXPECT_GT(freak->currHealth, freak->maxHealth) << c.name;
        } else {
            EXPECT_EQ(freak->currHealth, 20) << c.name;
        }
    }
}

TEST_F(FloatyFreakTest, TheActionDrainComesOnTheThirdTurnAndTheCounterRestarts) {
    Draw({"MMMM", "MMMM"});
    Freak(0, 0);
    // With 200 health the hero outlasts four turns of drains, and zero vitality means he cannot
    // resist one by chance.
    PlayerStateControl* hero = PlacePlayer("Hero", 1, 0, 200);
    hero->modVIT = 0;
    std::vector<int> actionDrainsByTurn;
    for (int turn = 1; turn <= 4; ++turn) {
        StartTurn();
        freak->numActionsRemainThisTurn = 1;  // straight to the drain
        Pass();
        actionDrainsByTurn.push_back(freak->actionDrains());
    }
    // The start phases take the counter from 3 to 2, 1 and 0, so the action drain comes on turn
    // three and the counter goes back to 3. The fourth start phase lowers it to the 2 checked
    // below.
    EXPECT_EQ(actionDrainsByTurn, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(freak->currentTurnsBeforeActionDrain, 2);
    EXPECT_NE(hero->persistentStateControl->GetEffect(PersistentEffectType::Action_Drained), nullptr);
}

TEST_F(FloatyFreakTest, WithNobodyNearItTeleportsMoreThanFiveTilesAwayThenScreams) {
    Draw({"MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM",
          "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMp"});
    // The freak starts in the top left corner with the only hostile at (9,0), nine tiles off on
    // both axes.
    Freak(0, 9);
    StartTurn();
    ASSERT_EQ(freak->floatyFreakBehavior, Behavior::TELEPORT_AND_SCREAM);
    Pass();
    EXPECT_EQ(freak->teleports(), 1);
    FieldElement* now = freak->characterFieldElement.get();
    // More than five on one axis is enough: (6,9) passes, while (5,4) fails because both offsets
    // are exactly 5.
    EXPECT_TRUE(std::abs(now->FieldElementCol() - 0) > 5 || std::abs(now->FieldElementRow() - 9) > 5);
    EXPECT_EQ(now->GetCharacterStateControl(), freak);
    Pass();
    EXPECT_EQ(freak->screams(), 1);
    EXPECT_EQ(freak->numActionsRemainThisTurn, 0);
}

}  // namespace
}  // namespace enemy_tests
