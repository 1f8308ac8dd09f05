// The animated wall: blocks merge into one mesh in rows of gridSizeCol counted from the top cube (a remainder
// is left out), offsets always start from the rest places, and the sequences glide between their patterns: a
// one-step sequence stands still, a zero-time step shows at once even while paused, a pause halts a glide,
// negative cells push the other way, and an action-driven sequence waits for the one that releases it.
#include "scene/effects/AnimatedWall.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "scene/effects/AnimatedWallAnimData.h"
#include "support/BlockWall.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Builds walls of cubes, lets them merge into one mesh and reads back where a block is drawn by
// averaging its vertices. Some tests push blocks directly; others put a sequence component on the
// wall and step through its glides, delays and releases. A cell value times offsetUnitSize is the
// push, here -0.5 in z, so a cell of 1 shows as z = -0.5 and a cell of -2 as z = 1. The time scale
// is static, so tests that pause the game set it back to 1.
class AnimatedWallTest : public testing_support::WorldFixture {
protected:
    AnimatedWall* MakeWall(int count, int perRow) {
        AnimatedWall* wall =
            testing_support::MakeBlockWall(count, perRow, 5);  // 5 is prime to every count here
        // Set while the wall is still inactive; activating it merges the blocks, so a test can use
        // the wall without a step.
        wall->offsetUnitSize = {0, 0, -0.5f};
        wall->gameObject()->SetActive(true);
        return wall;
    }
    // The centre of a block as drawn now.
    static engine::Vec3 Centre(const AnimatedWall* w, int row, int col) {
        // Reads the working vertices, not the mesh, so an offset is visible before the next frame
        // has uploaded it. The block must have vertices, as the sum is divided by their number.
        engine::Vec3 sum{};
        const auto& idx = w->blockVertices(row, col);
        for (int i : idx) sum = sum + w->modifiedVertices()[i];
        return sum * (1.0f / static_cast<float>(idx.size()));
    }
    // Fills the whole pattern with one value, so that any block can stand for the wall; time is
    // how long the glide into this pattern takes.
    static AnimatedWallAnimData::AnimatedData Pattern(int cols, int rows, int value, float time) {
        auto d = AnimatedWallAnimData::AnimatedData::CreateEmptyData(cols, rows);
        for (auto& c : d.animDataCols)
            for (int& v : c.animDataRows) v = value;
        d.animTransitionTime = time;
        return d;
    }
};

TEST_F(AnimatedWallTest, BlocksMergeInRowsFromTheTopCubeAndTheRemainderIsLeftOut) {
    // The warning about left-out blocks is logged during activation, so the capture starts before
    // the wall is made.
    engine::LogCapture log;
    AnimatedWall* wall = MakeWall(14, 4);  // three full rows, two blocks over
    EXPECT_TRUE(log.ContainsSubstring("the last 2 are left out"));
    EXPECT_EQ(wall->rowCount(), 3);
    const int cube = engine::Mesh::Primitive(engine::PrimitiveType::Cube)->vertexCount();
    ASSERT_NE(wall->combinedMesh, nullptr);
    EXPECT_EQ(wall->combinedMesh->vertexCount(), 12 * cube);
    EXPECT_EQ(wall->combinedMesh->triangles().size(),
              12 * engine::Mesh::Primitive(engine::PrimitiveType::Cube)->triangles().size());
    // Cubes stand one unit apart, so the centre of column c in row r is (c, r, 0). A wrong sort of
    // the blocks would show up here as swapped centres.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Centre(wall, r, c), (engine::Vec3{float(c), float(r), 0}));
    EXPECT_EQ(wall->transform().childCount(), 1) << "only the merged mesh's object is left";
    EXPECT_EQ(wall->GetComponentInChildren<engine::MeshFilter>()->mesh()->vertexCount(), 12 * cube);
}

