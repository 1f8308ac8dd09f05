// Ray, sphere and segment casts against each collider shape, layer masks, triggers, and the plane.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Places colliders in a test world and compares what the static Physics queries report with
// distances worked out by hand. The layer table is shared static state, so the fixture loads it
// from the project's data before each test and puts the defaults back afterwards. Make builds an
// object with one collider on a named layer, and the queries are then run without a Step in
// between. Changes to a collider must therefore count at once. The last two tests check bounds and
// plane geometry without casting through Physics.
class PhysicsQueryTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Resetting before the load gives each test the same starting table, whatever ran earlier.
        Layers::ResetToDefaults();
        Layers::LoadFile(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Physics" / "Layers.json");
    }
    void TearDown() override {
        Layers::ResetToDefaults();
        WorldFixture::TearDown();
    }
    // Position and layer are set before the component is added. The collider is returned, and its
    // object can be reached through gameObject().
    template <typename T>
    T* Make(const char* name, Vec3 position, const char* layer = "Default") {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(position);
        o->layer = Layers::NameToLayer(layer);
        return o->AddComponent<T>();
    }
};

// A ray down the z axis from z = -10 strikes each shape placed at z = 0 on its near surface.
TEST_F(PhysicsQueryTest, RayStrikesEachShapeOnItsNearSurface) {
    struct Case {
        const char* shape;
        float expectedDistance;
    };
    // Each distance is 10 less the shape's reach towards the ray: 0.5 for half the box, 0.75 and
    // 0.4 for the radii.
    for (Case c : {Case{"box", 9.5f}, Case{"sphere", 9.25f}, Case{"capsule", 9.6f}}) {
        SCOPED_TRACE(c.shape);
        SceneObject* o = SceneObject::Create(c.shape);
        Collider* col = nullptr;
        if (std::string(c.shape) == "box") col = o->AddComponent<BoxCollider>();  // size 1
        if (std::string(c.shape) == "sphere") {
            auto* s = o->AddComponent<SphereCollider>();
            s->radius = 0.75f;
            col = s;
        }
        if (std::string(c.shape) == "capsule") {
            auto* cap = o->AddComponent<CapsuleCollider>();
            cap->radius = 0.4f;
            cap->height = 3;
            cap->direction = 0;  // lying along x: the ray meets its round side
            col = cap;
        }
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
        EXPECT_EQ(hit.collider, col);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
        // The normal faces back along the ray, against its direction of +z.
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        EXPECT_EQ(hit.transform(), &o->transform());
        // Too short, pointing away, or starting inside: no hit.
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, c.expectedDistance - 0.01f));
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, -1}), hit));
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
        // Every case uses the same spot. A sphere left behind would be struck at 9.25 and hide the
        // capsule at 9.6.
        Destroy(o);
    }
}

TEST_F(PhysicsQueryTest, RotatedAndScaledShapesFollowTheirTransform) {
    auto* box = Make<BoxCollider>("Box", {0, 0, 0});
    box->transform().SetRotation(Quat::Euler(0, 45, 0));
    box->transform().SetLocalScale({2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    // A unit box scaled 2 and turned 45 degrees shows its edge at sqrt(2).
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-3f);

    auto* capsule = Make<CapsuleCollider>("Capsule", {5, 0, 0});
    capsule->radius = 0.5f;
    capsule->height = 4;  // upright: the cap top is at y = 2
    // The height includes the round caps, so half of 4 puts the top at y = 2 and not at 2.5.
    ASSERT_TRUE(Physics::Raycast(Ray({5, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
}

TEST_F(PhysicsQueryTest, RaycastAllIsSortedAndMasksChooseLayersByName) {
    // The far shape is created first, so the order of the results must come from sorting: the box
    // face is at distance 2.5, the sphere at 6.5.
    auto* far = Make<SphereCollider>("Far", {0, 0, 6}, "Tile");
    auto* near = Make<BoxCollider>("Near", {0, 0, 2}, "Character");
    auto* ignored = Make<BoxCollider>("Ignored", {0, 0, 4}, "Ignore Raycast");
    Ray ray({0, 0, -1}, {0, 0, 1});
    auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 2u);  // "Ignore Raycast" is outside the default mask
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);
    EXPECT_EQ(Physics::RaycastAll(ray, Physics::Infinity, Physics::AllLayers).size(), 3u);

    RaycastHit hit;
    // The mask lets the ray pass through the nearer shapes on other layers.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, Physics::LayerMask({"Tile"})));
    EXPECT_EQ(hit.collider, far);
    // This mask leaves out only the named layer, so it takes in "Ignore Raycast", and the box at z
    // = 4 is met before the sphere at z = 6.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, Physics::AllLayersExcept({"Character"})));
    EXPECT_EQ(hit.collider, ignored);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100, Physics::LayerMask({"ARUI"})));
}

TEST_F(PhysicsQueryTest, DisabledInactiveAndTriggerCollidersFollowTheRules) {
    auto* a = Make<BoxCollider>("A", {0, 0, 2});
    auto* b = Make<BoxCollider>("B", {0, 0, 4});
    auto* c = Make<BoxCollider>("C", {0, 0, 6});
    Ray ray({0, 0, -1}, {0, 0, 1});
    // One collider is switched off itself and the other through its object; the ray must pass both
    // to reach C.
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, c);
    c->isTrigger = true;
    EXPECT_TRUE(Physics::Raycast(ray, hit));
    Physics::queriesHitTriggers = false;
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    // The flag is static and would affect later tests. The check before it does not stop the test
    // on failure, so this line still runs.
    Physics::queriesHitTriggers = true;
    // Enabled again before its object is destroyed, so that only the destruction can explain why
    // the ray misses it.
    a->SetEnabled(true);
    Destroy(a->gameObject());
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, c);
}

