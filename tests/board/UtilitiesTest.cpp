// Tests of the shared utilities: numbers, arcs, segments, boxes, circles, colours, input and waits.
#include "board/Utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

using engine::Vec3;
using game::Position;
using game::Utilities;

// Calls the static helpers of Utilities with small inputs whose results can be worked out by hand,
// including the edges where a helper clamps, repeats cells or falls back to a default. Most tests
// need no scene; UtilitiesWorldTest supplies one for waiting and for sorting transforms, with
// WaitProbe turning the end of a wait into a flag. Random's seed and the time scale are shared by
// the whole program, so tests that depend on them set them first, and the paused test puts the
// scale back.
TEST(Utilities, IntRepeatWrapsIntoRange) {
    // The % of C++ keeps the sign, so -1 % 5 is -1 and the length must be added to reach 4. The
    // same goes for -11, more than two lengths below zero.
    EXPECT_EQ(Utilities::IntRepeat(-1, 5), 4);
    EXPECT_EQ(Utilities::IntRepeat(5, 5), 0);
    EXPECT_EQ(Utilities::IntRepeat(-11, 5), 4);
    // A length of 0 returns the number unchanged, as a division by zero would be undefined.
    EXPECT_EQ(Utilities::IntRepeat(7, 0), 7);
}

TEST(Utilities, ConvertRangeMapsLinearlyWithoutClamping) {
    // Each range is given with its maximum before its minimum: 5 in 0 to 10 becomes 0.5 in 0 to 1.
    // Swapping a pair turns the mapping round.
    EXPECT_FLOAT_EQ(Utilities::ConvertRangeToNewRange(5, 10, 0, 1, 0), 0.5f);
    EXPECT_FLOAT_EQ(Utilities::ConvertRangeToNewRange(20, 10, 0, 1, 0), 2.0f);
    // The old minimum is taken off first: (0 - -1) / (1 - -1) = 0.5, and 0.5 of 100 is 50.
    EXPECT_FLOAT_EQ(Utilities::ConvertRangeToNewRange(0, 1, -1, 100, 0), 50.0f);
}

TEST(Utilities, ParabolaLeavesStartPeaksAtHalfAndLandsOnEnd) {
    Vec3 a(0, 0, 0), b(4, 2, 0);
    EXPECT_EQ(Utilities::SampleParabola(a, b, 3, 0), a);
    EXPECT_EQ(Utilities::SampleParabola(a, b, 3, 1), b);
    // The height is added to the straight line between the ends, not to the ground: the midpoint
    // is (2, 1, 0), and 1 + 3 gives a y of 4.
    EXPECT_EQ(Utilities::SampleParabola(a, b, 3, 0.5f), Vec3(2, 4, 0));
    EXPECT_NEAR(Utilities::GetVelocityToAchieveHeight(2.0f), std::sqrt(2 * 9.81f * 2.0f), 1e-4f);
}

TEST(Utilities, PointLineIntersectionClampsToTheSegment) {
    Vec3 hit;
    // The result tells whether the projection falls on the segment, and hit is filled in either
    // way. Here x = 5 lies past the end at 4, so hit becomes that end and the call returns false.
    EXPECT_FALSE(Utilities::PointLineIntersection(hit, {5, 1, 0}, {0, 0, 0}, {4, 0, 0}));
    EXPECT_EQ(hit, Vec3(4, 0, 0));
    EXPECT_FALSE(Utilities::PointLineIntersection(hit, {-1, 1, 0}, {0, 0, 0}, {4, 0, 0}));
    EXPECT_EQ(hit, Vec3(0, 0, 0));
    // A projection exactly on an end still counts as on the segment.
    EXPECT_TRUE(Utilities::PointLineIntersection(hit, {4, 3, 0}, {0, 0, 0}, {4, 0, 0}));
    EXPECT_EQ(hit, Vec3(4, 0, 0));
    EXPECT_TRUE(Utilities::PointLineIntersection(hit, {1, 2, 0}, {0, 0, 0}, {4, 0, 0}));
    EXPECT_EQ(hit, Vec3(1, 0, 0));
    // A segment of no length projects everything onto its one point.
    EXPECT_TRUE(Utilities::PointLineIntersection(hit, {9, 9, 9}, {1, 1, 1}, {1, 1, 1}));
    EXPECT_EQ(hit, Vec3(1, 1, 1));
}

