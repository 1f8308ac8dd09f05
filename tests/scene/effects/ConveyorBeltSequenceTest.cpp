// The conveyor: objects ride the belt's direction at the curve's speed and return to the start plane past
// `distance` (already on the first frame when they start beyond it), or shrink and grow back standing still
// with one whoosh per return; a belt without objects simply runs.
#include "scene/effects/ConveyorBeltSequence.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class ConveyorBeltSequenceTest : public testing_support::WorldFixture {
protected:
    // A belt along +z with crates at the given places; 1 unit a second.
    ConveyorBeltSequence* MakeBelt(std::initializer_list<engine::Vec3> crates, bool scale = false) {
        engine::SceneObject* belt = engine::SceneObject::Create("Belt");
        belt->SetActive(false);
        for (engine::Vec3 p : crates)
            engine::SceneObject::Create("Crate", belt)->transform().SetLocalPosition(p);
        auto* c = belt->AddComponent<ConveyorBeltSequence>();
        c->distance = 4;
        c->speed.keys = {{0, 1}};
        c->scaleInOut = scale;

        belt->SetActive(true);
        return c;
    }
    static engine::Vec3 At(ConveyorBeltSequence* c, int i) { return c->targets[i]->transform().position(); }
};

TEST_F(ConveyorBeltSequenceTest, ObjectsRideAndRestartOnTheStartPlaneKeepingHeightAndSide) {
    ConveyorBeltSequence* belt = MakeBelt({{1.5f, 0.5f, 2}, {-1, 0, 9}});
    EXPECT_EQ(belt->restartPosition(0), (engine::Vec3{1.5f, 0.5f, 0}));
    Step();
    EXPECT_EQ(At(belt, 1), (engine::Vec3{-1, 0, 0})) << "beyond distance at the start: sent back at once";
    EXPECT_EQ(belt->returns(), 1);
    EXPECT_NEAR(At(belt, 0).z, 2 + 1.0f / 64, 1e-5f);
    Step(64 * 3);
    EXPECT_LT(At(belt, 0).z, 2.0f) << "came round once";
    EXPECT_EQ(At(belt, 0).x, 1.5f);
    EXPECT_EQ(At(belt, 0).y, 0.5f);
}

TEST_F(ConveyorBeltSequenceTest, AScaledReturnStandsStillWhileItShrinksAndGrowsAndWhooshesOnce) {
    ConveyorBeltSequence* belt = MakeBelt({{0, 0, 3.99f}}, true);
    Step(2);
    ASSERT_EQ(belt->status(0), ConveyorBeltSequence::TargetStatus::Scale);
    const engine::Vec3 where = At(belt, 0);
    Step(16);
    EXPECT_EQ(At(belt, 0), where) << "stands still while it shrinks";
    EXPECT_LT(belt->targets[0]->transform().localScale().x, 1.0f);
    Step(64);
    EXPECT_EQ(belt->status(0), ConveyorBeltSequence::TargetStatus::Moving);
    EXPECT_EQ(belt->targets[0]->transform().localScale(), engine::Vec3::one());
    EXPECT_LT(At(belt, 0).z, 1.0f);
    EXPECT_EQ(belt->returns(), 1) << "one return, one whoosh";
}

TEST_F(ConveyorBeltSequenceTest, ABeltWithoutObjectsRuns) {
    ConveyorBeltSequence* belt = MakeBelt({});
    Step(10);
    EXPECT_TRUE(belt->targets.empty());
    EXPECT_EQ(belt->returns(), 0);
}

}  // namespace
