// The information banner closes after its seconds of real time, also while the level is paused, and a
// newer message restarts the count from its own seconds; a power's tip stays until it is told to close, at
// the edge it is shown at.
#include "hud/UISpecialInfo.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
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

TEST_F(UISpecialInfoTest, ATipStaysUntilDeactivatedAtTheEdgeItIsShownAt) {
    engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/SpecialInfo"));
    ASSERT_NE(made, nullptr);
    auto* info = made->GetComponent<UISpecialInfo>();
    ASSERT_EQ(info->infoTextObject.size(), 2u);
    EXPECT_FALSE(info->isShowing());

    info->Activate("Select a target", UISpecialInfo::Position::Top);
    Step(64 * 5);
    EXPECT_TRUE(info->isShowing()) << "no time limit";
    EXPECT_EQ(info->text(), "Select a target");
    EXPECT_EQ(info->position(), UISpecialInfo::Position::Top);
    for (const auto& text : info->infoTextObject) EXPECT_EQ(text->text, "Select a target");
    auto alpha = [&](const char* path) {
        return made->FindChild(path)->GetComponent<engine::CanvasGroup>()->alpha;
    };
    EXPECT_FLOAT_EQ(alpha("Panel/Top"), 1.0f) << "shown at the top";
    EXPECT_FLOAT_EQ(alpha("Panel/Bottom"), 0.0f);

    info->ActivateThenHide("Turn delayed", 1.0f, UISpecialInfo::Position::Bottom);
    info->Activate("Select a target", UISpecialInfo::Position::Top);
    Step(64 * 2);
    EXPECT_TRUE(info->isShowing()) << "the tip replaced the message and its pending hide";
    info->Deactivate();
    EXPECT_FALSE(info->isShowing());
    Step(64);
    EXPECT_FLOAT_EQ(alpha("Panel/Top"), 0.0f) << "faded out";
}

}  // namespace
