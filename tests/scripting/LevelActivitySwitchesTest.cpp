// Objective switches: "kill the rest" counts the enemies left and swaps before its banner; the configured
// switch keeps the old objective until its banner has closed.
#include "scripting/LevelActivitySwitches.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/PotPlantStateControl.h"
#include "enemies/TurretStateControl.h"
#include "engine/core/SceneObject.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// The session starts out with a kill objective as its primary, so each test can tell by comparing
// pointers whether and when the switch took place.
class LevelActivitySwitchesTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        old = SceneObject::Create("Old")->AddComponent<MissionObjectiveKillEnemies>();
        session->primary = old;
    }
    // Appends a character of the given control class to the turn list. Unspawned ones are listed
    // as well, so a test can check whether they count.
    template <typename T>
    T* OnTurnList(bool spawned = true) {
        T* c = SceneObject::Create("C")->AddComponent<T>();
        c->isSpawned = spawned;
        session->characterTurnList.emplace_back(c);
        return c;
    }
    testing_support::ObjectiveSession* session = nullptr;
    MissionObjectiveKillEnemies* old = nullptr;
};

TEST_F(LevelActivitySwitchesTest, KillTheRestAsksForEveryEnemyLeftAndSwapsBeforeItsBanner) {
    OnTurnList<EnemyStateControl>();
    OnTurnList<EnemyStateControl>();
    // An enemy still to be spawned counts as left. With the two spawned ones and the turret that
    // makes 4, while the barrier and the plant add nothing.
    OnTurnList<EnemyStateControl>(false);
    OnTurnList<TurretStateControl>();
    OnTurnList<DestructibleBarrierStateControl>();
    OnTurnList<PotPlantStateControl>();
    auto* activity = SceneObject::Create("Switch")->AddComponent<LevelActivitySwitchObjectiveKillRemaining>();
    auto* sweep = activity->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    activity->newPrimaryObjective = sweep;
    // The routine runs up to its first wait inside this call, so the checks below hold without a
    // single step.
    engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
    EXPECT_EQ(sweep->targetKillCount, 4);
    EXPECT_EQ(session->primary.get(), sweep);
    // The order matters: the objective is swapped and spawning stopped before the banner appears,
    // so the count of 4 is not outrun by new arrivals while the banner is open.
    EXPECT_EQ(session->journal, (std::vector<std::string>{"swap", "stop spawning", "banner"}));
    Step(3);
    EXPECT_TRUE(run.IsRunning()) << "waits for the banner";
    // Plays the part of the user interface closing the banner, which is all the routine is waiting
    // for.
    session->bannerOpen = false;
    Step(2);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(LevelActivitySwitchesTest, KillTheRestWithNoEnemyLeftChangesNothing) {
    // A barrier is the only character listed, and since it is no enemy the count is 0. The
    // activity then leaves the primary objective alone and writes no journal entry: no swap, no
    // stop to spawning, no banner.
    OnTurnList<DestructibleBarrierStateControl>();
    auto* activity = SceneObject::Create("Switch")->AddComponent<LevelActivitySwitchObjectiveKillRemaining>();
    activity->newPrimaryObjective = activity->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    activity->StartRoutine(activity->StartActivity());
    EXPECT_EQ(session->primary.get(), old);
    EXPECT_TRUE(session->journal.empty());
}

TEST_F(LevelActivitySwitchesTest, TheConfiguredSwitchKeepsTheOldObjectiveUntilItsBannerCloses) {
    for (bool talk : {false, true}) {
        SCOPED_TRACE(talk);
        // Both passes share one session, so the journal and the primary objective left by the
        // first pass are put back before the second.
        session->journal.clear();
        session->primary = old;
        session->conversationPlayer = talk;
        auto* activity = SceneObject::Create("Switch")->AddComponent<LevelActivitySwitchPrimary>();
        auto* next = activity->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
        activity->newPrimaryObjective = next;
        activity->conversationFile = talk ? "Comic/Holdout01/HoldTheHall" : "";
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
        if (talk) {
            ASSERT_TRUE(StepUntil([&] { return !session->journal.empty(); }, 64));
            // Waits 128 more steps with the conversation open. The journal must still hold only
            // the talk entry, which shows that the banner is held back by the conversation and not
            // by a short delay.
            Step(64 * 2);
            EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Comic/Holdout01/HoldTheHall"}))
                << "the banner waits for the conversation's end";
            session->EndConversation();
            ASSERT_TRUE(StepUntil([&] { return session->bannerOpen; }, 64));
        }
        // Without a conversation no step has run since the start, so the banner must open within
        // the StartRoutine call itself.
        EXPECT_TRUE(session->bannerOpen);
        Step(5);
        // Unlike the kill-the-rest switch, this one still has the old objective in place while the
        // banner is open.
        EXPECT_EQ(session->primary.get(), old);
        // Closing the banner releases the routine, and it also leaves the flag false for the
        // second pass, which waits for it to turn true.
        session->bannerOpen = false;
        ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 10));
        EXPECT_EQ(session->primary.get(), next);
    }
}

}  // namespace