TEST(Utilities, CheckLineBoxCountsOnlyCrossingsInsideFaces) {
    const Vec3 lo(0, 0, 0), hi(2, 2, 2);
    Vec3 hit;
    // A line that starts inside the box reports its own start as the hit and not the point where
    // it leaves.
    EXPECT_TRUE(Utilities::CheckLineBox(lo, hi, {1, 1, 1}, {5, 5, 5}, hit));
    EXPECT_EQ(hit, Vec3(1, 1, 1));  // L1 inside
    EXPECT_TRUE(Utilities::CheckLineBox(lo, hi, {-1, 1, 1}, {3, 1, 1}, hit));
    EXPECT_EQ(hit, Vec3(0, 1, 1));
    EXPECT_FALSE(Utilities::CheckLineBox(lo, hi, {-1, -1, 1}, {-1, 3, 1}));  // beside the box
    // This line meets the face x = 0 at (0, 0, 1), on that face's border. Borders do not count, so
    // the comparison inside a face must stay strict.
    EXPECT_FALSE(Utilities::CheckLineBox(lo, hi, {-1, 0, 1}, {3, 0, 1}));    // along an edge plane
    EXPECT_FALSE(Utilities::CheckLineBox(lo, hi, {-1, 2, 2}, {3, 2, 2}));    // along an edge
}

TEST(Utilities, PixelCirclesKeepTheirRepeats) {
    auto outline = Utilities::CreatePixelCircle(0, 0, 1);
    // Radius 1 yields the eight neighbours of the centre twice each, so 16 entries. Code that must
    // treat a cell once has to remove the repeats itself.
    ASSERT_EQ(outline.size(), 16u);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) {
                EXPECT_EQ(std::count(outline.begin(), outline.end(), engine::Vec2Int{dx, dy}), 2) << dx << dy;
            }
    auto filled = Utilities::CreateFilledPixelCircle(0, 0, 1);
    ASSERT_EQ(filled.size(), 24u);
    // The filled circle starts with the 16 outline entries and then adds the centre 8 times, which
    // makes 24.
    EXPECT_EQ(std::count(filled.begin() + 16, filled.end(), engine::Vec2Int{0, 0}), 8);
    EXPECT_TRUE(Utilities::CreatePixelCircle(3, 3, -1).empty());

    // A set folds the repeats away, so the sizes below count different cells.
    auto distinct = [](const std::vector<engine::Vec2Int>& cells) {
        std::set<std::pair<int, int>> s;
        for (auto c : cells) s.insert({c.x, c.y});
        return s;
    };
    EXPECT_EQ(distinct(Utilities::CreateFilledPixelCircle(0, 0, 2)).size(), 21u);
    EXPECT_EQ(distinct(Utilities::CreateFilledPixelCircle(0, 0, 3)).size(), 37u);
    auto four = distinct(Utilities::CreateFilledPixelCircle(0, 0, 4));
    // Cell (2, 3) is about 3.6 from the centre, less than the radius of 4, and is still not in the
    // result.
    EXPECT_EQ(four.count({2, 3}), 0u);  // the gaps the board's radius query inherits
    EXPECT_EQ(four.count({-3, -2}), 0u);
}

