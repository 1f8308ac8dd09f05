// The information banner closes after its seconds of real time, also while the level is paused, and a
// newer message restarts the count from its own seconds; a power's tip stays until it is told to close, at
// the edge it is shown at.
#include "hud/UISpecialInfo.h"

#include <gtest/gtest.h>

#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "support/WorldFixture.h"

using game::UISpecialInfo;

namespace {

// The tests change the global time scale to show that the banner runs on real time. They measure
// its life in frames, which keep their real length at any scale, even when scaled time stands
// still.
class UISpecialInfoTest : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        // The time scale outlives a test, so a pause left behind would also stop the tests that
        // run after it in this process.
        engine::Time::SetTimeScale(1.0f);
        WorldFixture::TearDown();
    }
    // Real seconds from now until the banner has closed (headless frames are 1/64 s).
    float SecondsUntilClosed(UISpecialInfo* info) {
        // Counts frames and not scaled time, which would stay at 0 during a pause. A banner that
        // is already closed gives 0, and one that never closes gives 10, so the loop ends either
        // way.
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
    // The same banner serves all three scales, so each round also shows that it can be opened
    // again after closing by itself.
    for (float scale : {1.0f, 0.0f, 0.25f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        engine::Time::SetTimeScale(scale);
        info->ActivateThenHide("Turn delayed", 2.0f, UISpecialInfo::Position::Bottom);
        EXPECT_TRUE(info->isShowing());
        // The count is in whole frames, so it may miss the exact time by one; the tolerance is a
        // frame and a half.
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
    // One second of A has passed. If A's hide were still pending, the banner would close after
    // about 1 s and not after B's own 3.
    EXPECT_NEAR(SecondsUntilClosed(info), 3.0f, 1.5f / 64.0f);
    info->ActivateThenHide("C", 3.0f, UISpecialInfo::Position::Bottom);
    info->SetDisplayTimeToZero();
    // No frame is stepped in between: the message closes within the call.
    EXPECT_FALSE(info->isShowing()) << "opening the options closes the message";
}

TEST_F(UISpecialInfoTest, ATipStaysUntilDeactivatedAtTheEdgeItIsShownAt) {
    engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/SpecialInfo"));
    ASSERT_NE(made, nullptr);
    auto* info = made->GetComponent<UISpecialInfo>();
    ASSERT_EQ(info->infoTextObject.size(), 2u);
    EXPECT_FALSE(info->isShowing());

    info->Activate("Select a target", UISpecialInfo::Position::Top);
    // Five seconds, longer than any message in these tests is shown.
    Step(64 * 5);
    EXPECT_TRUE(info->isShowing()) << "no time limit";
    EXPECT_EQ(info->text(), "Select a target");
    EXPECT_EQ(info->position(), UISpecialInfo::Position::Top);
    // Both edges carry the text at all times; which one is seen depends only on the alpha of its
    // canvas group.
    for (const auto& text : info->infoTextObject) EXPECT_EQ(text->text(), "Select a target");
    auto alpha = [&](const char* path) {
        return made->FindChild(path)->GetComponent<engine::CanvasGroup>()->alpha;
    };
    EXPECT_FLOAT_EQ(alpha("Panel/Top"), 1.0f) << "shown at the top";
    EXPECT_FLOAT_EQ(alpha("Panel/Bottom"), 0.0f);

    info->ActivateThenHide("Turn delayed", 1.0f, UISpecialInfo::Position::Bottom);
    info->Activate("Select a target", UISpecialInfo::Position::Top);
    // Two seconds, well past the message's 1 s, so a hide left running would have closed the tip
    // by now.
    Step(64 * 2);
    EXPECT_TRUE(info->isShowing()) << "the tip replaced the message and its pending hide";
    info->Deactivate();
    EXPECT_FALSE(info->isShowing());
    // isShowing turns false at once, but the panel fades over the following frames, so its alpha
    // is read a second later.
    Step(64);
    EXPECT_FLOAT_EQ(alpha("Panel/Top"), 0.0f) << "faded out";
}

}  // namespace

namespace special_info_test {
// The level as the banner sees it: playing until the test ends it.
class BannerLevel : public game::LevelSession, public game::HudLevel {
public:
    // The banner asks for this through LevelStillPlaying; a test sets it to false to end the
    // level.
    bool playing = true;
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return false; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return true; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
    bool LevelStillPlaying() const override { return playing; }
};
}  // namespace special_info_test
using special_info_test::BannerLevel;
// The component is named here without its namespace, which the using line before it makes
// possible.
VQZ_COMPONENT(BannerLevel, game::LevelSession) {}

namespace {

TEST_F(UISpecialInfoTest, AnEndOfFrameMessageOnlyRetextsAnOpenBannerAndIsDroppedOnceTheLevelEnded) {
    auto* level = engine::SceneObject::Create("Level")->AddComponent<BannerLevel>();
    auto* info = engine::SceneObject::Create("SpecialInfo")->AddComponent<UISpecialInfo>();
    Step();
    info->ActivateThenHide("A", 2.0f, UISpecialInfo::Position::Bottom);
    Step(64);
    // A has run for 1 of its 2 s. B brings its own place and 2.5 s, but an open banner takes only
    // the text, so it stays at the bottom and closes after the 1 s that A has left.
    info->ActivateThenHideAtEndOfFrame("B", 2.5f, UISpecialInfo::Position::Top);
    EXPECT_EQ(info->text(), "B") << "the open banner takes the text at once";
    EXPECT_EQ(info->position(), UISpecialInfo::Position::Bottom) << "and keeps its place";
    EXPECT_NEAR(SecondsUntilClosed(info), 1.0f, 1.5f / 64.0f) << "and A's timer";

    // Closed: it opens at the end of the frame, and only while the level is being played.
    info->ActivateThenHideAtEndOfFrame("C", 2.5f, UISpecialInfo::Position::Top);
    EXPECT_FALSE(info->isShowing());
    Step();
    EXPECT_TRUE(info->isShowing());
    EXPECT_EQ(info->position(), UISpecialInfo::Position::Top);
    // The banner has to be closed first, because an open one would take the new text at once and
    // the end-of-frame path would not be used.
    info->Deactivate();
    level->playing = false;
    info->ActivateThenHideAtEndOfFrame("Objective done", 2.5f, UISpecialInfo::Position::Bottom);
    // One frame was enough to open C, so after two the message has surely been dropped and is not
    // merely late.
    Step(2);
    EXPECT_FALSE(info->isShowing()) << "a message of the turn that ended the level is dropped";
}

TEST_F(UISpecialInfoTest, AfterDeactivateAndDisableEveryRequestIsIgnored) {
    auto* info = engine::SceneObject::Create("SpecialInfo")->AddComponent<UISpecialInfo>();
    // Called on a closed banner this locks nothing, so the tip after it still opens. The second
    // call finds the banner open, closes it and locks it for good.
    info->DeactivateAndDisable();
    EXPECT_FALSE(info->locked()) << "a closed banner is not locked";
    info->Activate("Tip", UISpecialInfo::Position::Top);
    info->DeactivateAndDisable();
    EXPECT_FALSE(info->isShowing());
    EXPECT_TRUE(info->locked());
    info->Activate("Tip", UISpecialInfo::Position::Top);
    info->ActivateThenHide("Turn delayed", 2.0f, UISpecialInfo::Position::Bottom);
    info->ActivateThenHideAtEndOfFrame("Objective", 2.0f, UISpecialInfo::Position::Bottom);
    // The end-of-frame request could only show after a step, so all three kinds of request are
    // judged after the frames have run.
    Step(2);
    EXPECT_FALSE(info->isShowing());
}

}  // namespace
