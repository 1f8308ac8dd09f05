// Tests of the movement spline: corner rounding, straight runs, arc-length stepping and the end of a curve.
#include "avatars/MovementSpline.h"

#include <gtest/gtest.h>

using engine::Vec3;
using game::MovementSpline;

namespace {

// Each axis is compared on its own, so a failure names the axis that is off, and the tolerance
// bounds each component rather than the distance. These are EXPECT checks, so the calling test
// goes on after a mismatch.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Steps along the current segment until it ends; the positions passed on the way.
std::vector<Vec3> WalkSegment(MovementSpline& spline, float stepDistance, Vec3 from) {
    std::vector<Vec3> visited;
    bool complete = false;
    Vec3 position = from, weight;
    // The guard ends the loop if a segment never reports completion. Since complete starts out
    // false, at least one position is recorded, which lets callers use back() on the result.
    for (int guard = 0; guard < 1000 && !complete; ++guard) {
        // The position goes in as the current place and comes out as the next one, so each step
        // continues from where the last ended.
        spline.GetPositionOnPath(stepDistance, position, position, weight, complete);
        visited.push_back(position);
    }
    return visited;
}

}  // namespace

TEST(MovementSpline, OneTileWalkIsStraightWithoutWeight) {
    MovementSpline spline;
    spline.BuildPath(std::vector<Vec3>{{1, 0, 0}}, Vec3{0, 0, 0});
    // The start is passed apart from the tiles and becomes points[0], so a path of one tile has
    // two points.
    ASSERT_EQ(spline.points.size(), 2u);
    ASSERT_EQ(spline.lengths.size(), 2u);
    EXPECT_NEAR(spline.lengths[0], 1.0f, 1e-4f);
    // The weight and the flag begin with wrong values, so the checks below hold only if
    // GetPositionOnPath writes both of them.
    Vec3 position, weight{9, 9, 9};
    bool complete = true;
    spline.GetPositionOnPath(0.25f, Vec3{}, position, weight, complete);
    ExpectNear(position, {0.25f, 0, 0});
    ExpectNear(weight, {0, 0, 0});
    EXPECT_FALSE(complete);
}

TEST(MovementSpline, StraightWalkKeepsItsPointsAndUnitSegments) {
    MovementSpline spline;
    spline.BuildPath(std::vector<Vec3>{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}, Vec3{0, 0, 0});
    ASSERT_EQ(spline.points.size(), 5u);
    ASSERT_EQ(spline.weightPoints.size(), 5u);
    ASSERT_EQ(spline.lengths.size(), 5u);
    for (int i = 0; i < 5; ++i) ExpectNear(spline.points[i], {0, 0, static_cast<float>(i)});
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(spline.lengths[k], 1.0f, 1e-3f) << "segment " << k;
    // There is one length per point, and lengths[k] measures the run from point k to point k + 1.
    // The last point has no run after it, hence 0.
    EXPECT_EQ(spline.lengths.back(), 0.0f);
    EXPECT_EQ(spline.index, 0);
    EXPECT_EQ(spline.time, 0.0f);
}

TEST(MovementSpline, InnerCornerIsPulledInAndWeightPushedOutButFirstTileIsNot) {
    // start (0,0,0) -> A (1,0,0) -> B (2,0,0) -> C (2,0,1): the bend at B is rounded.
    MovementSpline spline;
    spline.BuildPath(std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {2, 0, 1}}, Vec3{0, 0, 0});
    // The bend at B is pulled 0.15 toward the inside along the diagonal (-1, 0, 1), about 0.106
    // per axis, which puts points[2] near (1.894, 0, 0.106).
    const float inset = 0.15f / std::sqrt(2.0f);
    ExpectNear(spline.points[2], {2 - inset, 0, inset});
    // The weight goes the opposite way, 0.5 along the same diagonal or about 0.354 per axis, so
    // weightPoints[2] lies near (2.354, 0, -0.354).
    const float outset = 0.5f / std::sqrt(2.0f);
    ExpectNear(spline.weightPoints[2], {2 + outset, 0, -outset});

    // start (0,0,0) -> A (1,0,0) -> B (1,0,1): the bend is at the first tile and stays sharp.
    MovementSpline atFirst;
    atFirst.BuildPath(std::vector<Vec3>{{1, 0, 0}, {1, 0, 1}}, Vec3{0, 0, 0});
    ExpectNear(atFirst.points[1], {1, 0, 0});
    ExpectNear(atFirst.weightPoints[1], {1, 0, 0});
}

