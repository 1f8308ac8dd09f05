// Malady and her decoys: her priority of powers over the turns, a set order of shields that must still end
// her turn, the safe teleport tile, and the copies that ignore status effects but vanish when hit, the
// advanced ones before her own damage.
#include <gtest/gtest.h>

#include "BossBoard.h"
#include "combat/BleedEffect.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "powers/SpecialHookPowers.h"

namespace enemy_tests {
namespace {

using MaladyPowers = EnemyMaladyStateControl::MaladyPowers;

// Runs Malady's turn coroutines on small drawn boards and checks which powers she records, where
// she may teleport and when her copies vanish. Two helpers place her and tie a copy to her, so the
// tests can follow a blow or a turn start through the decoys list they share. The power tests read
// powersUsed, which grows from turn to turn. The copy tests read state, health and that list once
// the hit or the turn start has played out.
class MaladyTest : public BossBoard {
protected:
    EnemyMaladyStateControl* Malady(int col, int row, int health = 60) {
        auto* malady = PlaceEnemy<EnemyPathFinder, EnemyMaladyStateControl>("Malady", col, row, health);
        malady->characterType = CharacterType::Malady;
        return malady;
    }
    // Links both ways: the copy learns its owner, and the owner's decoys list gains the copy,
    // which is how a test sees a vanished copy leave it. A test that needs an advanced copy sets
    // isAdvancedDecoy afterwards.
    EnemyMaladyDecoyStateControl* Decoy(EnemyMaladyStateControl* owner, int col, int row) {
        auto* decoy = PlaceEnemy<EnemyPathFinder, EnemyMaladyDecoyStateControl>("Decoy", col, row, 60);
        decoy->owner = owner;
        owner->decoys.emplace_back(decoy);
        return decoy;
    }
};

// Overwatch comes on turns 2, 5 and 8, three apart, and Decoys on turns 3 and 7, four apart. Mines
// takes turn 4, while turns 1 and 6 bring nothing. A power enters powersUsed even when its
// template is missing, so the order can be tested without setting up the powers.
TEST_F(MaladyTest, ByPriorityTheCountersBringOverwatchThenDecoysThenMines) {
    DrawRecorded({"MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMp"});
    EnemyMaladyStateControl* malady = Malady(0, 4);
    SetUpBoss(malady, 0, 4);
    engine::LogCapture log;  // no power templates, no decoy template in this test
    std::vector<MaladyPowers> perTurn;
    for (int turn = 1; turn <= 8; ++turn) {
        StartTurn(malady);
        // Only growth of the list shows that this turn used a power. Without the size check, turn
        // 6 would read back turn 5's Overwatch instead of None, and turn 1 would call back() on an
        // empty vector.
        const size_t before = malady->powersUsed().size();
        Run(malady, malady->DoSpecialPowers());
        perTurn.push_back(malady->powersUsed().size() > before ? malady->powersUsed().back()
                                                               : MaladyPowers::None);
    }
    EXPECT_EQ(perTurn,
              (std::vector<MaladyPowers>{MaladyPowers::None, MaladyPowers::Overwatch, MaladyPowers::Decoys,
                                         MaladyPowers::Mines, MaladyPowers::Overwatch, MaladyPowers::None,
                                         MaladyPowers::Decoys, MaladyPowers::Overwatch}));
}

TEST_F(MaladyTest, ASetOrderOfOnlyChaosShieldsStillEndsHerTurn) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMp"});
    EnemyMaladyStateControl* malady = Malady(0, 2);
    malady->specialChaosShield =
        engine::SceneObject::Create("Shield", malady->gameObject())->AddComponent<SpecialChaosShield>();
    malady->useSetPowerOrder = true;
    malady->powerOrder = {MaladyPowers::ChaosShield};
    SetUpBoss(malady, 0, 2);
    malady->numActionsRemainThisTurn = 2;
    malady->evaluatedMovement = true;
    // The limit of 12 passes turns a turn that never ends into a failed check instead of a hung
    // test.
    int passes = 0;
    while (!malady->turnEnded && passes < 12) {
        Run(malady, malady->EvaluateTurnPhaseCoroutine());
        if (!malady->movementPath.empty()) {  // the turn would walk her: one action
            malady->movementPath.clear();
            --malady->numActionsRemainThisTurn;
        }
        ++passes;
    }
    EXPECT_TRUE(malady->turnEnded) << "a pass that used nothing ends the turn";
    EXPECT_LT(passes, 12);
    EXPECT_EQ(malady->powersUsed().size(), 1u) << "the shield rose once";
}

// The board is open and Malady stands in its middle, at (3,2), while the gunner in the corner sees
// only 2 units far, so tiles that meet both conditions exist.
TEST_F(MaladyTest, HerTeleportTileLiesTwoUnitsAwayAndOutOfEveryArmedPlayersSight) {
    DrawRecorded({"MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM"});
    EnemyMaladyStateControl* malady = Malady(3, 2);
    PlayerStateControl* gunner = PlacePlayer("Gunner", 0, 0);
    Arm(gunner, 3, true);
    auto* vision =
        engine::SceneObject::Create("Vision", gunner->gameObject())->AddComponent<CharacterVision>();
    vision->InitForCharacter(gunner);
    vision->lockViewDistance = true;
    vision->lockedViewDistance = 2;
    vision->ResetViewDistance();
    gunner->characterVision = vision;
    // Each seed gives a repeatable search, and 30 of them make a rule that holds only for some
    // random picks show up.
    for (int seed = 0; seed < 30; ++seed) {
        engine::Random::Seed(seed);
        FieldElement* tile = malady->FindTileToTeleport(true);
        ASSERT_TRUE(tile);
        const int dc = tile->FieldElementCol() - 3, dr = tile->FieldElementRow() - 2;
        // Compares squared distances, so 4 means two units. A tile two columns away gives 4 and
        // passes; a diagonal neighbour gives 1 + 1 = 2 and fails.
        EXPECT_GE(dc * dc + dr * dr, 4) << tile->FieldElementCol() << "," << tile->FieldElementRow();
        EXPECT_FALSE(vision->ObjectInRange(tile, gunner->characterFieldElement.get()));
    }
    EXPECT_EQ(malady->FindTileToTeleport(false), nullptr);
}

TEST_F(MaladyTest, ADecoyIgnoresStatusEffectsAndVanishesAtAnyOtherBlow) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMp"});
    EnemyMaladyStateControl* malady = Malady(0, 2);
    EnemyMaladyDecoyStateControl* decoy = Decoy(malady, 2, 2);
    auto* bleed = engine::SceneObject::Create("Bleed")->AddComponent<BleedEffect>();
    Hit(decoy, 5, bleed);
    EXPECT_NE(decoy->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(decoy->currHealth, 60);
    EXPECT_EQ(malady->decoys.size(), 1u);
    // The same 5 damage as before, now from a player: the source of the hit decides, not its size.
    Hit(decoy, 5, players[0]);
    EXPECT_EQ(decoy->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(decoy->currHealth, 60) << "a copy never loses health";
    EXPECT_TRUE(malady->decoys.empty());
    EXPECT_EQ(session->KillsOf(decoy), 1);
}

TEST_F(MaladyTest, OrdinaryCopiesVanishAtTheStartOfHerTurnAdvancedOnesStay) {
    DrawRecorded({"MMMMM", "MMMMM", "MMMMp"});
    EnemyMaladyStateControl* malady = Malady(0, 2);
    EnemyMaladyDecoyStateControl* ordinary = Decoy(malady, 2, 2);
    StartTurn(malady);
    Step(4);
    EXPECT_EQ(ordinary->state, CharacterStateControl::State::Killed);
    EXPECT_TRUE(malady->decoys.empty());

    // The first copy has already left the list, so the size of 1 checked below can only be the
    // advanced copy.
    malady->useUberBossTactics = true;
    EnemyMaladyDecoyStateControl* advanced = Decoy(malady, 4, 0);
    advanced->isAdvancedDecoy = true;
    StartTurn(malady);
    Step(4);
    EXPECT_NE(advanced->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(malady->decoys.size(), 1u);
}

TEST_F(MaladyTest, HitWhileAdvancedCopiesStandTheyVanishOneByOneBeforeHerDamage) {
    DrawRecorded({"MMMMMMM", "MMMMMMM", "MMMMMMp"});
    EnemyMaladyStateControl* malady = Malady(0, 2);
    malady->useUberBossTactics = true;
    // Keeps its own pointers to the copies, because malady->decoys is emptied as they vanish and
    // the handler below still has to read their states.
    std::vector<EnemyMaladyDecoyStateControl*> copies{Decoy(malady, 2, 2), Decoy(malady, 4, 2),
                                                      Decoy(malady, 2, 0)};
    for (auto* c : copies) c->isAdvancedDecoy = true;
    // Starts false, so the test also fails if the damage event never fires. The handler sets it to
    // true and then clears it if a copy is not yet Killed.
    bool allGoneFirst = false;
    double hitAt = 0;
    malady->receiveDamageEvents.Add([&](CharacterStateControl*, engine::Component*, int) {
        allGoneFirst = true;
        for (auto* c : copies)
            allGoneFirst = allGoneFirst && c->state == CharacterStateControl::State::Killed;
        hitAt = engine::Time::time();
    });
    const double start = engine::Time::time();
    Hit(malady, 7);
    EXPECT_TRUE(allGoneFirst);
    // Three copies at 0.2 s each make 0.6 s; the 1e-6 allows for rounding in the summed times.
    EXPECT_GE(hitAt - start, 0.6 - 1e-6) << "0.2 s after each copy";
    EXPECT_EQ(malady->currHealth, 53);
    EXPECT_TRUE(malady->decoys.empty());
}

}  // namespace
}  // namespace enemy_tests
