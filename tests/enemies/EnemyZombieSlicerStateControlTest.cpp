// The zombie slicer: passive with path limit 2 until its countdown of start phases runs out or it is hurt,
// then active for good with limit 10; a stun holds the rage back until a start at which it may attack and
// move.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/EnemyZombieSlicerStateControl.h"

namespace enemy_tests {
namespace {

// The tests call the slicer's start phase and damage routine directly, without a turn loop, so one
// StartPhase call stands for one round. The state and the path limit are read after each start,
// because that is where the slicer changes over. Slicer must come after Draw, and Hurt needs a
// player on the board to act as the source of the damage.
class SlicerTest : public EnemyBoard {
protected:
    EnemyZombieSlicerStateControl* Slicer(int col, int row) {
        auto* s = PlaceEnemy<EnemyPathFinder, EnemyZombieSlicerStateControl>("Slicer", col, row, 24,
                                                                             CharacterRace::ORGANIC, 1.5f);
        Arm(s, 3);
        s->didPreloadCharacterModel = true;
        s->preSpawned = true;
        s->Init(Tile(col, row));
        Step(2);
        return s;
    }
    void StartPhase(EnemyZombieSlicerStateControl* s) {
        engine::RoutineHandle start = s->StartRoutine(s->StartPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !start.IsRunning(); }, 64 * 10));
    }
    // It steps four times rather than waiting for the damage routine to end. Each hit is for 2 of
    // the slicer's 24 health, so the four hits of the longest case amount to 8 and leave it alive.
    void Hurt(EnemyZombieSlicerStateControl* s) {
        s->StartRoutine(s->ReceiveDamage(players[0], players[0]->transform().position(), 2, DamageOptions{}));
        Step(4);
    }
};

TEST_F(SlicerTest, TurnsActiveWhenItsCountdownRunsOutOrAtTheStartAfterItIsHurt) {
    struct Case {
        const char* name;
        bool hurtFirst;
        // One expected state per start phase; the length of the list also sets how many starts are
        // run.
        std::vector<SlicerState> afterEachStart;
    } cases[] = {
        {"left alone", false, {SlicerState::PASSIVE, SlicerState::ACTIVE, SlicerState::ACTIVE}},
        {"hurt in its first round", true, {SlicerState::ACTIVE, SlicerState::ACTIVE, SlicerState::ACTIVE}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Draw({"MMMMMMMM", "MMMMMMMp"});
        auto* s = Slicer(0, 0);
        EXPECT_EQ(s->slicerState, SlicerState::PASSIVE) << c.name;
        EXPECT_EQ(s->enemyPathFinder->rangeLimit, 2) << c.name;
        if (c.hurtFirst) Hurt(s);
        for (size_t i = 0; i < c.afterEachStart.size(); ++i) {
            StartPhase(s);
            EXPECT_EQ(s->slicerState, c.afterEachStart[i]) << c.name << ", start " << i + 1;
            // The limit must change together with the state: 10 goes with ACTIVE and 2 with
            // PASSIVE.
            EXPECT_EQ(s->enemyPathFinder->rangeLimit, c.afterEachStart[i] == SlicerState::ACTIVE ? 10 : 2)
                << c.name << ", start " << i + 1;
            Hurt(s);  // damage once active changes nothing
        }
    }
}

TEST_F(SlicerTest, AStunnedSlicerWhoseCountdownRanOutWaitsForAStartAtWhichItMayAttackAndMove) {
    Draw({"MMMMMMMM", "MMMMMMMp"});
    auto* s = Slicer(0, 0);
    // The countdown is set as already run out, so the stun is all that holds the rage back.
    s->turnsUntilRage = 0;
    // The test stops here if the stun is refused, since a slicer that is not stunned would prove
    // nothing about waiting.
    ASSERT_TRUE(s->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, 5, false));
    StartPhase(s);
    EXPECT_EQ(s->slicerState, SlicerState::PASSIVE);
    s->persistentStateControl->RemoveEffect(PersistentEffectType::Stun);
    StartPhase(s);
    // The held rage is not lost: the first start without the stun makes the slicer active, with no
    // new countdown or hit.
    EXPECT_EQ(s->slicerState, SlicerState::ACTIVE);
}

}  // namespace
}  // namespace enemy_tests
