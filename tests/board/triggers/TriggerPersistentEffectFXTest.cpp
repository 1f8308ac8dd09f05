// Tests of the effect that follows a character's object and of the particle target it plays: following
// without being parented, letting go when the object goes, and the two ways it destroys itself once its
// particles are done.
#include "board/triggers/TriggerPersistentEffectFX.h"

#include <gtest/gtest.h>

#include "board/triggers/TargetParticles.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/RecordingTarget.h"
#include "support/WorldFixture.h"

namespace {

class TriggerPersistentEffectFXTest : public testing_support::WorldFixture {
protected:
    // An effect under `owner` whose particles emit for `seconds` (looping when 0) and live a tenth of one.
    game::TriggerPersistentEffectFX* MakeFX(engine::SceneObject* owner, float seconds) {
        engine::SceneObject* fx = engine::SceneObject::Create("FX", owner);
        engine::SceneObject* sparks = engine::SceneObject::Create("Sparks", fx);
        auto* particles = sparks->AddComponent<engine::ParticleSystem>();
        particles->playOnAwake = false;
        particles->looping = seconds <= 0.0f;
        particles->duration = seconds > 0.0f ? seconds : 1.0f;
        particles->rateOverTime = 40;
        particles->startLifetime = {0.1f, 0.1f};
        sparks->AddComponent<game::TargetParticles>();
        return fx->AddComponent<game::TriggerPersistentEffectFX>();
    }
};

TEST_F(TriggerPersistentEffectFXTest, ItFollowsItsObjectWithoutJoiningItAndStopsWhenTheObjectGoes) {
    engine::SceneObject* owner = engine::SceneObject::Create("Effect");
    engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
    game::TriggerPersistentEffectFX* fx = MakeFX(owner, 0);
    fx->Activate(avatar);
    avatar->transform().SetPosition({3, 0, 1});
    Step(3);
    EXPECT_EQ(fx->transform().position(), engine::Vec3(3, 0, 1));
    EXPECT_EQ(fx->transform().parent(), &owner->transform());
    auto* particles = fx->GetComponentInChildren<engine::ParticleSystem>();
    EXPECT_GT(particles->particleCount(), 0);

    engine::Destroy(avatar);
    Step(2);
    EXPECT_EQ(fx->following(), nullptr);
    EXPECT_FALSE(particles->isEmitting());
    engine::Ref<game::TriggerPersistentEffectFX> alive(fx);
    Step(20);
    EXPECT_TRUE(alive) << "letting go is not destroying";
}

TEST_F(TriggerPersistentEffectFXTest, DeactivateAndDestroyLetsGoAndGoesOnceTheLastParticleHasDied) {
    engine::SceneObject* owner = engine::SceneObject::Create("Effect");
    engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
    game::TriggerPersistentEffectFX* fx = MakeFX(owner, 0);
    fx->Activate(avatar);
    Step(8);
    engine::Ref<game::TriggerPersistentEffectFX> ref(fx);
    fx->DeactivateAndDestroy(1.0f);
    EXPECT_EQ(fx->transform().parent(), nullptr);
    engine::Destroy(owner);  // the effect that started it may go at once
    Step(1);
    EXPECT_TRUE(ref) << "its particles still fade out";
    EXPECT_TRUE(StepUntil([&] { return !ref; }, 64));
}

TEST_F(TriggerPersistentEffectFXTest, ActivateThenDestroyPlaysAOneShotToItsEnd) {
    game::TriggerPersistentEffectFX* fx = MakeFX(nullptr, 0.25f);
    engine::Ref<game::TriggerPersistentEffectFX> ref(fx);
    fx->ActivateThenDestroy();
    Step(8);
    EXPECT_TRUE(ref);
    EXPECT_GT(fx->GetComponentInChildren<engine::ParticleSystem>()->particleCount(), 0);
    EXPECT_TRUE(StepUntil([&] { return !ref; }, 64));
}

}  // namespace

namespace {

using testing_support::RecordingTarget;

class PersistentEffectEndsTest : public testing_support::WorldFixture {
protected:
    // An effect whose one target (kept on an object of its own, so it can be read after the effect has
    // gone) completes at once; `delay` is the trigger's activation delay.
    game::TriggerPersistentEffectFX* MakeFX(float delay, RecordingTarget** target) {
        *target = engine::SceneObject::Create("Target")->AddComponent<RecordingTarget>();
        auto* trigger = engine::SceneObject::Create("FX")->AddComponent<game::TriggerPersistentEffectFX>();
        trigger->getChildTargets = false;
        trigger->nominateTargets = {engine::Ref<game::Target>(*target)};
        trigger->GatherTargets();
        trigger->delay = delay;
        return trigger;
    }
};

}  // namespace

TEST_F(PersistentEffectEndsTest, DeactivateAndDestroyAfterACompletedActivationGoesAtOnce) {
    RecordingTarget* target = nullptr;
    game::TriggerPersistentEffectFX* fx = MakeFX(0.0f, &target);
    fx->Activate();
    Step(3);
    ASSERT_TRUE(fx->allTargetsComplete());
    engine::Ref<game::TriggerPersistentEffectFX> ref(fx);
    fx->DeactivateAndDestroy(5.0f);
    EXPECT_FALSE(ref) << "nothing left to wait for: gone in the same frame, whatever the delay";
    Step(2);
    EXPECT_EQ(target->deactivations, 0) << "destroyed before its targets were told";
}

TEST_F(PersistentEffectEndsTest, AOneShotWaitsForItsOwnDelayedActivation) {
    RecordingTarget* target = nullptr;
    game::TriggerPersistentEffectFX* fx = MakeFX(0.5f, &target);
    engine::Ref<game::TriggerPersistentEffectFX> ref(fx);
    fx->ActivateThenDestroy();
    // Before its delayed activation the completion of nothing reads true; the one-shot must not go then.
    Step(16);
    EXPECT_TRUE(ref);
    EXPECT_EQ(target->activations, 0);
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 64));
    EXPECT_EQ(target->activations, 1);
}

TEST_F(PersistentEffectEndsTest, AParentThatGoesInactiveIsLetGoAtTheEndOfThatFrame) {
    RecordingTarget* target = nullptr;
    game::TriggerPersistentEffectFX* fx = MakeFX(0.0f, &target);
    target->completes = false;  // a looping effect: held until deactivated
    engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
    fx->Activate(avatar);
    Step(3);
    ASSERT_EQ(target->activations, 1);
    avatar->transform().SetPosition({2, 0, 0});
    avatar->SetActive(false);
    Step(1);
    EXPECT_EQ(fx->transform().position(), engine::Vec3(2, 0, 0)) << "the last pose is still taken";
    avatar->SetActive(true);
    avatar->transform().SetPosition({5, 0, 0});
    Step(2);
    EXPECT_EQ(fx->transform().position(), engine::Vec3(2, 0, 0)) << "not followed any further";
    EXPECT_EQ(target->deactivations, 1);
    EXPECT_FALSE(fx->isActivated);

    // Activated on an object that is already inactive: it deactivates itself within the call.
    avatar->SetActive(false);
    fx->Activate(avatar);
    Step(3);
    EXPECT_EQ(target->activations, 1) << "the pending activation was cancelled";
    EXPECT_FALSE(fx->isActivated);
}
