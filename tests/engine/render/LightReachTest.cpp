// Which point lights reach a box: in reach it must never lose a light, and beyond its range (and the margin
// kept for rounding) it gets none.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/LightReach.h"

using namespace engine;

TEST(LightReach, ABoxGetsTheLightsWhoseRangeItEnters) {
    // A unit box at the origin (corners at -0.5 and 0.5) against one light at a time.
    Bounds box({0, 0, 0}, {1, 1, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        PointReach light;
        bool reaches;
    };
    const Case cases[] = {
        {"inside the box", {{0.2f, 0, 0}, 0.1f}, true},
        {"its range ends just inside a face", {{2.4f, 0, 0}, 1.95f}, true},
        {"its range ends on the face: kept, the margin covers rounding", {{2.5f, 0, 0}, 2.0f}, true},
        {"towards a corner, within reach", {{1.5f, 1.5f, 1.5f}, 1.8f}, true},
        {"towards a corner, beyond it though within reach of each face's plane", {{1.5f, 1.5f, 1.5f}, 1.6f},
         false},
        {"beyond the range and its margin", {{2.5f, 0, 0}, 1.99f}, false},
        {"far below", {{0, -40, 0}, 7}, false},
        {"a range that is not a number", {{0, -40, 0}, nan}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointLightsReaching(box, std::vector<PointReach>{c.light}), c.reaches ? 1u : 0u) << c.what;
}

TEST(LightReach, EachLightHasItsOwnBitInItsOrder) {
    const std::vector<PointReach> lights = {
        {{10, 0, 0}, 1}, {{0, 0, 1}, 1}, {{-10, 0, 0}, 1}, {{0, 1, 0}, 2}};
    EXPECT_EQ(PointLightsReaching(Bounds({0, 0, 0}, {1, 1, 1}), lights), 0b1010u);
    EXPECT_EQ(PointLightsReaching(Bounds({10, 0, 0}, {1, 1, 1}), lights), 0b0001u);
    EXPECT_EQ(PointLightsReaching(Bounds({0, 0, 0}, {30, 1, 1}), lights), 0b1111u) << "a long floor";
    EXPECT_EQ(PointLightsReaching(Bounds({0, 0, 0}, {1, 1, 1}), {}), 0u);
}
