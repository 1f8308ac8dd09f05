// Particle emission by rate and bursts, stopping, clearing, children and determinism.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldFixture.h"

using namespace engine;

// Steps the world frame by frame and compares particle counts with what rate, bursts and lifetime
// predict. Make returns a system on an inactive object, so a test can finish its settings before
// activation starts play. Sixteen frames are 0.25 s, hence the counts rest on a frame of 1/64 s.
class ParticleSystemTest : public testing_support::WorldFixture {
protected:
    ParticleSystem* Make(const char* name, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->SetActive(false);  // fields first, then Awake (play on awake) when activated
        auto* p = o->AddComponent<ParticleSystem>();
        // At 32 a second, one particle is due every two frames.
        p->rateOverTime = 32;
        p->startLifetime = {0.5f, 0.5f};
        p->randomSeed = 11;
        return p;
    }
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitOverGameTime) {
    auto* p = Make("P");
    p->bursts = {{0.25f, 5}};
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    Step(16);  // 0.25 s: 8 by rate; the burst at 0.25 is due in the next frame
    EXPECT_EQ(p->particleCount(), 8);
    Step(1);
    EXPECT_EQ(p->particleCount(), 8 + 5);
    Step(40);  // lifetime 0.5 s: the burst and the oldest are gone, the rate keeps about 16 alive
    // 32 a second times 0.5 s of life is 16; the tolerance of 1 allows for a birth or death
    // falling on the frame's edge.
    EXPECT_NEAR(p->particleCount(), 16, 1);
    // Frames still run at time scale 0 but game time stands still, so nothing is born and nothing
    // expires.
    world().timeScale = 0;
    int frozen = p->particleCount();
    Step(10);
    EXPECT_EQ(p->particleCount(), frozen);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
    auto* p = Make("P");
    p->gameObject()->SetActive(true);
    Step(16);
    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    int n = p->particleCount();
    EXPECT_GT(n, 0);
    Step(2);
    EXPECT_LE(p->particleCount(), n);
    // With the 2 frames before, 42 have passed since Stop, about 0.66 s, longer than the 0.5 s any
    // particle lives.
    Step(40);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());
    p->Play();
    Step(8);
    EXPECT_GT(p->particleCount(), 0);
    p->Clear();
    // No Step comes between, so Clear has to remove the particles at once.
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsAfterItsDuration) {
    auto* p = Make("P");
    p->looping = false;
    p->duration = 0.25f;
    p->gameObject()->SetActive(true);
    // 16 frames use up the duration, and 40 more (0.625 s) outlast the last particle's 0.5 s.
    Step(16 + 40);
    EXPECT_FALSE(p->HasParticlesOrPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildren) {
    auto* parent = Make("Parent");
    // Must be off before activation, or the child would already be playing and the parent's Play
    // would prove nothing.
    parent->playOnAwake = false;
    auto* child = Make("Child", parent->gameObject());
    child->playOnAwake = false;
    parent->gameObject()->SetActive(true);
    child->gameObject()->SetActive(true);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(true, true);
    EXPECT_FALSE(child->isEmitting());
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndTheSharedRandomIsUntouched) {
    auto* a = Make("A");
    auto* b = Make("B");
    a->shape = b->shape = ParticleShape::Sphere;
    Random::Seed(99);
    int expected = Random::Range(0, 1000000);
    // Seeding again rewinds the shared generator, so the draw after the frames equals the expected
    // one only if the particles took no numbers from it.
    Random::Seed(99);
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    Step(10);
    EXPECT_EQ(Random::Range(0, 1000000), expected);
    // Stops the test on unequal counts, since the loop indexes both lists by the first one's
    // count. Ten frames at this rate give about 5 particles each.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (int i = 0; i < a->particleCount(); ++i)
        EXPECT_EQ(a->GetParticles()[size_t(i)].position, b->GetParticles()[size_t(i)].position);
}