TEST(Utilities, VectorCircleGivesOnePointFewerThanAsked) {
    // Nine asked for gives eight points, 45 degrees apart. They start on +x and turn towards +z:
    // point 1 has x = cos 45 and point 2 has z = 1, so the circle lies flat with y at 0.
    auto points = Utilities::CreateVectorCircle(9, 1);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points[0], Vec3(1, 0, 0));
    EXPECT_NEAR(points[1].x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(points[2].z, 1.0f, 1e-5f);
    EXPECT_TRUE(Utilities::CreateVectorCircle(1, 1).empty());
    engine::LogCapture log;
    EXPECT_TRUE(Utilities::CreateVectorCircle(0, 1).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(Utilities, AxisInputMapsToBoardDirections) {
    using M = game::GamepadDirectionMode;
    struct Case {
        float h, v;
        M mode;
        Position expected;
    };
    // An axis counts from 0.5 in either direction, and 0.49 is still rest. SCREEN turns the answer
    // an eighth anticlockwise from RELATIVE: straight up is TOP_CENTRE in one and TOP_LEFT in the
    // other. The value 7 is no known mode and gives CENTRE.
    const Case cases[] = {
        {0.5f, 0.5f, M::SCREEN, Position::TOP_CENTRE}, {0.49f, 0, M::RELATIVE, Position::CENTRE},
        {0.49f, 0, M::SCREEN, Position::CENTRE},       {0, 1, M::RELATIVE, Position::TOP_CENTRE},
        {0, 1, M::SCREEN, Position::TOP_LEFT},         {1, -1, M::RELATIVE, Position::BOTTOM_RIGHT},
        {1, -1, M::SCREEN, Position::CENTRE_RIGHT},    {-0.5f, 0, M::RELATIVE, Position::CENTRE_LEFT},
        {-0.5f, 0, M::SCREEN, Position::BOTTOM_LEFT},  {-1, 1, M::SCREEN, Position::CENTRE_LEFT},
        {0, -1, M::SCREEN, Position::BOTTOM_RIGHT},    {1, 0, static_cast<M>(7), Position::CENTRE}};
    for (const Case& c : cases)
        EXPECT_EQ(Utilities::GetPositionFromAxisInput(c.h, c.v, c.mode), c.expected) << c.h << "," << c.v;
}

TEST(Utilities, ColoursConvertBothWays) {
    engine::Color c = Utilities::HEXColor("5a2727");
    // Six digits are read with full alpha, and the text written back is in capitals and always
    // carries alpha, so it is longer than the input.
    EXPECT_EQ(Utilities::ColorToHex(c), "5A2727FF");
    EXPECT_FLOAT_EQ(c.r * 255.0f, 90.0f);
    EXPECT_FLOAT_EQ(c.g * 255.0f, 39.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_EQ(Utilities::HEXColor("A0B0C0"), Utilities::HEXColor("a0b0c0"));
    EXPECT_EQ(Utilities::ColorToHex(engine::Color(1, 0, 0, 1)), "FF0000FF");
    // Channels are limited to 0 to 1 before writing: 2 becomes FF and -1 becomes 00. Half is
    // 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(Utilities::ColorToHex(engine::Color(2, -1, 0.5f, 0)), "FF008000");
    EXPECT_EQ(Utilities::RGBColor(255, 0, -5), engine::Color(1, 0, 0, 1));
    // RGBColor takes 0 to 255 and limits each channel: 510 ends at 1, and 51 / 255 is 0.2. Left
    // out, as in the line before, alpha is full.
    EXPECT_EQ(Utilities::RGBColor(510, 51, 0, 0), engine::Color(1, 0.2f, 0, 0));

    engine::LogCapture log;
    // A wrong length and a digit that is not hex both give white with one warning each, so a
    // caller always gets a usable colour.
    EXPECT_EQ(Utilities::HEXColor("5a27"), engine::Color::white());
    EXPECT_EQ(Utilities::HEXColor("zz2727"), engine::Color::white());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(Utilities, SmallVectorHelpers) {
    // Diagonal means equal steps on both axes, whatever their sign: (3, -1) is 2 and 2 away. The
    // same point is 0 and 0 away and so counts too.
    EXPECT_TRUE(Utilities::IsDiagonal({1, 1}, {3, 3}));
    EXPECT_TRUE(Utilities::IsDiagonal({1, 1}, {3, -1}));
    EXPECT_TRUE(Utilities::IsDiagonal({1, 1}, {1, 1}));
    EXPECT_FALSE(Utilities::IsDiagonal({1, 1}, {3, 2}));
    EXPECT_EQ(Utilities::ClampVector({5, -5, 0.5f}, {0, 0, 0}, {1, 1, 1}), Vec3(1, 0, 0.5f));
    EXPECT_NEAR(Utilities::vec2deg(Utilities::deg2vec(30)), 30.0f, 1e-4f);
    EXPECT_EQ(game::Vector3Extender::SetY({1, 2, 3}, 9), Vec3(1, 9, 3));
    // The factor 2 is held at 1, so the width stops at 20 where plain extrapolation would give 30.
    engine::Rect r = Utilities::LerpRect({0, 0, 10, 10}, {10, 10, 20, 30}, 2.0f);
    EXPECT_EQ(r.width, 20.0f);
    engine::LogCapture log;
    // A vector of no length cannot be divided by its length; it comes back as zero with a warning.
    EXPECT_EQ(Utilities::NormalizeV2({0, 0}), engine::Vec2(0, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(Utilities::NormalizeV2({3, 4}), engine::Vec2(0.6f, 0.8f));
}

TEST(Utilities, ShufflesAreFisherYatesFromTheEnd) {
    engine::Random::Seed(42);
    std::vector<int> expected = {0, 1, 2, 3, 4, 5};
    // This loop repeats the shuffle's own draws. The upper bound of Range is exclusive, so i + 1
    // lets an element stay where it is. One more draw, or another order of draws, breaks the match
    // for the same seed.
    for (int i = 5; i > 0; --i) std::swap(expected[i], expected[engine::Random::Range(0, i + 1)]);
    engine::Random::Seed(42);
    EXPECT_EQ(Utilities::RandomIntArray(6), expected);
    // This overload takes its size from the vector and overwrites what is there, so none of the -1
    // values may remain.
    std::vector<int> fill(6, -1);
    engine::Random::Seed(42);
    Utilities::RandomIntArray(fill);
    EXPECT_EQ(fill, expected);
}

TEST(Utilities, CamelCaseTitlesEveryWord) {
    EXPECT_EQ(Utilities::CamelCase("THE DOCKS at NIGHT"), "The Docks At Night");
    // A word begins after a space: the s after the apostrophe stays small.
    EXPECT_EQ(Utilities::CamelCase("rose's run-2"), "Rose's Run-2");
    // Accented letters take more than one byte in UTF-8, so changing case byte by byte would not
    // turn the rest of the word small and keep the É.
    EXPECT_EQ(Utilities::CamelCase("ÉCLUSE DU NORD"), "Écluse Du Nord");
    EXPECT_EQ(Utilities::CamelCase("DIE ÜBERFAHRT"), "Die Überfahrt");
}

namespace {
class UtilitiesWorldTest : public testing_support::WorldFixture {};
// The flag is set after the awaited wait, so it tells exactly when the wait has ended.
class WaitProbe : public engine::Component {
public:
    bool done = false;
    engine::Routine Run(float seconds) {
        co_await Utilities::WaitForRealSeconds(seconds);
        done = true;
    }
};
}  // namespace

VQZ_COMPONENT(WaitProbe, engine::Component) {}

TEST_F(UtilitiesWorldTest, RealTimeWaitRunsWhilePaused) {
    auto* probe = engine::SceneObject::Create("Probe")->AddComponent<WaitProbe>();
    // At scale 0 game time stands still, so a wait counted in game time would never end and
    // StepUntil would give up after 64 steps.
    engine::Time::SetTimeScale(0.0f);
    probe->StartRoutine(probe->Run(0.25f));
    EXPECT_FALSE(probe->done);
    EXPECT_TRUE(StepUntil([&] { return probe->done; }, 64));
    auto* instant = engine::SceneObject::Create("Instant")->AddComponent<WaitProbe>();
    instant->StartRoutine(instant->Run(0.0f));
    // A wait of 0 seconds does not suspend at all: the routine ends inside StartRoutine, before a
    // single step.
    EXPECT_TRUE(instant->done);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UtilitiesWorldTest, SortTransformsByNameSkipsInactive) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    engine::SceneObject::Create("c", root);
    engine::SceneObject* a = engine::SceneObject::Create("a", root);
    // b is a child of a and not of the root, so the result must include deeper levels. The objects
    // are made in the order c, a, b, so creation order cannot pass for sorted order.
    engine::SceneObject::Create("b", a);
    engine::SceneObject::Create("hidden", root)->SetActive(false);
    auto sorted = Utilities::SortTransforms(root->transform());
    std::vector<std::string> names;
    for (auto* t : sorted) names.push_back(t->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}
