// The party screen: the rules that launch at once and the party they give (never more than four), the
// screen for a real choice with its rows, lock and titles, picking, removing and a full roster, begin only
// when ready, the gamepad rows, and the launch: the roster in the save, the music fading and the level scene.
#include "campaign/hub/UITransitionMapSelectParty.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/MapLaunchFixture.h"
#include "campaign/hub/UIMapSelectPartyIcon.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimpleRaw.h"

using namespace game;
using map_launch_test::LevelSpec;
using PT = PlayerType;

namespace {

// Drives the party screen with button clicks, pad events and stepped frames, and reads the outcome
// in three places: the party the screen holds, the roster in the save and the scene asked of the
// level load. A level goes in through EvaluateAndActivate, which either launches at once or opens
// the screen with two rows of icons, one to pick from and one for the party. Picks move characters
// from the first row to the second, and the begin button launches once the party is full. The
// tests read icons by their place in a row, so an index follows the row's order and not the
// level's list.
class UITransitionMapSelectPartyTest : public map_launch_test::MapLaunchFixture {
protected:
    std::string Title() const { return party->titleText->text(); }
    // Builds the expected title from the screen's own prefix and suffixes, so a test using it
    // checks the number and not the wording. The wording is pinned as literal text in the test of
    // the opened choice.
    std::string Remaining(int n) const {
        return party->titleTextPrefix() + std::to_string(n) +
               (n == 1 ? party->titleTextSuffixSingular() : party->titleTextSuffix());
    }
    UIMapSelectPartyIcon* Available(size_t i) const { return party->selectableCharacterIcons[i].get(); }
    UIMapSelectPartyIcon* Roster(size_t i) const { return party->finalPartyIcons[i].get(); }
    SaveControl& save() { return *SaveControl::instance(); }
};

TEST_F(UITransitionMapSelectPartyTest, LevelsThatLeaveNoChoiceLaunchAtOnceWithTheirParty) {
    struct Case {
        const char* name;
        std::vector<PT> allowed;
        PT mandatory;
        int size;
        bool canChange;
        std::vector<PT> party;
    };
    // Each row leaves nothing to choose. A fixed party goes as listed, three members even with a
    // size of 2. With Rose mandatory and a size of 1, her seat is the only one, so Wolf and Doc
    // are not offered. With a size of 3 and only Wolf allowed, Rose comes first and Wolf follows,
    // which makes two members for three seats. Rose being in the allowed list as well does not
    // seat her twice. Two allowed characters for two seats both go.
    const Case cases[] = {
        {"fixed party",
         {PT::Doc, PT::Rose, PT::Wolf},
         PT::Undefined,
         2,
         false,
         {PT::Doc, PT::Rose, PT::Wolf}},
        {"M Rose, S 1", {PT::Rose, PT::Wolf, PT::Doc}, PT::Rose, 1, true, {PT::Rose}},
        {"A [Wolf], M Rose, S 3", {PT::Wolf}, PT::Rose, 3, true, {PT::Rose, PT::Wolf}},
        {"A [Rose, Wolf], M Rose, S 4", {PT::Rose, PT::Wolf}, PT::Rose, 4, true, {PT::Rose, PT::Wolf}},
        {"A [Rose], M Rose, S 2", {PT::Rose}, PT::Rose, 2, true, {PT::Rose}},
        {"A fits S", {PT::Seven, PT::Doc}, PT::Undefined, 2, true, {PT::Seven, PT::Doc}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSpec spec;
        spec.allowed = c.allowed;
        spec.mandatory = c.mandatory;
        spec.partyMaxSize = c.size;
        spec.canChangeCharacters = c.canChange;
        // The same screen serves each case, so a launch has to replace the party and the saved
        // roster of the case before it. The second argument is the cancel callback, and a launch
        // at once works without one.
        party->EvaluateAndActivate(MakeLevel(spec), nullptr);
        EXPECT_FALSE(party->isActivated());
        EXPECT_EQ(party->party(), c.party);
        EXPECT_EQ(save().currentLevelRoster(), c.party);
    }
    EXPECT_EQ(levelLoad()->requestedScene(), "Puzzle");
}

TEST_F(UITransitionMapSelectPartyTest, AFixedPartyOfMoreThanFourLaunchesTheFirstFourWithAnError) {
    // The braces fill the level in the order allowed characters, mandatory character, party size,
    // may change. The last value is false, so this is a fixed party, here of five.
    LevelControl* level =
        MakeLevel({{PT::Rose, PT::Wolf, PT::Doc, PT::Seven, PT::Servitor}, PT::Undefined, 4, false});
    party->EvaluateAndActivate(level, nullptr);
    // The cut keeps the order of the list and drops its tail: Servitor, the fifth, stays behind.
    const std::vector<PT> four{PT::Rose, PT::Wolf, PT::Doc, PT::Seven};
    EXPECT_EQ(party->party(), four);
    EXPECT_EQ(save().currentLevelRoster(), four);
    EXPECT_TRUE(log.Contains("UITransitionMapSelectParty: level '" + level->gameObject()->name +
                             "' names 5 characters; only the first 4 launch"));
    // The cut has to be made on a copy. A list shortened in the level itself would still be short
    // the next time that level is opened.
    EXPECT_EQ(level->allowedCharacters.size(), 5u) << "the template keeps its list";
}

TEST_F(UITransitionMapSelectPartyTest,
       AMandatoryCharacterMissingFromAFixedPartyIsReportedAndTheListLaunches) {
    // Rose is mandatory but not in the fixed list. The list wins: she is not added, the mismatch
    // is logged with the level's name, and the launch goes ahead.
    LevelControl* level = MakeLevel({{PT::Wolf, PT::Doc}, PT::Rose, 2, false});
    party->EvaluateAndActivate(level, nullptr);
    EXPECT_EQ(party->party(), (std::vector<PT>{PT::Wolf, PT::Doc}));
    EXPECT_TRUE(
        log.Contains("There is an inconsistency with the allowed characters and the mandatory character "
                     "in level control: " +
                     level->gameObject()->name));
}

TEST_F(UITransitionMapSelectPartyTest, AChoiceOpensTheScreenAndItsTitleCountsDownToReady) {
    // Four characters for two seats and nobody mandatory is a real choice, so the screen opens and
    // no scene is requested yet.
    party->EvaluateAndActivate(MakeLevel({{PT::Rose, PT::Wolf, PT::Doc, PT::Seven}, PT::Undefined, 2, true}),
                               nullptr);
    ASSERT_TRUE(party->isActivated());
    EXPECT_EQ(levelLoad()->requestCount(), 0);
    EXPECT_EQ(party->titleTextPrefix(), "SELECT <color=#FACC4CFF>");
    EXPECT_EQ(Title(), "SELECT <color=#FACC4CFF>2</color> TEAM MEMBERS");
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Available(i)->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(Available(4)->gameObject()->activeSelf());
    // The layout helper is an object of its own with the same index as its icon, and it has to be
    // switched off along with the unused icon.
    EXPECT_FALSE(party->layoutHelpers[4]->activeSelf());
    // The roster row shows as many slots as the party size: with 2, slots 0 and 1 are on and slot
    // 2 is off.
    EXPECT_TRUE(Roster(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Roster(2)->gameObject()->activeSelf());
    EXPECT_FALSE(party->beginButton->interactable());

    Available(1)->Click();
    EXPECT_EQ(Title(), "SELECT <color=#FACC4CFF>1</color> TEAM MEMBER");
    EXPECT_EQ(Roster(0)->playerType(), PT::Wolf);
    EXPECT_FALSE(party->beginButton->interactable());
    // No frame has run since the first click, so the icon has not scaled away yet and still takes
    // the click. The pick itself has to refuse the duplicate.
    Available(1)->Click();
    EXPECT_EQ(party->party(), std::vector<PT>{PT::Wolf})
        << "a character already in the party is not added again";
    Available(3)->Click();
    EXPECT_EQ(Title(), "READY");
    EXPECT_TRUE(party->beginButton->interactable());
    EXPECT_EQ(party->party(), (std::vector<PT>{PT::Wolf, PT::Seven}));

    // A full roster answers a further pick with feedback on every roster slot and changes nothing.
    Available(0)->Click();
    EXPECT_EQ(party->party(), (std::vector<PT>{PT::Wolf, PT::Seven}));
    EXPECT_TRUE(Roster(0)->noFreeSpotTrigger->isActivated);
    EXPECT_TRUE(Roster(1)->noFreeSpotTrigger->isActivated);

    // Removing gives the character back to its icon, which grows again; the slot can be filled again.
    Step(20);
    EXPECT_FALSE(Available(1)->gameObject()->activeSelf()) << "picked icons scale away";
    Roster(0)->Click();
    // Slot 0 is now empty while Seven stays in slot 1. The party list skips the gap, so it holds
    // one member, and the slots do not move up.
    EXPECT_EQ(party->party(), std::vector<PT>{PT::Seven});
    EXPECT_TRUE(Available(1)->gameObject()->activeSelf());
    EXPECT_EQ(Roster(0)->playerType(), PT::Undefined);
    EXPECT_FALSE(party->beginButton->interactable());
    Step(20);
    EXPECT_EQ(Available(1)->transform().localScale(), Available(1)->defaultScale());
    // The new pick takes the freed slot 0, in front of Seven, and is not added behind the last
    // member.
    Available(0)->Click();
    EXPECT_EQ(Roster(0)->playerType(), PT::Rose);
    EXPECT_EQ(Title(), "READY");
}

TEST_F(UITransitionMapSelectPartyTest, TheMandatoryCharacterIsLockedInSlotZeroAndTheRestAreSorted) {
    // The list is given out of order to show the sorting. Rose takes the locked slot 0 and leaves
    // the available row, which then shows Wolf and Seven, and her seat counts towards the size: 2
    // - 1 = 1 left to pick.
    LevelControl* level = MakeLevel({{PT::Seven, PT::Wolf, PT::Rose}, PT::Rose, 2, true});
    party->EvaluateAndActivate(level, nullptr);
    ASSERT_TRUE(party->isActivated());
    EXPECT_EQ(Available(0)->playerType(), PT::Wolf);
    EXPECT_EQ(Available(1)->playerType(), PT::Seven);
    EXPECT_FALSE(Available(2)->gameObject()->activeSelf());
    EXPECT_EQ(Roster(0)->playerType(), PT::Rose);
    EXPECT_TRUE(Roster(0)->locked());
    EXPECT_EQ(party->party(), std::vector<PT>{PT::Rose});
    EXPECT_EQ(Title(), Remaining(1));
    // Sorting the row and taking Rose out of it must leave the level's own list in its order and
    // length.
    EXPECT_EQ(level->allowedCharacters, (std::vector<PT>{PT::Seven, PT::Wolf, PT::Rose}));

    Roster(0)->Click();
    EXPECT_EQ(party->party(), std::vector<PT>{PT::Rose}) << "the locked icon changes nothing";
    EXPECT_EQ(Roster(0)->playerType(), PT::Rose);
}

TEST_F(UITransitionMapSelectPartyTest, BeginIsIgnoredUntilReadyThenLaunchesTheChosenParty) {
    party->EvaluateAndActivate(MakeLevel({{PT::Rose, PT::Wolf, PT::Doc}, PT::Rose, 2, true}), nullptr);
    // Called directly, not through the button, so the button being disabled does not help: the
    // method itself has to refuse a party with one seat open.
    party->BeginClicked();
    EXPECT_TRUE(party->isActivated());
    EXPECT_EQ(levelLoad()->requestCount(), 0);

    // With Rose locked in, the row holds Wolf and Doc, so index 1 is Doc.
    Available(1)->Click();
    // All four saved places are filled beforehand. A launch that only wrote its two members would
    // leave Seven in the last two, so the unused places have to be cleared too.
    save().SetCurrentLevelRoster({PT::Seven, PT::Seven, PT::Seven, PT::Seven});
    // A fade of zero length puts the volume at full at once, the starting point for the fade
    // measured below.
    engine::Audio::FadePlaylistToVolume(1.0f, 0.0f);
    party->beginButton->clickEvents.Invoke();
    EXPECT_FALSE(party->isActivated());
    EXPECT_EQ(save().currentLevelRoster(), (std::vector<PT>{PT::Rose, PT::Doc}));
    for (const char* key : {"CurrentLevelPlayer2", "CurrentLevelPlayer3"})
        EXPECT_EQ(save().GetString(key), "");
    // The keys count from 0, so Player1 is the second member, Doc.
    EXPECT_EQ(save().GetString("CurrentLevelPlayer1"), "Doc");
    EXPECT_EQ(levelLoad()->requestedScene(), "Puzzle");
    EXPECT_FALSE(levelLoad()->requestedCloudAutoSave());
    // The music fades out over 0.3 s.
    Step(10);
    EXPECT_GT(engine::Audio::playlistVolume(), 0.3f);
    EXPECT_LT(engine::Audio::playlistVolume(), 0.7f);
    // The first ten steps end partway through the fade and these ten run past its end, so the
    // volume is now exactly zero.
    Step(10);
    EXPECT_EQ(engine::Audio::playlistVolume(), 0.0f);
}

TEST_F(UITransitionMapSelectPartyTest, TheRosterStartsEmptyAtEveryOpeningAndCancelCallsTheOpener) {
    int cancelled = 0;
    LevelControl* level = MakeLevel({{PT::Rose, PT::Wolf, PT::Doc}, PT::Undefined, 2, true});
    party->EvaluateAndActivate(level, [&cancelled] { ++cancelled; });
    Available(0)->Click();
    // The close button is the cancel path: it calls the opener's callback once and closes the
    // screen.
    party->closeButton->clickEvents.Invoke();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(party->isActivated());
    // Lets the picked icon finish scaling away, so the reopening has to bring back an icon that
    // was already gone.
    Step(20);
    party->EvaluateAndActivate(level, nullptr);
    EXPECT_TRUE(party->party().empty());
    EXPECT_TRUE(Available(0)->gameObject()->activeSelf());
    EXPECT_EQ(Roster(0)->playerType(), PT::Undefined);
    EXPECT_EQ(Title(), Remaining(2));
}

TEST_F(UITransitionMapSelectPartyTest, AGamepadWalksTheRowsPicksAndReachesReadyOnlyWithAFullParty) {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    // Set before the screen opens, so it comes up with the indicator shown on the first available
    // icon.
    pad->gamepadInputEnabled = true;
    party->EvaluateAndActivate(MakeLevel({{PT::Rose, PT::Wolf, PT::Doc}, PT::Rose, 2, true}), nullptr);
    ASSERT_TRUE(party->isActivated());
    EXPECT_TRUE(party->currentIconIndicator->activeSelf());
    EXPECT_EQ(party->currentPartyIcon(), Available(0));
    pad->rightEvent.Invoke();
    EXPECT_EQ(party->currentPartyIcon(), Available(1));
    // The row holds Wolf and Doc only. Moving right stops at the last active icon and does not
    // wrap round.
    pad->rightEvent.Invoke();
    EXPECT_EQ(party->currentPartyIcon(), Available(1)) << "no active icon further right";

    pad->downEvent.Invoke();
    EXPECT_EQ(party->selectedRow(), UITransitionMapSelectParty::SelectedRow::PartyRoster);
    // The step down to the ready button needs a full party. Rose alone fills one of two slots, so
    // the selection stays in the roster.
    pad->downEvent.Invoke();
    EXPECT_EQ(party->selectedRow(), UITransitionMapSelectParty::SelectedRow::PartyRoster) << "not full yet";
    pad->submitEvent.Invoke();  // the locked Rose: nothing
    EXPECT_EQ(party->party(), std::vector<PT>{PT::Rose});
    // Submitting on the locked icon removes nobody, yet it still sends the selection back to the
    // available row.
    EXPECT_EQ(party->selectedRow(), UITransitionMapSelectParty::SelectedRow::AvailablePlayers);

    pad->submitEvent.Invoke();  // Wolf, the first available icon
    EXPECT_EQ(party->party(), (std::vector<PT>{PT::Rose, PT::Wolf}));
    EXPECT_FALSE(party->beginButton->interactable()) << "with a gamepad, ready waits for the down key";
    // With two of two slots filled, the way down through the roster to the ready button is now
    // open.
    pad->downEvent.Invoke();
    pad->downEvent.Invoke();
    EXPECT_EQ(party->selectedRow(), UITransitionMapSelectParty::SelectedRow::ReadyButton);
    EXPECT_TRUE(party->beginButton->interactable());
    EXPECT_FALSE(party->currentIconIndicator->activeSelf());
    // Moving up again takes the selection off the button and disables it, so begin is live only
    // while the pad stands on it.
    pad->upEvent.Invoke();
    EXPECT_EQ(party->selectedRow(), UITransitionMapSelectParty::SelectedRow::PartyRoster);
    EXPECT_FALSE(party->beginButton->interactable());
    pad->downEvent.Invoke();
    pad->submitEvent.Invoke();
    EXPECT_FALSE(party->isActivated());
    EXPECT_EQ(save().currentLevelRoster(), (std::vector<PT>{PT::Rose, PT::Wolf}));
    // Closed, the screen no longer answers the pad.
    pad->cancelEvent.Invoke();
    // The one request is the launch's own; the cancel after closing adds none.
    EXPECT_EQ(levelLoad()->requestCount(), 1);
}

}  // namespace
