// The logic-gate activity: each destroyed gate raises the next bridge pillar and queues the next
// conversation; other deaths do nothing, and gates beyond the pillars or the conversations add neither.
#include "level/scripted/LevelActivityLogicGateDestroyed.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "engine/core/SceneObject.h"
#include "scene/effects/GameplayEffects.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class LevelActivityLogicGateDestroyedTest : public testing_support::WorldFixture {
protected:
    // A bridge tile whose pillar stands at height 2 and waits at -1.
    JusticeInteriorBridgeTile* Pillar(const char* name) {
        engine::SceneObject* tile = engine::SceneObject::Create(name);
        tile->SetActive(false);
        engine::SceneObject* pillar = engine::SceneObject::Create("Pillar", tile);
        pillar->transform().SetLocalPosition({0, 2, 0});
        auto* bridge = tile->AddComponent<JusticeInteriorBridgeTile>();
        bridge->pillar = pillar;
        bridge->loweredHeight = -1;
        bridge->delay = 0;
        bridge->interval = 0.25f;
        tile->SetActive(true);
        return bridge;
    }
    static float Height(JusticeInteriorBridgeTile* tile) {
        return tile->pillar->transform().localPosition().y;
    }
    CharacterStateControl* Character(CharacterType type) {
        auto* c = engine::SceneObject::Create("Character")->AddComponent<EnemyStateControl>();
        c->characterType = type;
        return c;
    }
};

TEST_F(LevelActivityLogicGateDestroyedTest, EachGateRaisesTheNextPillarAndQueuesTheNextConversation) {
    JusticeInteriorBridgeTile* first = Pillar("First");
    JusticeInteriorBridgeTile* second = Pillar("Second");
    auto* activity = engine::SceneObject::Create("Gates")->AddComponent<LevelActivityLogicGateDestroyed>();
    activity->bridge = {first, second};
    activity->convosOnDestruction = {"Comic/Ch1/GateOne"};

    activity->CharacterKilled(Character(CharacterType::Zozezi));
    EXPECT_EQ(activity->numLogicGatesDestroyed, 0) << "only gates count";
    EXPECT_FALSE(activity->CheckMidLevelActivation());

    activity->CharacterKilled(Character(CharacterType::Logic_Gate));
    EXPECT_TRUE(activity->CheckMidLevelActivation());
    Step(30);
    EXPECT_FLOAT_EQ(Height(first), 2.0f);
    EXPECT_FLOAT_EQ(Height(second), -1.0f) << "one pillar a gate";

    // Without a conversation player the conversation ends at once; none is left for the next gate.
    bool done = false;
    activity->StartRoutine([](LevelActivityLogicGateDestroyed* a, bool* d) -> engine::Routine {
        co_await a->StartActivity();
        *d = true;
    }(activity, &done));
    ASSERT_TRUE(StepUntil([&done] { return done; }, 10));
    EXPECT_EQ(activity->convoIndex, 1);
    EXPECT_FALSE(activity->CheckMidLevelActivation());

    activity->CharacterKilled(Character(CharacterType::Logic_Gate));
    EXPECT_FALSE(activity->CheckMidLevelActivation()) << "no conversation left";
    Step(30);
    EXPECT_FLOAT_EQ(Height(second), 2.0f);
    activity->CharacterKilled(Character(CharacterType::Logic_Gate));
    EXPECT_EQ(activity->numLogicGatesDestroyed, 3) << "a gate beyond the pillars raises nothing";
    Step(5);
}

}  // namespace
