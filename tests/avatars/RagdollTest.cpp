// Tests of the ragdoll (pose copy by bone name, the launch, the lie, sink and removal, the early clean-up)
// and of the blob shadow's fades.
#include <gtest/gtest.h>

#include "HumanoidRig.h"
#include "avatars/CharacterShadow.h"
#include "avatars/Enemy.h"
#include "avatars/Ragdoll.h"
#include "characters/EnemyStateControl.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/BoardFixture.h"

using avatar_test::Find;
using engine::Vec3;

namespace {

// Builds an enemy avatar and a separate ragdoll from the same test skeleton, then follows the
// ragdoll from the death to its removal by stepping frames at 64 a second. AvatarWithRagdoll fills
// the fields ragdoll, tail and shown, so a test has to call it before reading them. Killed hides
// the avatar and launches the ragdoll, which from then on runs without its avatar. The shadow test
// shares only the fixture's world and stepping, and builds its own object.
class RagdollTest : public testing_support::BoardFixture {
protected:
    // An avatar with a skeleton under "Body" and a ragdoll of the same bones plus a tail of its own.
    game::Enemy* AvatarWithRagdoll() {
        auto* logic = CreateCharacter<game::EnemyStateControl, game::Enemy>("Fallen");
        auto* avatar = static_cast<game::Enemy*>(logic->characterModelRef.get());
        engine::SceneObject* body = engine::SceneObject::Create("Body", avatar->gameObject());
        avatar_test::BuildSkeleton(body);
        avatar->ragDollTransformRoot = body;
        avatar->transform().SetPosition({2, 0, 0});
        // The bent spine tells a copied pose from the skeleton's default one; with both skeletons
        // left as built, the later rotation check would pass without any copying.
        Find(avatar->gameObject(), "Body/Hips/Spine")
            ->transform()
            .SetLocalRotation(engine::Quat::Euler(30, 0, 0));

        engine::SceneObject* rag = engine::SceneObject::Create("FallenRagdoll");
        avatar_test::BuildSkeleton(rag);
        // No bone called Tail exists under the avatar's Body, so the copy by name finds no source
        // for it; the 45 degree turn makes an unwanted reset visible.
        tail = avatar_test::Bone("Tail", Find(rag, "Hips"), {0, 0, -0.3f});
        tail->transform().SetLocalRotation(engine::Quat::Euler(0, 45, 0));
        auto* mesh = engine::SceneObject::Create("Mesh", Find(rag, "Hips/Spine"));
        shown = mesh->AddComponent<engine::MeshRenderer>();
        rag->AddComponent<engine::BoxCollider>();
        auto* body_ = rag->AddComponent<engine::Rigidbody>();
        ragdoll = rag->AddComponent<game::Ragdoll>();
        ragdoll->rootRigidBody = body_;
        avatar->ragDoll = ragdoll;
        Step(1);
        return avatar;
    }
    game::Ragdoll* ragdoll = nullptr;
    engine::SceneObject* tail = nullptr;
    engine::MeshRenderer* shown = nullptr;
};

TEST_F(RagdollTest, ALaunchedRagdollTakesThePoseFliesFromTheKillerLiesFiveSecondsThenSinksAndGoes) {
    game::Enemy* avatar = AvatarWithRagdoll();
    // The Ref turns false once the ragdoll is destroyed, which ends the loop below; the plain
    // pointer cannot tell.
    engine::Ref<game::Ragdoll> rag(ragdoll);
    EXPECT_FALSE(shown->enabled()) << "hidden until the death";
    EXPECT_TRUE(ragdoll->rootRigidBody->isKinematic);

    avatar->Killed({2, 0, -3}, game::SpecialDeathType::None);
    EXPECT_FALSE(avatar->gameObject()->activeSelf());
    EXPECT_TRUE(shown->enabled());
    EXPECT_TRUE(ragdoll->isActive);
    // The avatar stands at (2, 0, 0) and the killer at (2, 0, -3), so the way out is (0, 0, 1),
    // launched at speed 20.
    EXPECT_LT(Vec3::Distance(ragdoll->rootRigidBody->velocity, Vec3{0, 0, 20}), 1e-4f);
    engine::Transform& spine = Find(ragdoll->gameObject(), "Hips/Spine")->transform();
    // World rotations are compared, and this has to happen before the avatar is destroyed below.
    EXPECT_LT(engine::Quat::Angle(spine.rotation(),
                                  Find(avatar->gameObject(), "Body/Hips/Spine")->transform().rotation()),
              0.01f);
    EXPECT_LT(engine::Quat::Angle(tail->transform().localRotation(), engine::Quat::Euler(0, 45, 0)), 0.01f)
        << "a bone of the ragdoll alone keeps its own pose";

    // The avatar going while the body falls does not keep it from removing itself.
    avatar->CleanUpPreDestruction();
    engine::Destroy(avatar->gameObject());
    // 318 frames end two short of five seconds, and the next four end two past it, so the two
    // checks bracket the freeze.
    Step(64 * 5 - 2);
    ASSERT_TRUE(rag);
    EXPECT_FALSE(ragdoll->rootRigidBody->isKinematic) << "still falling";
    Step(4);
    EXPECT_TRUE(ragdoll->rootRigidBody->isKinematic) << "frozen for the sink";
    Vec3 sinkStart = ragdoll->transform().position();
    Step(30);
    // Two frames of the sink ran before the 30 stepped here, so 32 of its 64 are done: 1 - 0.99 *
    // 0.5 = 0.505.
    EXPECT_NEAR(ragdoll->transform().localScale().x, 1.0f - 0.99f * 32.0f / 64.0f, 0.03f);
    EXPECT_LT(ragdoll->transform().position().y, sinkStart.y - 0.2f);
    int frames = 64 * 5 - 2 + 4 + 30;
    // Starts at 352 frames; the cap of 512 ends the loop even if the ragdoll never goes, and the
    // check after it then fails.
    while (rag && frames < 64 * 8) {
        Step(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 64.0f, 6.0f, 2.5f / 64.0f) << "gone six seconds after the launch";
}

TEST_F(RagdollTest, ARagdollAskedToGoBeforeTheDeathIsNeverShown) {
    game::Enemy* avatar = AvatarWithRagdoll();
    engine::Ref<game::Ragdoll> rag(ragdoll);
    // The plain pointer allows reading the component after the Ref stops reporting it; those reads
    // come before the final step.
    game::Ragdoll* raw = ragdoll;
    avatar->CleanUpPreDestruction();
    EXPECT_TRUE(raw->destroyRequested);
    raw->Activate(avatar->ragDollTransformRoot->transform(), {0, 0, 20});
    EXPECT_FALSE(raw->isActive);
    EXPECT_FALSE(shown->enabled());
    EXPECT_FALSE(rag);
    Step(1);
}

TEST_F(RagdollTest, TheShadowFadesInOverASecondAndAFadeOutMidwayStartsFromTheTintReached) {
    auto* object = engine::SceneObject::Create("Shadow");
    // Kept inactive until the tint is set, so the shadow first becomes active with alpha 0.6, the
    // level its fade-in has to reach.
    object->SetActive(false);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->material()->SetColor("_TintColor", {0, 0, 0, 0.6f});
    auto* shadow = object->AddComponent<game::CharacterShadow>();
    object->SetActive(true);
    auto alpha = [&] { return renderer->material()->GetColor("_TintColor").a; };

    shadow->FadeOn();
    EXPECT_EQ(alpha(), 0.0f);
    Step(32);
    EXPECT_NEAR(alpha(), 0.3f, 0.01f);
    // 66 frames in all pass the one-second mark, so the alpha has settled and the tolerance can be
    // tight.
    Step(34);
    EXPECT_NEAR(alpha(), 0.6f, 1e-4f);
    EXPECT_TRUE(renderer->enabled());

    shadow->FadeOn();
    Step(32);
    shadow->FadeOff();
    // Read straight after FadeOff, at about 0.3. Half a second later about 0.15 is expected; a
    // fade starting from the full 0.6 would still be at 0.3.
    float reached = alpha();
    Step(32);
    EXPECT_NEAR(alpha(), reached * 0.5f, 0.02f);
    EXPECT_TRUE(renderer->enabled());
    Step(34);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(renderer->enabled());
}

}  // namespace
