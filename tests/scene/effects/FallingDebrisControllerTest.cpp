// Falling debris: pieces wait hidden, drop one at a time at a fixed interval when the pause has no range,
// start from their recorded pose, shrink away after lying five seconds, and the drops stop once the level
// switches the controller off; switched on again it goes on from the next piece.
#include "scene/effects/FallingDebrisController.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Drives a debris controller on a simulated clock of 64 steps a second and counts its drops. Make
// builds the controller with its pieces and a floor collider. The tests then advance time with
// Step and read the drop count, the active flags and the scales. The last test builds its own bare
// controller instead.
class FallingDebrisControllerTest : public testing_support::WorldFixture {
protected:
    // Appends the pieces to bodies, so the caller passes an empty vector and can follow the same
    // rigidbodies afterwards. Piece i starts at (i, 5, 0).
    FallingDebrisController* Make(int pieces, std::vector<engine::Ref<engine::Rigidbody>>& bodies,
                                  engine::Collider** groundOut = nullptr) {
        engine::SceneObject* root = engine::SceneObject::Create("Debris");
        // Kept inactive until the fields are filled in, so that activation finds the pieces, the
        // ground and the pause already set.
        root->SetActive(false);
        for (int i = 0; i < pieces; ++i) {
            engine::SceneObject* piece = engine::SceneObject::Create("Piece", root);
            piece->transform().SetLocalPosition({static_cast<float>(i), 5, 0});
            bodies.emplace_back(piece->AddComponent<engine::Rigidbody>());
        }
        engine::SceneObject* floor = engine::SceneObject::Create("Floor", root);
        auto* ground = floor->AddComponent<engine::BoxCollider>();
        auto* debris = root->AddComponent<FallingDebrisController>();
        debris->itemRigidBodies = bodies;
        debris->groundCollider = ground;
        // Equal bounds leave the random pause no spread, which makes the step counts in the tests
        // exact.
        debris->minTime = debris->maxTime = 1;
        root->SetActive(true);
        if (groundOut) *groundOut = ground;
        return debris;
    }
};

TEST_F(FallingDebrisControllerTest, PiecesDropAtAFixedIntervalAndShrinkAwayUntilSwitchedOff) {
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    engine::Collider* ground = nullptr;
    FallingDebrisController* debris = Make(8, bodies, &ground);
    for (const auto& b : bodies) EXPECT_FALSE(b->gameObject()->activeSelf()) << "pieces wait hidden";
    EXPECT_TRUE(debris->isActive());
    EXPECT_TRUE(ground->enabled());

    // 63 steps are just under the one second pause; two more make 65 and bring the first drop.
    Step(63);
    EXPECT_EQ(debris->dropped(), 0);
    Step(2);
    ASSERT_EQ(debris->dropped(), 1);
    engine::Rigidbody* first = nullptr;
    // With one drop made, a single piece is active, so the search finds it whichever piece was
    // picked.
    for (const auto& b : bodies)
        if (b->gameObject()->activeSelf()) first = b.get();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->transform().position().y, 5.0f, 0.1f) << "from its recorded place";
    Step(65);
    EXPECT_EQ(debris->dropped(), 2) << "one a second";

    // This reaches step 406, about 5.3 seconds after the first drop near step 65. Eight pieces are
    // enough that the first is not dropped again meanwhile.
    Step(64 * 4 + 20);  // the first has lain five seconds and is shrinking
    EXPECT_LT(first->transform().localScale().x, 1.0f);
    debris->Deactivate();
    EXPECT_FALSE(ground->enabled());
    const int dropped = debris->dropped();
    Step(64 * 3);
    EXPECT_EQ(debris->dropped(), dropped) << "no more drops once off";
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "a piece already down finishes its course";

    debris->Activate();
    // Switching on starts a fresh one second pause: 64 steps and two to spare.
    Step(66);
    EXPECT_EQ(debris->dropped(), dropped + 1);
}

TEST_F(FallingDebrisControllerTest, APieceDroppedAgainIsNotHiddenByItsEarlierRemoval) {
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    FallingDebrisController* debris = Make(1, bodies);
    // The single piece falls again each second, while the removal from its first drop would come
    // due about six seconds in. Being active at full scale after seven shows that the newer drop
    // cancelled it.
    Step(64 * 7);
    EXPECT_GE(debris->dropped(), 6);
    EXPECT_TRUE(bodies[0]->gameObject()->activeSelf());
    EXPECT_EQ(bodies[0]->transform().localScale(), engine::Vec3::one());
}

TEST_F(FallingDebrisControllerTest, AControllerWithoutPiecesDoesNothing) {
    engine::SceneObject* root = engine::SceneObject::Create("Debris");
    auto* debris = root->AddComponent<FallingDebrisController>();
    // A zero pause would allow a drop straight away, so the count of 0 comes from the empty list.
    debris->minTime = debris->maxTime = 0;
    Step(10);
    EXPECT_EQ(debris->dropped(), 0);
}

}  // namespace
