// The elevated human's three counters (2, then 3 after use), its order zeridid attack > blind (only with a
// hostile within 3: without one nothing is used that pass) > teleport; the blind strike of its own willpower
// and Blind 2; the zeridid attack turning the most common colour (ties melee, ranged, health, will); a
// teleport that finds no tile giving its action back.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "combat/PersistentTargetedEffect.h"
#include "enemies/EnemyElevatedHumanStateControl.h"

namespace enemy_tests {
namespace {

// Drives the special powers of one elevated human, either through DoSpecialPower, which picks
// among them by counters and distance, or by starting a single power's routine directly. StartTurn
// runs the start phase, which moves the counters on, and Power then makes one choice. Tests that
// set counters by hand leave StartTurn out, so the remaining counters keep their first value. Draw
// has to come before Elevated, and Elevated before either helper, because each works on what the
// one before stored.
class ElevatedTest : public EnemyBoard {
protected:
    EnemyElevatedHumanStateControl* elevated = nullptr;

    void Elevated(int col, int row) {
        elevated = PlaceEnemy<EnemyPathFinder, EnemyElevatedHumanStateControl>("Elevated", col, row, 30,
                                                                               CharacterRace::ORGANIC, 1.5f);
        Arm(elevated, 4);
        // Willpower 7 differs from the weapon's strength of 4, so the damage of the blind strike
        // shows which of the two it used.
        elevated->baseWILL = 7;
        elevated->didPreloadCharacterModel = true;  // keeps the avatar made here, standing
        elevated->preSpawned = true;
        elevated->Init(Tile(col, row));
    }
    // Refills the two actions and waits for the start phase. The movement flag is set last, so
    // whatever the start phase does to it cannot bring the walk back.
    void StartTurn() {
        elevated->numActionsRemainThisTurn = 2;
        elevated->turnEnded = false;
        engine::RoutineHandle start = elevated->StartRoutine(elevated->StartPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !start.IsRunning(); }, 64 * 10));
        elevated->evaluatedMovement = true;  // the walk is not under test
    }
    // Runs the choice of power alone, not a full turn pass, so no ordinary attack or walk can
    // change the action count under test.
    void Power() {
        engine::RoutineHandle pass = elevated->StartRoutine(elevated->DoSpecialPower());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 20));
    }
    // Counts the collectibles of one colour over the whole board. The pointer declared in the
    // condition skips both positions with no tile and tiles with no collectible.
    int Count(CollectibleType type) const {
        int n = 0;
        for (int col = 0; col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row)
                if (Collectible* c = Tile(col, row) ? Tile(col, row)->GetCollectible() : nullptr)
                    n += c->type == type ? 1 : 0;
        return n;
    }
};

// The counters start at 2, so the first start phase leaves 1 and the second 0, when all three
// powers are due together. The zeridid attack goes first and restarts at 3. On the third turn it
// is still waiting, so the blind, due since the turn before, takes its place. The hero, two
// columns and two rows away, is near enough for it.
TEST_F(ElevatedTest, AllThreeComeDueAtTheSecondTurnAndTheZerididAttackWinsThenTheBlind) {
    Draw({"WWWMM", "MMMWW", "HRRMM", "MMMMM"});
    Elevated(0, 0);
    PlacePlayer("Hero", 2, 2);
    StartTurn();
    Power();
    EXPECT_FALSE(elevated->didSpecialPower) << "nothing is due at the first turn";
    StartTurn();
    Power();
    EXPECT_EQ(elevated->zerididAttacks(), 1);
    EXPECT_EQ(elevated->blindAttacks(), 0);
    EXPECT_EQ(elevated->turnsBeforeZerididTileAttack, 3);
    EXPECT_EQ(elevated->numActionsRemainThisTurn, 1);
    StartTurn();
    Power();
    EXPECT_EQ(elevated->blindAttacks(), 1);
    EXPECT_EQ(elevated->teleports(), 0);
}

