// The zealot angel's attack threshold and blood pact, and the zealot fist's knock-back.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "board/FieldElementPickup.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/TurretStateControl.h"
#include "enemies/ZealotAngelStateControl.h"

namespace enemy_tests {
namespace {

// An enemy that counts the attacks its turn starts.
class CountingAngel : public ZealotAngelStateControl {
public:
    int attacks = 0;
    // Spends one action but strikes nobody, so the hero's health plays no part in the count.
    engine::Routine AttackActionCoroutine(engine::Ref<FieldElement>, engine::Ref<CharacterView>) override {
        ++attacks;
        --numActionsRemainThisTurn;
        // With no co_ keyword in it the body would be a plain function that returns no Routine.
        co_return;
    }
};

// A pickup that records who collected it.
class SpyPickup : public FieldElementPickup {
public:
    int collected = 0;
    float PickupHeight() override { return 0.1f; }
    // Accepts whoever comes, so a count of 0 means the pickup was not reached, not that it was
    // refused.
    bool IsCollectedBy(CharacterStateControl*, bool) const override { return true; }
    void PickedUp(CharacterStateControl*) override { ++collected; }
    void HidePickup() override {}
    void ShowPickup() override {}
    // Does nothing, so the spy outlives its own collection and the test can still read the count.
    void DestroyMe() override {}
};

class ZealotAngelTest : public EnemyBoard {};

// The threshold is strict: a fifth of 20 is 4, so health 5 attacks while 4 itself does not.
TEST_F(ZealotAngelTest, ItAttacksOnlyAboveAFifthOfItsHealth) {
    struct Case {
        int health;
        int attacks;
    } cases[] = {{20, 1}, {5, 1}, {4, 0}, {1, 0}};  // of 20: 4 is exactly a fifth
    for (const Case& c : cases) {
        // A fresh board for each case, so the angel and hero of the case before are not left
        // standing in this one.
        TearDown();
        SetUp();
        Draw({"MMM", "MpM", "MMM"});
        // The hero stands diagonally next to the angel, about 1.41 tiles away and within its reach
        // of 1.5, so health alone decides whether it attacks.
        auto* angel =
            PlaceEnemy<EnemyPathFinder, CountingAngel>("Angel", 0, 0, 20, CharacterRace::CYBER, 1.5f);
        // Lowered only after placement, so the maximum stays at 20.
        angel->currHealth = c.health;
        angel->numActionsRemainThisTurn = 2;
        engine::RoutineHandle pass = angel->StartRoutine(angel->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
        EXPECT_EQ(angel->attacks, c.attacks) << c.health;
    }
}

TEST_F(ZealotAngelTest, TheBloodPactHealsAThirdAndMoreCappedAtTheMaximumAndCostsAFifth) {
    // The arguments are current health and maximum. The heal is 0.35 of the maximum, cut to what
    // is missing: 40 gives 14, but at 35 of 40 only 5 are missing.
    EXPECT_EQ(ZealotAngelStateControl::BloodPactHeal(10, 40), 14);  // round(14)
    EXPECT_EQ(ZealotAngelStateControl::BloodPactHeal(35, 40), 5);   // capped
    EXPECT_EQ(ZealotAngelStateControl::BloodPactHeal(5, 10), 4);    // round(3.5) is 4, halves to even
    EXPECT_EQ(ZealotAngelStateControl::BloodPactCost(20), 4);
    EXPECT_EQ(ZealotAngelStateControl::BloodPactCost(25), 5);

    // The hero is in the far corner, out of the angel's reach of 1, while the ally stands right
    // above it. That leaves the pact as the thing to do.
    Draw({"MMMMMMMM", "MMMMMMMp"});
    auto* angel =
        PlaceEnemy<EnemyPathFinder, ZealotAngelStateControl>("Angel", 0, 0, 20, CharacterRace::CYBER, 1);
    auto* ally = PlaceEnemy<EnemyPathFinder>("Ally", 0, 1, 20);
    // A pact on a maximum of 20 would give 7, but only 2 points are missing, so the cap shows.
    ally->currHealth = 18;
    angel->numActionsRemainThisTurn = 2;
    engine::RoutineHandle pass = angel->StartRoutine(angel->EvaluateTurnPhaseCoroutine());
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    EXPECT_EQ(ally->currHealth, 20) << "healed to its maximum, no further";
    EXPECT_EQ(angel->numActionsRemainThisTurn, 0) << "the pact ends the turn";
    // The pass may be over before the cost has landed, so another second runs before the angel's
    // own health is read: 20 less a fifth is 16.
    Step(64);
    EXPECT_EQ(angel->currHealth, 16) << "the pact cost it a fifth of its maximum, without armour";
}

class ZealotFistTest : public EnemyBoard {
protected:
    ZealotFistStateControl* fist = nullptr;
    void Fist(int col, int row) {
        fist = PlaceEnemy<EnemyPathFinder, ZealotFistStateControl>("Fist", col, row);
        Arm(fist, 3);
    }
    // Runs the knock-back alone, without a turn around it, for at most five seconds. The fatal
    // assertion needs a void method and leaves only this helper, so after a timeout the calling
    // test still goes on to its own checks.
    void Knock(CharacterStateControl* target) {
        engine::RoutineHandle k =
            fist->StartRoutine(fist->KnockBackAction(engine::Ref<CharacterStateControl>(target)));
        ASSERT_TRUE(StepUntil([&] { return !k.IsRunning(); }, 64 * 5));
    }
    // Gives the place as "column,row", so a failed comparison prints both numbers at once. The
    // character must be standing on a tile.
    static std::string At(const CharacterStateControl* c) {
        const FieldElement* t = c->characterFieldElement.get();
        return std::to_string(t->FieldElementCol()) + "," + std::to_string(t->FieldElementRow());
    }
};

TEST_F(ZealotFistTest, AKnockBackSlidesOverCollectiblesAtSixHundredthsATileAndBumpsForFive) {
    // The fist is on column 0 and the hero on 1. He slides over columns 2 and 3 and is stopped by
    // the enemy on 4, so he ends on 3.
    Draw({".pMMf"});
    Fist(0, 0);
    PlayerStateControl* hero = players[0];
    const double start = engine::Time::time();
    Knock(hero);
    EXPECT_EQ(At(hero), "3,0");
    // Two slides of 0.06 s, 0.05 s for the half bump and 0.06 s back make 0.23 s. It is a lower
    // bound, since whole frames can only lengthen the wait.
    EXPECT_GE(engine::Time::time() - start, 2 * 0.06 + 0.05 + 0.06) << "two slides, half a bump and back";
    Step(2);
    EXPECT_EQ(others[0]->currHealth, 15) << "the one it slammed into took five";
}

// The knock-back collects the pickups of the tiles the target slid over, not those of the tiles beyond the
// one that stopped it.
TEST_F(ZealotFistTest, AKnockBackCollectsOnlyThePickupsOfTheTilesItCrossed) {
    // Column 4 is empty and ends the slide on 3. The tile he comes to rest on counts as crossed;
    // column 5 has a collectible again but lies past the gap.
    Draw({".pMM.MM"});
    Fist(0, 0);
    auto* crossed = engine::SceneObject::Create("Crossed")->AddComponent<SpyPickup>();
    auto* landing = engine::SceneObject::Create("Landing")->AddComponent<SpyPickup>();
    auto* beyond = engine::SceneObject::Create("Beyond")->AddComponent<SpyPickup>();
    Tile(2, 0)->PlacePickup(crossed);
    Tile(3, 0)->PlacePickup(landing);
    Tile(5, 0)->PlacePickup(beyond);
    Knock(players[0]);
    EXPECT_EQ(At(players[0]), "3,0");
    EXPECT_EQ(crossed->collected, 1);
    EXPECT_EQ(landing->collected, 1);
    EXPECT_EQ(beyond->collected, 0) << "past the empty tile that stopped the slide";
}

TEST_F(ZealotFistTest, BarriersTurretsAndLeechesAreNeverMoved) {
    struct Case {
        const char* name;
        CharacterType type;
    } cases[] = {{"turret", CharacterType::Turret},
                 {"flame turret", CharacterType::Turret_Flamer},
                 {"leech", CharacterType::ZombieLeech}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Draw({".fMMM"});
        Fist(0, 0);
        // Only the type changes on an otherwise ordinary enemy, with three collectible tiles open
        // behind it, so staying put can come from nothing but the type.
        others[0]->characterType = c.type;
        Knock(others[0]);
        EXPECT_EQ(At(others[0]), "1,0") << c.name;
    }
    TearDown();
    SetUp();
    Draw({"..MMM"});
    Fist(0, 0);
    // The barrier is placed as its own class; no type is set on it here.
    auto* barrier = Place<DestructibleBarrierStateControl, Enemy>("Barrier", 1, 0, 10);
    Knock(barrier);
    EXPECT_EQ(At(barrier), "1,0") << "barrier";
}

}  // namespace
}  // namespace enemy_tests
