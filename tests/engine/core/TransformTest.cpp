// World poses kept between reads: they follow every change of an object's own values, an ancestor's and
// the parent itself, inside and outside read-only stretches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::WorldFixture {};

void ExpectNearAt(int line, Vec3 a, Vec3 b) {
    SCOPED_TRACE("line " + std::to_string(line));
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
#define EXPECT_VEC_NEAR(...) ExpectNearAt(__LINE__, __VA_ARGS__)

TEST_F(TransformTest, KeptPosesFollowEveryChangeAboveAndBelow) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* mid = SceneObject::Create("Mid");
    SceneObject* leaf = SceneObject::Create("Leaf");
    mid->transform().SetParent(&root->transform(), false);
    leaf->transform().SetParent(&mid->transform(), false);
    leaf->transform().localPosition = {1, 0, 0};
    EXPECT_VEC_NEAR(leaf->transform().position(), {1, 0, 0});
    const uint64_t before = leaf->transform().worldVersion();
    EXPECT_EQ(leaf->transform().worldVersion(), before) << "an unchanged pose keeps its version";

    // A field written directly, two floors up.
    root->transform().localPosition = {0, 5, 0};
    EXPECT_VEC_NEAR(leaf->transform().position(), {1, 5, 0});
    EXPECT_NE(leaf->transform().worldVersion(), before);
    root->transform().localScale = {2, 2, 2};
    EXPECT_VEC_NEAR(leaf->transform().position(), {2, 5, 0});
    mid->transform().localRotation = Quat::Euler({0, 90, 0});
    EXPECT_VEC_NEAR(leaf->transform().position(), {0, 5, -2});
    EXPECT_VEC_NEAR(mid->transform().InverseTransformPoint({0, 5, -2}), {1, 0, 0});
    EXPECT_VEC_NEAR(leaf->transform().lossyScale(), {2, 2, 2});

    // Another parent, and back to none.
    SceneObject* other = SceneObject::Create("Other");
    other->transform().localPosition = {0, 0, 10};
    mid->transform().SetParent(&other->transform(), false);
    EXPECT_VEC_NEAR(leaf->transform().position(), {0, 0, 9});
    leaf->transform().SetParent(static_cast<Transform*>(nullptr), false);
    EXPECT_VEC_NEAR(leaf->transform().position(), {1, 0, 0});

    // Inside a read-only stretch a pose is checked once; the next stretch sees changes made between them.
    {
        Transform::ReadOnlyStretch stretch;
        EXPECT_VEC_NEAR(leaf->transform().position(), {1, 0, 0});
    }
    leaf->transform().localPosition = {3, 0, 0};
    {
        Transform::ReadOnlyStretch stretch;
        EXPECT_VEC_NEAR(leaf->transform().position(), {3, 0, 0});
    }
}

TEST_F(TransformTest, ActiveInHierarchyFollowsAnAncestorBetweenStretches) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* leaf = SceneObject::Create("Leaf");
    leaf->transform().SetParent(&root->transform(), false);
    {
        Transform::ReadOnlyStretch stretch;
        EXPECT_TRUE(leaf->activeInHierarchy());
    }
    root->SetActive(false);
    {
        Transform::ReadOnlyStretch stretch;
        EXPECT_FALSE(leaf->activeInHierarchy());
    }
    EXPECT_FALSE(leaf->activeInHierarchy());
}

}  // namespace
