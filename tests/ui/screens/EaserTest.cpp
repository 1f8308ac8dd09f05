// The easers: the position flag that eases the world position when true, rotation about the start
// rotation, one shared completion callback, game time, a time of 0, and reuse of the managed easer.
#include "ui/screens/Easer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/EaserManaged.h"
#include "ui/screens/ScreenFixture.h"

using E = game::EaseHelper::EaseType;

namespace {

// Starts eases on a child object and checks where they leave its transform after a counted number
// of frames. The helper calls put a managed easer on the object and later calls reuse it, so eases
// started on one object share that component and its completion callback. Since a call already
// performs a first step with the last frame's time, the setup runs a frame beforehand, and frame
// counts in the tests have to allow for that extra step.
class EaserTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        parent = engine::SceneObject::Create("Parent");
        // The parent stands at x = 100 so that world and local positions differ: a world x of 110
        // is a local x of 10.
        parent->transform().SetLocalPosition({100, 0, 0});
        object = engine::SceneObject::Create("Eased", parent);
        Step();  // the eases' first steps run inside the calls, with the last frame's time
    }
    engine::SceneObject* parent = nullptr;
    engine::SceneObject* object = nullptr;
};

TEST_F(EaserTest, UseLocalTrueEasesTheWorldPositionAndFalseTheLocalOne) {
    for (bool useLocal : {true, false}) {
        SCOPED_TRACE(useLocal);
        // Both rounds start from the same place; the second one also finds the easer left by the
        // first.
        object->transform().SetLocalPosition({0, 0, 0});
        game::EaseHelper::EaseTransformPosition(object->transform(), {110, 0, 0}, 0.5f, E::linear, useLocal,
                                                {});
        Step(64);
        if (useLocal) {
            EXPECT_NEAR(object->transform().position().x, 110, 1e-3f);
            EXPECT_NEAR(object->transform().localPosition().x, 10, 1e-3f);
        } else {
            EXPECT_NEAR(object->transform().localPosition().x, 110, 1e-3f);
        }
    }
    EXPECT_EQ(object->GetComponents<game::EaserManaged>().size(), 1u) << "the easer stays and is reused";
}

TEST_F(EaserTest, ARotationTurnsFromWhereverTheObjectFacedAtTheStart) {
    object->transform().SetRotation(engine::Quat::Euler(0, 30, 0));
    game::EaseHelper::EaseTransformRotation(object->transform(), {0, 90, 0}, 2.0f, E::linear, false, {});
    // The step inside the call and these 63 frames make 64, one second of two. Half of 90 degrees
    // on top of the starting 30 gives 75; a frame more or less would be 0.7 degrees off, outside
    // the tolerance.
    Step(63);
    EXPECT_NEAR(object->transform().eulerAngles().y, 75.0f, 0.05f);
    // Runs well past the end, where the angle must rest at 30 + 90 = 120 and not turn further.
    Step(128);
    EXPECT_NEAR(object->transform().eulerAngles().y, 120.0f, 0.05f);
}

TEST_F(EaserTest, TheSharedCallbackRunsOnceForTheFirstEaseToFinish) {
    int calls = 0;
    game::Easer* finished = nullptr;
    game::EaseHelper::EaseTransformPosition(object->transform(), {0, 5, 0}, 0.25f, E::easeOutSine, true,
                                            [&](game::Easer* e) {
                                                ++calls;
                                                finished = e;
                                            });
    // Started without a callback of its own, on the easer that already holds one. The position
    // ease ends at 0.25 s and this one at 1 s, so a callback run for each ease would count 2.
    game::EaseHelper::EaseTransformScale(object->transform(), {2, 2, 2}, 1.0f, E::linear, {});
    Step(64 * 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(finished, object->GetComponent<game::EaserManaged>());
    EXPECT_EQ(object->transform().localScale().x, 2.0f) << "the other ease still finished";
    EXPECT_TRUE(finished->allEasesComplete());
}

TEST_F(EaserTest, AnEaserHoldsStillWhilePausedAndATimeOfZeroFinishesOnItsFirstFrame) {
    engine::Time::SetTimeScale(0.0f);
    // This frame makes the last frame's time 0. Without it the first step inside the next call
    // would still move the scale a little.
    Step();
    game::EaseHelper::EaseTransformScale(object->transform(), {3, 3, 3}, 1.0f, E::linear, {});
    Step(64);
    EXPECT_EQ(object->transform().localScale().x, 1.0f) << "game time does not advance";
    int calls = 0;
    game::EaseHelper::EaseTransformPosition(object->transform(), {0, 7, 0}, 0.0f, E::easeOutBounce, false,
                                            [&](game::Easer*) { ++calls; });
    EXPECT_EQ(object->transform().localPosition().y, 7.0f) << "finished inside the call, paused or not";
    EXPECT_EQ(calls, 1);
    // Progress computed as zero elapsed time over a zero duration would be NaN, so the transform
    // is checked for one.
    EXPECT_FALSE(std::isnan(object->transform().localScale().x));
}

}  // namespace
