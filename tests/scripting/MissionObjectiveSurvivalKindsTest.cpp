// Survival objectives: which round ends count (also after becoming primary), finishing within rounds, and
// damage that fails the unhurt objective.
#include "scripting/MissionObjectiveSurvivalKinds.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class MissionObjectiveSurvivalKindsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        auto* hero = SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
        hero->currHealth = 10;
        session->characterTurnList.emplace_back(hero);
    }
    // The rounds, by their number, at whose end the objective's count rose.
    std::vector<int> CountedRounds(MissionObjectiveSurviveNTurns* o, int fromRound, int toRound) {
        std::vector<int> counted;
        for (int round = fromRound; round <= toRound; ++round) {
            session->roundCount = round;
            int before = o->currentTurnCount;
            o->RoundComplete();
            if (o->currentTurnCount > before) counted.push_back(round);
        }
        return counted;
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(MissionObjectiveSurvivalKindsTest, SurvivingCountsFromRoundTwoOrTwoRoundsAfterBecomingPrimary) {
    auto* fromStart = SceneObject::Create("A")->AddComponent<MissionObjectiveSurviveNTurns>();
    fromStart->targetTurnCount = 3;
    auto* after = fromStart->gameObject()->AddComponent<LevelActivity>();
    fromStart->completeLevelActivies = {after};
    fromStart->Init();
    EXPECT_EQ(CountedRounds(fromStart, 1, 3), (std::vector<int>{2, 3}));
    EXPECT_FALSE(fromStart->CheckIsCompleted());
    EXPECT_EQ(CountedRounds(fromStart, 4, 4), (std::vector<int>{4}));
    EXPECT_TRUE(fromStart->CheckIsCompleted());
    ASSERT_EQ(session->roundCompleteActivities.size(), 1u) << "its activities run in that round end's queue";

    auto* swapped = SceneObject::Create("B")->AddComponent<MissionObjectiveSurviveNTurns>();
    swapped->targetTurnCount = 3;
    swapped->Init();
    session->roundCount = 4;  // during round 5
    swapped->AddedAsNewPrimary();
    EXPECT_EQ(CountedRounds(swapped, 5, 9), (std::vector<int>{7, 8, 9}));

    for (auto& c : session->characterTurnList) c->currHealth = 0;
    EXPECT_FALSE(swapped->CheckIsCompleted()) << "nobody left alive";
}

TEST_F(MissionObjectiveSurvivalKindsTest, AWinInTheLastTurnOfTheLastRoundStillCounts) {
    auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveTurnCountIsBelow>();
    o->targetTurnCount = 3;
    auto* someone = session->characterTurnList[0].get();
    for (int round = 1; round <= 4; ++round) {
        o->CharacterTurnBegins(someone);
        session->roundCount = round;
        o->RoundComplete();
    }
    EXPECT_TRUE(o->CheckIsCompleted()) << "the status is asked after round 4's end";
    o->CharacterTurnBegins(someone);
    EXPECT_FALSE(o->CheckIsCompleted()) << "a win during round 5";
}

TEST_F(MissionObjectiveSurvivalKindsTest, AnyDamageToAPlayerFailsTheUnhurtObjective) {
    auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveNoDamage>();
    o->CharacterDamaged(SceneObject::Create("E")->AddComponent<EnemyStateControl>());
    EXPECT_TRUE(o->CheckIsCompleted());
    o->CharacterDamaged(session->characterTurnList[0].get());
    EXPECT_FALSE(o->CheckIsCompleted());
    EXPECT_TRUE(o->CheckIsFailed());
}

}  // namespace