TEST_F(AnimatedWallTest, OffsetsApplyToTheRestPlacesAndReachTheMeshByTheFrame) {
    AnimatedWall* wall = MakeWall(4, 2);
    wall->OffsetWall(1, 0, 3);
    wall->OffsetWall(1, 0, 2);
    EXPECT_EQ(Centre(wall, 1, 0), (engine::Vec3{0, 1, -1})) << "two steps of -0.5, never three plus two";
    // The third argument is the value glided to and the fourth the one glided from: -2 + 0.75 * (2
    // - -2) = 1, times -0.5 gives z = -0.5. Swapped, the result would be +0.5.
    wall->OffsetWallForLerp(0, 1, 2, -2, 0.75f);
    EXPECT_EQ(Centre(wall, 0, 1), (engine::Vec3{1, 0, -0.5f}));
    wall->OffsetWall(7, 7, 1);  // outside the wall: nothing
    // Offsets change only the working vertices; the frame copies them into the merged mesh.
    Step();
    EXPECT_EQ(wall->combinedMesh->vertices(), wall->modifiedVertices());
}

TEST_F(AnimatedWallTest, ATimedSequenceGlidesHaltsWhilePausedAndAOneStepSequenceStandsStill) {
    AnimatedWall* wall = MakeWall(4, 2);
    auto* seq = wall->gameObject()->AddComponent<AnimatedWallAnimData>();
    seq->targetWall = wall;
    seq->animationSequence = {Pattern(2, 2, 0, 1), Pattern(2, 2, -2, 0.5f)};
    // The two second delay keeps the wall resting on this pattern while the end of the glide is
    // checked.
    seq->animationSequence[1].postAnimDelay = 2;
    Step();  // starts at step 0
    EXPECT_EQ(Centre(wall, 0, 0).z, 0.0f);
    Step(17);
    const float mid = Centre(wall, 1, 1).z;
    EXPECT_GT(mid, 0.0f) << "negative cells push the other way";
    EXPECT_LT(mid, 1.0f);
    // The glide is stopped part way: 20 steps at scale zero must leave z exactly where it was.
    engine::Time::SetTimeScale(0);
    Step(20);
    EXPECT_EQ(Centre(wall, 1, 1).z, mid);
    engine::Time::SetTimeScale(1);
    // Without the pause about 38 steps have run, or 0.59 seconds. The glide is over, so it took
    // the 0.5 seconds of the step it leads to, not the 1 second of the step it left.
    Step(20);
    EXPECT_EQ(Centre(wall, 1, 1).z, 1.0f);

    AnimatedWall* still = MakeWall(4, 2);
    auto* one = still->gameObject()->AddComponent<AnimatedWallAnimData>();
    one->targetWall = still;
    one->animationSequence = {Pattern(2, 2, 1, 0.25f)};
    // Sixty steps cover several glides of 0.25 seconds, so the wall is also looked at after the
    // sequence has wrapped round to its only step.
    for (int i = 0; i < 6; ++i) {
        Step(10);
        EXPECT_EQ(Centre(still, 0, 0).z, -0.5f) << "glides from itself to itself";
    }
}

