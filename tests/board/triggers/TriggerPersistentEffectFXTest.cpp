// Tests of the effect that follows a character's object and of the particle target it plays: following
// without being parented, letting go when the object goes, and the two ways it destroys itself once its
// particles are done.
#include "board/triggers/TriggerPersistentEffectFX.h"

#include <gtest/gtest.h>

#include "board/triggers/TargetParticles.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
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
