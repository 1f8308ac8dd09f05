// The way into the game played headless from an empty store with the keyboard alone: the splash, the
// prologue skipped with Escape, the title, a profile typed into the profile list, Play, the difficulty,
// Rose's intro skipped, the map (its mission clicked), and Level0 running.
#include <gtest/gtest.h>

#include "e2e/BootIntroDriver.h"
#include "e2e/StartUpDriver.h"
#include "frontend/title/UIPlayerProfile.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "save/PlayerProfiles.h"
#include "save/SaveControl.h"

using namespace game;
using engine::KeyCode;
using testing_support::StartUpDriver;

namespace {

class StartUpPlaythroughTest : public testing_support::StartUpFixture {};

TEST_F(StartUpPlaythroughTest, FromAnEmptyStoreToLevelZeroByKeyboard) {
    ASSERT_TRUE(world().LoadScene("Splash"));
    Press(KeyCode::Return, 2);
    ASSERT_TRUE(WaitForScene("CutScene-Ch1-Prologue")) << "a first run plays the prologue";
    EXPECT_TRUE(SaveControl::GetFirstPlayHappened());
    Step(30);
    Press(KeyCode::Escape, 2);
    ASSERT_TRUE(WaitForScene("Start")) << "the prologue goes on to the title";
    ASSERT_TRUE(StepUntil([] { return StartUpDriver::BeginAccepted(); }, 64 * 5));
    Press(KeyCode::Return, 2);

    // The profile list opens without a back button, with only the create item.
    ASSERT_TRUE(StepUntil([] { return StartUpDriver::ProfilesOpen(); }, 64 * 3));
    UIPlayerProfile* list = UIPlayerProfile::instance();
    EXPECT_FALSE(list->backButtonShown());
    EXPECT_TRUE(list->shownItems().empty());
    Step(30);
    Press(KeyCode::Return, 2);
    ASSERT_TRUE(StepUntil([] { return StartUpDriver::TextBoxOpen(); }, 64));
    engine::ScriptedInput::TypeText("Ada <b>Lovelace</b>");
    Step();
    Press(KeyCode::Return, 20);
    ASSERT_EQ(PlayerProfiles::GetPlayerProfileList().size(), 1u);
    EXPECT_EQ(PlayerProfiles::GetPlayerProfileList().front().name, "Ada <b>Lovelace</b>");
    ASSERT_EQ(list->shownItems().size(), 1u);
    Press(KeyCode::Return, 2);
    ASSERT_TRUE(StepUntil([] { return StartUpDriver::DesktopButtonsOpen(); }, 64 * 3));
    EXPECT_TRUE(SessionSettings::instance()->playerProfileIsSelected);
    EXPECT_EQ(SaveControl::SelectedPlayerProfile, PlayerProfiles::GetPlayerProfileList().front().profileID);
    Step(30);
    Press(KeyCode::Return, 2);

    // Play asks for the difficulty once; the arrow keys switch it and Return closes the dialog.
    ASSERT_TRUE(StepUntil([] { return StartUpDriver::DifficultyOpen(); }, 64));
    // The first arrow shows the focus on the current choice; the next one chooses Easy, on the left.
    Press(KeyCode::LeftArrow, 20);
    EXPECT_EQ(SaveControl::instance()->GetDifficulty(), SaveControl::Difficulty::Normal);
    Press(KeyCode::LeftArrow, 20);
    EXPECT_EQ(SaveControl::instance()->GetDifficulty(), SaveControl::Difficulty::Easy);
    Press(KeyCode::Return, 2);
    ASSERT_TRUE(WaitForScene("CutScene-Ch1-1-RoseIntro"));
    EXPECT_TRUE(SaveControl::instance()->GetPlayerHasSelectedDifficulty());
    EXPECT_TRUE(SaveControl::instance()->GetHasPlayedCutscene("CutScene-Ch1-Prologue"));
    Step(30);
    Press(KeyCode::Escape, 2);
    ASSERT_TRUE(WaitForScene("Map"));
    ASSERT_TRUE(PlayMapStandIn());
    // The map has no key road to its locations yet: its mission and the briefing's Begin are clicked.
    ASSERT_TRUE(testing_support::BootIntroDriver([this] { Step(); }).LaunchFromMap());
    ASSERT_TRUE(WaitForScene("Puzzle"));
    EXPECT_TRUE(StepUntil([this] { return world().FindObjectOfType<MasterControl>() != nullptr; }, 64));
    Step(64);
    EXPECT_EQ(world().ActiveScene().name(), "Puzzle") << "Level0 runs";
}

}  // namespace