TEST_F(AnimatedWallTest, AZeroTimeStepShowsAtOnceEvenWhilePaused) {
    AnimatedWall* wall = MakeWall(4, 2);
    auto* seq = wall->gameObject()->AddComponent<AnimatedWallAnimData>();
    seq->targetWall = wall;
    seq->animationSequence = {Pattern(2, 2, 0, 0), Pattern(2, 2, 2, 0)};
    seq->startSequenceIndex = 5;  // names no step: starts at 0 with a warning
    // The warning comes when the sequence starts, in the first step, so capturing here is early
    // enough.
    engine::LogCapture log;
    Step(3);
    EXPECT_TRUE(log.ContainsSubstring("startSequenceIndex 5 names no step"));
    engine::Time::SetTimeScale(0);
    // Either pattern may be showing in a given frame, 0 or 2 * -0.5 = -1; anything between would
    // mean a glide, and a NaN would mean a division by the zero time.
    for (int i = 0; i < 6; ++i) {
        Step();
        const float z = Centre(wall, 0, 0).z;
        EXPECT_TRUE(z == 0.0f || z == -1.0f) << "a whole pattern, never a NaN or a glide: " << z;
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(AnimatedWallTest, AnActionDrivenSequenceWaitsUntilAnotherReleasesIt) {
    AnimatedWall* a = MakeWall(4, 2);
    AnimatedWall* b = MakeWall(4, 2);
    auto* follower = b->gameObject()->AddComponent<AnimatedWallAnimData>();
    follower->targetWall = b;
    // Keeps the follower on its step, however long it has been there, until it is told to
    // continue.
    follower->incrementedByAction = true;
    follower->animationSequence = {Pattern(2, 2, 0, 0.1f), Pattern(2, 2, 1, 0.1f)};
    auto* leader = a->gameObject()->AddComponent<AnimatedWallAnimData>();
    leader->targetWall = a;
    leader->animationSequence = {Pattern(2, 2, 0, 0.1f), Pattern(2, 2, 1, 0.1f)};
    // Holds the leader on step 0 for two seconds, so there is a stretch in which the follower must
    // not move.
    leader->animationSequence[0].postAnimDelay = 2;
    // The release is sent when the leader starts on step 1, not when it arrives there.
    leader->animationSequence[1].sendReadyEventOnStart = follower;
    leader->animationSequence[1].postAnimDelay = 2;
    Step(64);
    EXPECT_EQ(follower->currentStep(), 0) << "held until released";
    EXPECT_EQ(Centre(b, 0, 0).z, 0.0f);
    // 144 steps in all are 2.25 seconds: the leader leaves step 0 after about two, and both 0.1
    // second glides have ended.
    Step(64 + 16);
    EXPECT_EQ(leader->currentStep(), 1);
    EXPECT_EQ(follower->currentStep(), 1);
    EXPECT_EQ(Centre(b, 0, 0).z, -0.5f);
    // Released directly this time, while the leader is still waiting on step 1. The follower was
    // on its last step, so it wraps round to step 0.
    follower->SetReadyToContinue();
    Step(10);
    EXPECT_EQ(follower->currentStep(), 0);
}

TEST_F(AnimatedWallTest, AuthoringOperationsShiftCopyAndFlipTheCells) {
    AnimatedWall* wall = MakeWall(6, 3);
    auto* seq = wall->gameObject()->AddComponent<AnimatedWallAnimData>();
    seq->targetWall = wall;
    seq->AddNewAnimData();
    // The arguments are value, step, column, row, while GetValue takes step, column, row. Six
    // blocks in rows of three give columns 0 to 2 and rows 0 and 1, so this is the last column of
    // the upper row.
    seq->SetValue(1, 0, 2, 1);
    seq->AddNewAnimData();
    ASSERT_EQ(seq->animationSequence.size(), 2u);
    EXPECT_EQ(seq->GetValue(1, 2, 1), 1) << "a new step starts as a copy of the one before";
    seq->OffsetDataHor(1);
    EXPECT_EQ(seq->GetValue(1, 0, 1), 1) << "the last column wraps to the first";
    EXPECT_EQ(seq->GetValue(1, 2, 1), 0);
    // Flipping swaps 0 and 1, which works because the pattern holds no other value: the single 1
    // turns to 0 and the empty cells to 1.
    seq->FlipIfBinary(1);
    EXPECT_EQ(seq->GetValue(1, 0, 1), 0);
    EXPECT_EQ(seq->GetValue(1, 1, 0), 1);
    EXPECT_EQ(seq->GetValue(4, 0, 0), 0) << "no such step";
    // From here on a value set in one step is written to the others too, so the -1 given to step 0
    // also appears in step 1.
    seq->copyDataToAll = true;
    seq->SetValue(-1, 0, 1, 1);
    EXPECT_EQ(seq->GetValue(0, 1, 1), -1);
    EXPECT_EQ(seq->GetValue(1, 1, 1), -1);
}

}  // namespace
