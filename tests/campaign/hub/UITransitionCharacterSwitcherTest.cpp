// The character switcher: stepping through the characters the campaign has reached, the sound and the pick
// notice on every arrow, unknown characters, the back button's actions (pad Cancel included), the special
// cases' hidden back button and the background gradient.
#include <gtest/gtest.h>

#include "campaign/hub/MapHubFixture.h"
#include "engine/ui/Text.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/screens/GradientGeneric.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"

using namespace game;
using Switcher = UITransitionCharacterSwitcher;

namespace {

// The switcher instance lives for a whole test, so a case that opens it several times also checks
// that nothing sticks from the opening before.
class UITransitionCharacterSwitcherTest : public map_hub_test::MapHubFixture {
protected:
    // Moves the story on until the switcher offers Rose, Wolf, Doc and Seven. Nothing here takes
    // progress back, so a test that calls this cannot return to the shorter cycle.
    void ReachAllFour() {
        SaveControl* save = SaveControl::instance();
        save->SetChapterCompletedStory(Chapter::Chapter1);
        save->SetChapterCompletedStory(Chapter::Chapter2);
        save->SetChapterAvailable(Chapter::Chapter2);
        save->SetChapterAvailable(Chapter::Chapter3);
    }
    std::string Name() const { return switcher->characterName->text(); }
};

TEST_F(UITransitionCharacterSwitcherTest, ArrowsCycleOverTheCharactersTheCampaignHasReached) {
    struct Case {
        bool allFour;
        PlayerType from;
        int direction;
        PlayerType to;
    };
    // The full cycle runs Rose, Wolf, Doc, Seven and back to Rose; at the start only Rose and Wolf
    // are in it. Seven is then outside the cycle, and a step from there enters at an end: right
    // gives Rose, left gives Wolf. Rows with allFour set have to stay last, because the progress
    // they save holds for every later row.
    const Case cases[] = {
        {false, PlayerType::Wolf, +1, PlayerType::Rose},  {false, PlayerType::Rose, -1, PlayerType::Wolf},
        {false, PlayerType::Seven, +1, PlayerType::Rose}, {false, PlayerType::Seven, -1, PlayerType::Wolf},
        {false, PlayerType::Rose, +1, PlayerType::Wolf},  {true, PlayerType::Rose, -1, PlayerType::Seven},
        {true, PlayerType::Seven, +1, PlayerType::Rose},  {true, PlayerType::Wolf, +1, PlayerType::Doc},
    };
    int picks = 0;
    PlayerType picked = PlayerType::Undefined;
    // One listener serves all rows, so its count keeps growing and each row compares it with the
    // value from just before its own click.
    switcher->onCharacterPicked.Add([&](PlayerType type) {
        ++picks;
        picked = type;
    });
    for (const Case& c : cases) {
        if (c.allFour) ReachAllFour();
        // The switcher is still open from the row before; opening it again has to replace the
        // current character with this row's start.
        switcher->Activate(c.from, Switcher::CharacterBackground::General);
        Step(2);
        // Taken after the opening and before the arrow, so the one extra sound found below can
        // only come from the click.
        const int swipes = Played("PathDraw", 1.1f);
        const int before = picks;
        if (c.direction > 0)
            switcher->ClickedRight();
        else
            switcher->ClickedLeft();
        EXPECT_EQ(switcher->currentPlayerType, c.to) << static_cast<int>(c.from) << " by " << c.direction;
        EXPECT_EQ(Played("PathDraw", 1.1f), swipes + 1) << "\"Character Swipe\" plays";
        // One notice per click, sent before the click returns, since no step runs between the
        // click and this check.
        EXPECT_EQ(picks, before + 1);
        EXPECT_EQ(picked, c.to);
    }
}

TEST_F(UITransitionCharacterSwitcherTest, UnknownCharactersShowQuestionMarksUnlessForcedKnown) {
    // Wolf is a character one can step to at this stage and still an unknown one: being in the
    // cycle and having a known name are separate matters.
    switcher->Activate(PlayerType::Wolf, Switcher::CharacterBackground::General);
    EXPECT_FALSE(switcher->characterIsKnown);
    EXPECT_EQ(Name(), "???");
    switcher->Activate(PlayerType::Undefined, true, Switcher::CharacterBackground::None, true);
    EXPECT_EQ(switcher->currentPlayerType, PlayerType::Wolf) << "Undefined keeps the character";
    EXPECT_EQ(Name(), "Wolf");
    switcher->Activate(PlayerType::Rose, Switcher::CharacterBackground::General);
    EXPECT_EQ(Name(), "Rose") << "Rose is always known";
    // The static lookup gives the same question marks for a type that has no name to show.
    EXPECT_EQ(Switcher::GetPlayerNameFromType(PlayerType::Servitor), "???");
    EXPECT_EQ(Switcher::GetPlayerPronounFromType(PlayerType::Seven), "her");
}

TEST_F(UITransitionCharacterSwitcherTest, PadCancelRunsTheBackActionTheButtonRuns) {
    // A screen's own back action (the level's power swap resumes the level) must not be skipped by the pad.
    switcher->Activate(PlayerType::Rose, Switcher::CharacterBackground::General);
    // A little over half a second, so the opening is over before the back action is tried.
    Step(40);
    int customBacks = 0;
    // A custom action replaces the default one and does not run in addition to it: the switcher is
    // still open after the action has run.
    switcher->SetBackButtonAction([&] { ++customBacks; });
    pad->cancelEvent.Invoke();
    EXPECT_EQ(customBacks, 1);
    EXPECT_TRUE(switcher->isActivated()) << "the custom action decides what closes";
    // Pad and button share one action, so the same counter goes from 1 to 2.
    switcher->backButton->clickEvents.Invoke();
    EXPECT_EQ(customBacks, 2);

    // After the reset the custom action no longer runs, which is why the count stays at 2 while
    // the pad's cancel now closes the switcher.
    switcher->ResetBackButtonAction();
    pad->cancelEvent.Invoke();
    EXPECT_EQ(customBacks, 2);
    EXPECT_FALSE(switcher->isActivated()) << "the default back closes the switcher";
}

TEST_F(UITransitionCharacterSwitcherTest, ATutorialCaseKeepsTheBackButtonHiddenUntilTheSwitcherCloses) {
    switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::JusticeTutorial,
                                  Switcher::CharacterBackground::Justice, PlayerType::Undefined);
    EXPECT_TRUE(switcher->inSpecialCaseMode);
    // An ordinary opening on top of the tutorial case must not bring the back button back; the
    // block lasts until the switcher closes.
    switcher->Activate(PlayerType::Rose, Switcher::CharacterBackground::General);
    Step(40);
    EXPECT_TRUE(switcher->backButtonTransition->skipActivate);
    // The event is raised directly, past the hidden button, to show that the action itself does
    // nothing during the tutorial.
    switcher->backButton->clickEvents.Invoke();
    EXPECT_TRUE(switcher->isActivated()) << "an inert back button";
    // Closing is what lifts the block. If skipActivate stayed set, the next ordinary opening would
    // have no back button.
    switcher->Deactivate();
    EXPECT_FALSE(switcher->backButtonTransition->skipActivate);
}

