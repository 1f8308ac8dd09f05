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
    leaf->transform().SetLocalPosition({1, 0, 0});
    EXPECT_VEC_NEAR(leaf->transform().position(), {1, 0, 0});
    const uint64_t before = leaf->transform().worldVersion();
    EXPECT_EQ(leaf->transform().worldVersion(), before) << "an unchanged pose keeps its version";

    // A value set two floors up.
    root->transform().SetLocalPosition({0, 5, 0});
    EXPECT_VEC_NEAR(leaf->transform().position(), {1, 5, 0});
    EXPECT_NE(leaf->transform().worldVersion(), before);
    root->transform().SetLocalScale({2, 2, 2});
    EXPECT_VEC_NEAR(leaf->transform().position(), {2, 5, 0});
    mid->transform().SetLocalRotation(Quat::Euler({0, 90, 0}));
    EXPECT_VEC_NEAR(leaf->transform().position(), {0, 5, -2});
    EXPECT_VEC_NEAR(mid->transform().InverseTransformPoint({0, 5, -2}), {1, 0, 0});
    EXPECT_VEC_NEAR(leaf->transform().lossyScale(), {2, 2, 2});

    // Another parent, and back to none.
    SceneObject* other = SceneObject::Create("Other");
    other->transform().SetLocalPosition({0, 0, 10});
    mid->transform().SetParent(&other->transform(), false);
    EXPECT_VEC_NEAR(leaf->transform().position(), {0, 0, 9});
    leaf->transform().SetParent(static_cast<Transform*>(nullptr), false);
    EXPECT_VEC_NEAR(leaf->transform().position(), {1, 0, 0});

    // Inside a read-only stretch a pose is checked once; the next stretch sees changes made between them.
    {
        Transform::ReadOnlyStretch stretch;
        EXPECT_VEC_NEAR(leaf->transform().position(), {1, 0, 0});
    }
    leaf->transform().SetLocalPosition({3, 0, 0});
    {
        Transform::ReadOnlyStretch stretch;
        EXPECT_VEC_NEAR(leaf->transform().position(), {3, 0, 0});
    }
}

// The world matrix worked out afresh from the local values up the chain, with nothing kept.
Matrix4x4 FreshWorld(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? FreshWorld(*t.parent()) * local : local;
}

void ExpectSameMatrix(const Matrix4x4& a, const Matrix4x4& b, const std::string& what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a.m[c][r], b.m[c][r], 1e-4f) << what << ", column " << c << ", row " << r;
}

// Every writer marks the kept poses below it: a grandchild read (and so kept) before the write answers the
// fresh pose after it, and a write of the values already there changes no pose.
TEST_F(TransformTest, EveryWriterMarksTheKeptPosesBelowIt) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* mid = SceneObject::Create("Mid", root);
    SceneObject* leaf = SceneObject::Create("Leaf", mid);
    SceneObject* other = SceneObject::Create("Other");
    other->transform().SetLocalPosition({0, 0, 10});
    leaf->transform().SetLocalPosition({1, 0, 0});
    struct Case {
        const char* name;
        void (*write)(Transform& mid, Transform& other);
    };
    const Case cases[] = {
        {"SetLocalPosition",
         [](Transform& t, Transform&) {
             t.SetLocalPosition({0, 2, 0});
         }},
        {"SetLocalRotation",
         [](Transform& t, Transform&) {
             t.SetLocalRotation(Quat::Euler({0, 90, 0}));
         }},
        {"SetLocalScale",
         [](Transform& t, Transform&) {
             t.SetLocalScale({3, 1, 2});
         }},
        {"SetLocalEulerAngles",
         [](Transform& t, Transform&) {
             t.SetLocalEulerAngles({30, 0, 0});
         }},
        {"SetPosition",
         [](Transform& t, Transform&) {
             t.SetPosition({4, 4, 4});
         }},
        {"SetRotation",
         [](Transform& t, Transform&) {
             t.SetRotation(Quat::Euler({0, 0, 45}));
         }},
        {"SetPositionAndRotation",
         [](Transform& t, Transform&) {
             t.SetPositionAndRotation({1, 1, 1}, Quat::Euler({10, 20, 30}));
         }},
        {"Translate",
         [](Transform& t, Transform&) {
             t.Translate({0, -1, 0});
         }},
        {"Rotate",
         [](Transform& t, Transform&) {
             t.Rotate({0, 15, 0});
         }},
        {"LookAt",
         [](Transform& t, Transform&) {
             t.LookAt({5, 0, 5});
         }},
        {"SetParent keeping the world pose", [](Transform& t, Transform& o) { t.SetParent(&o, true); }},
        {"SetParent keeping the local values", [](Transform& t, Transform& o) { t.SetParent(&o, false); }},
        {"the new parent moved",
         [](Transform&, Transform& o) {
             o.SetLocalScale({1, 2, 1});
         }},
        {"no parent", [](Transform& t, Transform&) { t.SetParent(static_cast<Transform*>(nullptr), true); }},
    };
    for (const Case& c : cases) {
        (void)leaf->transform().position();  // kept
        c.write(mid->transform(), other->transform());
        ExpectSameMatrix(leaf->transform().localToWorldMatrix(), FreshWorld(leaf->transform()), c.name);
        ExpectSameMatrix(mid->transform().worldToLocalMatrix() * leaf->transform().localToWorldMatrix(),
                         Matrix4x4::TRS(leaf->transform().localPosition(), leaf->transform().localRotation(),
                                        leaf->transform().localScale()),
                         std::string(c.name) + ", the inverse");
    }

    const uint64_t kept = leaf->transform().worldVersion();
    Transform& m = mid->transform();
    m.SetLocalPosition(m.localPosition());
    m.SetLocalRotation(m.localRotation());
    m.SetLocalScale(m.localScale());
    m.SetSiblingIndex(0);
    EXPECT_EQ(leaf->transform().worldVersion(), kept) << "the same values, and an order among siblings";
}

// Copies put together below a parent, and children taken out of one tree into another, answer the poses of
// where they are now, not of where they were last read.
TEST_F(TransformTest, CopiesAndMovedObjectsAnswerTheirNewPlace) {
    SceneObject* templ = SceneObject::Create("Template");
    SceneObject* part = SceneObject::Create("Part", templ);
    part->transform().SetLocalPosition({0, 1, 0});
    EXPECT_VEC_NEAR(part->transform().position(), {0, 1, 0});

    SceneObject* holder = SceneObject::Create("Holder");
    holder->transform().SetLocalPosition({10, 0, 0});
    holder->transform().SetLocalScale({2, 2, 2});
    SceneObject* copy = world().Instantiate(*templ, Vec3{10, 0, 4}, Quat{}, holder);
    SceneObject* copiedPart = copy->FindChild("Part");
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_VEC_NEAR(copy->transform().position(), {10, 0, 4});
    EXPECT_VEC_NEAR(copiedPart->transform().position(), {10, 2, 4});
    holder->transform().SetLocalPosition({0, 0, 0});
    EXPECT_VEC_NEAR(copiedPart->transform().position(), {0, 2, 4});

    // Out of the holder, into the template's tree: the part was kept in the holder's frame.
    copy->transform().SetParent(templ, false);
    EXPECT_VEC_NEAR(copiedPart->transform().position(), {0, 1, 2});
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
