// The story steps: the exits unlock only where locked, with the announcement; a boss exit plays its
// conversations around the despawn and then makes its objective primary with the banner (Spike's only
// after the banner has closed, with the enemies left as its target).
#include "scripting/StoryBlocks.h"

#include <gtest/gtest.h>

#include "board/ExitPoint.h"
#include "board/triggers/TriggerStandard.h"
#include "enemies/JackalThugBossStateControl.h"
#include "enemies/ZeroChapter1Control.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "scripting/LevelActivityBossExits.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class StoryBlocksTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        session->conversationPlayer = true;
    }
    // Runs the routine, ending each conversation once it has started and closing the banner once open.
    void RunTalking(engine::Component* owner, engine::Routine routine) {
        engine::RoutineHandle run = owner->StartRoutine(std::move(routine));
        for (int i = 0; i < 64 * 10 && run.IsRunning(); ++i) {
            session->EndConversation();
            if (session->bannerOpen) {
                session->journal.push_back("banner closed");
                session->bannerOpen = false;
            }
            Step();
        }
        ASSERT_FALSE(run.IsRunning());
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(StoryBlocksTest, ExitUnlockTouchesOnlyTheLockedExitsAndAnnouncesEach) {
    auto exit = [](bool locked) {
        auto* e = SceneObject::Create("Exit")->AddComponent<ExitPoint>();
        e->unlockEffect = SceneObject::Create("Effect")->AddComponent<TriggerStandard>();
        e->locked = locked;
        return e;
    };
    ExitPoint* open = exit(false);
    ExitPoint* closed = exit(true);
    int announced = 0;
    std::string message;
    auto listener = [&](const std::string& m) {
        ++announced;
        message = m;
    };
    auto id = ExitPoint::unlockAnnouncedEvents.Add(listener);
    story::ExitUnlock();
    ExitPoint::unlockAnnouncedEvents.Remove(id);
    EXPECT_FALSE(closed->locked);
    EXPECT_FALSE(open->locked);
    EXPECT_EQ(announced, 1) << "the open exit is left alone";
    EXPECT_EQ(message, engine::Localization::Get("ObjectiveProgress/GetToTheExit"));
    story::ExitLock();
    EXPECT_TRUE(open->locked);
    EXPECT_TRUE(closed->locked);
}

TEST_F(StoryBlocksTest, ZerosExitTalksAroundHisDespawnThenSwapsInItsObjectiveWithTheBanner) {
    auto* zero = SceneObject::Create("Zero")->AddComponent<ZeroChapter1Control>();
    auto* exit = SceneObject::Create("Exit")->AddComponent<LevelActivityZeroKilled>();
    auto* next = exit->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    exit->zeroChapter1Control = zero;
    exit->conversationFileName = "Before";
    exit->conversationPostBeamOut = "After";
    exit->newPrimaryObjective = next;
    RunTalking(exit, exit->StartActivity());
    EXPECT_EQ(zero->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(session->journal,
              (std::vector<std::string>{"talk Before", "talk After", "swap", "banner", "banner closed"}));
    EXPECT_EQ(session->primary.get(), next);
}

TEST_F(StoryBlocksTest, SpikesExitAnnouncesBeforeItSwapsAndCountsTheEnemiesLeft) {
    auto* spike = SceneObject::Create("Spike")->AddComponent<JackalThugBossStateControl>();
    for (int i = 0; i < 3; ++i)
        session->characterTurnList.emplace_back(SceneObject::Create("Thug")->AddComponent<EnemyStateControl>());
    auto* exit = SceneObject::Create("Exit")->AddComponent<LevelActivitySpikeKilled>();
    auto* next = exit->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    exit->Init(spike);
    exit->newPrimaryObjective = next;
    RunTalking(exit, exit->StartActivity());
    EXPECT_EQ(session->journal, (std::vector<std::string>{"banner", "banner closed", "swap"}));
    EXPECT_EQ(next->targetKillCount, 3);
    EXPECT_EQ(session->primary.get(), next);
}

}  // namespace
