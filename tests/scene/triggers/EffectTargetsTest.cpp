// Effect targets: a looping particle target holds its trigger and its deactivation completes only when the
// last particle has died; the laser's tail waits at the start until the head arrives and the beam completes
// when the tail reaches the end; a thrown body that never comes to rest is not waited for for ever.
#include "scene/triggers/EffectTargets.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class EffectTargetsTest : public testing_support::WorldFixture {};

TEST_F(EffectTargetsTest, ALoopingSystemHoldsItsTriggerUntilItsLastParticleHasDied) {
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "cleared" : "living out");
        engine::SceneObject* fx = engine::SceneObject::Create("Sparks");
        fx->SetActive(false);
        auto* trigger = fx->AddComponent<TriggerStandard>();
        auto* system = fx->AddComponent<engine::ParticleSystem>();
        system->looping = true;
        system->startLifetime = {1, 1};
        auto* target = fx->AddComponent<TargetPlayParticles>();
        target->clearOnDeactivate = clear;
        fx->SetActive(true);
        int completions = 0;
        trigger->completeEvents.Add([&] { ++completions; });
        trigger->Activate();
        Step(64);
        EXPECT_GT(system->particleCount(), 0);
        EXPECT_TRUE(trigger->isActivated) << "held while it loops";
        EXPECT_EQ(completions, 0);

        trigger->Deactivate();
        Step(3);
        if (!clear) {
            EXPECT_GT(system->particleCount(), 0);
            EXPECT_TRUE(trigger->isActivated) << "the particles still alive";
            Step(70);
        }
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_FALSE(trigger->isActivated) << "the deactivation completes with the last particle";
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(system->enabled());
        engine::Destroy(fx);
        Step();
    }
}

TEST_F(EffectTargetsTest, TheLasersTailWaitsUntilTheHeadArrivesThenFollowsItIn) {
    engine::SceneObject* beam = engine::SceneObject::Create("Beam");
    beam->SetActive(false);
    beam->AddComponent<engine::LineRenderer>();
    auto* laser = beam->AddComponent<TargetLaserRenderer>();
    laser->lineLength = 10;
    laser->lineSpeed = 8;
    beam->SetActive(true);
    engine::SceneObject* victim = engine::SceneObject::Create("Victim");
    victim->transform().SetPosition({4, 0, 0});
    int hits = 0;
    laser->Activate({0, 0, 0}, &victim->transform(), 0.0f, [&] { ++hits; });
    Step(2);
    auto* line = beam->GetComponent<engine::LineRenderer>();
    EXPECT_TRUE(line->enabled());
    Step(20);
    EXPECT_EQ(laser->tail(), (engine::Vec3{0, 0, 0})) << "a beam longer than the way: the tail waits at the start";
    EXPECT_GT(laser->head().x, 2.0f);
    Step(12);
    EXPECT_EQ(hits, 1);
    EXPECT_GT(laser->tail().x, 0.0f) << "then the beam shrinks towards the end";
    EXPECT_FALSE(laser->isComplete);
    ASSERT_TRUE(StepUntil([&] { return laser->isComplete; }, 64));
    EXPECT_EQ(laser->tail(), (engine::Vec3{4, 0, 0}));
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(hits, 1);
}

TEST_F(EffectTargetsTest, ABodyThatNeverRestsStillShrinksAwayAfterABound) {
    engine::SceneObject* shard = engine::SceneObject::Create("Shard");
    shard->SetActive(false);
    shard->AddComponent<engine::BoxCollider>();
    shard->AddComponent<engine::Rigidbody>();
    shard->AddComponent<engine::MeshRenderer>();
    auto* target = shard->AddComponent<TargetExplodePhysics>();
    target->scaleTime = 0.5f;
    shard->SetActive(true);
    target->Activate();
    Step(64);
    EXPECT_FALSE(target->isComplete) << "falling, with nothing to land on";
    EXPECT_TRUE(StepUntil([&] { return target->isComplete; },
                          static_cast<int>((TargetExplodePhysics::kMaxSettleSeconds + 1.0f) * 64)));
    EXPECT_FALSE(shard->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_NEAR(shard->transform().localScale.x, 0.0f, 1e-6f);
}

}  // namespace
