// Conversations on a condition: two logic gates in one turn raise both pillars and play both
// conversations at that turn's end, a third does neither; Malady's flight is taken care of once.
#include "level/scripted/LevelActivityConditionalConversations.h"

#include <gtest/gtest.h>

#include "enemies/EnemyMaladyStateControl.h"
#include "engine/core/SceneObject.h"
#include "level/scripted/LevelActivityLogicGateDestroyed.h"
#include "scene/effects/GameplayEffects.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class LevelActivityConditionalConversationsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        session->conversationPlayer = true;
    }
    // Runs the activity, ending each conversation it starts once it has started.
    void RunTalking(LevelActivity* activity) {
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
    gates->CharacterKilled(gate);
    gates->CharacterKilled(gate);
    Step(40);
    EXPECT_FLOAT_EQ(first->pillar->transform().localPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(second->pillar->transform().localPosition.y, 0.0f);
    ASSERT_TRUE(gates->CheckMidLevelActivation());
    RunTalking(gates);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk GateOne", "talk GateTwo"}));
    gates->CharacterKilled(gate);
    EXPECT_FALSE(gates->CheckMidLevelActivation());
    EXPECT_EQ(gates->numLogicGatesDestroyed, 3);
}

TEST_F(LevelActivityConditionalConversationsTest, MaladysFlightIsTakenCareOfOnceThoughSheStillWantsToLeave) {
    auto* malady = SceneObject::Create("Malady")->AddComponent<EnemyMaladyStateControl>();
    malady->characterType = CharacterType::Malady;
    auto* flight = SceneObject::Create("Flight")->AddComponent<LevelActivityMaladyKilledRunsAway>();
    flight->maladyControl = malady;
    EXPECT_FALSE(flight->CheckMidLevelActivation());
    malady->wantsToExitLevel = true;
    ASSERT_TRUE(flight->CheckMidLevelActivation());
    flight->convoFilePre = "Pre";
    RunTalking(flight);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Pre"}));
    EXPECT_FALSE(flight->CheckMidLevelActivation()) << "the next turn end asks again: no second run";
}

}  // namespace
