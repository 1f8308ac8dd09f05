// The confessor and the Five: the strike on a hostile anywhere in the square around it followed by the
// teleport that ends its turn (never leaving fewer than no actions), the eye beam through everyone on its
// line, whom it lines up with, the two exits, and whom a Five counts as hostile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossBoard.h"
#include "combat/PersistentTargetedEffect.h"
#include "enemies/InitiateConfessorControl.h"
#include "scripting/LevelActivityBossExits.h"

namespace enemy_tests {
namespace {

// Plays the confessor and FiveStateControl enemies on small drawn boards, then reads back health,
// position, turn flags and log lines. The tests draw the board before placing anyone, and
// Confessor() builds either kind of boss with the same settings. Whole turns go through StartTurn
// and then Run on EvaluateTurnPhaseCoroutine, while the beam, the despawn and the targeting
// questions are called directly so that nothing else in a turn can affect the answer. Where a blow
// is expected, Step moves the board on before health is read.
class ConfessorTest : public BossBoard {
protected:
    // Kind lets a FiveStateControl be built by the same steps; it then also carries the
    // InitiateConfessor character type, so a test tells the two apart by class and not by
    // characterType. Health is 40, and reach sets how far the square around the boss extends.
    template <typename Kind = InitiateConfessorControl>
    Kind* Confessor(int col, int row, float reach = 1.0f, bool runsAway = false) {
        auto* c = PlaceEnemy<EnemyPathFinder, Kind>("Confessor", col, row, 40, CharacterRace::ORGANIC, reach);
        c->characterType = CharacterType::InitiateConfessor;
        c->numActionsAllowedPerTurn = 2;
        c->runsAwayWhenKilled = runsAway;
        engine::SceneObject* owner = c->gameObject();
        // Only a boss that runs away gets an exit activity, hung on a child of its own object. It
        // is assigned before SetUpBoss, so the set-up already finds it in place.
        if (runsAway)
            c->activityWhenKilled =
                engine::SceneObject::Create("Exit", owner)->AddComponent<LevelActivityBossDespawn>();
        SetUpBoss(c, col, row);
        Arm(c, 4);
        return c;
    }
    // True only when a Blind effect is present and its longest duration equals kBlindTurns
    // exactly, so a blind of another length counts as a failure too. The null check comes first
    // because a character without the effect has nothing to ask.
    static bool Blinded(CharacterStateControl* c) {
        auto* blind = c->persistentStateControl->GetEffect(PersistentEffectType::Blind);
        return blind && blind->GetMaxDuration() == InitiateConfessorControl::kBlindTurns;
    }
};

TEST_F(ConfessorTest, AHostileDiagonallyBesideItIsStruckThenItTeleportsAndItsTurnEndsWithNoActionsLeft) {
    // Seven columns matter: from column 1 with reach 1 the square covers columns 0 to 2, which
    // leaves columns 3 to 6 for the teleport.
    DrawRecorded({"MMMMMMM", "MMMMMMM", "MMMMMMM"});
    // Both players stand on corners of the square, so only the search order decides who is struck:
    // row 0 comes before row 2.
    PlayerStateControl* first = PlacePlayer("Below", 0, 0);
    PlayerStateControl* second = PlacePlayer("Above", 2, 2);
    auto* confessor = Confessor(1, 1);
    FieldElement* before = confessor->characterFieldElement.get();
    StartTurn(confessor);
    Run(confessor, confessor->EvaluateTurnPhaseCoroutine());
    Step(16);
    EXPECT_LT(first->currHealth, 30) << "the first hostile of the square, rows ascending, is struck";
    EXPECT_EQ(second->currHealth, 30) << "only the first";
    EXPECT_NE(confessor->characterFieldElement.get(), before) << "then it teleports";
    EXPECT_GT(confessor->characterFieldElement->FieldElementCol(), 2) << "out of its own sight";
    EXPECT_TRUE(confessor->turnEnded);
    EXPECT_EQ(confessor->numActionsRemainThisTurn, 0) << "the strike used one of two; never below none";
}

TEST_F(ConfessorTest, WithNoTileOutOfSightTheTeleportIsLoggedAndTheTurnStillEnds) {
    DrawRecorded({"MMM", "MMM"});
    PlacePlayer("Beside", 1, 1);
    // A reach of 5 from the corner covers all of this 3 by 2 board, so no tile is left for the
    // teleport to choose.
    auto* confessor = Confessor(0, 0, 5.0f);
    FieldElement* before = confessor->characterFieldElement.get();
    // The capture has to exist before the turn runs, or the message would be missed.
    engine::LogCapture log;
    StartTurn(confessor);
    Run(confessor, confessor->EvaluateTurnPhaseCoroutine());
    EXPECT_TRUE(log.Contains("six tried to teleport to a null location."));
    EXPECT_EQ(confessor->characterFieldElement.get(), before);
    EXPECT_TRUE(confessor->turnEnded);
    EXPECT_EQ(confessor->numActionsRemainThisTurn, 0);
}

TEST_F(ConfessorTest, TheEyeBeamHitsEveryoneOnItsLineForTenAndBlindsThemThroughAll) {
    DrawRecorded({"MMMMMM", "MMMMMM"});
    // The boss stands in row 1, so that row is the beam's line. The ally at column 2 is in front
    // of the target and the player at column 5 is behind it; neither may stop the beam or be
    // spared by it.
    auto* confessor = Confessor(0, 1);
    EnemyStateControl* ally = PlaceEnemy<EnemyPathFinder>("Ally", 2, 1);
    PlayerStateControl* target = PlacePlayer("Target", 3, 1);
    PlayerStateControl* behind = PlacePlayer("Behind", 5, 1);
    PlayerStateControl* aside = PlacePlayer("Aside", 3, 0);
    Run(confessor, confessor->ShootWithEyes(engine::Ref<CharacterStateControl>(target)));
    Step(16);
    // Ten points each: the players go from 30 to 20 and the ally from 20 to 10, so the beam does
    // not tell friend from foe.
    for (auto [c, health] :
         std::vector<std::pair<CharacterStateControl*, int>>{{ally, 10}, {target, 20}, {behind, 20}}) {
        EXPECT_EQ(c->currHealth, health) << c->gameObject()->name;
        EXPECT_TRUE(Blinded(c)) << c->gameObject()->name << " blinded for 2";
    }
    EXPECT_EQ(aside->currHealth, 30) << "off the line";
    EXPECT_FALSE(Blinded(aside));
}

TEST_F(ConfessorTest, ItLinesUpWithTheFirstHostileOfTheTurnListAndAFiveWithEnemiesToo) {
    DrawRecorded({"MMMMMM", "MMMMMM", "MMMMMM"});
    auto* confessor = Confessor(0, 1);
    EnemyStateControl* enemy = PlaceEnemy<EnemyPathFinder>("Enemy", 1, 1);
    PlayerStateControl* far = PlacePlayer("Far", 5, 1);
    PlacePlayer("Near", 0, 2);
    PlacePlayer("Off", 3, 0);
    // Near is one tile away in column 0, yet Far, five tiles away in row 1, is returned because it
    // was placed first. Off shares neither row nor column, and the enemy at column 1 is passed
    // over although it is closer on the same row, since a confessor does not count it as hostile.
    EXPECT_EQ(confessor->FindOrthoPlayer(), far) << "turn-list order, not distance";
    // From column 1, row 0, both the enemy above it and the player Off in its row are lined up, so
    // the enemy has to be accepted as a target to be the answer.
    auto* five = Confessor<FiveStateControl>(1, 0);
    EXPECT_EQ(five->FindOrthoPlayer(), enemy) << "a Five lines up with an enemy as readily as a player";
}

TEST_F(ConfessorTest, AFiveRegardsEveryoneButFivesAsHostile) {
    DrawRecorded({"MMMMM", "MMMMM"});
    auto* five = Confessor<FiveStateControl>(0, 0);
    auto* otherFive = Confessor<FiveStateControl>(4, 1);
    auto* confessor = Confessor(2, 1);
    EnemyStateControl* enemy = PlaceEnemy<EnemyPathFinder>("Enemy", 1, 1);
    PlayerStateControl* hero = PlacePlayer("Hero", 3, 0);
    struct Case {
        CharacterStateControl* other;
        bool hostile;
    };
    // The last two rows are the edge cases: a Five is not hostile to itself, and a null character
    // counts as hostile because it is not a Five. That null is also why the failure message checks
    // the pointer before reading a name.
    for (const Case& c : std::vector<Case>{{hero, true},
                                           {enemy, true},
                                           {confessor, true},
                                           {otherFive, false},
                                           {five, false},
                                           {nullptr, true}})
        EXPECT_EQ(five->IsHostile(c.other), c.hostile) << (c.other ? c.other->gameObject()->name : "none");
}

TEST_F(ConfessorTest, ItsDeathTakesEveryOtherEnemyUnlessItRunsAwayAtItsFloor) {
    for (bool runsAway : {false, true}) {
        DrawRecorded({"MMMMM", "MMMMp"});
        auto* confessor = Confessor(0, 1, 1.0f, runsAway);
        EnemyStateControl* sturdy = PlaceEnemy<EnemyPathFinder>("Sturdy", 2, 0, 80);
        auto* five = Confessor<FiveStateControl>(3, 0);
        // 60 is more than the boss's 40 health but less than the 80 of Sturdy, so Sturdy's death
        // can only come from the boss dying and not from a blow of that size.
        Hit(confessor, 60);
        Step(16);
        if (runsAway) {
            EXPECT_EQ(confessor->currHealth, 1) << "held at its floor";
            EXPECT_TRUE(sturdy->IsAlive());
            EXPECT_TRUE(five->IsAlive());
            // A second blow at the floor checks that the exit is not queued again: the size below
            // must still be 1.
            Hit(confessor, 5);
            ASSERT_EQ(session->queued.size(), 1u) << "its exit is queued once";
            // The despawn is run by hand, since the session here holds the queued exit in a list
            // that the test can inspect.
            Run(confessor, confessor->Despawn());
            EXPECT_EQ(session->KillsOf(confessor), 1) << "the despawn reports it once";
        } else {
            EXPECT_FALSE(confessor->IsAlive());
            EXPECT_FALSE(sturdy->IsAlive()) << "whatever its health";
            EXPECT_FALSE(five->IsAlive());
            EXPECT_TRUE(session->queued.empty());
        }
    }
}

}  // namespace
}  // namespace enemy_tests
