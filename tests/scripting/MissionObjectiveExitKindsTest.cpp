// Exit objectives: the exits open after the rounds held out, and the escape completes once every player
// that counts has left.
#include "scripting/MissionObjectiveExitKinds.h"

#include <gtest/gtest.h>

#include "board/ExitPoint.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// Each test has one exit, locked from the start, so an open exit later on can only be the
// objective's work.
class MissionObjectiveExitKindsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Loads the real texts, because the tests compare what the objective shows with the same
        // terms looked up here.
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        exit = SceneObject::Create("Exit")->AddComponent<ExitPoint>();
        exit->Lock();
    }
    // Adds a living player with 10 health to the turn list, where the objective can find the
    // players it has to wait for.
    PlayerStateControl* Player(const char* name) {
        auto* p = SceneObject::Create(name)->AddComponent<PlayerStateControl>();
        p->currHealth = p->maxHealth = 10;
        session->characterTurnList.emplace_back(p);
        return p;
    }
    testing_support::ObjectiveSession* session = nullptr;
    ExitPoint* exit = nullptr;
};

TEST_F(MissionObjectiveExitKindsTest, HoldingOutTwoRoundsOpensTheExitsAtTheEndOfRoundThree) {
    PlayerStateControl* rose = Player("Rose");
    auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveGetToExit>();
    o->surviveForTurns = 2;
    o->Init();
    // Builds the expected text for a term. With a number it fills in the "#", and without one it
    // returns the text as it is.
    auto progress = [&](const char* term, int n = -1) {
        std::string text = engine::Localization::Get(term);
        return n < 0 ? text : engine::ReplaceAll(text, "#", std::to_string(n));
    };
    EXPECT_EQ(o->GetUIMissionProgress(), progress("ObjectiveProgress/ExitUnlocksInSomeRounds", 2));
    std::vector<int> counterAtEnd;
    for (int round = 1; round <= 3; ++round) {
        session->roundCount = round;
        // The first completed round leaves the counter at 0, and rounds 2 and 3 bring it to 1 and
        // 2. It then equals surviveForTurns and the exit unlocks, so two rounds held means the end
        // of round three.
        o->RoundComplete();
        counterAtEnd.push_back(o->turnCounter);
        if (round == 2) {
            EXPECT_EQ(o->GetUIMissionProgress(), progress("ObjectiveProgress/ExitUnlocksInOneRound"));
        }
        EXPECT_EQ(exit->IsLocked(), round < 3) << "after round " << round;
    }
    EXPECT_EQ(counterAtEnd, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(o->GetUIMissionProgress(), progress("ObjectiveProgress/GetToTheExit"));
    // An open exit is not enough; the objective completes when Rose, the only player, has left.
    EXPECT_FALSE(o->CheckIsCompleted());
    o->PlayerExited(rose);
    EXPECT_TRUE(o->CheckIsCompleted());
}

TEST_F(MissionObjectiveExitKindsTest, WithoutKilledMeaningFailureTheDeadAreNotWaitedFor) {
    PlayerStateControl* a = Player("A");
    PlayerStateControl* b = Player("B");
    PlayerStateControl* c = Player("C");
    for (bool killedFails : {true, false}) {
        SCOPED_TRACE(killedFails);
        auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveGetToExit>();
        // With -1 there is no number of rounds to hold out, and the exit is still locked at the
        // end of the test.
        o->surviveForTurns = -1;
        o->playerKilledMeansFailure = killedFails;
        o->Init();
        // Health is set to 0 before the kill is reported, so the objective sees a dead player at
        // that moment. In the second pass C is already dead when Init runs.
        c->currHealth = 0;
        o->CharacterKilled(c);
        o->PlayerExited(a);
        o->PlayerExited(b);
        // A and B have left and C never will. If a death means failure the objective fails and
        // stays incomplete; otherwise the two who left are enough.
        EXPECT_EQ(o->CheckIsCompleted(), !killedFails);
        EXPECT_EQ(o->CheckIsFailed(), killedFails);
    }
    EXPECT_TRUE(exit->IsLocked()) << "-1 never opens the exits";
}

}  // namespace
