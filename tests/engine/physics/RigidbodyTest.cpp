// Loose bodies: falling, landing with one contact, sleeping, the kinematic switch, triggers, and a chain
// of bodies held by distance constraints.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DistanceConstraint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

struct ContactSpy : Component {
    std::vector<Collision> hits;
    std::vector<Component*> entered, exited;
    void OnCollisionEnter(const Collision& c) override { hits.push_back(c); }
    void OnTriggerEnter(Component* other) override { entered.push_back(other); }
    void OnTriggerExit(Component* other) override { exited.push_back(other); }
};

class RigidbodyTest : public testing_support::WorldFixture {
protected:
    BoxCollider* Ground() {
        SceneObject* g = SceneObject::Create("Ground");
        g->transform().SetPosition({0, -0.5f, 0});
        auto* box = g->AddComponent<BoxCollider>();
        box->size = {20, 1, 20};
        return box;
    }
    Rigidbody* Ball(Vec3 at, float radius = 0.5f) {
        SceneObject* b = SceneObject::Create("Ball");
        b->transform().SetPosition(at);
        b->AddComponent<SphereCollider>()->radius = radius;
        return b->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, ADroppedBallLandsWithOneContactAndFallsAsleep) {
    BoxCollider* ground = Ground();
    auto* groundSpy = ground->gameObject()->AddComponent<ContactSpy>();
    Rigidbody* ball = Ball({0, 5, 0});
    auto* spy = ball->gameObject()->AddComponent<ContactSpy>();
    // Falling from 4.5 units above the ground lands at about sqrt(2 g h).
    ASSERT_TRUE(StepUntil([&] { return !spy->hits.empty(); }, 200));
    ASSERT_EQ(spy->hits.size(), 1u);
    const Collision& c = spy->hits[0];
    EXPECT_EQ(c.collider, ground);
    EXPECT_EQ(c.gameObject, ground->gameObject());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_NEAR(c.relativeVelocity.magnitude(), std::sqrt(2 * 9.81f * 4.5f), 0.35f);
    EXPECT_LT(c.relativeVelocity.y, 0.0f);
    ASSERT_EQ(c.contactCount(), 1);
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);
    // The ground hears of it too, with the ball as the other side.
    ASSERT_EQ(groundSpy->hits.size(), 1u);
    EXPECT_EQ(groundSpy->hits[0].rigidbody, ball);
    EXPECT_GT(groundSpy->hits[0].relativeVelocity.y, 0.0f);

    Step(120);
    EXPECT_EQ(spy->hits.size(), 1u);  // resting on the ground is one contact, not one per frame
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
    EXPECT_TRUE(ball->IsSleeping());
    // Setting a velocity wakes it.
    ball->velocity = {0, 5, 0};
    Step();
    EXPECT_FALSE(ball->IsSleeping());
    EXPECT_GT(ball->position().y, 0.55f);
}

TEST_F(RigidbodyTest, KinematicBodiesStayPutUntilReleased) {
    Rigidbody* ball = Ball({0, 3, 0});
    ball->isKinematic = true;
    Step(30);
    EXPECT_FLOAT_EQ(ball->position().y, 3.0f);
    ball->SetKinematic(false);
    ball->velocity = {2, 0, 0};
    Step(32);  // half a second: x = 1, y falls by g t^2 / 2
    EXPECT_NEAR(ball->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(ball->position().y, 3.0f - 0.5f * 9.81f * 0.25f, 0.05f);
    ball->useGravity = false;
    ball->velocity = {};
    Step(10);
    EXPECT_NEAR(ball->position().x, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, TwoBallsCollideAndBothHearOfIt) {
    Rigidbody* a = Ball({-2, 0, 0});
    Rigidbody* b = Ball({2, 0, 0});
    a->useGravity = b->useGravity = false;
    a->velocity = {4, 0, 0};
    auto* spyA = a->gameObject()->AddComponent<ContactSpy>();
    auto* spyB = b->gameObject()->AddComponent<ContactSpy>();
    ASSERT_TRUE(StepUntil([&] { return !spyA->hits.empty(); }, 120));
    ASSERT_EQ(spyB->hits.size(), 1u);
    EXPECT_EQ(spyA->hits[0].rigidbody, b);
    EXPECT_NEAR(spyA->hits[0].relativeVelocity.x, 4.0f, 1e-3f);
    EXPECT_NEAR(spyB->hits[0].relativeVelocity.x, -4.0f, 1e-3f);
    Step();
    // Equal masses without bounce share the motion.
    EXPECT_NEAR(a->velocity.x, 2.0f, 0.05f);
    EXPECT_NEAR(b->velocity.x, 2.0f, 0.05f);
}

TEST_F(RigidbodyTest, TriggersReportEnterAndExitWithoutBlocking) {
    SceneObject* zone = SceneObject::Create("Zone");
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->size = {2, 2, 2};
    trigger->isTrigger = true;
    auto* zoneSpy = zone->AddComponent<ContactSpy>();
    Rigidbody* ball = Ball({-4, 0, 0}, 0.25f);
    ball->useGravity = false;
    ball->velocity = {4, 0, 0};
    Step(128);  // through the zone and out again
    EXPECT_GT(ball->position().x, 3.0f);
    ASSERT_EQ(zoneSpy->entered.size(), 1u);
    EXPECT_EQ(zoneSpy->entered[0], ball->GetComponent<SphereCollider>());
    EXPECT_EQ(zoneSpy->exited.size(), 1u);
    EXPECT_TRUE(zoneSpy->hits.empty());
}

TEST_F(RigidbodyTest, DistanceConstraintsHoldARagdollChainTogether) {
    Ground();
    std::vector<Rigidbody*> parts;
    for (int i = 0; i < 3; ++i) parts.push_back(Ball({0, 3.0f + 0.6f * i, 0}, 0.2f));
    for (int i = 1; i < 3; ++i) {
        auto* link = parts[i]->gameObject()->AddComponent<DistanceConstraint>();
        link->connectedBody = parts[i - 1];
    }
    Step();
    EXPECT_NEAR(parts[1]->GetComponent<DistanceConstraint>()->distance, 0.6f, 1e-3f);
    parts[2]->velocity = {6, 0, 0};  // thrown sideways, as a launched ragdoll is
    Step(200);
    for (int i = 1; i < 3; ++i)
        EXPECT_NEAR(Vec3::Distance(parts[i]->position(), parts[i - 1]->position()), 0.6f, 0.02f);
    for (auto* p : parts) EXPECT_NEAR(p->position().y, 0.2f, 0.05f);  // all came to rest on the ground
    // Connected parts do not push each other apart.
    EXPECT_GT(parts[2]->position().x, 0.3f);
}

}  // namespace
