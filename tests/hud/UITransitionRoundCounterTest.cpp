// UITransitionRoundCounter: the round banner keeps clear of the first to act: at the top while that
// character stands in the lower half of the view, at the bottom from the middle up; it closes after its
// time in real seconds, or at a click, and then calls back.
#include "hud/UITransitionRoundCounter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MediaSystems.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(UITransitionRoundCounterTest, TheBannerSitsAtTheTopBelowTheMiddleAndAtTheBottomFromIt) {
    const std::pair<float, bool> cases[] = {
        {0.0f, true}, {0.2f, true}, {0.499f, true}, {0.5f, false}, {0.9f, false}};
    for (auto [y, top] : cases) EXPECT_EQ(game::UITransitionRoundCounter::BannerAtTop(y), top) << y;
}

}  // namespace

namespace {

class RoundBannerTest : public testing_support::WorldFixture {};

TEST_F(RoundBannerTest, TheBannerClosesAfterItsTimeInRealSecondsOrAtAClickAndThenCallsBack) {
    engine::EnsureMediaSystems(world());
    auto* banner = engine::SceneObject::Create("Banner")->AddComponent<game::UITransitionRoundCounter>();
    banner->autoDeactivateTime = 1.0f;
    Step();
    int called = 0;
    engine::Time::SetTimeScale(0.0f);  // a paused level does not hold it
    banner->Activate(3, "Status", [&] { ++called; });
    EXPECT_TRUE(banner->isShowing());
    Step(60);
    EXPECT_EQ(called, 0);
    Step(8);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(banner->isShowing());
    engine::Time::SetTimeScale(1.0f);

    banner->Activate(4, "Status", [&] { ++called; });
    Step(4);
    engine::ScriptedInput::MouseDown(0, {5, 5});
    Step(2);
    engine::ScriptedInput::MouseUp(0, {5, 5});
    EXPECT_EQ(called, 2) << "a click closes it early";
    EXPECT_FALSE(banner->isShowing());
}

}  // namespace
