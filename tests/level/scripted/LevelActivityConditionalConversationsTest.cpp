// Conversations on a condition: two logic gates in one turn raise both pillars and play both
// conversations at that turn's end, a third does neither; Malady's flight is taken care of once; the
// garden's wrap-up puts the fire out behind the overlay's fade between its two conversations.
#include "level/scripted/LevelActivityConditionalConversations.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "enemies/EnemyMaladyStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "level/ScreenFade.h"
#include "level/scripted/LevelActivityLogicGateDestroyed.h"
#include "scene/effects/GameplayEffects.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// Needs no board: the activities run against a session whose journal records each conversation as
// "talk" plus its name, and the tests compare that journal for content and order.
class LevelActivityConditionalConversationsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        session->conversationPlayer = true;
    }
    // Runs the activity, ending each conversation it starts once it has started.
    void RunTalking(LevelActivity* activity) {
        // The call to end a conversation comes before every step, whether or not one is playing,
        // so an activity that waits for its conversations moves on by itself. The limit is five
        // seconds. A failed assertion in here leaves only this helper, not the test that called
        // it.
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
        for (int i = 0; i < 64 * 5 && run.IsRunning(); ++i) {
            session->EndConversation();
            Step();
        }
        ASSERT_FALSE(run.IsRunning());
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(LevelActivityConditionalConversationsTest, TwoGatesInOneTurnRaiseBothPillarsAndPlayBothConversationsTheThirdNothing) {
    auto pillar = [](const char* name) {
        SceneObject* tile = SceneObject::Create(name);
        // The tile stays inactive until its pillar, heights and times are set, so anything that
        // runs on activation finds them filled in.
        tile->SetActive(false);
        SceneObject* p = SceneObject::Create("Pillar", tile);
        auto* bridge = tile->AddComponent<JusticeInteriorBridgeTile>();
        bridge->pillar = p;
        bridge->loweredHeight = -1;
        bridge->delay = 0;
        bridge->interval = 0.25f;
        tile->SetActive(true);
        return bridge;
    };
    JusticeInteriorBridgeTile* first = pillar("First");
    JusticeInteriorBridgeTile* second = pillar("Second");
    auto* gates = SceneObject::Create("Gates")->AddComponent<LevelActivityLogicGateDestroyed>();
    gates->bridge = {first, second};
    gates->convosOnDestruction = {"GateOne", "GateTwo"};
    auto* gate = SceneObject::Create("Gate")->AddComponent<EnemyStateControl>();
    gate->characterType = CharacterType::Logic_Gate;
    // One gate object is reported twice, since the activity counts reports. The first report goes
    // with the first pillar and conversation, the second with the second.
    gates->CharacterKilled(gate);
    gates->CharacterKilled(gate);
    // 40 steps are 0.625 s, enough for both pillars to climb from -1 to 0 with no delay and an
    // interval of 0.25 s.
    Step(40);
    EXPECT_FLOAT_EQ(first->pillar->transform().localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(second->pillar->transform().localPosition().y, 0.0f);
    ASSERT_TRUE(gates->CheckMidLevelActivation());
    RunTalking(gates);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk GateOne", "talk GateTwo"}));
    // Both lists have only two entries, so a third report has no pillar or conversation to use. It
    // is still counted, but it must not ask for another run.
    gates->CharacterKilled(gate);
    EXPECT_FALSE(gates->CheckMidLevelActivation());
    EXPECT_EQ(gates->numLogicGatesDestroyed, 3);
}

TEST_F(LevelActivityConditionalConversationsTest, MaladysFlightIsTakenCareOfOnceThoughSheStillWantsToLeave) {
    auto* malady = SceneObject::Create("Malady")->AddComponent<EnemyMaladyStateControl>();
    malady->characterType = CharacterType::Malady;
    auto* flight = SceneObject::Create("Flight")->AddComponent<LevelActivityMaladyKilledRunsAway>();
    // The control is assigned directly, so neither a turn list nor Init is needed to find Malady.
    flight->maladyControl = malady;
    EXPECT_FALSE(flight->CheckMidLevelActivation());
    malady->wantsToExitLevel = true;
    ASSERT_TRUE(flight->CheckMidLevelActivation());
    flight->convoFilePre = "Pre";
    RunTalking(flight);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Pre"}));
    // Her wish to leave is still set, so the refusal must come from what the activity remembers of
    // its own run.
    EXPECT_FALSE(flight->CheckMidLevelActivation()) << "the next turn end asks again: no second run";
}

// An overlay that notes the fade asked of it and runs the action when the test says so.
class NotedFade : public ScreenFade {
public:
    std::vector<float> times;
    std::function<void()> action;
    void FadeWithAction(std::function<void()> whenFaded, float fade, float pause, float reveal) override {
        times = {fade, pause, reveal};
        action = std::move(whenFaded);
    }
};

TEST_F(LevelActivityConditionalConversationsTest, TheGardenWrapUpFadesBetweenItsConversationsAndWithoutAnOverlayStillGoesOn) {
    NotedFade fade;
    // The overlay is a local object registered by address, so it has to be unregistered before it
    // goes out of scope.
    ScreenFade::Register(&fade);
    auto* wrapUp = SceneObject::Create("WrapUp")->AddComponent<LevelActivityReturnToGardenWrapUp>();
    wrapUp->preCleanupConversation = "Before";
    wrapUp->postCleanupConversation = "After";
    engine::RoutineHandle run = wrapUp->StartRoutine(wrapUp->StartActivity());
    Step();
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Before"}));
    EXPECT_TRUE(fade.times.empty()) << "the fade waits for the first conversation";
    session->EndConversation();
    Step(2);
    EXPECT_EQ(fade.times, (std::vector<float>{1.0f, 0.3f, 1.0f}));
    // 3.2 * 64 is cut to 204 steps; with the two before, about 3.22 s have passed, just short of
    // 3.3 s. The 12 steps that follow bring it to about 3.4 s, past the start of the second
    // conversation.
    Step(static_cast<int>(3.2f * 64));
    EXPECT_EQ(session->journal.size(), 1u) << "3.3 s pass before the second conversation";
    Step(12);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Before", "talk After"}));
    {
        engine::LogCapture log;
        ASSERT_TRUE(fade.action);
        // The second conversation has already begun although the action had not run until now: the
        // activity waits for time, not for the overlay to report back.
        fade.action();
        EXPECT_TRUE(log.ContainsSubstring("no burning garden")) << "a look without the fire is told, not crashed";
    }
    session->EndConversation();
    Step();
    EXPECT_FALSE(run.IsRunning());
    ScreenFade::Unregister(&fade);

    session->journal.clear();
    engine::LogCapture log;
    // With the overlay unregistered, the same object runs again from the start. Both conversations
    // must still play in order, and the log tells that the change happened in plain sight.
    RunTalking(wrapUp);
    EXPECT_TRUE(log.ContainsSubstring("plain sight"));
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Before", "talk After"}));
}

}  // namespace
