// The title: where begin leads for each state of the save, the difficulty asked once per save, the desktop
// begin through the profile list, the backdrop per chapter, and the language kept across runs.
#include "frontend/title/TitleScreen.h"

#include <gtest/gtest.h>

#include "e2e/StartUpDriver.h"
#include "engine/core/PlatformFlags.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "frontend/title/StartSceneBackdrop.h"
#include "frontend/title/TitleDialogs.h"
#include "level/SessionSettings.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

using namespace game;

namespace {

// Every test here opens the real Start scene through OpenTitle and then calls the screen's own
// methods or fires its button and pad events, so the scene's wiring is tested along with the code.
class TitleScreenTest : public testing_support::StartUpFixture {
protected:
    // The step after the load gives the new scene a frame to start before the instance is read. A
    // failed load is only recorded: a gtest ASSERT cannot be used in a function that returns a
    // value, so a caller that needs the pointer has to check it for itself.
    TitleScreen* OpenTitle() {
        EXPECT_TRUE(world().LoadScene("Start"));
        Step();
        return TitleScreen::instance();
    }
};

TEST_F(TitleScreenTest, BeginLeadsWhereTheSaveLeftOff) {
    // A row is one state of the save with the three results ResumeGame must leave. Rows differ by
    // few flags to show what decides: with chapter 1 done and the prologue of 2 shown, DocIntro
    // plays and the map is queued behind it, but once playedDocIntro is set too, the map comes at
    // once and nothing is queued.
    struct Case {
        const char* name;
        Chapter storyDone;  // the furthest chapter whose story is done, UNDEFINED for none
        // The first flag has its own setter in the save, the next four are stored as played
        // cutscenes under their scene names, and the last two belong to the session settings and
        // not to the save.
        bool shownCh2Prologue, playedFreezer, playedDocIntro, playedRoseIntro, playedPrologue, afterSplash,
            demo;
        const char* scene;
        Chapter chapter;
        // Compared with sceneToLoadAfterMovie, which is cleared before ResumeGame runs, so an
        // empty text means that nothing was queued.
        const char* afterMovie;
    } cases[] = {
        {"chapter 3 done", Chapter::Chapter3, true, true, true, true, true, false, false, "Map",
         Chapter::Chapter4, ""},
        // Chapter 3 opens with its cutscene, Doc's chapter with his arrival; both go on to the map.
        {"chapter 2 done", Chapter::Chapter2, true, false, true, true, true, false, false,
         "CutScene-Ch3-1-FreezerBurn", Chapter::Chapter3, ""},
        {"chapter 2 done, its intro seen", Chapter::Chapter2, true, true, true, true, true, false, false,
         "Map", Chapter::Chapter3, ""},
        {"chapter 1 done, prologue of 2 shown", Chapter::Chapter1, true, false, false, true, true, false,
         false, "CutScene-Ch2-1-DocIntro", Chapter::Chapter2, "Map"},
        {"chapter 1 done, doc's intro seen", Chapter::Chapter1, true, false, true, true, true, false, false,
         "Map", Chapter::Chapter2, ""},
        {"chapter 1 done, first time on", Chapter::Chapter1, false, false, false, true, true, false, false,
         "CutScene-Ch2-0-WorldMap", Chapter::Chapter2, ""},
        {"chapter 1 done in a demo build", Chapter::Chapter1, false, false, false, true, true, false, true,
         "Map", Chapter::Chapter2, ""},
        {"rose's intro seen", Chapter::UNDEFINED, false, false, false, true, true, false, false, "Map",
         Chapter::Chapter1, ""},
        {"prologue seen", Chapter::UNDEFINED, false, false, false, false, true, false, false,
         "CutScene-Ch1-1-RoseIntro", Chapter::Chapter1, ""},
        {"straight from the splash's prologue", Chapter::UNDEFINED, false, false, false, false, false, true,
         false, "CutScene-Ch1-1-RoseIntro", Chapter::Chapter1, ""},
        {"nothing seen", Chapter::UNDEFINED, false, false, false, false, false, false, false,
         "CutScene-Ch1-Prologue", Chapter::Chapter1, "CutScene-Ch1-1-RoseIntro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows must not inherit from each other. The loaded preferences and the selected profile
        // are dropped before the scene opens, and DeleteAll then empties the save the title has
        // just brought up. The row's own flags must be set after that, or they would be wiped.
        ZQPlayerPrefs::Unload();
        SaveControl::SelectedPlayerProfile.clear();
        TitleScreen* title = OpenTitle();
        ASSERT_TRUE(title);
        SaveControl* save = SaveControl::instance();
        save->DeleteAll();
        // Marks every chapter up to storyDone: for Chapter2 it marks 1 and 2 and skips 3.
        // UNDEFINED is tested separately, so the result does not hang on where that value sits in
        // the enum.
        for (Chapter ch : {Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3})
            if (c.storyDone != Chapter::UNDEFINED && static_cast<int>(ch) <= static_cast<int>(c.storyDone))
                save->SetChapterCompletedStory(ch);
        save->SetHasShownChapter2Prologue(c.shownCh2Prologue, false);
        save->SetHasPlayedCutscene("CutScene-Ch3-1-FreezerBurn", c.playedFreezer);
        save->SetHasPlayedCutscene("CutScene-Ch2-1-DocIntro", c.playedDocIntro);
        save->SetHasPlayedCutscene("CutScene-Ch1-1-RoseIntro", c.playedRoseIntro);
        save->SetHasPlayedCutscene("CutScene-Ch1-Prologue", c.playedPrologue);
        // Without this mark ResumeGame would open the difficulty dialog and leave sceneChosen
        // empty, and no row could be checked.
        save->SetPlayerHasSelectedDifficulty(true);
        SessionSettings* settings = SessionSettings::instance();
        // The session flags are set once the scene is open and before ResumeGame, which has to
        // take them into account together with the save.
        settings->playedPrologueAfterSplash = c.afterSplash;
        settings->demoBuild = c.demo;
        settings->sceneToLoadAfterMovie.clear();
        title->ResumeGame();
        EXPECT_EQ(title->sceneChosen(), c.scene);
        EXPECT_EQ(settings->currentChapter, c.chapter);
        EXPECT_EQ(settings->sceneToLoadAfterMovie, c.afterMovie);
        // This row starts with the prologue not marked as played. ResumeGame has to turn the
        // session flag into the saved mark and clear it, so that a later begin is decided by the
        // save alone.
        if (c.afterSplash) {
            EXPECT_FALSE(settings->playedPrologueAfterSplash) << "used once";
            EXPECT_TRUE(save->GetHasPlayedCutscene("CutScene-Ch1-Prologue"));
        }
        // Both rows with chapter 2 done must leave this mark, whether or not the cutscene of
        // chapter 3 was seen. DeleteAll emptied the save earlier in the row, so the mark cannot
        // come from a previous one.
        if (c.storyDone == Chapter::Chapter2) {
            EXPECT_TRUE(save->GetBool("HAS_RESET_SEVEN_FOR_EPISODE3_v2"));
        }
        // c.scene is a plain character pointer, and comparing it with a literal would compare
        // addresses. The std::string makes it a comparison of the text.
        if (std::string(c.scene) == "CutScene-Ch2-0-WorldMap") {
            EXPECT_TRUE(save->GetBool("HAS_RESET_DOC_FOR_EPISODE2"));
        }
        // The demo flag goes back before more frames run, so it does not reach the next row. The
        // 192 steps, three seconds at 64 a second, let the requested scene change play out before
        // Start is loaded again.
        settings->demoBuild = false;
        Step(64 * 3);
    }
}

TEST_F(TitleScreenTest, TheDifficultyIsAskedOncePerSaveAndAnswersThePadAndTheKeyboard) {
    TitleScreen* title = OpenTitle();
    ASSERT_TRUE(title);
    // No difficulty has been chosen in this save, so ResumeGame holds the scene back and opens the
    // dialog. The scene is picked only when the choice is submitted further down.
    title->ResumeGame();
    EXPECT_EQ(title->sceneChosen(), "") << "the dialog first";
    ASSERT_TRUE(StepUntil([] { return testing_support::StartUpDriver::DifficultyOpen(); }, 64));
    UIDifficulty* dialog = UIDifficulty::instance();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    ASSERT_TRUE(pad);
    // The two moves arrive through different events, dPadRightEvent and leftEvent, and the dialog
    // must listen to both. Each move is written to the save at once, before any submit: right
    // gives Easy, left goes back to Normal.
    pad->dPadRightEvent.Invoke();
    EXPECT_EQ(SaveControl::instance()->GetDifficulty(), SaveControl::Difficulty::Easy);
    pad->leftEvent.Invoke();
    EXPECT_EQ(SaveControl::instance()->GetDifficulty(), SaveControl::Difficulty::Normal);
    pad->submitEvent.Invoke();
    EXPECT_FALSE(dialog->isActivated());
    EXPECT_EQ(title->sceneChosen(), "CutScene-Ch1-Prologue");
    EXPECT_TRUE(SaveControl::instance()->GetPlayerHasSelectedDifficulty());
    // The pad's events can still fire after the dialog has closed. A listener left behind would
    // ask for the scene a second time, and requestCount would be 2.
    pad->submitEvent.Invoke();
    EXPECT_EQ(UITransitionLevelLoad::instance()->requestCount(), 1) << "a closed dialog answers nothing";

    // Lets the first scene change finish before the title is opened again. The title pointer is
    // then fetched anew, because the one from before the reload must not be relied on.
    Step(64 * 3);
    title = OpenTitle();
    title->ResumeGame();
    EXPECT_FALSE(UIDifficulty::instance()->isActivated()) << "not a second time for this save";
    EXPECT_NE(title->sceneChosen(), "");
}

TEST_F(TitleScreenTest, ChoosingTheDifficultyThatIsSetChangesNothingInTheSave) {
    OpenTitle();
    SaveControl* save = SaveControl::instance();
    // The statistics have to be in the save before they are read. Without them the comparison
    // below could hold simply because there was nothing to compare.
    save->SetupDefaultCharacterStatsIfNecessary();
    const std::string before = save->GetString("Rose_STATS");
    UIDifficulty::instance()->Activate([] {});
    // Normal is already in force, so this click must not adjust the statistics again. The stored
    // text is compared whole, and the click on Easy afterwards proves that the comparison does
    // notice an adjustment.
    UIDifficulty::instance()->ClickedNormal();
    EXPECT_EQ(save->GetDifficulty(), SaveControl::Difficulty::Normal);
    EXPECT_EQ(save->GetString("Rose_STATS"), before);
    UIDifficulty::instance()->ClickedEasy();
    EXPECT_NE(save->GetString("Rose_STATS"), before) << "a change does adjust the statistics";
}

// The chosen difficulty reads the same way on either button: filled, in the chosen letter colour, and it
// takes no click; the other is plain, in the other colour.
TEST_F(TitleScreenTest, TheChosenDifficultyLooksChosenTheSameWayOnBothButtons) {
    OpenTitle();
    UIDifficulty* dialog = UIDifficulty::instance();
    dialog->Activate([] {});
    // Half a second for the dialog to open before its buttons are clicked.
    Step(32);
    // Easy comes first and Normal second, so both buttons are seen in both states, including the
    // change back from chosen to plain.
    for (const bool easy : {true, false}) {
        SCOPED_TRACE(easy ? "easy" : "normal");
        if (easy)
            dialog->ClickedEasy();
        else
            dialog->ClickedNormal();
        Step(4);
        // Built anew in each pass. With easy true the chosen flags are true and false, with easy
        // false they are false and true, so exactly one button is expected to look chosen.
        const struct {
            UIButtonSimpleTintSwap* button;
            engine::Text* label;
            bool chosen;
        } buttons[] = {{dialog->buttonEasy.get(), dialog->buttonEasyText.get(), easy},
                       {dialog->buttonNormal.get(), dialog->buttonNormalText.get(), !easy}};
        for (const auto& b : buttons) {
            ASSERT_TRUE(b.button && b.label);
            EXPECT_EQ(b.button->target->color(),
                      b.chosen ? dialog->buttonColorSelected : dialog->buttonColorUnselected);
            EXPECT_EQ(b.label->color(), b.chosen ? dialog->textColorSelected : dialog->textColorUnselected);
            EXPECT_EQ(b.button->interactable(), !b.chosen);
        }
    }
}

TEST_F(TitleScreenTest, TheDesktopBeginOpensTheProfilesWithoutBackUnlessOneWasChosen) {
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen this run" : "none chosen");
        TitleScreen* title = OpenTitle();
        // Set after the scene is open and before begin is handled, because this flag decides
        // between the profile list and the desktop buttons.
        SessionSettings::instance()->playerProfileIsSelected = chosen;
        // The title does not take begin from its first frame. Calling HandleBegin before the
        // driver reports it as accepted would test the wrong moment.
        ASSERT_TRUE(StepUntil([] { return testing_support::StartUpDriver::BeginAccepted(); }, 64 * 3));
        title->HandleBegin();
        // A second begin straight after the first, as from a double press. It must not disturb the
        // opening that is already under way.
        title->HandleBegin();
        // Waits for either panel, so that opening the wrong one also ends the wait and is then
        // named by the two checks below instead of showing up as a timeout.
        EXPECT_TRUE(StepUntil(
            [] {
                return testing_support::StartUpDriver::ProfilesOpen() ||
                       testing_support::StartUpDriver::DesktopButtonsOpen();
            },
            64 * 3));
        EXPECT_EQ(testing_support::StartUpDriver::ProfilesOpen(), !chosen);
        EXPECT_EQ(testing_support::StartUpDriver::DesktopButtonsOpen(), chosen);
        // With no profile chosen in this run, the list must not offer a way round the choice.
        if (!chosen) {
            EXPECT_FALSE(UIPlayerProfile::instance()->backButtonShown());
        }
        EXPECT_FALSE(title->startButtons.front()->interactable);
    }
}

// The credits are a button away on either platform: beside the phone's settings, and on the desktop between
// the movies and the exit. Skipped, they end on the title.
TEST_F(TitleScreenTest, TheCreditsButtonPlaysTheCreditsAndTheTitleFollows) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "phone" : "desktop");
        // Has to stand before OpenTitle, so that the scene starts up for the wanted platform. The
        // object is local to the loop body and so lasts for one pass.
        engine::PlatformFlagsOverride platform(mobile, mobile);
        TitleScreen* title = OpenTitle();
        ASSERT_TRUE(title);
        EXPECT_EQ(title->creditsScene, "CutScene-Credits");
        UIButtonSimple* credits = nullptr;
        // On the phone the button can be used as soon as the title is open. On the desktop it
        // appears with the buttons that follow begin, and a profile must count as selected or
        // begin would lead to the profile list.
        if (mobile) {
            credits = title->infoButton.get();
            ASSERT_TRUE(credits);
            EXPECT_TRUE(title->mobileButtonGroup->interactable);
        } else {
            SessionSettings::instance()->playerProfileIsSelected = true;
            ASSERT_TRUE(StepUntil([] { return testing_support::StartUpDriver::BeginAccepted(); }, 64 * 3));
            title->HandleBegin();
            ASSERT_TRUE(
                StepUntil([] { return testing_support::StartUpDriver::DesktopButtonsOpen(); }, 64 * 3));
            credits = title->pcCreditsButton.get();
            ASSERT_TRUE(credits);
            // The pad moves along these links and not by position on the screen, so the neighbours
            // are checked by name: up from the credits is Movies, down is Exit.
            auto* nav = credits->gameObject()->GetComponent<ButtonNavigationHelper>();
            ASSERT_TRUE(nav);
            EXPECT_EQ(nav->up->name, "Movies");
            EXPECT_EQ(nav->down->name, "Exit");
        }
        EXPECT_TRUE(credits->gameObject()->activeInHierarchy());

        // The click must choose the cutscene and also queue Start behind it. That queued scene is
        // what brings the player back to the title once the credits are skipped.
        credits->clickEvents.Invoke();
        EXPECT_EQ(title->sceneChosen(), "CutScene-Credits");
        EXPECT_EQ(SessionSettings::instance()->sceneToLoadAfterMovie, "Start");
        ASSERT_TRUE(WaitForScene("CutScene-Credits"));
        // About half a second, so that the cutscene is running when Escape arrives.
        Step(30);
        Press(engine::KeyCode::Escape, 2);
        EXPECT_TRUE(WaitForScene("Start"));
    }
}

