// The other kill objectives: the round budget of the timed kind (and its Easy bonus), kinds listed twice,
// kills within one player turn.
#include "scripting/MissionObjectiveKillKinds.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class MissionObjectiveKillKindsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testing_support::UseFreshSave(saveFolder() / "appdata");
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    void TearDown() override {
        worldPtr.reset();
        ZQPlayerPrefs::Unload();
        WorldFixture::TearDown();
    }
    EnemyStateControl* Enemy(CharacterType type = CharacterType::Zozezi) {
        auto* e = SceneObject::Create("E")->AddComponent<EnemyStateControl>();
        e->characterType = type;
        return e;
    }
    // Ends rounds until the counter reads `round`, telling the objective at each end.
    void EndRoundsUntil(MissionObjective* o, int round) {
        while (session->roundCount < round) {
            ++session->roundCount;
            o->RoundComplete();
        }
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(MissionObjectiveKillKindsTest, TheTimedKindFailsAtTheEndOfItsLastRoundAndEasyAddsTwoOnce) {
    struct Case {
        SaveControl::Difficulty difficulty;
        int failsAtEndOfRound;
        int easyLogs;
    };
    for (Case c : {Case{SaveControl::Difficulty::Normal, 4, 0}, Case{SaveControl::Difficulty::Easy, 6, 1}}) {
        SCOPED_TRACE(c.failsAtEndOfRound);
        SaveControl::instance()->SetDifficulty(c.difficulty);
        engine::LogCapture log;
        session->roundCount = 0;
        auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveKillEnemiesTimed>();
        o->targetKillCount = 2;
        o->turnLimit = 3;
        o->Init();
        EndRoundsUntil(o, c.failsAtEndOfRound - 1);
        EXPECT_FALSE(o->CheckIsFailed());
        o->CharacterKilled(Enemy());
        EXPECT_FALSE(o->CheckIsCompleted());
        EndRoundsUntil(o, c.failsAtEndOfRound);
        EXPECT_TRUE(o->CheckIsFailed());
        o->CharacterKilled(Enemy());
        EXPECT_FALSE(o->CheckIsCompleted()) << "too late";
        EXPECT_EQ(
            log.CountText("EASY MODE: Adding 2 extra rounds to MissionObjectiveKillEnemiesTimed objective."),
            c.easyLogs);
    }
}

TEST_F(MissionObjectiveKillKindsTest, AKindListedTwiceCountsTwice) {
    auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveKillEnemiesType>();
    o->targetKillCount = 3;
    o->requiredEnemyTypes = {CharacterType::Zozezi, CharacterType::Turret, CharacterType::Zozezi};
    o->CharacterKilled(Enemy(CharacterType::Zozezi));
    EXPECT_EQ(o->currentKillCount, 2);
    o->CharacterKilled(Enemy(CharacterType::Barrier));
    EXPECT_FALSE(o->CheckIsCompleted());
    o->CharacterKilled(Enemy(CharacterType::Turret));
    EXPECT_TRUE(o->CheckIsCompleted());
}

TEST_F(MissionObjectiveKillKindsTest, KillsInOneTurnCountOnlyWhileAPlayerActsAndResetAtTheTurnEnd) {
    auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveKillMultipleEnemies>();
    o->targetKillCount = 3;
    auto* player = SceneObject::Create("P")->AddComponent<PlayerStateControl>();
    session->current = Enemy();
    o->CharacterKilled(Enemy());
    EXPECT_EQ(o->currentKillCount, 0) << "an enemy's turn";
    session->current = player;
    o->CharacterKilled(Enemy());
    o->CharacterKilled(Enemy());
    o->TurnComplete();
    o->CharacterKilled(Enemy());
    EXPECT_FALSE(o->CheckIsCompleted()) << "three kills over two turns";
    o->CharacterKilled(Enemy());
    o->CharacterKilled(Enemy());
    EXPECT_TRUE(o->CheckIsCompleted());
}

}  // namespace
