// The zombie's dissolving death: the body fades out over its dissolve time and stops being drawn, an animator
// without "LaserShot" stops (the pose freezes), a bone moved before the death starts from its rest pose,
// falls after 0.25 s, and the effect ends, callback first, once the bones have shrunk away.
#include "scene/effects/ZombieDeathFX.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class ZombieDeathFXTest : public testing_support::WorldFixture {};

TEST_F(ZombieDeathFXTest, TheBodyDissolvesTheBonesFallFromTheirRestPoseAndTheEffectEndsAfterThem) {
    engine::SceneObject* zombie = engine::SceneObject::Create("Zombie");
    zombie->SetActive(false);
    engine::SceneObject* body = engine::SceneObject::Create("Body", zombie);
    auto* skin = body->AddComponent<engine::MeshRenderer>();
    skin->materials = {std::make_shared<engine::Material>()};
    auto* animator = zombie->AddComponent<engine::Animator>();
    engine::SceneObject* bone = engine::SceneObject::Create("Rib", zombie);
    bone->transform().SetLocalPosition({0, 1, 0});
    auto* rib = bone->AddComponent<engine::Rigidbody>();
    auto* fx = zombie->AddComponent<ZombieDeathFX>();
    fx->animator = animator;
    fx->zombieMesh = body;
    fx->skeletonBodies = {rib};
    zombie->SetActive(true);
    EXPECT_FALSE(bone->activeSelf()) << "the bones wait hidden";

    bone->transform().SetLocalPosition({3, 0, 0});
    int calls = 0;
    fx->Activate([&] { ++calls; });
    EXPECT_FALSE(animator->enabled()) << "no \"LaserShot\": the pose freezes";
    EXPECT_TRUE(bone->activeSelf());
    EXPECT_EQ(bone->transform().localPosition(), (engine::Vec3{0, 1, 0}));
    EXPECT_TRUE(rib->isKinematic);

    Step(static_cast<int>(fx->disolveSpeed * 64) + 2);
    EXPECT_FLOAT_EQ(fx->dissolveProgress(), 1.0f);
    EXPECT_FLOAT_EQ(skin->materials[0]->GetColor("_Color").a, 0.0f);
    EXPECT_FALSE(skin->enabled());
    EXPECT_FALSE(rib->isKinematic) << "the bones fall after 0.25 s";
    EXPECT_EQ(calls, 0) << "the callback waits for the bones";

    Step(64 * 8 + 8);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bone->activeSelf());
    EXPECT_FALSE(zombie->activeSelf()) << "the effect switches its object off at its end";
}

}  // namespace