TEST(MovementSpline, OptimiseEvensNearlyStraightRuns) {
    // The two middle points are off the line or unevenly spaced. The list is rewritten in place:
    // the ends stay, and the 3 units between them are split into three equal gaps, giving x = 1, 2
    // and 3.
    std::vector<Vec3> run{{0, 0, 0}, {1, 0, 0.1f}, {2.5f, 0, 0}, {3, 0, 0}};
    MovementSpline::OptimisePath(run);
    ExpectNear(run[1], {1, 0, 0});
    ExpectNear(run[2], {2, 0, 0});
    ExpectNear(run[3], {3, 0, 0});

    // A right angle ends the run; the corner itself does not move.
    std::vector<Vec3> corner{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    MovementSpline::OptimisePath(corner);
    ExpectNear(corner[1], {1, 0, 0});
}

TEST(MovementSpline, SegmentsEndAtEachTileAndTheLastOneIsTheEndPoint) {
    MovementSpline spline;
    spline.BuildPath(std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {2, 0, 1}}, Vec3{0, 0, 0});
    EXPECT_FALSE(spline.atEndPoint());
    Vec3 at{0, 0, 0};
    for (int segment = 0; segment < 3; ++segment) {
        // atEndPoint() already turns true when the last segment becomes the current one, before
        // that segment has been walked.
        EXPECT_EQ(spline.atEndPoint(), segment == 2) << "segment " << segment;
        // The end of one segment is the start of the next, so small errors carry over; the check
        // below therefore allows 1e-3 instead of 1e-4.
        std::vector<Vec3> visited = WalkSegment(spline, 0.05f, at);
        at = visited.back();
        ExpectNear(at, spline.points[segment + 1], 1e-3f);
        EXPECT_EQ(spline.index, segment + 1);
    }
    EXPECT_TRUE(spline.atEndPoint());  // used up, and stays so
    Vec3 position, weight;
    bool complete = false;
    // The position passed in lies far from the path on purpose. A used-up spline hands it back
    // unchanged and reports completion, rather than snapping to the end point (2, 0, 1).
    spline.GetPositionOnPath(0.1f, Vec3{7, 0, 7}, position, weight, complete);
    EXPECT_TRUE(complete);
    ExpectNear(position, {7, 0, 7});
}

TEST(MovementSpline, ZeroLengthSegmentCompletesAtOnceInPlace) {
    MovementSpline spline;
    // The only tile equals the start, so the segment has length 0 and a step of 0.3 has nowhere to
    // go. Unlike a segment that is walked to its end, this one leaves the index at 0.
    spline.BuildPath(std::vector<Vec3>{{1, 0, 0}}, Vec3{1, 0, 0});
    Vec3 position, weight;
    bool complete = false;
    spline.GetPositionOnPath(0.3f, Vec3{1, 0, 0}, position, weight, complete);
    EXPECT_TRUE(complete);
    ExpectNear(position, {1, 0, 0});
    EXPECT_EQ(spline.index, 0);
}

TEST(MovementSpline, CatmullRomPassesThroughItsInnerPoints) {
    // The curve runs from p0 at time 0 to p1 at time 1; t0 and t1 are the outer neighbours and are
    // not themselves reached.
    Vec3 t0{-1, 0, 0}, p0{0, 0, 0}, p1{1, 0, 1}, t1{2, 0, 1};
    ExpectNear(MovementSpline::CatmulRom(t0, p0, p1, t1, 0.0f), p0);
    ExpectNear(MovementSpline::CatmulRom(t0, p0, p1, t1, 1.0f), p1);
    std::vector<Vec3> list{p0, p1};
    // Index 5 is past the end of a list of two, so the sample is the last point whatever the
    // fraction. Index 0 at 0.5 gives the middle of p0 and p1.
    ExpectNear(MovementSpline::SampleLinear(5, list, 0.5f), p1);
    ExpectNear(MovementSpline::SampleLinear(0, list, 0.5f), {0.5f, 0, 0.5f});
}