TEST_F(PhysicsQueryTest, SphereCastAllFindsShapesBesideTheLineAndOverlapsAtTheStart) {
    auto* beside = Make<SphereCollider>("Beside", {0.5f, 0, 5});  // radius 0.5: touches the line
    auto* box = Make<BoxCollider>("Box", {0.65f, 0, 10});         // an edge 0.15 beside the line
    auto* start = Make<SphereCollider>("Start", {0, 0, 0});
    Make<SphereCollider>("FarAside", {3, 0, 5});
    // The sphere reaches 0.2 to each side of the line, far short of the shape at x = 3.
    auto hits = Physics::SphereCastAll({0, 0, 0}, 0.2f, {0, 0, 1}, 50);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, start);
    // A shape already overlapped at the start is reported at distance 0, whereas Raycast skips a
    // collider it starts inside.
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider, beside);
    // Contact comes when the centres are 0.2 + 0.5 = 0.7 apart. With 0.5 of that sideways,
    // sqrt(0.49 - 0.25) = 0.49 remains along the line, giving about 4.51.
    EXPECT_NEAR(hits[1].distance, 5.0f - std::sqrt(0.49f - 0.25f), 1e-3f);
    EXPECT_EQ(hits[2].collider, box);
    // The swept sphere meets the box's near edge at (0.15, 0, 9.5).
    EXPECT_NEAR(hits[2].distance, 9.5f - std::sqrt(0.04f - 0.0225f), 1e-3f);
    EXPECT_NEAR(hits[2].point.x, 0.15f, 1e-3f);
    EXPECT_NEAR(hits[2].point.z, 9.5f, 1e-3f);
    // A thin ray on the same line misses the box.
    RaycastHit hit;
    // The ray starts at z = 6, beyond the sphere that ends at z = 5.5, so only the box could be
    // struck.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 6}, {0, 0, 1}), hit));
}

TEST_F(PhysicsQueryTest, LinecastStopsAtTheEndPoint) {
    auto* wall = Make<BoxCollider>("Wall", {0, 0, 5});
    RaycastHit hit;
    // The wall's near face is at z = 4.5, half a unit past the end of this segment.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}, hit));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    // A segment of no length has no direction and answers false.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(PhysicsQueryTest, BoundsCoverTheShapeInTheWorld) {
    auto* cap = Make<CapsuleCollider>("Cap", {1, 2, 3});
    cap->radius = 0.5f;
    cap->height = 3;
    Bounds b = cap->bounds();
    // Half the height of 3 on either side of y = 2 gives 0.5 to 3.5; the width is twice the
    // radius.
    EXPECT_NEAR(b.min().y, 0.5f, 1e-5f);
    EXPECT_NEAR(b.max().y, 3.5f, 1e-5f);
    EXPECT_NEAR(b.size().x, 1.0f, 1e-5f);
    auto* box = Make<BoxCollider>("Box", {0, 0, 0});
    box->size = {2, 1, 1};
    box->center = {1, 0, 0};
    // The collider's own centre offset moves the bounds away from the object's position: x runs
    // from 0 to 2.
    EXPECT_NEAR(box->bounds().center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(box->bounds().extents.x, 1.0f, 1e-5f);
}

TEST(Plane, RaycastMeetsThePlaneFromEitherSide) {
    // The ground plane built from three points faces up.
    Plane ground(Vec3{0, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1});
    // The order of the points sets the side: (-1, 0, 0) cross (0, 0, 1) gives (0, 1, 0). Swapping
    // the last two would turn the normal down.
    EXPECT_NEAR(ground.normal.y, 1.0f, 1e-6f);
    float enter = 0;
    ASSERT_TRUE(ground.Raycast(Ray({2, 5, 1}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    EXPECT_FALSE(ground.Raycast(Ray({2, 5, 1}, {0, 1, 0}), enter));
    // A plane behind the ray is a miss, but the output still holds the negative distance to it.
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({2, 5, 1}, {1, 0, 0}), enter));
    // A parallel ray leaves exactly 0, which tells it apart from a plane that lies behind.
    EXPECT_FLOAT_EQ(enter, 0.0f);
    Plane raised({0, 1, 0}, Vec3{0, 2, 0});
    // This plane is given by a normal and a point, so it lies at y = 2, and a point at y = 5 is 3
    // above it.
    EXPECT_FLOAT_EQ(raised.GetDistanceToPoint({7, 5, 7}), 3.0f);
}

}  // namespace