TEST_F(ElevatedTest, TheZerididAttackTurnsTheMostCommonColourTiesGoingToMeleeFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        CollectibleType turned;
        int count;
    };
    // In the first board melee and will have three tiles each against two health and one ranged,
    // so three melee tiles turn. In the last, health and will have two each, and health wins.
    const Case cases[] = {
        {"melee and will tie", {"MMWWH", "RMWH."}, CollectibleType::Melee, 3},
        {"ranged ahead", {"RRRMM", "WWHH."}, CollectibleType::Ranged, 3},
        {"health and will tie", {"HHWWM", "R...."}, CollectibleType::Health, 2},
    };
    for (const Case& c : cases) {
        Draw(c.picture);
        Elevated(4, 0);
        const int before = Count(c.turned);
        engine::RoutineHandle attack = elevated->StartRoutine(elevated->BlackZerididAttackRoutine());
        int frames = 0;
        // The comma expression adds a frame for each check that finds the routine running and
        // still yields false. Three tiles should take 2.6 + 0.15 = 2.75 seconds, or 176 frames,
        // with four frames of slack.
        ASSERT_TRUE(StepUntil([&] { return !attack.IsRunning() || (++frames, false); }, 64 * 20));
        // The caption's 2 s and the power effect's 0.6 s, then 0.05 s a tile.
        EXPECT_NEAR(frames / 64.0, 2.6 + 0.05 * c.count, 4.0 / 64) << c.name;
        Step(64);
        EXPECT_EQ(before - Count(c.turned), c.count) << c.name;
        EXPECT_EQ(Count(CollectibleType::Zeridid), c.count) << c.name;
    }
}

TEST_F(ElevatedTest, WithoutAHostileWithinThreeTheBlindWaitsAndNothingElseIsTried) {
    Draw({"MMMMMMMM", "MMMMMMMM"});
    Elevated(0, 0);
    PlacePlayer("Hero", 7, 1);
    // Blind and teleport are made due by hand, while the zeridid attack keeps its first count and
    // stays out of the choice. The hero is seven columns away, so the due blind finds no target
    // and also holds back the teleport behind it.
    elevated->turnsBeforeBlindAttack = 0;
    elevated->turnsBeforeTeleport = 0;
    elevated->numActionsRemainThisTurn = 2;
    Power();
    EXPECT_FALSE(elevated->didSpecialPower);
    EXPECT_EQ(elevated->teleports(), 0);
    EXPECT_EQ(elevated->numActionsRemainThisTurn, 2);
}

TEST_F(ElevatedTest, TheBlindStrikeDealsItsOwnWillpowerAndBlindsForTwoTurns) {
    Draw({"MMMMM", "MMMMM"});
    Elevated(0, 0);
    PlayerStateControl* hero = PlacePlayer("Hero", 3, 1, 40);
    // Starting the routine directly passes by the counters and the range check, leaving only the
    // strike's own result: 40 - 7 = 33 health.
    engine::RoutineHandle strike =
        elevated->StartRoutine(elevated->BlindAttackRoutine(engine::Ref<CharacterStateControl>(hero)));
    ASSERT_TRUE(StepUntil([&] { return !strike.IsRunning(); }, 64 * 20));
    Step(64);
    EXPECT_EQ(hero->currHealth, 40 - 7);
    PersistentTargetedEffect* blind = hero->persistentStateControl->GetEffect(PersistentEffectType::Blind);
    ASSERT_NE(blind, nullptr);
    EXPECT_EQ(blind->GetDurations(), std::vector<int>{2});
}

TEST_F(ElevatedTest, ATeleportThatFindsNoTileGivesItsActionBack) {
    Draw({"ffff", "fepf"});  // every tile holds a character: nowhere to go
    FieldElement* at = enemy->characterFieldElement.get();
    at->RemoveObject();
    Elevated(at->FieldElementCol(), at->FieldElementRow());
    elevated->turnsBeforeTeleport = 0;
    elevated->numActionsRemainThisTurn = 2;
    Power();
    EXPECT_EQ(elevated->teleports(), 0);
    EXPECT_FALSE(elevated->didSpecialPower);
    EXPECT_EQ(elevated->numActionsRemainThisTurn, 2);
    EXPECT_EQ(elevated->turnsBeforeTeleport, 3) << "the counter restarts all the same";
}

}  // namespace
}  // namespace enemy_tests