TEST_F(TitleScreenTest, EachChapterShowsItsBackdropAndTitle) {
    // Chapter5 is the odd row: it borrows the backdrop of the first chapter and shows no title
    // text, yet the start chapter read back from the save must still be Chapter5.
    struct Case {
        Chapter chapter;
        const char* backdrop;
        int titleShown;  // 0 for none
    } cases[] = {{Chapter::Chapter1, "Episode1(Clone)", 1},
                 {Chapter::Chapter2, "Episode2(Clone)", 2},
                 {Chapter::Chapter3, "Episode3(Clone)", 3},
                 {Chapter::Chapter4, "Episode4(Clone)", 4},
                 {Chapter::Chapter5, "Episode1(Clone)", 0}};
    TitleScreen* title = OpenTitle();
    for (const Case& c : cases) {
        // All chapters are shown one after another in the same scene, so each pass also has to
        // replace the backdrop and hide the title text of the pass before.
        title->LoadBackdropForChapter(c.chapter);
        title->ShowTitleTextForChapter(c.chapter);
        ASSERT_TRUE(title->currentBackdrop);
        EXPECT_EQ(title->currentBackdrop->gameObject()->name, c.backdrop);
        EXPECT_EQ(SaveControl::GetStartSceneChapter(), c.chapter);
        const engine::SceneObject* texts[] = {title->textCh1.get(), title->textCh2.get(),
                                              title->textCh3.get(), title->textCh4.get()};
        // The index counts from 0 and the titles from 1: for Chapter2 only i = 1 gives 2 and must
        // be active. A titleShown of 0 matches no index, so all four texts must be hidden.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i]->activeSelf(), i + 1 == c.titleShown) << i;
    }
    EXPECT_EQ(world().FindObjectsOfType<StartSceneBackdrop>().size(), 1u) << "the old backdrop is gone";
#ifndef VQZ_DEVELOPER_BUILD
    // Checked only when VQZ_DEVELOPER_BUILD is not defined. Such a build must come up without the
    // cheat button.
    EXPECT_EQ(title->cheatButton.get(), nullptr);
#endif
}

TEST_F(TitleScreenTest, TheChosenLanguageOutlivesTheRun) {
    // German and French are the rows that prove something, since English is set by hand before the
    // title opens again. English comes last and so is left in force at the end.
    struct Case {
        const char* code;
        const char* language;
    } cases[] = {{"de-DE", "German"}, {"fr-FR", "French"}, {"en-US", "English"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        OpenTitle();
        EXPECT_TRUE(TitleLanguage::Choose(c.code));
        EXPECT_EQ(engine::Localization::CurrentLanguage(), c.language);
        // A new run: the store is read again and the title applies what was chosen.
        ZQPlayerPrefs::Unload();
        // Puts a different language in memory. After de-DE only the stored choice can bring German
        // back when the title opens.
        engine::Localization::SetLanguage("English");
        OpenTitle();
        EXPECT_EQ(engine::Localization::CurrentLanguage(), c.language);
    }
    // An unknown code is refused through the return value, so a caller can tell that nothing was
    // chosen.
    EXPECT_FALSE(TitleLanguage::Choose("xx-XX"));
}

}  // namespace
