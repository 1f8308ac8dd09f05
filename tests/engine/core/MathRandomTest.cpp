// Rounding half to even, the bounds of the shared random source, and its reproducibility from a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Only exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.49 and 2.51 go
// to the nearest integer. A double holds 1e6 + 0.5 exactly, so that case is a true tie as well.
TEST(Mathf, RoundToIntRoundsHalvesToEven) {
    struct Case {
        double in;
        int out;
    } cases[] = {{2.5, 2},  {3.5, 4},  {-2.5, -2},  {-3.5, -4}, {0.5, 0}, {-0.5, 0},  {1.5, 2},
                 {2.49, 2}, {2.51, 3}, {-2.51, -3}, {0.0, 0},   {7.0, 7}, {-7.0, -7}, {1e6 + 0.5, 1000000}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Random, IntRangeExcludesTheUpperBound) {
    Random::Seed(7);
    // Five values are possible, -2 to 2, so 2000 draws practically must hit each one. The fixed
    // seed makes the outcome the same on every run.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range yields its lower bound: Range(5, 3) gives 5.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST(Random, FloatRangeAndValueStayWithinBothEnds) {
    Random::Seed(7);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = Random::Range(-3.0f, 2.0f);
        ASSERT_GE(r, -3.0f);
        ASSERT_LE(r, 2.0f);
    }
    // With 20000 even draws about 20 fall below 0.001 and as many above 0.999, so a source that
    // covers only part of the range fails here.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(4.5f, 4.5f), 4.5f);
}

TEST(Random, OneSeedReplaysEveryKindOfDrawInOrder) {
    // All kinds of draw go into one list in a fixed order. A kind that took its numbers from a
    // source the seed doesn't reset would make the two lists differ.
    auto draws = [] {
        std::vector<int> items(10);
        std::iota(items.begin(), items.end(), 0);
        std::vector<std::string> out;
        out.push_back(std::to_string(Random::Range(0, 1000)));
        out.push_back(std::to_string(Random::Value()));
        Random::Shuffle(items);
        for (int i : items) out.push_back(std::to_string(i));
        out.push_back(Random::NewGuid());
        out.push_back(std::to_string(Random::Range(-1.0f, 1.0f)));
        return out;
    };
    Random::Seed(99);
    auto first = draws();
    Random::Seed(99);
    EXPECT_EQ(draws(), first);
    Random::Seed(100);
    EXPECT_NE(draws(), first);
}

TEST(Random, ShuffleDrawsFromTheLastIndexDown) {
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    Random::Seed(5);
    // This loop spells out the expected algorithm: i runs from 5 down to 1 and swaps with an index
    // from 0 to i. The bound is i + 1 because the integer range leaves out its upper end. Any
    // change in the order or number of draws inside Shuffle breaks the match.
    for (int i = 5; i > 0; --i) std::swap(expected[i], expected[Random::Range(0, i + 1)]);
    std::vector<int> shuffled{0, 1, 2, 3, 4, 5};
    Random::Seed(5);
    Random::Shuffle(shuffled);
    EXPECT_EQ(shuffled, expected);
}

TEST(Random, GuidsAreVersionFourInCanonicalForm) {
    Random::Seed(1);
    std::string g = Random::NewGuid();
    ASSERT_EQ(g.size(), 36u);
    for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(g[dash], '-');
    // Index 14 follows the second dash and holds the version digit; index 19 follows the third
    // dash and holds the variant, one of 8, 9, a or b.
    EXPECT_EQ(g[14], '4');
    EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos);
    EXPECT_NE(Random::NewGuid(), g);
}

}  // namespace
