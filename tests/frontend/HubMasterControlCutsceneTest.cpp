// The cutscene scene's controller and the title's movie list: what is marked as seen, where a cutscene
// goes next, and which movies are offered.
#include "frontend/HubMasterControlCutscene.h"

#include <gtest/gtest.h>

#include "dialogue/CutsceneController.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "frontend/UITransitionTitleMoviePlayer.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimpleRaw.h"

using game::HubMasterControlCutscene;

namespace {

// Opens a real cutscene scene and checks what its controller writes to the save and which scene it
// picks next, then does the same for the title's movie buttons. SessionSettings carries the
// request between scenes: the caller puts the next scene's name there, and the controller takes it
// out. SaveControl holds the marks for cutscenes already seen, which the movie player reads to
// decide which buttons to show. Preferences and the selected profile outlive a world, so they are
// reset around each test.
class HubMasterControlCutsceneTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        game::ZQPlayerPrefs::Unload();
        game::SaveControl::SelectedPlayerProfile.clear();
        if (!engine::Localization::HasTerm("Dialogue/Skip"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    }
    void TearDown() override {
        game::ZQPlayerPrefs::Unload();
        WorldFixture::TearDown();
    }
    // Fills in the session settings after the scene has loaded but before its first step, so they
    // are in place when the controller runs its first frame. Returns null if the scene holds no
    // controller, which the caller asserts on.
    HubMasterControlCutscene* OpenPrologue(const std::string& afterMovie, bool profile = true) {
        EXPECT_TRUE(world().LoadScene("CutScene-Ch1-Prologue"));
        game::SessionSettings* settings = game::SessionSettings::instance();
        settings->sceneToLoadAfterMovie = afterMovie;
        settings->playerProfileIsSelected = profile;
        Step();
        return world().FindObjectOfType<HubMasterControlCutscene>();
    }
};

TEST_F(HubMasterControlCutsceneTest, TheSceneIsMarkedAsPlayedAndContinuesWhereItsCallerAsked) {
    struct Case {
        const char* afterMovie;
        bool profile;
        const char* expected;
    } cases[] = {{"", false, "Start"},
                 {"", true, "Start"},
                 {"CutScene-Ch1-1-RoseIntro", true, "CutScene-Ch1-1-RoseIntro"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Drops the preferences left by the previous case; otherwise a mark set with a profile
        // could be found by a case that expects none.
        game::ZQPlayerPrefs::Unload();
        HubMasterControlCutscene* hub = OpenPrologue(c.afterMovie, c.profile);
        ASSERT_TRUE(hub);
        game::SaveControl* save = game::SaveControl::instance();
        // The name is passed with spaces around it and with capitals, so the lookup has to trim
        // and lower it. The next check reads the stored key itself, which is the prefix
        // PLAYED_CUTSCENE_ followed by the lowered name.
        EXPECT_EQ(save->GetHasPlayedCutscene(" CutScene-Ch1-Prologue "), c.profile)
            << "marked under its trimmed lower-case name, only with a profile";
        EXPECT_TRUE(save->GetBool("PLAYED_CUTSCENE_cutscene-ch1-prologue") == c.profile);
        hub->BeginGame();
        engine::ScriptedInput::KeyTap(engine::KeyCode::Escape);
        Step();
        // Calls BeginGame a second time after the Escape key and a frame. The choice must stand:
        // in the third case the scene asked for has to survive although the setting is emptied
        // once used.
        hub->BeginGame();
        EXPECT_EQ(hub->sceneChosen(), c.expected);
        EXPECT_EQ(game::SessionSettings::instance()->sceneToLoadAfterMovie, "") << "used once";
    }
}

TEST_F(HubMasterControlCutsceneTest, TheMoviePlayerListsThePrologueAndWhatWasPlayedAndReplaysToTheTitle) {
    auto* holder = engine::SceneObject::Create("Title");
    // Kept inactive until both buttons are assigned, so the player first becomes active with those
    // fields filled in.
    holder->SetActive(false);
    auto* player = holder->AddComponent<game::UITransitionTitleMoviePlayer>();
    auto* prologue = engine::SceneObject::Create("Prologue", holder)->AddComponent<game::UIButtonSimpleRaw>();
    auto* rose = engine::SceneObject::Create("Rose", holder)->AddComponent<game::UIButtonSimpleRaw>();
    player->PrologueButton = prologue;
    player->RoseIntroButton = rose;
    holder->SetActive(true);
    game::SaveControl* save = game::SaveControl::instance();
    // Sets the mark to false explicitly, so the first Activate is judged against a known state.
    save->SetHasPlayedCutscene(player->RoseIntroScene, false);
    player->Activate();
    EXPECT_TRUE(prologue->gameObject()->activeSelf());
    EXPECT_FALSE(rose->gameObject()->activeSelf());
    save->SetHasPlayedCutscene(player->RoseIntroScene, true);
    // The buttons are shown or hidden during Activate, so it has to run again before a changed
    // mark in the save becomes visible.
    player->Activate();
    EXPECT_TRUE(rose->gameObject()->activeSelf());
    // Fires the button's click handlers directly, with no pointer or layout involved. This shows
    // that the player has attached its own handler to the button.
    prologue->clickEvents.Invoke();
    game::SessionSettings* settings = game::SessionSettings::instance();
    EXPECT_EQ(settings->sceneToLoadAfterMovie, "Start");
    EXPECT_TRUE(settings->showSkipInMovie);
}

}  // namespace
