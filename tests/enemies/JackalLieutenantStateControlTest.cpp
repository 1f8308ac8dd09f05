// The jackal gang: the lieutenant's war cry countdown and chance, the collector's rush and its choice of
// ally, the bomber's held blow.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/JackalLieutenantStateControl.h"
#include "engine/core/Random.h"

namespace enemy_tests {
namespace {

// Runs the special routines of three jackal enemies one at a time and checks counters, effects and
// collectible colours afterwards. Each test places its enemy on a drawn board, sets the actions or
// countdown it needs, and passes a routine to Run, which steps the board until that routine ends.
// State such as turnsBeforePower carries over from one run to the next, so the order of the calls
// within a test matters.
class JackalTest : public EnemyBoard {
protected:
    // Gives up after a limit of 640, so a routine that never ends fails the test and does not hang
    // it. The assertion returns from this helper only; the calling test carries on.
    void Run(EnemyStateControl* e, engine::Routine routine) {
        engine::RoutineHandle r = e->StartRoutine(std::move(routine));
        ASSERT_TRUE(StepUntil([&] { return !r.IsRunning(); }, 64 * 10));
    }
};

TEST_F(JackalTest, TheWarCryComesAfterTwoPassesThenByChanceAndRestartsAtSeven) {
    Draw({"MMMMM", "MMMMp"});
    auto* lieutenant = PlaceEnemy<EnemyPathFinder, JackalLieutenantStateControl>("Lieutenant", 0, 1);
    lieutenant->Init(Tile(0, 1));
    auto* ally = PlaceEnemy<EnemyPathFinder>("Ally", 2, 1);
    // The crate is placed like the other enemies and only its race marks it as an obstacle, so it
    // shows that the cry selects by race and not by class.
    auto* crate = PlaceEnemy<EnemyPathFinder>("Crate", 3, 1);
    crate->characterRace = CharacterRace::OBSTACLE;
    lieutenant->numActionsRemainThisTurn = 9;
    EXPECT_EQ(lieutenant->turnsBeforePower, 2);
    // The first two passes only count down, 2 to 1 to 0; chance plays a part from the third pass
    // on.
    Run(lieutenant, lieutenant->DoSpecialPowers());
    EXPECT_EQ(lieutenant->turnsBeforePower, 1);
    Run(lieutenant, lieutenant->DoSpecialPowers());
    EXPECT_EQ(lieutenant->turnsBeforePower, 0);
    // A fixed seed makes the chance rolls repeat from run to run. The cap of 40 passes turns a cry
    // that never comes into a failed assertion below, where the loop would otherwise run forever.
    engine::Random::Seed(7);
    int passes = 0;
    while (lieutenant->warCries() == 0 && passes < 40) {
        Run(lieutenant, lieutenant->DoSpecialPowers());
        ++passes;
    }
    ASSERT_EQ(lieutenant->warCries(), 1);
    EXPECT_EQ(lieutenant->turnsBeforePower, 7);
    EXPECT_TRUE(ally->persistentStateControl->HasEffect(PersistentEffectType::AutoCrit));
    EXPECT_FALSE(crate->persistentStateControl->HasEffect(PersistentEffectType::AutoCrit));
    EXPECT_FALSE(players[0]->persistentStateControl->HasEffect(PersistentEffectType::AutoCrit));
}

TEST_F(JackalTest, ALieutenantWithOnlyOtherLieutenantsAndObstaclesNeverCries) {
    Draw({"MMMMM", "MMMMp"});
    auto* lieutenant = PlaceEnemy<EnemyPathFinder, JackalLieutenantStateControl>("Lieutenant", 0, 1);
    PlaceEnemy<EnemyPathFinder, JackalLieutenantStateControl>("Other", 1, 1);
    PlaceEnemy<EnemyPathFinder>("Crate", 2, 1)->characterRace = CharacterRace::OBSTACLE;
    // Starting at 0 skips the countdown, so each of the 20 passes could cry if there were anyone
    // to receive it. No seed is needed, because the result must hold for every roll.
    lieutenant->turnsBeforePower = 0;
    for (int i = 0; i < 20; ++i) Run(lieutenant, lieutenant->DoSpecialPowers());
    EXPECT_EQ(lieutenant->warCries(), 0);
}

TEST_F(JackalTest, ACollectorWithNobodyInRangeStaysAndRushesAroundTheNextAlly) {
    Draw({"MMMMMMM", "MMMMMMM", "MMMMMMp"});
    auto* collector = PlaceEnemy<EnemyPathFinder, JackalCollectorStateControl>("Collector", 0, 1);
    collector->meleeRushPowerPath = "Prefabs/SpecialPower/SpecialStrengthRush";
    collector->Init(Tile(0, 1));
    auto* gunner = PlaceEnemy<EnemyPathFinder>("Gunner", 3, 1);
    Arm(gunner, 2, true);
    collector->numActionsRemainThisTurn = 2;
    // Starts as false so that the true checked below must have been written by the call, from the
    // gunner's ranged weapon.
    bool ranged = false;
    EXPECT_EQ(collector->GetNextAllyFieldElement(ranged), Tile(3, 1));
    EXPECT_TRUE(ranged);
    Run(collector, collector->EvaluateTurnPhaseCoroutine());
    EXPECT_EQ(collector->rushes(), 1);
    // The gunner's square turned to its weapon's colour; the collector's own neighbours kept theirs.
    for (int col = 2; col <= 4; ++col)
        for (int row = 0; row <= 2; ++row)
            if (Collectible* c = Tile(col, row)->GetCollectible()) {
                EXPECT_EQ(c->type, CollectibleType::Ranged) << col << "," << row;
            }
    // This tile touches the collector at 0,1 and is still Melee, which shows that the rush is
    // centred on the ally and not on the collector.
    EXPECT_EQ(Tile(0, 0)->GetCollectible()->type, CollectibleType::Melee);
    EXPECT_TRUE(collector->movementPath.empty()) << "it does not walk in a rush turn";
    EXPECT_EQ(collector->rushCounter, 2);
    EXPECT_TRUE(collector->turnEnded);

    // The fixture is rebuilt by hand for a second scene, so pointers from the first board must not
    // be used past this point; collector is assigned again before its next use.
    TearDown();
    SetUp();
    Draw({"MMM", "MpM"});
    // The player at 1,0 is a diagonal neighbour, about 1.41 away, and the reach of 1.5 is enough
    // to cover that.
    collector = PlaceEnemy<EnemyPathFinder, JackalCollectorStateControl>("Collector", 0, 1, 20,
                                                                         CharacterRace::CYBER, 1.5f);
    Arm(collector, 2);
    collector->numActionsRemainThisTurn = 2;
    Run(collector, collector->EvaluateTurnPhaseCoroutine());
    EXPECT_EQ(collector->rushes(), 0) << "a hostile in range: it fights instead";
}

TEST_F(JackalTest, ABomberNextToItsTargetSpendsTheActionWithoutAttacking) {
    Draw({"MpMMM"});
    auto* bomber =
        PlaceEnemy<EnemyPathFinder, JackalBomberStateControl>("Bomber", 0, 0, 20, CharacterRace::CYBER, 4);
    Arm(bomber, 5);
    bomber->numActionsRemainThisTurn = 2;
    PlayerStateControl* hero = players[0];
    const int before = hero->currHealth;
    // The attack is requested directly, with the hero on the very next tile. The action count must
    // drop from 2 to 1 even though no blow lands.
    Run(bomber, bomber->AttackActionCoroutine(hero->characterFieldElement, hero->characterModelRef));
    // A long wait, so that a blow landing late would still show up in the health check.
    Step(64);
    EXPECT_EQ(bomber->numActionsRemainThisTurn, 1);
    EXPECT_EQ(hero->currHealth, before);
}

}  // namespace
}  // namespace enemy_tests
