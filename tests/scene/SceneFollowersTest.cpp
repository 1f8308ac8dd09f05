// Tests of the followers: LazyParent follows its parent at the end of every frame through a helper that
// stays under the parent; DetachAndUpdatePosition follows its old parent's position and rotation but not
// its scale.
#include "scene/SceneFollowers.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Moves and turns a parent, steps a frame and checks where the follower ends up, for two
// components that follow without being ordinary children. The lazy follower is compared before and
// after the step, because it must lag until the end of the frame. The detached child is checked
// for position, rotation and scale separately, since it takes over only the first two.
class SceneFollowersTest : public testing_support::WorldFixture {};

// Rotated positions carry rounding errors, so components are compared within 1e-4.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneFollowersTest, ALazyChildFollowsItsParentAtTheEndOfEveryFrame) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform().SetPosition({1, 0, 0});
    SceneObject* follower = SceneObject::Create("Follower");
    // Inactive until the parent is assigned: the helper is made on activation, from that field.
    follower->SetActive(false);
    follower->transform().SetPosition({1, 0, 2});
    auto* lazy = follower->AddComponent<LazyParent>();
    lazy->parent = parent;
    follower->SetActive(true);
    ASSERT_TRUE(lazy->helper());
    EXPECT_EQ(lazy->helper()->name, LazyParent::kHelperName);
    EXPECT_EQ(lazy->helper()->parent(), parent);

    parent->transform().SetPosition({4, 0, 0});
    parent->transform().SetRotation(Quat::Euler(0, 90, 0));
    // Nothing moves between frames; the follower still has its old place.
    ExpectNear(follower->transform().position(), {1, 0, 2});
    Step();
    // The offset (0, 0, 2) turned a quarter about y.
    ExpectNear(follower->transform().position(), {6, 0, 0});
    // The parent keeps its quarter turn, so the offset stays (2, 0, 0).
    parent->transform().SetPosition({0, 0, 0});
    Step();
    ExpectNear(follower->transform().position(), {2, 0, 0});
    EXPECT_EQ(lazy->helper()->parent(), parent);
}

TEST_F(SceneFollowersTest, ADetachedChildFollowsRotationButNotScale) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* parent = SceneObject::Create("Parent", root);
    parent->transform().SetPosition({2, 0, 0});
    SceneObject* child = SceneObject::Create("Child", parent);
    child->transform().SetLocalRotation(Quat::Euler(0, 45, 0));
    child->transform().SetLocalScale(Vec3{1, 1, 1});
    child->AddComponent<DetachAndUpdatePosition>();
    // The detaching happens during this step, so the parent may only be moved after it.
    Step();
    EXPECT_EQ(child->parent(), root) << "moved under the top of its hierarchy";

    parent->transform().SetPosition({3, 1, 0});
    parent->transform().SetRotation(Quat::Euler(0, 90, 0));
    parent->transform().SetLocalScale(Vec3{4, 4, 4});
    Step();
    ExpectNear(child->transform().position(), {3, 1, 0});
    // The parent's 90 degrees and the child's own 45 add up to 135. Turned forward vectors are
    // compared because a quaternion and its negative describe the same rotation.
    ExpectNear(child->transform().rotation() * Vec3{0, 0, 1}, Quat::Euler(0, 135, 0) * Vec3{0, 0, 1});
    // The parent's scale of 4 must not reach the child.
    ExpectNear(child->transform().lossyScale(), {1, 1, 1});
}

}  // namespace
