// Effect targets: a looping particle target holds its trigger and its deactivation completes only when the
// last particle has died; a trail copy fades on and off and a second activation replaces it; the laser's
// tail waits at the start until the head arrives and the beam completes when the tail reaches the end (also
// when a weapon's shot drives it); the UI line grows point by point; a thrown body that never comes to rest
// is not waited for for ever.
#include "scene/triggers/EffectTargets.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UILineRendererTransforms.h"
#include "scene/triggers/TriggerWeaponShoot.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Builds each effect target on a small object of its own, activates it directly or through a
// trigger, and steps the world at 64 steps a second to see when it reports completion and what is
// left visible. Objects whose fields matter at creation are built inactive and switched on last.
// Timings are checked from both sides, with one reading before the expected moment and one after
// it, so a change to a speed or duration usually means new step counts too. Targets that destroy
// their copies are watched through references that turn false when the copy is gone.
class EffectTargetsTest : public testing_support::WorldFixture {};

TEST_F(EffectTargetsTest, ALoopingSystemHoldsItsTriggerUntilItsLastParticleHasDied) {
    // Both ways of stopping must end in the same state. Clearing removes the particles within
    // three steps, while living out needs the extra steps inside the branch.
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "cleared" : "living out");
        engine::SceneObject* fx = engine::SceneObject::Create("Sparks");
        fx->SetActive(false);
        auto* trigger = fx->AddComponent<TriggerStandard>();
        auto* system = fx->AddComponent<engine::ParticleSystem>();
        system->looping = true;
        // Each particle lives exactly one second, or 64 steps. One born just before the
        // deactivation is therefore still alive after 3 steps and gone after 73.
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
    // The beam is longer than the 4 units to the victim, so the tail has no reason to leave the
    // start before the head arrives. At 8 units a second the head needs half a second, or 32
    // steps.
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
    // With the 2 steps before, 22 have run and the head is about 2.75 units out, still short of
    // the victim. The 12 that follow make 34, just past the arrival, so the callback has run once
    // and the tail has begun to move.
    Step(20);
    EXPECT_EQ(laser->tail(), (engine::Vec3{0, 0, 0}))
        << "a beam longer than the way: the tail waits at the start";
    EXPECT_GT(laser->head().x, 2.0f);
    Step(12);
    EXPECT_EQ(hits, 1);
    EXPECT_GT(laser->tail().x, 0.0f) << "then the beam shrinks towards the end";
    EXPECT_FALSE(laser->isComplete);
    ASSERT_TRUE(StepUntil([&] { return laser->isComplete; }, 64));
    EXPECT_EQ(laser->tail(), (engine::Vec3{4, 0, 0}));
    EXPECT_FALSE(line->enabled());
    // Counted again at the end because the arrival callback belongs to the head alone; the tail
    // reaching the same point must not call it a second time.
    EXPECT_EQ(hits, 1);
}

