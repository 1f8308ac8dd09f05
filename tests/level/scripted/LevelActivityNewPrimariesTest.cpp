// The new-primary activities: the canal ward without Six goes straight to the count and swaps in "kill the
// rest"; Doc meeting Seven's reinforcements counts every board character that is not a hero; the gobblers'
// nest counts only the gobbler kinds and, with none left, changes nothing.
#include "level/scripted/LevelActivityNewPrimaries.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class LevelActivityNewPrimariesTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    template <typename T>
    T* OnTurnList(CharacterType type) {
        T* c = SceneObject::Create("C")->AddComponent<T>();
        c->characterType = type;
        session->characterTurnList.emplace_back(c);
        return c;
    }
    void Run(LevelActivity* activity) {
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
        for (int i = 0; i < 64 * 10 && run.IsRunning(); ++i) {
            session->bannerOpen = false;
            Step();
        }
        ASSERT_FALSE(run.IsRunning());
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(LevelActivityNewPrimariesTest, EachCountsItsOwnTargetsBeforeTheSwap) {
    OnTurnList<PlayerStateControl>(CharacterType::Player_Char);
    OnTurnList<EnemyStateControl>(CharacterType::Gobbler_Toxic);
    OnTurnList<EnemyStateControl>(CharacterType::JackalThug);
    OnTurnList<EnemyStateControl>(CharacterType::Barrier);

    auto* ward = SceneObject::Create("Ward")->AddComponent<LevelActivityCanalWardDestroyed>();
    auto* rest = ward->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    ward->newPrimaryObjective = rest;
    Run(ward);
    EXPECT_EQ(rest->targetKillCount, 3) << "the enemies of the turn list";
    EXPECT_EQ(session->primary.get(), rest);

    auto* seven = SceneObject::Create("Seven")->AddComponent<LevelActivityDocMeetsSevenReinforcements>();
    auto* all = seven->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    seven->newPrimary = all;
    Run(seven);
    EXPECT_EQ(all->targetKillCount, 3) << "every board character but the hero";

    auto* nest = SceneObject::Create("Nest")->AddComponent<LevelActivityBeatersDestroyed>();
    auto* roaches = nest->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    nest->newPrimaryObjective = roaches;
    Run(nest);
    EXPECT_EQ(roaches->targetKillCount, 1) << "only the gobbler kinds";
    EXPECT_EQ(session->primary.get(), roaches);

    session->characterTurnList.erase(session->characterTurnList.begin() + 1);
    auto* empty = SceneObject::Create("Empty")->AddComponent<LevelActivityBeatersDestroyed>();
    empty->newPrimaryObjective = empty->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    Run(empty);
    EXPECT_EQ(session->primary.get(), roaches) << "no gobbler left: nothing changes";
}

}  // namespace
