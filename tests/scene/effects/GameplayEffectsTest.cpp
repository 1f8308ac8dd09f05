// Gameplay effects: the bridge pillar rises after its delay (and a tile without one does nothing), the shop
// icon's reveal, the collision plane's placement and the particle cut-off, which keeps every particle within
// its distance.
#include "scene/effects/GameplayEffects.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Checks four independent scene effects, each on objects built inside its own test. Timed effects
// are advanced with Step at 64 steps a second and compared before, during and after their change.
// Placement is read back at once, and particle results are read as counts and positions.
class GameplayEffectsTest : public testing_support::WorldFixture {};

TEST_F(GameplayEffectsTest, ThePillarRisesAfterItsDelayAndATileWithoutOneDoesNothing) {
    int fired = 0;
    auto* fx = engine::SceneObject::Create("FX")->AddComponent<TriggerStandard>();
    fx->activateEvents.Add([&] { ++fired; });

    // The trigger is assigned here too, so a count of 0 can only come from the absent pillar.
    auto* empty = engine::SceneObject::Create("Bare")->AddComponent<JusticeInteriorBridgeTile>();
    empty->activateFX = fx;
    // Raise hands back a routine that runs once StartRoutine has it; the raise then advances with
    // the steps.
    empty->StartRoutine(empty->Raise());
    Step(4);
    EXPECT_EQ(fired, 0) << "no pillar, no effect";

    engine::SceneObject* tile = engine::SceneObject::Create("Tile");
    tile->SetActive(false);
    engine::SceneObject* pillar = engine::SceneObject::Create("Pillar", tile);
    // This authored position is the raised pose the pillar must return to. Lowering replaces y
    // alone: (1, 2, 3) becomes (1, -1, 3).
    pillar->transform().SetLocalPosition({1, 2, 3});
    auto* bridge = tile->AddComponent<JusticeInteriorBridgeTile>();
    bridge->pillar = pillar;
    bridge->loweredHeight = -1;
    bridge->activateFX = fx;
    tile->SetActive(true);
    EXPECT_EQ(pillar->transform().localPosition(), engine::Vec3(1, -1, 3)) << "lowered when created";
    bridge->StartRoutine(bridge->Raise());
    // 60 steps are about 0.94 seconds: the trigger has already fired, but the pillar has not
    // moved. At 96 steps it is between the two heights, and by 136 it stands exactly at the top.
    Step(60);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(pillar->transform().localPosition().y, -1.0f) << "still waiting out the delay";
    Step(4 + 32);
    EXPECT_GT(pillar->transform().localPosition().y, -1.0f);
    EXPECT_LT(pillar->transform().localPosition().y, 2.0f);
    Step(40);
    EXPECT_EQ(pillar->transform().localPosition(), engine::Vec3(1, 2, 3));
}

TEST_F(GameplayEffectsTest, AShopIconIsHiddenForItsRevealThenShownWithOneBurst) {
    engine::SceneObject* icon = engine::SceneObject::Create("Icon");
    icon->SetActive(false);
    auto* picture = engine::SceneObject::Create("Picture", icon)->AddComponent<engine::Image>();
    auto* sparkle = engine::SceneObject::Create("Sparkle", icon)->AddComponent<engine::ParticleSystem>();
    sparkle->playOnAwake = false;
    sparkle->looping = false;
    sparkle->rateOverTime = 0;
    // One burst of 12 at time zero with no steady rate makes the count tell the plays apart: 0
    // means not played, 12 once, 24 twice.
    sparkle->bursts = {{0, 12}};
    auto* fx = icon->AddComponent<ShopIconFX>();
    icon->SetActive(true);
    // Must come before RevealButton: it hides the picture and leaves the particles unplayed.
    fx->SetupForReveal();
    EXPECT_FALSE(picture->enabled());
    Step(2);
    EXPECT_EQ(sparkle->particleCount(), 0);
    fx->RevealButton();
    Step(2);
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(sparkle->particleCount(), 12);
}

TEST_F(GameplayEffectsTest, TheCollisionPlaneFacesTheOriginOrGoesFarBelow) {
    auto* plane = engine::SceneObject::Create("Plane")->AddComponent<ParticleCollisionPlane>();
    // The second argument is the place and the first the point to face: from (0, 0, 4) towards the
    // origin the direction is (0, 0, -4), so forward.z is -1.
    plane->SetIntoPosition(engine::Vec3(0, 0, 0), engine::Vec3(0, 0, 4));
    EXPECT_EQ(plane->transform().position(), engine::Vec3(0, 0, 4));
    const engine::Vec3 facing = plane->transform().forward();
    EXPECT_NEAR(facing.z, -1.0f, 1e-5f);
    // Given a rotation instead of a second point, the plane keeps x and z and ends at y = -20.
    plane->SetIntoPosition(engine::Vec3(1, 0, 1), engine::Quat::identity());
    EXPECT_EQ(plane->transform().position(), engine::Vec3(1, -20, 1));
}

TEST_F(GameplayEffectsTest, TheCutOffKeepsEveryParticleWithinItsDistance) {
    engine::SceneObject* o = engine::SceneObject::Create("Wave");
    o->SetActive(false);
    auto* system = o->AddComponent<engine::ParticleSystem>();
    // World space lets the particle positions below be compared directly with the object's place
    // at x = 10.
    system->simulationSpace = engine::ParticleSimulationSpace::World;
    system->rateOverTime = 0;
    system->startLifetime = {5, 5};
    auto* cut = o->AddComponent<StopParticlesAfterDistance>();
    o->SetActive(true);
    o->transform().SetPosition({10, 0, 0});
    system->Play();
    // Far, near, far, near: a cut particle in the middle must not take a near one behind it with it.
    std::vector<engine::Particle> list(4);
    const float xs[] = {20, 10.5f, 30, 9.5f};
    for (int i = 0; i < 4; ++i) {
        list[i].position = {xs[i], 0, 0};
        list[i].lifetime = 5;
    }
    system->SetParticles(list, 4);
    // With a distance of 2 around x = 10, the particles at 20 and 30 go, while 10.5 and 9.5 are
    // half a unit away and stay, in their order.
    cut->Activate(2.0f);
    Step(2);
    ASSERT_EQ(system->particleCount(), 2);
    EXPECT_NEAR(system->GetParticles()[0].position.x, 10.5f, 0.1f);
    EXPECT_NEAR(system->GetParticles()[1].position.x, 9.5f, 0.1f);
    cut->Deactivate();
    EXPECT_FALSE(cut->activated());
}

}  // namespace