TEST_F(EffectTargetsTest, ABodyThatNeverRestsStillShrinksAwayAfterABound) {
    engine::SceneObject* shard = engine::SceneObject::Create("Shard");
    shard->SetActive(false);
    // The body has a collider and a rigid body but the world has no floor, so it falls without
    // ever settling. Only the time bound can then start the shrinking.
    shard->AddComponent<engine::BoxCollider>();
    shard->AddComponent<engine::Rigidbody>();
    shard->AddComponent<engine::MeshRenderer>();
    auto* target = shard->AddComponent<TargetExplodePhysics>();
    target->scaleTime = 0.5f;
    shard->SetActive(true);
    target->Activate();
    Step(64);
    EXPECT_FALSE(target->isComplete) << "falling, with nothing to land on";
    // The limit is the settle bound plus one second: half of that second covers the shrink set by
    // scaleTime and the other half is slack.
    EXPECT_TRUE(StepUntil([&] { return target->isComplete; },
                          static_cast<int>((TargetExplodePhysics::kMaxSettleSeconds + 1.0f) * 64)));
    EXPECT_FALSE(shard->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_NEAR(shard->transform().localScale().x, 0.0f, 1e-6f);
}

TEST_F(EffectTargetsTest, ATrailFadesOnAndOffAndASecondActivationReplacesTheFirstCopy) {
    engine::SceneObject* fx = engine::SceneObject::Create("Streak");
    fx->SetActive(false);
    engine::SceneObject* pattern = engine::SceneObject::Create("Trail", fx);
    auto* trail = pattern->AddComponent<engine::TrailRenderer>();
    // The pattern's own alpha is 0.8, so that is where the fade on must end, not at 1.
    trail->material()->SetColor("_TintColor", {1, 0.5f, 0, 0.8f});
    auto* target = fx->AddComponent<TargetTrailRenderer>();
    target->timeFadesOn = 0.5f;
    target->timeFadesOff = 0.25f;
    fx->SetActive(true);
    EXPECT_FALSE(pattern->activeSelf()) << "the pattern stays hidden";
    EXPECT_TRUE(target->requiresExplicitDeactivate());

    target->Activate();
    engine::TrailRenderer* first = target->liveTrail();
    ASSERT_NE(first, nullptr);
    // The second activation destroys this copy, so the raw pointer must not be used after it. The
    // reference can still be asked whether the copy exists.
    engine::Ref<engine::TrailRenderer> firstRef(first);
    EXPECT_EQ(first->gameObject()->transform().parent(), &fx->transform());
    // 16 steps are half of the half-second fade on, and 36 are past its end at 32.
    Step(16);
    EXPECT_FALSE(target->isComplete) << "still fading on";
    Step(20);
    EXPECT_NEAR(first->material()->GetColor("_TintColor").a, 0.8f, 1e-5f);
    EXPECT_TRUE(target->isComplete);

    target->Activate();
    EXPECT_FALSE(firstRef) << "the first copy goes at once";
    EXPECT_TRUE(target->isComplete) << "a new activation does not clear the completion";
    // 40 steps let the second copy finish its own fade on, so the fade off that follows starts
    // from a fully shown trail and needs 16 steps, within the 24 allowed.
    Step(40);
    target->Deactivate();
    engine::Ref<engine::TrailRenderer> second(target->liveTrail());
    ASSERT_TRUE(StepUntil([&] { return !second; }, 24)) << "faded off and gone in a quarter second";
    EXPECT_TRUE(target->isComplete);
    target->Deactivate();  // nothing left to fade: ignored
    EXPECT_EQ(target->liveTrail(), nullptr);
}

TEST_F(EffectTargetsTest, ATrailThatDeactivatesItselfCutsItsFadeOnShort) {
    engine::SceneObject* fx = engine::SceneObject::Create("Streak");
    fx->SetActive(false);
    engine::SceneObject::Create("Trail", fx)->AddComponent<engine::TrailRenderer>();
    auto* target = fx->AddComponent<TargetTrailRenderer>();
    // The fade on takes twice as long as the trail's own lifetime of one second. It can never
    // finish here, so the fade off has to take over from a partly shown trail.
    target->timeFadesOn = 2.0f;
    target->timeFadesOff = 0.5f;
    target->autoDestroy = true;
    target->autoDestroyTime = 1.0f;
    fx->SetActive(true);
    EXPECT_FALSE(target->requiresExplicitDeactivate());
    auto* trigger = fx->AddComponent<TriggerStandard>();
    trigger->Activate();
    Step(2);
    engine::Ref<engine::TrailRenderer> copy(target->liveTrail());
    ASSERT_TRUE(copy);
    // With the 2 steps before, 66 have run. The deactivation is due at 64 and the fade off lasts
    // another 32, so the copy still exists now and must be gone within the next 40.
    Step(64);
    EXPECT_TRUE(copy) << "fading off after one second";
    EXPECT_LT(copy->material()->GetColor("_TintColor").a, 1.0f);
    EXPECT_TRUE(StepUntil([&] { return !copy; }, 40));
    // The trigger was never told to deactivate. It lets go because the target ends itself, which
    // is why no explicit deactivation is required of it.
    EXPECT_TRUE(StepUntil([&] { return !trigger->isActivated; }, 8));
}

TEST_F(EffectTargetsTest, TheUiLineGrowsFromItsFirstPointToTheRecordedShape) {
    engine::SceneObject* fx = engine::SceneObject::Create("Line");
    auto* ui = fx->AddComponent<engine::UILineRendererTransforms>();
    // Two legs of length 1 with a corner between them, so a walker that cut straight across to the
    // last point would miss the middle one.
    const engine::Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    for (const engine::Vec3& p : points) engine::SceneObject::Create("Point", fx)->transform().SetPosition(p);
    auto* target = fx->AddComponent<TargetLineTransforms>();
    target->lineTimePerUnit = 0.25f;
    Step();  // its start hook records the shape
    ASSERT_EQ(target->path.size(), 3u);
    EXPECT_EQ(ui->transforms.size(), 3u) << "the line is drawn through the children";
    target->Activate();
    // Every child starts on the first point; the walkers take their first step at once.
    EXPECT_NEAR(target->children[0]->transform().position().x, 0.25f, 1e-5f);
    EXPECT_NEAR(target->children[1]->transform().position().x, 0.25f, 1e-5f);
    EXPECT_EQ(target->children[2]->transform().position(), points[0]);
    // The walkers move a quarter of a unit with each step: 0.25 at the activation, then three more
    // steps make 1.0, exactly the corner.
    Step(3);
    EXPECT_NEAR(target->children[0]->transform().position().x, 1.0f, 1e-5f);
    EXPECT_EQ(target->children[2]->transform().position(), points[0]) << "the last child stays put";
    // The children end in reverse order of the recorded points. The first child walks the whole
    // path, the second stops at the corner and the last never leaves the start, so the line joins
    // them along the full shape.
    ASSERT_TRUE(StepUntil([&] { return target->children[0]->transform().position() == points[2]; }, 16));
    EXPECT_EQ(target->children[1]->transform().position(), points[1]);
    EXPECT_EQ(target->children[2]->transform().position(), points[0]);
    EXPECT_FALSE(target->isComplete) << "it never completes by itself";
}

TEST_F(EffectTargetsTest, AWeaponShotRunsTheBeamAndStartsItsTargetsWithTheSameDelay) {
    engine::SceneObject* gun = engine::SceneObject::Create("Muzzle");
    gun->transform().SetPosition({0, 1, 0});
    engine::SceneObject* beam = engine::SceneObject::Create("Beam");
    beam->AddComponent<engine::LineRenderer>();
    auto* laser = beam->AddComponent<TargetLaserRenderer>();
    // The way from muzzle to victim is 3 units, so at 40 units a second the beam arrives about 5
    // steps after it starts. Nearly all of the wait in this test is the shot's delay.
    laser->lineSpeed = 40;
    auto* shot = gun->AddComponent<TriggerWeaponShoot>();
    shot->lineRenderer = laser;
    engine::SceneObject* victim = engine::SceneObject::Create("Victim");
    victim->transform().SetPosition({3, 1, 0});
    int hits = 0, activations = 0;
    shot->activateEvents.Add([&] { ++activations; });
    shot->Activate(&victim->transform(), 0.25f, [&] { ++hits; });
    // The delay of 0.25 seconds is 16 steps. The checks sit at 14, where neither the events nor
    // the beam may have started, and at 18, where the events have run once.
    Step(14);
    EXPECT_EQ(activations, 0) << "held back by the shot's delay";
    EXPECT_FALSE(beam->GetComponent<engine::LineRenderer>()->enabled());
    Step(4);
    EXPECT_EQ(activations, 1);
    ASSERT_TRUE(StepUntil([&] { return laser->isComplete; }, 64));
    EXPECT_EQ(hits, 1);
}

}  // namespace
