// Tests of way point paths: measuring, closest points and the point-in-area test.
#include "board/WayPointPath.h"

#include <gtest/gtest.h>

#include "board/WayPoint.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

using engine::Vec3;
using game::WayPoint;
using game::WayPointPath;

namespace {

// Builds paths from lists of points and checks their lengths, closest points, inside test and the
// links between way points. MakePath gives the path one child with a WayPoint for each position,
// and the order of the children is the order along the path. Distances along a path run from 0 to
// its length, or from 0 to 1 when normalised.
class WayPointPathTest : public testing_support::WorldFixture {
protected:
    // The path measures itself when it is created, so it is built as a template and then instantiated.
    WayPointPath* MakePath(const std::vector<Vec3>& points) {
        engine::TemplateBuilder b("Path");
        b.root()->AddComponent<WayPointPath>();
        for (size_t i = 0; i < points.size(); ++i) {
            engine::SceneObject* child = b.AddChild(b.root(), "P" + std::to_string(i));
            child->transform().SetLocalPosition(points[i]);
            child->AddComponent<WayPoint>();
        }
        return engine::Instantiate(b.Build())->GetComponent<WayPointPath>();
    }
};

}  // namespace

TEST_F(WayPointPathTest, MeasuresCumulativeAndNormalisedLengths) {
    WayPointPath* path = MakePath({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    EXPECT_FLOAT_EQ(path->length, 7.0f);
    // Each entry is the distance from the start up to that point: 0, then 3, then 3 + 4 = 7. The
    // normalised list divides these by the full length.
    EXPECT_EQ(path->vectorsLength, (std::vector<float>{0, 3, 7}));
    ASSERT_EQ(path->vectorsLengthNormalized.size(), 3u);
    EXPECT_FLOAT_EQ(path->vectorsLengthNormalized[1], 3.0f / 7.0f);
    EXPECT_FLOAT_EQ(path->vectorsLengthNormalized[2], 1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(path->waypoints[i]->myIndex, i);
        EXPECT_EQ(path->waypoints[i]->waypointPath.get(), path);
    }
    EXPECT_FLOAT_EQ(path->NormalizeTime(3.5f), 0.5f);
    EXPECT_FLOAT_EQ(path->NormalizedTimeToTime(0.5f), 3.5f);
    // This clamp works on normalised time, so 1.5 ends at 1 and not at the length of 7.
    EXPECT_FLOAT_EQ(path->ClampTimeOnWaypoint(1.5f), 1.0f);
}

TEST_F(WayPointPathTest, ClosestPointStaysOnThePolyline) {
    WayPointPath* path = MakePath({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    EXPECT_EQ(path->ClosestPointOnWaypoint({3, 0, 9}, false), Vec3(3, 0, 4));
    EXPECT_EQ(path->ClosestPointOnWaypoint({1.5f, 2, 0}, false), Vec3(1.5f, 0, 0));
    // The loop adds the way back from (3, 0, 4) to the origin. Along its direction (0.6, 0, 0.8)
    // the point lies 0.6 + 2.4 = 3 from the origin, which gives x = 1.8.
    EXPECT_NEAR(path->ClosestPointOnWaypointLoop({1, 0, 3}, false).x, 1.8f, 1e-5f);  // on the closing segment
    path->clampPath = WayPointPath::ClampPath::EndPoints;
    EXPECT_EQ(path->ClosestPointOnWaypoint({0, 0, 0}, true), Vec3(0, 0, 0));  // no segment left: zero
    WayPointPath* other = MakePath({{10, 0, 0}, {10, 0, 5}});
    // The second path is 1 away and the first 6, so the nearer one wins.
    EXPECT_EQ(WayPointPath::ClosestPointOnWaypoints({path, other}, {9, 0, 1}), Vec3(10, 0, 1));
    // With no paths at all the asked point itself comes back, unlike a single path with no usable
    // segment, which gives zero.
    EXPECT_EQ(WayPointPath::ClosestPointOnWaypoints({}, {9, 0, 1}), Vec3(9, 0, 1));
}

TEST_F(WayPointPathTest, PointInShapeUsesTheEvenOddRule) {
    WayPointPath* square = MakePath({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}});
    // Height is ignored: y = 7 is far above the square and still inside.
    EXPECT_TRUE(square->PointInShape({2, 7, 2}));
    EXPECT_FALSE(square->PointInShape({5, 0, 2}));
    // The edges are not treated alike: a point on x = 0 is outside, while one on x = 4 is inside,
    // even at the corner.
    EXPECT_FALSE(square->PointInShape({0, 0, 2}));
    EXPECT_TRUE(square->PointInShape({4, 0, 2}));
    EXPECT_TRUE(square->PointInShape({4, 0, 4}));
}

TEST_F(WayPointPathTest, PathsWithFewerThanTwoPointsAreEmpty) {
    WayPointPath* single = MakePath({{1, 0, 1}});
    // The one child does not become a way point of the path, so the list is empty and the closest
    // point is zero, not the child's position.
    EXPECT_TRUE(single->waypoints.empty());
    EXPECT_EQ(single->length, 0.0f);
    EXPECT_FALSE(single->PointInShape({1, 0, 1}));
    EXPECT_EQ(single->ClosestPointOnWaypoint({5, 5, 5}, false), Vec3(0, 0, 0));
}

TEST_F(WayPointPathTest, ConnectionsAreKeptOnceWithTheirDistances) {
    WayPointPath* path = MakePath({{0, 0, 0}, {3, 0, 4}});
    WayPoint* a = path->waypoints[0].get();
    WayPoint* b = path->waypoints[1].get();
    a->AddConnection(b);
    a->AddConnection(b);
    // BuildCosts measures the connections present when it runs, so it comes after AddConnection.
    // The second add is ignored, leaving one distance: 3 and 4 across give 5.
    a->BuildCosts();
    EXPECT_EQ(a->connections.size(), 1u);
    EXPECT_EQ(a->connectionDistance, (std::vector<float>{5.0f}));
}
