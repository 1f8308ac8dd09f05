// Tests of triggers and trigger pools: activation timing, completion and reuse.
#include "board/triggers/TriggerStandard.h"

#include <gtest/gtest.h>

#include "board/triggers/Target.h"
#include "board/triggers/TriggerPool.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

// A target that completes at once and counts its activations.
class CountingTarget : public game::Target {
public:
    int activations = 0;
    void Activate() override {
        ++activations;
        // Completing inside the call means the trigger's next check of its targets can already end
        // the activation.
        isComplete = true;
    }
};

class TriggerStandardTest : public testing_support::WorldFixture {};

}  // namespace

VQZ_COMPONENT(CountingTarget, game::Target) {}

// Traces the timing frame by frame: the calls reach no target, the first step activates it, and
// the second finds it complete, raises the event and clears isActivated.
TEST_F(TriggerStandardTest, TargetsActivateOneFrameLaterAndCompleteAfterAnother) {
    engine::SceneObject* o = engine::SceneObject::Create("FX");
    auto* target = engine::SceneObject::Create("Target", o)->AddComponent<CountingTarget>();
    auto* trigger = o->AddComponent<game::TriggerStandard>();
    int completed = 0;
    trigger->completeEvents.Add([&] { ++completed; });
    trigger->Activate();
    // Both calls come before any frame, and the count of 1 after the first step shows that they do
    // not add up to two activations.
    trigger->Activate();  // the last call wins
    EXPECT_TRUE(trigger->isActivated);
    EXPECT_EQ(target->activations, 0);
    Step();
    EXPECT_EQ(target->activations, 1);
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(trigger->isActivated);
}

TEST_F(TriggerStandardTest, InactiveTriggersDoNothing) {
    engine::SceneObject* o = engine::SceneObject::Create("FX");
    auto* trigger = o->AddComponent<game::TriggerStandard>();
    o->SetActive(false);
    trigger->Activate();
    // The overload with an explicit delay is refused as well, so a zero delay is no way around the
    // inactive check.
    trigger->Activate(0.0f);
    EXPECT_FALSE(trigger->isActivated);
}

TEST_F(TriggerStandardTest, PoolHandsOutIdleTriggersAndGrowsWhenAllAreBusy) {
    engine::TemplateBuilder fx("Spark");
    fx.root()->AddComponent<game::TriggerStandard>();
    fx.Register("Prefabs/Test/Spark");
    engine::TemplateBuilder poolTemplate("SparkPool");
    // This component belongs to the template and carries the settings; the pool under test is the
    // one on the instance made from it.
    auto* config = poolTemplate.root()->AddComponent<game::TriggerPool>();
    config->triggerResourcePath = "Prefabs/Test/Spark";
    config->initialInstanceCount = 1;
    auto* pool = engine::Instantiate(poolTemplate.Build())->GetComponent<game::TriggerPool>();
    // The initial instance exists as soon as the pool is instantiated, before anything is asked of
    // it.
    ASSERT_EQ(pool->triggerList.size(), 1u);

    game::TriggerStandard* first = pool->GetTrigger();
    EXPECT_EQ(pool->GetTrigger(), first);  // not reserved until activated
    // No step is needed: isActivated turns true within Activate, so the very next GetTrigger
    // already sees this one as busy.
    first->Activate();
    game::TriggerStandard* second = pool->GetTrigger();
    EXPECT_NE(second, first);
    // A trigger made on demand is parented under the pool and joins its list, going from 1 entry
    // to 2.
    EXPECT_EQ(second->gameObject()->parent(), pool->gameObject());
    EXPECT_EQ(pool->triggerList.size(), 2u);

    // Captured from here on, so the message can only come from the pool below, which has neither a
    // template nor a path. It reports that and returns null.
    engine::LogCapture log;
    auto* empty = engine::SceneObject::Create("Empty")->AddComponent<game::TriggerPool>();
    EXPECT_FALSE(empty->GetTrigger());
    EXPECT_TRUE(log.Contains("Attempting to create instance without template or resource path!"));
}
