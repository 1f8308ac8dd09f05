// The demo map's attract mode: the idle timer and what resets it, a touch while preparing, a click during the
// video, the player's frame-rate setting afterwards, an empty clip list, and a build that is no demo.
#include "campaign/graph/MapChapterGroupDemoAttractMode.h"

#include <gtest/gtest.h>

#include "campaign/hub/UITransitionDemoButtons.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/settings/DisplayComponents.h"
#include "level/SessionSettings.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameWorldFixture.h"

using namespace game;

namespace {

class MapChapterGroupDemoAttractModeTest : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
    }
    // The build flag is set before the template is instantiated, and the clip list is replaced
    // while the root is inactive, so the activation that follows and its first frame run with the
    // test's own values.
    MapChapterGroupDemoAttractMode* Make(bool demo, std::vector<std::string> clips = {"DemoAttract"}) {
        SessionSettings::instance()->demoBuild = demo;
        root = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/ChapterGroups/DemoChapterGroup"));
        root->SetActive(false);
        group = root->GetComponent<MapChapterGroupDemoAttractMode>();
        group->videoClipsPC = std::move(clips);
        root->SetActive(true);
        Step();
        return group;
    }
    // Steps `seconds` of game time, touching nothing.
    void Idle(float seconds) { Step(static_cast<int>(seconds * 64)); }

    engine::SceneObject* root = nullptr;
    MapChapterGroupDemoAttractMode* group = nullptr;
};

TEST_F(MapChapterGroupDemoAttractModeTest,
       TheVideoIsPreparedAfterThirtyIdleSecondsAndAClickOrAMoveResetsTheTimer) {
    Make(true);
    ASSERT_TRUE(group->doAttractMode());
    // The timer counts down from 30. The tolerance of 0.05 s is about three frames of 1/64 s,
    // enough for the frames stepped since it was last set.
    EXPECT_NEAR(group->attractModeTimer(), 30.0f, 0.05f);
    EXPECT_TRUE(UITransitionDemoButtons::instance()->isActivated());
    Idle(20);
    // The first move puts the pointer at a known place; the second then changes x by 40 and leaves
    // y alone.
    engine::ScriptedInput::MouseMove({300, 200});
    Step();
    engine::ScriptedInput::MouseMove({340, 200});  // horizontal movement
    Step();
    EXPECT_NEAR(group->attractModeTimer(), 30.0f, 0.05f);
    // With the 20 s before the move this makes 40 s, more than the timer holds, so the wait passes
    // without a video only because the move set the timer back.
    Idle(20);
    engine::ScriptedInput::MouseDown(0, {340, 200});
    Step();
    engine::ScriptedInput::MouseUp(0, {340, 200});
    EXPECT_NEAR(group->attractModeTimer(), 30.0f, 0.05f);
    // 29.5 s is 1888 frames and leaves about half a second on the timer. The extra second after
    // the check then carries it past zero.
    Idle(29.5f);
    EXPECT_FALSE(group->isDoingPrepandPlay());
    Idle(1);
    EXPECT_TRUE(group->isDoingPrepandPlay());
    engine::ScriptedInput::MouseDown(0, {340, 200});  // a touch while preparing changes nothing
    Step();
    engine::ScriptedInput::MouseUp(0, {340, 200});
    EXPECT_TRUE(group->isDoingPrepandPlay());
    // Preparing and playing are separate states: isDoingPrepandPlay() is true first, and
    // currentlyPlayingVideo() may follow up to five seconds later.
    EXPECT_TRUE(StepUntil([&] { return group->currentlyPlayingVideo(); }, 64 * 5));
    EXPECT_TRUE(group->videoPlayer()->isPlaying());
    EXPECT_EQ(group->videoPlayer()->manifest()->name, "DemoAttract");
    EXPECT_FALSE(UITransitionDemoButtons::instance()->isActivated());
}

TEST_F(MapChapterGroupDemoAttractModeTest, AClickDuringTheVideoReturnsToTheMapWithThePlayersFrameRate) {
    // Stored before the group exists and different from 60, so the final check can tell the
    // player's value from a forced one.
    ZQPlayerPrefs::SetInt(FPSSetter::kFrameRateKey, 30);
    Make(true);
    // 30 s run the timer out and the other 5 go to preparing the clip; the wait below allows 5
    // more.
    Idle(35);
    ASSERT_TRUE(StepUntil([&] { return group->currentlyPlayingVideo(); }, 64 * 5));
    // Press and release each get a frame of their own, so the input is seen as two events. The
    // checks come after both.
    engine::ScriptedInput::MouseDown(0, {100, 100});
    Step();
    engine::ScriptedInput::MouseUp(0, {100, 100});
    Step();
    EXPECT_FALSE(group->currentlyPlayingVideo());
    EXPECT_FALSE(group->isDoingPrepandPlay());
    EXPECT_FALSE(group->videoPlayer()->isPlaying());
    EXPECT_EQ(engine::Screen::targetFrameRate(), 30) << "the stored setting, not a forced 60";
    EXPECT_NEAR(group->attractModeTimer(), 30.0f, 0.05f);
    // The panel is given 20 frames, about 0.3 s, to come back, since its return is not expected in
    // the frame of the click.
    Step(20);
    EXPECT_TRUE(UITransitionDemoButtons::instance()->isActivated());
}

TEST_F(MapChapterGroupDemoAttractModeTest, AnEmptyClipListStartsNoVideoAndOutsideTheDemoOnlyThePanelShows) {
    engine::LogCapture log;
    Make(true, {});
    // The timer has to run out once before the empty list is noticed: only then does
    // doAttractMode() turn false. The second 31 s show that no later attempt is made.
    Idle(31);
    EXPECT_FALSE(group->isDoingPrepandPlay());
    EXPECT_FALSE(group->doAttractMode());
    Idle(31);
    EXPECT_FALSE(group->currentlyPlayingVideo());
    // The first group is destroyed and a frame passes before the next is made, so the two do not
    // run side by side.
    engine::Destroy(root);
    Step();
    Make(false);
    EXPECT_FALSE(group->doAttractMode());
    // Outside the demo no video player is created at all, so callers of videoPlayer() must expect
    // null there.
    EXPECT_EQ(group->videoPlayer(), nullptr);
    Step(20);
    EXPECT_TRUE(UITransitionDemoButtons::instance()->isActivated()) << "the panel shows in every build";
}

}  // namespace
