// The profile list: an empty store, typed names, a profile that vanished, deleting the selected profile
// (the save moves to another at once; the list still asks for a choice), and the text box's keys.
#include "frontend/title/UIPlayerProfile.h"

#include <gtest/gtest.h>

#include "e2e/StartUpDriver.h"
#include "engine/ui/Text.h"
#include "frontend/title/PlayerProfileSummary.h"
#include "frontend/title/TitleDialogs.h"
#include "level/SessionSettings.h"
#include "save/PlayerProfiles.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

using namespace game;
using engine::KeyCode;
using testing_support::StartUpDriver;

namespace {

// Most of these tests activate the list directly instead of going through the title's begin, so a
// test can decide for itself whether the back button is offered.
class UIPlayerProfileTest : public testing_support::StartUpFixture {
protected:
    // Returns once the driver reports the list as open. Clicks made before that could fall into
    // the opening transition.
    UIPlayerProfile* OpenList(bool back = false) {
        EXPECT_TRUE(world().LoadScene("Start"));
        Step();
        UIPlayerProfile* list = UIPlayerProfile::instance();
        list->Activate(back, 0.0f);
        EXPECT_TRUE(StepUntil([] { return StartUpDriver::ProfilesOpen(); }, 64));
        return list;
    }
};

TEST_F(UIPlayerProfileTest, WithNoProfilesOnlyTheCreateItemShowsWithThePadsHoverLook) {
    EXPECT_TRUE(world().LoadScene("Start"));
    Step();
    // OpenList does not fit here: pad input must be switched on after the scene is loaded and
    // before the list is activated, so that the list opens with the pad in use.
    GamepadInputManagerMap::instance()->gamepadInputEnabled = true;
    UIPlayerProfile* list = UIPlayerProfile::instance();
    list->Activate(false, 0.0f);
    Step(30);
    EXPECT_TRUE(list->shownItems().empty());
    // The first createNewButton is the list's item, the second the button inside it. The cast
    // gives null if that button is of another type, and the assertion then stops the test before
    // it is used.
    auto* create = dynamic_cast<UIButtonSimpleTintSwap*>(list->createNewButton->createNewButton.get());
    ASSERT_TRUE(create);
    // The test never moves a pointer, so this state can only come from the pad's focus.
    EXPECT_TRUE(create->pointerInGraphic()) << "the pad's hover look";
    EXPECT_TRUE(create->gameObject()->activeInHierarchy());
}

TEST_F(UIPlayerProfileTest, TypedNamesShowAsPlainTextAndEmptyOnesMakeNoProfile) {
    UIPlayerProfile* list = OpenList();
    // Must exist before the refused call, or its message would not be captured.
    engine::LogCapture log;
    list->CreateNewProfile("");
    EXPECT_TRUE(log.Contains("Cant create profile with an empty name"));
    EXPECT_TRUE(PlayerProfiles::GetPlayerProfileList().empty());
    // The name holds markup and quotes. A label that read rich text would swallow the tags and
    // show a coloured Red, so the label must have rich text off and keep the name character for
    // character.
    list->CreateNewProfile("<color=#ff0000>Red</color> \"Q\"");
    ASSERT_EQ(list->shownItems().size(), 1u);
    engine::Text* name = list->shownItems().front()->m_name.get();
    EXPECT_FALSE(name->supportRichText());
    EXPECT_EQ(name->text(), "<color=#ff0000>Red</color> \"Q\"");

    // The delete question quotes the name as typed.
    list->shownItems().front()->OnClickDelete();
    auto* confirm = UITransitionTitleConfirmationDialog::instance();
    ASSERT_TRUE(confirm && confirm->isActivated());
    EXPECT_EQ(confirm->MessageText->text(),
              "Really delete player profile \"<color=#ff0000>Red</color> \"Q\"\"?");
    EXPECT_FALSE(confirm->MessageText->supportRichText());
    // The first submit confirms the question and deletes the profile. The second finds the
    // question closed and must not set off anything more.
    GamepadInputManagerMap::instance()->submitEvent.Invoke();
    GamepadInputManagerMap::instance()->submitEvent.Invoke();
    EXPECT_TRUE(PlayerProfiles::GetPlayerProfileList().empty()) << "confirmed once";
}

TEST_F(UIPlayerProfileTest, AProfileThatVanishedIsRefusedAndCountsAsNoChoice) {
    UIPlayerProfile* list = OpenList();
    list->CreateNewProfile("Ada");
    list->CreateNewProfile("Grace");
    ASSERT_EQ(list->shownItems().size(), 2u);
    PlayerProfileSummary* ada = list->shownItems().front();
    // Another window of the game, or a rewritten store, removed it meanwhile.
    ASSERT_TRUE(PlayerProfiles::DeletePlayerProfile(ada->profileId, true));
    // The deletion went past the list, so the store now holds one profile while the list still
    // shows two.
    ASSERT_EQ(PlayerProfiles::GetPlayerProfileList().size(), 1u);
    engine::LogCapture log;
    // The refused click makes the list rebuild itself from the store. The ada pointer must not be
    // used after this, and the next click takes its item from shownItems again.
    ada->OnClickPlay();
    Step(64);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the save's refusal";
    EXPECT_FALSE(SessionSettings::instance()->playerProfileIsSelected);
    EXPECT_TRUE(list->isActivated()) << "the list stays open";
    EXPECT_EQ(list->shownItems().size(), 1u) << "with what is really stored";

    // The profile that is left does exist, so the same click is now accepted, closes the choice
    // and leads on to the desktop buttons.
    list->shownItems().front()->OnClickPlay();
    EXPECT_TRUE(StepUntil([] { return StartUpDriver::DesktopButtonsOpen(); }, 64 * 4));
    EXPECT_TRUE(SessionSettings::instance()->playerProfileIsSelected);
}

TEST_F(UIPlayerProfileTest, DeletingTheSelectedProfileHidesTheBackButton) {
    UIPlayerProfile* list = OpenList(/*back=*/true);
    EXPECT_TRUE(list->backButtonShown());
    list->CreateNewProfile("Ada");
    PlayerProfileSummary* ada = list->shownItems().front();
    // Selecting the profile and setting the session flag together stand for a run in which Ada was
    // chosen. The back button and the flag have to change only because that very profile is
    // deleted.
    ASSERT_TRUE(PlayerProfiles::SelectPlayerProfile(ada->profileId));
    SessionSettings::instance()->playerProfileIsSelected = true;
    // A copy, because the string belongs to the item and deleting the profile may take the item
    // away, while the checks below still need the id.
    const std::string id = ada->profileId;
    list->DeleteProfile(id, ada);
    EXPECT_FALSE(list->backButtonShown());
    EXPECT_FALSE(SessionSettings::instance()->playerProfileIsSelected) << "the next begin asks again";
    // Another profile may be selected in its place, so the check asks only that the deleted id is
    // gone, both as the selection and among the items shown.
    EXPECT_NE(SaveControl::SelectedPlayerProfile, id);
    for (PlayerProfileSummary* item : list->shownItems()) EXPECT_NE(item->profileId, id);
    EXPECT_EQ(list->shownItems().size(), PlayerProfiles::GetPlayerProfileList().size());
}

TEST_F(UIPlayerProfileTest, TheTextBoxTakesSpaceAsTextAndReturnAsOk) {
    OpenList();
    auto* box = UITitleEnterTextBox::instance();
    std::string confirmed;
    int cancels = 0;
    // The confirm callback reads lastEnteredText at the moment it runs, so the box must have
    // stored the text before it calls back.
    box->Activate(
        "Name?", [&] { confirmed = box->lastEnteredText; }, [&] { ++cancels; });
    Step(30);
    engine::ScriptedInput::TypeText("Ada L");
    Press(KeyCode::Space, 2);
    EXPECT_TRUE(box->isActivated()) << "space is typed, not confirmed";
    engine::ScriptedInput::TypeText("x");
    Press(KeyCode::Return, 2);
    EXPECT_FALSE(box->isActivated());
    // Only the first five characters are compared. Whether the space key itself adds a character
    // before the x is left open here.
    EXPECT_EQ(confirmed.substr(0, 5), "Ada L");
    // The second confirm callback would overwrite the text with "again", so Escape must run the
    // cancel callback alone. A total of 1 also shows that Return did not cancel in the first
    // round.
    box->Activate(
        "Name?", [&] { confirmed = "again"; }, [&] { ++cancels; });
    Step(30);
    Press(KeyCode::Escape, 2);
    EXPECT_EQ(cancels, 1);
    EXPECT_NE(confirmed, "again");
}

}  // namespace
