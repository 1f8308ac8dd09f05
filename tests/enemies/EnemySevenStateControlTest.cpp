// Hostile Seven: which power her default timers allow in each of her first four turns, whom the repulsion
// takes, and the kill reported at once at her floor while she stays on the board until her despawn.
#include <gtest/gtest.h>

#include <string>

#include "BossBoard.h"
#include "enemies/EnemySevenStateControl.h"

namespace enemy_tests {
namespace {

// Checks Hostile Seven's choice of power by turn, her choice of whom to repel, and the two steps
// of her death. The helper gives her a health floor of 10 and sets her up as a boss, after which
// tests run her coroutines or hit her directly. Kills are counted through the session, so a death
// reported twice would show.
class SevenTest : public BossBoard {
protected:
    EnemySevenStateControl* Seven(int col, int row, float reach = 10.0f) {
        auto* seven = PlaceEnemy<EnemyPathFinder, EnemySevenStateControl>("Seven", col, row, 50,
                                                                          CharacterRace::ORGANIC, reach);
        seven->minimumHealth = 10;
        SetUpBoss(seven, col, row);
        return seven;
    }
};

// The neighbour at (2,1) gives the repulsion someone to take on turn 1. Turn 2 still records
// Teleport although no tile is found, so a failed teleport uses up that turn's power.
TEST_F(SevenTest, WithDefaultTimersSheRepelsThenTeleportsThenChainsThenRaisesTheBarrier) {
    DrawRecorded({"MMMM", "MMMM", "MMMM"});
    PlacePlayer("Beside", 2, 1);
    EnemySevenStateControl* seven = Seven(1, 1);
    engine::LogCapture log;  // her whole board is in sight: the teleport finds no tile
    std::vector<std::string> perTurn;
    for (int turn = 1; turn <= 4; ++turn) {
        StartTurn(seven);
        const size_t before = seven->powersUsed().size();
        Run(seven, seven->DoSpecialPower());
        perTurn.push_back(seven->powersUsed().size() > before ? seven->powersUsed().back() : "none");
    }
    EXPECT_EQ(perTurn,
              (std::vector<std::string>{"Repulsion", "Teleport", "EnergyChain", "ReflectiveBarrier"}));
    EXPECT_TRUE(log.Contains("Seven couldnt find a tile to teleport to. why?"));
}

// With scores 5, 5 and 3 the first player wins, since an equal score does not replace an earlier
// one; raising the third to 6 makes it the pick. A lone score of -1 gives nullptr, as does an
// empty list, so callers must expect no target.
TEST_F(SevenTest, SheRepelsTheHighestAttackScoreTheEarlierOnTies) {
    DrawRecorded({"MMMM", "MMMM", "MMMM"});
    PlayerStateControl* first = PlacePlayer("First", 0, 1);
    PlayerStateControl* second = PlacePlayer("Second", 2, 1);
    PlayerStateControl* third = PlacePlayer("Third", 1, 2);
    first->SetAttackScore(5);
    second->SetAttackScore(5);
    third->SetAttackScore(3);
    EXPECT_EQ(EnemySevenStateControl::GetMostThreateningCharacterIn({first, second, third}), first);
    third->SetAttackScore(6);
    EXPECT_EQ(EnemySevenStateControl::GetMostThreateningCharacterIn({first, second, third}), third);
    first->SetAttackScore(-1);
    EXPECT_EQ(EnemySevenStateControl::GetMostThreateningCharacterIn({first}), nullptr);
    EXPECT_EQ(EnemySevenStateControl::GetMostThreateningCharacterIn({}), nullptr);
}

// The hit of 45 would leave 50 - 45 = 5 health, but she stops at her floor of 10. That alone
// reports the kill and takes her off the turn list, while her model stays visible.
TEST_F(SevenTest, AtHerFloorSheIsReportedKilledAtOnceAndHerDespawnDoesNotReportAgain) {
    DrawRecorded({"MMMM", "MMMM", "MMMp"});
    EnemySevenStateControl* seven = Seven(0, 1, 1.0f);
    seven->characterModelRef->gameObject()->SetActive(true);  // as after her first turn's arrival
    Hit(seven, 45);
    EXPECT_EQ(seven->currHealth, 10);
    EXPECT_EQ(session->KillsOf(seven), 1);
    for (const auto& c : session->characterTurnList) EXPECT_NE(c.get(), seven);
    EXPECT_TRUE(seven->characterModelRef->gameObject()->activeSelf()) << "still on the board";
    EXPECT_TRUE(seven->WaitsForDespawn());
    // A further hit while she waits to despawn must not count as a second kill.
    Hit(seven, 5);
    EXPECT_EQ(session->KillsOf(seven), 1);
    // Despawn does the rest: it leaves her state Killed and hides the model, with the kill count
    // still 1.
    Run(seven, seven->Despawn());
    EXPECT_EQ(session->KillsOf(seven), 1);
    EXPECT_EQ(seven->state, CharacterStateControl::State::Killed);
    EXPECT_FALSE(seven->characterModelRef->gameObject()->activeSelf());
}

}  // namespace
}  // namespace enemy_tests
