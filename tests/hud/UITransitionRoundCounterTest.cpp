// UITransitionRoundCounter: the round banner keeps clear of the first to act: at the top while that
// character stands in the lower half of the view, at the bottom from the middle up.
#include "hud/UITransitionRoundCounter.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(UITransitionRoundCounterTest, TheBannerSitsAtTheTopBelowTheMiddleAndAtTheBottomFromIt) {
    const std::pair<float, bool> cases[] = {
        {0.0f, true}, {0.2f, true}, {0.499f, true}, {0.5f, false}, {0.9f, false}};
    for (auto [y, top] : cases) EXPECT_EQ(game::UITransitionRoundCounter::BannerAtTop(y), top) << y;
}

}  // namespace
