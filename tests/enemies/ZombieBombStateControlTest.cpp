// The zombie bomber: no blast on the turn it was placed, however close; a walk up beside a player warns and
// ends the turn, and a player still beside it at its next turn takes 50 with everyone else in its square;
// the square's collectibles turn to zeridid and the killed and its own tiles will next spawn zeridid; a
// player stepping away or a stun drops the warning; an avatar that never plays its attack does not hold the
// blast for ever.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "avatars/Zombies.h"
#include "enemies/ZombieBombStateControl.h"
#include "engine/core/Log.h"

namespace enemy_tests {
namespace {

class ZombieBombTest : public EnemyBoard {
protected:
    template <typename Avatar = Enemy>
    ZombieBombStateControl* Bomber(int col, int row) {
        auto* b = PlaceEnemy<EnemyPathFinder, ZombieBombStateControl, Avatar>("Bomber", col, row, 16,
                                                                              CharacterRace::ORGANIC, 1.5f);
        Arm(b, 0)->weaponRange = 1.5f;
        b->didPreloadCharacterModel = true;
        b->preSpawned = true;
        b->Init(Tile(col, row));
        return b;
    }
    // A turn's first pass, as the turn loop starts it.
    void Pass(ZombieBombStateControl* b, bool turnStart) {
        if (turnStart) {
            b->numActionsRemainThisTurn = b->numActionsAllowedPerTurn;
            b->didMoveThisTurn = false;
            b->turnEnded = false;
        }
        b->movementPath.clear();
        engine::RoutineHandle pass = b->StartRoutine(b->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
    // The bomber has walked to the tile (as the turn loop's walk leaves it).
    void WalkTo(ZombieBombStateControl* b, int col, int row) {
        b->characterFieldElement->RemoveObject();
        StandOn(b, Tile(col, row));
        b->SetCharacterFieldElement(Tile(col, row));
        --b->numActionsRemainThisTurn;
    }
    static bool WillSpawnZeridid(const FieldElement* tile) {
        return tile->forceCollectibleType == FieldElement::ForceCollectible::Once &&
               tile->forcedCollectibleType == CollectibleType::Zeridid;
    }
};

TEST_F(ZombieBombTest, PlacedBesideAPlayerItFirstBuildsAMoveInsteadOfExploding) {
    Draw({"MMMMM", "MMMMM", "MMMMM", "MMMMM"});
    PlayerStateControl* hero = PlacePlayer("Hero", 1, 1, 30);
    auto* b = Bomber(2, 1);
    ASSERT_TRUE(b->IsNextToHostile());
    Pass(b, true);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_EQ(hero->currHealth, 30);
    EXPECT_TRUE(b->hasMovedAfterSpawn);
    EXPECT_TRUE(b->didMoveThisTurn);
    for (const auto& tile : b->movementPath) EXPECT_EQ(tile->GetCharacterStateControl(), nullptr);
}

TEST_F(ZombieBombTest, AWalkUpWarnsAndEndsTheTurnAndAPlayerStillBesideItNextTurnSetsItOff) {
    Draw({"MMMMMM", "MMMMMM", "MMMMMM", "MMMMMM"});
    PlayerStateControl* hero = PlacePlayer("Hero", 4, 1, 30);
    EnemyStateControl* ally = PlaceEnemy<EnemyPathFinder>("Ally", 3, 2, 100, CharacterRace::ORGANIC);
    EnemyStateControl* far = PlaceEnemy<EnemyPathFinder>("Far", 0, 3, 100, CharacterRace::ORGANIC);
    auto* b = Bomber(0, 1);
    Pass(b, true);
    ASSERT_FALSE(b->movementPath.empty());
    EXPECT_FALSE(b->showingExplodeWarning());
    WalkTo(b, 3, 1);
    EXPECT_TRUE(b->showingExplodeWarning()) << "arriving beside the player turns the warning on";
    Pass(b, false);
    EXPECT_EQ(b->numActionsRemainThisTurn, 0) << "the walk-up ends the turn";
    EXPECT_TRUE(b->showingExplodeWarning());
    EXPECT_TRUE(b->characterVision->forceKeepActive) << "its range stays shown";
    EXPECT_EQ(b->characterVision->GetCharacterVisionDistance(false), 1.5f);
    EXPECT_EQ(hero->currHealth, 30);

    engine::LogCapture log;  // no collectible spawner on this board
    Pass(b, true);
    Step(8);
    EXPECT_FALSE(b->IsAlive());
    EXPECT_FALSE(hero->IsAlive());
    EXPECT_EQ(ally->currHealth, 50) << "allies in the square are hit as well";
    EXPECT_EQ(far->currHealth, 100);
    for (FieldElement* tile : board->GetCustomGridAsList(Tile(3, 1), 1))
        if (Collectible* c = tile->GetCollectible()) {
            EXPECT_EQ(c->type, CollectibleType::Zeridid);
        }
    EXPECT_TRUE(WillSpawnZeridid(Tile(4, 1))) << "the killed player's tile";
    EXPECT_TRUE(WillSpawnZeridid(Tile(3, 1))) << "its own tile";
    EXPECT_FALSE(WillSpawnZeridid(Tile(3, 2))) << "the ally survived";
    EXPECT_EQ(Tile(0, 0)->GetCollectible()->type, CollectibleType::Melee) << "outside the square";
}

TEST_F(ZombieBombTest, APlayerSteppingAwayDropsTheWarningAndTheBomberWalksAgain) {
    Draw({"MMMMMM", "MMMMMM", "MMMMMM"});
    PlayerStateControl* hero = PlacePlayer("Hero", 4, 1, 30);
    auto* b = Bomber(0, 1);
    Pass(b, true);
    WalkTo(b, 3, 1);
    Pass(b, false);
    ASSERT_TRUE(b->showingExplodeWarning());

    hero->characterFieldElement->RemoveObject();
    StandOn(hero, Tile(5, 1));
    std::vector<CharacterStateControl::OverwatchAction> actions;
    b->CheckForOverwatchAgainstTarget(hero, actions);  // the turn loop asks at each step of the player
    EXPECT_FALSE(b->showingExplodeWarning());

    Pass(b, true);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_EQ(hero->currHealth, 30);
    EXPECT_FALSE(b->movementPath.empty()) << "it walks after the player again";
}

TEST_F(ZombieBombTest, AStunDropsTheWarningAndItsEndTakesItUpAgain) {
    Draw({"MMMMM", "MMMMM", "MMMMM"});
    PlacePlayer("Hero", 3, 1, 30);
    auto* b = Bomber<ZombieBomb>(0, 1);  // the bomber's avatar tells its logic when a stun comes and goes
    Pass(b, true);
    WalkTo(b, 2, 1);
    ASSERT_TRUE(b->showingExplodeWarning());
    engine::LogCapture log;  // the stun's texts are not needed here
    ASSERT_TRUE(b->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, 2, false));
    Step(2);
    EXPECT_FALSE(b->showingExplodeWarning());
    b->persistentStateControl->RemoveEffect(PersistentEffectType::Stun);
    Step(2);
    EXPECT_TRUE(b->showingExplodeWarning());
}

TEST_F(ZombieBombTest, AnAvatarThatNeverPlaysItsAttackHoldsTheBlastOnlyForABoundedWait) {
    Draw({"MMMMM", "MMMMM", "MMMMM"});
    PlayerStateControl* hero = PlacePlayer("Hero", 3, 1, 80);
    auto* b = Bomber<ZombieBomb>(0, 1);  // an avatar without a controller never reaches "Attack"
    Pass(b, true);
    WalkTo(b, 2, 1);
    Pass(b, false);
    engine::LogCapture log;
    b->numActionsRemainThisTurn = b->numActionsAllowedPerTurn;
    b->didMoveThisTurn = false;
    engine::RoutineHandle pass = b->StartRoutine(b->EvaluateTurnPhaseCoroutine());
    const int frames = static_cast<int>(ZombieBombStateControl::kAttackStateWaitSeconds * 64) + 64;
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, frames));
    Step(8);
    EXPECT_TRUE(log.ContainsSubstring("\"Attack\""));
    EXPECT_FALSE(b->IsAlive());
    EXPECT_EQ(hero->currHealth, 30);
}

}  // namespace
}  // namespace enemy_tests