TEST_F(UITransitionCharacterSwitcherTest, TheBackgroundJumpsToTheFirstCharacterAndFadesToTheNext) {
    UICharacterSwitcherGradientFader* fader = switcher->uiCharacterSwitcherGradientFader.get();
    GradientGeneric* gradient = fader->gradientGeneric.get();
    switcher->Activate(PlayerType::Rose, Switcher::CharacterBackground::General);
    // The gradient's second colour is the top and its first colour the bottom. Both are checked
    // before any step, since the first character's colours are set without a fade.
    EXPECT_EQ(gradient->secondColor(), fader->colorTopRose) << "the top colour at once";
    EXPECT_EQ(gradient->firstColor(), fader->colorBottomRose);
    Step(2);
    // Right from Rose leads to Wolf, so the fade runs between those two pairs of colours.
    switcher->ClickedRight();
    Step(16);
    EXPECT_NE(gradient->secondColor(), fader->colorTopRose);
    EXPECT_NE(gradient->secondColor(), fader->colorTopWolf) << "half-way after a quarter second";
    // That makes 40 steps since the click, past the end of a half-second fade. The exact
    // comparison needs the fade to finish on the target colours and not just near them.
    Step(24);
    EXPECT_EQ(gradient->secondColor(), fader->colorTopWolf);
    EXPECT_EQ(gradient->firstColor(), fader->colorBottomWolf);
}

}  // namespace
