// The claw bot's spin: with two or more hostiles around it (and no boss beside it) it cuts everyone
// around, friend or foe, for 10 and 3 turns of bleeding, for one action; otherwise it walks and attacks.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "combat/PersistentTargetedEffect.h"
#include "enemies/EnemyClawBotStateControl.h"

namespace enemy_tests {
namespace {

// Builds an armed claw bot on a drawn board, asks it directly whether it would spin, then runs
// whole turn passes and reads health, bleeding and the actions left. Claw needs the board and turn
// list that Draw creates, and Pass drives the bot that Claw stored. Hits and effects are read only
// after extra frames have been stepped, since a pass can end before they have landed.
class ClawBotTest : public EnemyBoard {
protected:
    EnemyClawBotStateControl* claw = nullptr;

    void Claw(int col, int row) {
        claw = PlaceEnemy<EnemyPathFinder, EnemyClawBotStateControl>("Claw", col, row, 30,
                                                                     CharacterRace::CYBER, 1.5f);
        Arm(claw, 3);
        // Both flags have to be set before Init, which would otherwise make a fresh avatar in
        // place of the one PlaceEnemy put on the tile.
        claw->didPreloadCharacterModel = true;  // keeps the avatar made here, standing
        claw->preSpawned = true;
        claw->Init(Tile(col, row));
        claw->numActionsRemainThisTurn = 2;
    }
    // Clearing the path keeps a walk planned by an earlier pass out of this one. The cap is ten
    // seconds of 64 frames, so a pass that hangs fails the test.
    void Pass() {
        claw->movementPath.clear();
        engine::RoutineHandle pass = claw->StartRoutine(claw->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
};

TEST_F(ClawBotTest, SpinsOnlyWithTwoHostilesAroundAndNeverBesideTheBoss) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        bool boss;
        bool spins;
    };
    const Case cases[] = {
        {"one hostile", {"MMMMM", "MpMMM", "MMeMM", "MMMMM"}, false, false},
        {"two hostiles", {"MMMMM", "MpMpM", "MMeMM", "MMMMM"}, false, true},
        {"two hostiles and the boss", {"MMMMM", "MpMpM", "MMeMM", "MMMMM"}, true, false},
        {"two hostiles a tile too far", {"pMMMp", "MMMMM", "MMeMM", "MMMMM"}, false, false},
    };
    for (const Case& c : cases) {
        Draw(c.picture);
        const int col = enemy->characterFieldElement->FieldElementCol(),
                  row = enemy->characterFieldElement->FieldElementRow();
        // The drawn 'e' only marks the spot, and its avatar must leave the tile before the claw
        // bot can stand there.
        enemy->characterFieldElement->RemoveObject();
        Claw(col, row);
        // For the bot at (2,1) the boss lands on (2,0), directly below it.
        if (c.boss) PlaceEnemy<EnemyPathFinder>("Boss", col, row - 1)->characterType = CharacterType::Malady;
        EXPECT_EQ(claw->ShouldSpin(), c.spins) << c.name;
    }
}

TEST_F(ClawBotTest, TheSpinCutsEveryoneAroundForOneActionAndMakesThemBleed) {
    Draw({"MMMMM", "MpMpM", "MMMfM", "MMMMM"});
    Claw(2, 1);
    std::vector<CharacterStateControl*> hit = {players[0], players[1], others[0]};
    std::vector<int> before;
    for (CharacterStateControl* c : hit) before.push_back(c->currHealth);
    Pass();
    EXPECT_EQ(claw->spinsDone(), 1);
    EXPECT_EQ(claw->numActionsRemainThisTurn, 1);
    Step(64);
    for (size_t i = 0; i < hit.size(); ++i) {
        EXPECT_EQ(hit[i]->currHealth, before[i] - 10) << hit[i]->gameObject()->name;
        PersistentTargetedEffect* bleed =
            hit[i]->persistentStateControl->GetEffect(PersistentEffectType::Bleed);
        ASSERT_NE(bleed, nullptr) << hit[i]->gameObject()->name;
        EXPECT_EQ(bleed->GetDurations(), std::vector<int>{3});
    }
    // One action is left and the targets still stand around, so an unchanged count shows the limit
    // of one spin, not a lack of actions.
    Pass();
    EXPECT_EQ(claw->spinsDone(), 1) << "once a turn";
}

}  // namespace
}  // namespace enemy_tests
