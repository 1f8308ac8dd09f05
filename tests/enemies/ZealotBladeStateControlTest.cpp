// The zealot blade's dash and the zealot scythe's guard.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/ZealotBladePathFinder.h"
#include "enemies/ZealotBladeStateControl.h"

namespace enemy_tests {
namespace {

// A weapon that records the damage each strike carries.
class SpyMelee : public WeaponMelee {
public:
    std::vector<int> strikes;
    // Records the damage and does not pass the strike on to the real weapon, so the hero is left
    // unhurt by it and the number can be compared directly.
    void CharacterAttackInit(CharacterStateControl*, int damage, const std::string&) override {
        strikes.push_back(damage);
    }
};

class ZealotBladeTest : public EnemyBoard {
protected:
    ZealotBladeStateControl* blade = nullptr;
    SpyMelee* edges = nullptr;
    // Puts a blade on the board with the recording weapon in place of a real one. The weapon must
    // be assigned before a pass starts, or its strikes would go unrecorded.
    void Blade(int col, int row) {
        blade = PlaceEnemy<ZealotBladePathFinder, ZealotBladeStateControl>("Blade", col, row, 20,
                                                                           CharacterRace::CYBER, 1.5f);
        edges = engine::SceneObject::Create("Edges", blade->gameObject())->AddComponent<SpyMelee>();
        edges->baseAttackStength = 3;
        blade->weapon = edges;
        blade->numActionsRemainThisTurn = 2;
    }
    // Runs one whole evaluation from an empty path, so no steps left from earlier can shape the
    // line it looks at.
    void Pass() {
        blade->movementPath.clear();
        engine::RoutineHandle pass = blade->StartRoutine(blade->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
};

TEST_F(ZealotBladeTest, ALineOfThreeTilesOrMoreTurnsMeleeAFifthOfASecondApartAndTheDashStrikesDouble) {
    // Blade on column 0, hero on 3. With both ends counted, as in the two-tile case below, the
    // line is four tiles long. Neither tile between them is Melee at first, so each change can be
    // seen.
    Draw({"RHWp"});
    Blade(0, 0);
    // Worked out before the pass, from the state the dash will start in.
    const int expected = 2 * blade->CalculateFinalAttackValue(players[0]);
    blade->movementPath.clear();
    // Started here and not through Pass, because the tiles have to be looked at while the dash is
    // still being prepared.
    engine::RoutineHandle pass = blade->StartRoutine(blade->EvaluateTurnPhaseCoroutine());
    Step(16);  // a quarter of a second: the first tile has turned, the second not yet
    EXPECT_EQ(Tile(1, 0)->GetCollectible()->type, CollectibleType::Melee);
    EXPECT_EQ(Tile(2, 0)->GetCollectible()->type, CollectibleType::Will);
    // Thirteen more frames make 29, about 0.45 s, past the two fifths of a second at which the
    // second tile is due.
    Step(13);
    EXPECT_EQ(Tile(2, 0)->GetCollectible()->type, CollectibleType::Melee);
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    EXPECT_TRUE(blade->didPerformPathAttack);
    EXPECT_EQ(blade->dashesMade(), 1);
    // The whole vector is compared, so a second strike would fail the test as surely as a wrong
    // amount.
    EXPECT_EQ(edges->strikes, std::vector<int>{expected});
    EXPECT_EQ(blade->characterFieldElement.get(), Tile(2, 0)) << "it ends on the tile before the hostile";
    EXPECT_EQ(blade->numActionsRemainThisTurn, 0);
}

TEST_F(ZealotBladeTest, AHostileRightBesideItGivesATwoTileLineAndNoDash) {
    // The hero is on column 0 and the blade on 1: their two tiles are the whole line, one short of
    // the three a dash needs.
    Draw({"pMMM"});
    Blade(1, 0);
    Pass();
    EXPECT_FALSE(blade->didPerformPathAttack);
    EXPECT_TRUE(blade->evaluatedMovement);
}

class ZealotScytheTest : public EnemyBoard {
protected:
    ZealotScytheStateControl* scythe = nullptr;
    void Scythe(int col, int row) {
        scythe = PlaceEnemy<EnemyPathFinder, ZealotScytheStateControl>("Scythe", col, row, 20,
                                                                       CharacterRace::CYBER, 1.5f);
        Arm(scythe, 3);
    }
    // Plays one turn of the scythe by hand. The flags a turn leaves behind are set back first, and
    // movement is marked as already evaluated so that the guard is what remains to decide.
    void Turn() {
        scythe->turnEnded = false;
        scythe->evaluatedMovement = true;
        scythe->numActionsRemainThisTurn = 1;
        engine::RoutineHandle pass = scythe->StartRoutine(scythe->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
};

TEST_F(ZealotScytheTest, TheGuardRisesEveryOtherTurnWhenItsSquareIsClear) {
    // The hero is four columns away, so nothing hostile is near the scythe and only the
    // alternation counts. The first turn sets canDoOverwatch; the second uses it up and raises the
    // guard.
    Draw({"MMMMM", "MMMMM", "MMMMp"});
    Scythe(0, 2);
    Turn();
    EXPECT_FALSE(scythe->specialOn()) << "the first turn never raises it";
    EXPECT_TRUE(scythe->canDoOverwatch);
    Turn();
    EXPECT_TRUE(scythe->specialOn());
    EXPECT_FALSE(scythe->canDoOverwatch);

    TearDown();
    SetUp();
    Draw({"MpMMM", "MMMMM"});
    Scythe(0, 1);
    // Set by hand so that the alternation would allow the guard; the hero on the next tile is then
    // the one reason for it to stay down.
    scythe->canDoOverwatch = true;
    Arm(players[0], 1);
    Turn();
    EXPECT_FALSE(scythe->specialOn()) << "a hostile already in its square";
}

TEST_F(ZealotScytheTest, TheGuardStrikesTheFirstHostileToComeCloseOnceWithBleeding) {
    Draw({"MMMMM", "MMMMM", "MMMMp"});
    Scythe(0, 2);
    // Saves the idle first turn, so the guard is up after a single one.
    scythe->canDoOverwatch = true;
    Turn();
    ASSERT_TRUE(scythe->specialOn());
    PlayerStateControl* hero = players[0];
    // The hero is moved by hand, not walked: his old tile is cleared, his own tile reference
    // changed, and the collectible on the new tile removed before he is placed there, diagonally
    // next to the scythe.
    engine::Ref<FieldElement> from = hero->characterFieldElement;
    from->RemoveObject();
    hero->characterFieldElement = Tile(1, 1);
    Tile(1, 1)->RemoveObject();
    hero->StartRoutine(
        Tile(1, 1)->PlaceObject(engine::Ref<FieldElementObject>(hero->characterModelRef.get()), true, false));
    std::vector<CharacterStateControl::OverwatchAction> actions;
    // The check only fills the list with actions to run; nothing has struck yet, so the health
    // read below is still the full starting value.
    scythe->CheckForOverwatchAgainstTarget(hero, actions);
    ASSERT_EQ(actions.size(), 1u);
    const int before = hero->currHealth;
    // The list must stay untouched until the strike ends: a coroutine made from a capturing lambda
    // reads its captures from the callable stored there.
    engine::RoutineHandle strike = hero->StartRoutine(actions[0](hero));
    ASSERT_TRUE(StepUntil([&] { return !strike.IsRunning(); }, 64 * 6));
    EXPECT_EQ(before - hero->currHealth, 15);
    EXPECT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Bleed));
    EXPECT_FALSE(scythe->specialOn());
    actions.clear();
    scythe->CheckForOverwatchAgainstTarget(hero, actions);
    EXPECT_TRUE(actions.empty()) << "the guard strikes once";
}

}  // namespace
}  // namespace enemy_tests
