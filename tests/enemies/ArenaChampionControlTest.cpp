// The arena champion: its taunts at set health values, one a turn and only before it acts; the haste that
// gives it three actions for good; the focussed attack at a fixed score with the old one restored; and the
// drain of a struck hero's fullest power, never the justice power.
#include <gtest/gtest.h>

#include <string>

#include "BossBoard.h"
#include "enemies/ArenaChampionControl.h"
#include "powers/SpecialPower.h"

namespace enemy_tests {
namespace {

// Puts an arena champion on a small drawn board, sets its health and flags by hand, runs single
// evaluation passes and checks what each pass did. Tests about haste and the focussed attack mark
// the taunts as shown beforehand, so that a pending taunt does not take the pass. Each turn has to
// open with StartTurn, which refills the action count that taunts and haste depend on. Powers with
// a chosen charge stand in the hero's slots to show which one a drain picks.
class ChargedPower : public SpecialPower {
public:
    void Charge(int amount) { SetPowerCollected(amount); }
};

class ChampionTest : public BossBoard {
protected:
    // The taunt names are what tauntsPlayed() reports back, so tests can compare the order by
    // name. The health given is the full value; tests lower it afterwards with SetHealth or a hit.
    ArenaChampionControl* Champion(int col, int row, int health = 200) {
        auto* champion = PlaceEnemy<EnemyPathFinder, ArenaChampionControl>("Champion", col, row, health,
                                                                           CharacterRace::ORGANIC, 1.5f);
        champion->characterType = CharacterType::ArenaChampion;
        champion->taunt0 = "Taunt0";
        champion->taunt1 = "Taunt1";
        SetUpBoss(champion, col, row);
        return champion;
    }
    // Writes by index, so the slot must already exist in the hero's list. A power is full when its
    // charge reaches its cost: 5 of the default 5 is full, 99 of 100 is not.
    static ChargedPower* Give(CharacterStateControl* c, int slot, int charge, int cost = 5) {
        auto* p = engine::SceneObject::Create("Power" + std::to_string(slot), c->gameObject())
                      ->AddComponent<ChargedPower>();
        p->powerCost = cost;
        p->Charge(charge);
        c->specialPowers()[static_cast<size_t>(slot)] = p;
        return p;
    }
    // One evaluate pass at the start of a turn (the pass that taunts and then builds its move).
    void FirstPass(ArenaChampionControl* champion) {
        StartTurn(champion);
        Run(champion, champion->EvaluateTurnPhaseCoroutine());
        // Drops the path this pass built, so that the next pass starts without one.
        champion->movementPath.clear();
    }
};

TEST_F(ChampionTest, FallingPastBothTauntsInOneHitPlaysOneTauntInEachOfItsNextTwoTurns) {
    DrawRecorded({"....."});
    ArenaChampionControl* champion = Champion(0, 0);
    champion->SetHealth(160);
    // One hit takes the health from 160, above both taunt levels, to below both, so two taunts are
    // due at once. The third pass must add nothing.
    Hit(champion, 90);
    for (int turn = 0; turn < 3; ++turn) FirstPass(champion);
    EXPECT_EQ(champion->tauntsPlayed(), (std::vector<std::string>{"Taunt0", "Taunt1"}));
    EXPECT_TRUE(champion->hasShownTaunt1);
}

TEST_F(ChampionTest, ATauntWaitsWhileTheChampionHasUsedAnActionThisTurn) {
    DrawRecorded({"....."});
    ArenaChampionControl* champion = Champion(0, 0);
    champion->SetHealth(140);
    StartTurn(champion);
    // Set after StartTurn, which would otherwise refill the count and hide the spent action.
    champion->numActionsRemainThisTurn = 1;
    Run(champion, champion->EvaluateTurnPhaseCoroutine());
    EXPECT_TRUE(champion->tauntsPlayed().empty());
    // The new turn has its full actions again, so the taunt held back is played now and was not
    // lost.
    FirstPass(champion);
    EXPECT_EQ(champion->tauntsPlayed(), (std::vector<std::string>{"Taunt0"}));
}

TEST_F(ChampionTest, BelowHalfHealthHasteGivesItThreeFreshActionsForGood) {
    DrawRecorded({"....."});
    ArenaChampionControl* champion = Champion(0, 0, 100);
    champion->hasShownTaunt0 = champion->hasShownTaunt1 = true;
    champion->SetHealth(49);
    StartTurn(champion);
    champion->evaluatedMovement = true;  // it has moved already
    champion->numActionsRemainThisTurn = 1;
    Run(champion, champion->EvaluateTurnPhaseCoroutine());
    EXPECT_TRUE(champion->extraTurnActivated);
    EXPECT_EQ(champion->numActionsAllowedPerTurn, 3);
    // A second turn start shows that the change lasts: the count is refilled from the raised
    // allowance of 3.
    StartTurn(champion);
    EXPECT_EQ(champion->numActionsRemainThisTurn, 3);
}

TEST_F(ChampionTest, AFocussedAttackUsesScore75RestoresTheOldScoreAndDrainsTheStruckHero) {
    DrawRecorded({"....."});
    PlayerStateControl* hero = PlacePlayer("Hero", 0, 0, 200);
    ChargedPower* full = Give(hero, 1, 5);
    ChargedPower* justice = Give(hero, 4, 5);
    ArenaChampionControl* champion = Champion(1, 0, 100);
    Arm(champion, 5)->Init(champion);
    // Haste is marked as done as well, which leaves the focussed attack for this pass.
    champion->hasShownTaunt0 = champion->hasShownTaunt1 = champion->extraTurnActivated = true;
    champion->SetHealth(15);
    champion->SetAttackScore(6);
    std::vector<int> scores;
    // Added after the score was set to 6, so the first value recorded is the attack's own 75 and
    // the restoring change comes later.
    champion->attackScoreChanged.Add([&] { scores.push_back(champion->attackScore()); });
    StartTurn(champion);
    champion->evaluatedMovement = true;
    Run(champion, champion->EvaluateTurnPhaseCoroutine());
    Step(64);
    EXPECT_FALSE(champion->isSuperCharged) << "spent on the attack";
    EXPECT_EQ(champion->superChargeCounter, 4);
    ASSERT_GE(scores.size(), 2u);
    EXPECT_EQ(scores.front(), 75);
    EXPECT_EQ(champion->attackScore(), 6);
    EXPECT_LT(hero->currHealth, 200);
    EXPECT_EQ(full->powerCollected(), 0) << "a hit that took health drains the full power";
    EXPECT_EQ(justice->powerCollected(), 5);
}

TEST_F(ChampionTest, TheDrainTakesAFullPowerElseTheFullestNeverJusticeAndNothingFromEmptySlots) {
    DrawRecorded({"p...."});
    PlayerStateControl* hero = players[0];
    ChargedPower* nearly = Give(hero, 0, 99, 100);
    ChargedPower* half = Give(hero, 1, 50, 100);
    // Justice is full from the first check on, so picking the 99 % power already proves that it is
    // passed over.
    ChargedPower* justice = Give(hero, 4, 5);
    EXPECT_EQ(ArenaChampionControl::PowerToDrain(hero), nearly) << "99 % when none is full";
    ChargedPower* full = Give(hero, 2, 5);
    EXPECT_EQ(ArenaChampionControl::PowerToDrain(hero), full);
    ChargedPower* full2 = Give(hero, 3, 5);
    // Either full power is a valid choice, so repeated draws check only that nothing else is
    // taken.
    for (int draw = 0; draw < 8; ++draw) {
        SpecialPower* taken = ArenaChampionControl::PowerToDrain(hero);
        EXPECT_TRUE(taken == full || taken == full2);
    }
    for (ChargedPower* p : {nearly, half, full, full2}) p->Charge(0);
    EXPECT_EQ(ArenaChampionControl::PowerToDrain(hero), nullptr) << "the full justice power is never taken";
    EXPECT_EQ(justice->powerCollected(), 5);
    // Keeps the number of slots but empties each one, so the search meets null entries and not a
    // shorter list.
    hero->specialPowers().assign(hero->specialPowers().size(), nullptr);
    EXPECT_EQ(ArenaChampionControl::PowerToDrain(hero), nullptr);
}

}  // namespace
}  // namespace enemy_tests
