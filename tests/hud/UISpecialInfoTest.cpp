// The information banner closes after its seconds of real time, also while the level is paused, and a
// newer message restarts the count from its own seconds.
#include "hud/UISpecialInfo.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

using game::UISpecialInfo;

namespace {

class UISpecialInfoTest : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        WorldFixture::TearDown();
    }
    // Real seconds from now until the banner has closed (headless frames are 1/64 s).
    float SecondsUntilClosed(UISpecialInfo* info) {
        int frames = 0;
        while (info->isShowing() && frames < 64 * 10) {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) / 64.0f;
    }
};

TEST_F(UISpecialInfoTest, AMessageClosesAfterItsRealSecondsPausedOrNot) {
    auto* info = engine::SceneObject::Create("SpecialInfo")->AddComponent<UISpecialInfo>();
    for (float scale : {1.0f, 0.0f, 0.25f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        engine::Time::SetTimeScale(scale);
        info->ActivateThenHide("Turn delayed", 2.0f, UISpecialInfo::Position::Bottom);
        EXPECT_TRUE(info->isShowing());
        EXPECT_NEAR(SecondsUntilClosed(info), 2.0f, 1.5f / 64.0f);
    }
}

TEST_F(UISpecialInfoTest, ANewerMessageRestartsTheCountFromItsOwnSeconds) {
    auto* info = engine::SceneObject::Create("SpecialInfo")->AddComponent<UISpecialInfo>();
    engine::Time::SetTimeScale(0.0f);
    info->ActivateThenHide("A", 2.0f, UISpecialInfo::Position::Bottom);
    Step(64);
    info->ActivateThenHide("B", 3.0f, UISpecialInfo::Position::Top);
    EXPECT_EQ(info->text(), "B");
    EXPECT_NEAR(SecondsUntilClosed(info), 3.0f, 1.5f / 64.0f);
    info->ActivateThenHide("C", 3.0f, UISpecialInfo::Position::Bottom);
    info->SetDisplayTimeToZero();
    EXPECT_FALSE(info->isShowing()) << "opening the options closes the message";
}

}  // namespace
