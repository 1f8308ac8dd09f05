// The easing equations: values at chosen points, the reverse direction, overshoot that is not clamped,
// the types outside the list, and the in-out elastic's period.
#include "ui/screens/EaseHelper.h"

#include <gtest/gtest.h>

#include <cmath>

using game::EaseHelper;
using E = game::EaseHelper::EaseType;

namespace {

TEST(EaseHelper, ValuesAtChosenPoints) {
    struct Case {
        E type;
        float start, end, t;
        bool reverse;
        float expected;
    } cases[] = {
        {E::easeOutBounce, 0, 10, 0.5f, false, 7.65625f},
        {E::linear, 0, 10, 0.25f, true, 7.5f},
        {E::easeOutElastic, 0, 1, 0.1f, false, 1.25f},
        {E::linear, 0, 10, 1.5f, false, 10.0f},  // linear alone clamps
        {E::easeInSine, 0, 1, 0.5f, false, 1.0f - std::cos(0.5f * 1.5707964f)},
        {E::easeOutSine, 2, 4, 1.0f, false, 4.0f},
        {E::easeInOutSine, 0, 1, 0.5f, false, 0.5f},
        {E::easeInExpo, 0, 1, 0.0f, false, std::pow(2.0f, -10.0f)},
        {E::easeInOutExpo, 0, 1, 0.5f, false, 0.5f},
        {E::easeInCirc, 0, 1, 1.0f, false, 1.0f},
        {E::easeOutCirc, 0, 1, 0.0f, false, 0.0f},
        {E::easeInOutCirc, 0, 1, 0.5f, false, 0.5f},
        {E::easeInBounce, 0, 10, 0.5f, false, 10.0f - 7.65625f},
        {E::easeInOutBounce, 0, 1, 0.5f, false, 0.5f},
        {E::easeInElastic, 3, 5, 0.0f, false, 3.0f},
        {E::easeInElastic, 3, 5, 1.0f, false, 5.0f},
        {E::easeInOutElastic, 0, 1, 1.0f, false, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(k.type) << " at " << k.t);
        EXPECT_NEAR(EaseHelper::GetTweenValue(k.start, k.end, k.t, k.type, k.reverse), k.expected, 1e-4f);
    }
}

TEST(EaseHelper, ExpoEndsJustShortAndTypesOutsideTheListAreLinear) {
    EXPECT_NEAR(EaseHelper::GetTweenValue(0, 1, 1, E::easeOutExpo, false), 1.0f - std::pow(2.0f, -10.0f),
                1e-6f);
    EXPECT_LT(EaseHelper::GetTweenValue(0, 1, 1, E::easeOutExpo, false), 1.0f);
    for (int raw : {16, -1, 99}) {
        SCOPED_TRACE(raw);
        const E type = static_cast<E>(raw);
        EXPECT_EQ(EaseHelper::GetTweenValue(0, 10, 0.3f, type, false), 3.0f);
        EXPECT_EQ(EaseHelper::GetTweenValue(0, 10, 2.0f, type, false), 10.0f);
    }
}

TEST(EaseHelper, TheInOutElasticSwingsWithThePeriodOfTheOthers) {
    // With a period of 0.3 the second half crosses its end value at u = 0.075 + 0.15 = 0.225, that is
    // t = 0.6125; a period of 0.45 would cross later.
    const float before = EaseHelper::GetTweenValue(0, 1, 0.6f, E::easeInOutElastic, false);
    const float after = EaseHelper::GetTweenValue(0, 1, 0.625f, E::easeInOutElastic, false);
    EXPECT_GT(before, 1.0f);
    EXPECT_LT(after, 1.0f);
    EXPECT_NEAR(EaseHelper::GetTweenValue(0, 1, 0.6125f, E::easeInOutElastic, false), 1.0f, 1e-4f);
}

}  // namespace
