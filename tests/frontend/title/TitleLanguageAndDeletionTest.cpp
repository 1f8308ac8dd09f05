// The title's language dialog, reached from the desktop and the phone settings, switching what is on screen
// at once and kept for the next run; deleting all data, asked first, leaving no save, setting or backup and
// bringing the title back as on a first start; the phone title's own panels.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/BootIntroDriver.h"
#include "e2e/StartUpDriver.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UITransitionPCMacSettings.h"
#include "frontend/title/UITransitionTitleSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/ShownTexts.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleRaw.h"

using namespace game;
using testing_support::BootIntroDriver;
using testing_support::StartUpDriver;

namespace {

// Works the title's settings and panels with a simulated pointer, so a button has to be on screen
// where the click lands. The language and deletion tests open a settings screen from the title,
// act in the dialog it brings up, and then look at three places: the screen, the current language
// and the stored settings. Language, settings and platform are shared by the process, so the tests
// that change the platform do so through a local override, and those that need a clean save use a
// folder of their own. Analytics go to a recording sink for the length of a test.
class TitleLanguageAndDeletionTest : public testing_support::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        // The recording sink keeps events in memory, where the deletion test counts them.
        engine::Analytics::SetSink(std::make_unique<engine::RecordingAnalyticsSink>());
    }
    void TearDown() override {
        engine::Analytics::SetSink(nullptr);
        StartUpFixture::TearDown();
    }
    void Click(engine::SceneObject* object) {
        // A fatal check here ends only this helper; the test that called it carries on, with the
        // failure recorded.
        ASSERT_TRUE(object);
        pointer.Click(BootIntroDriver::CentreOf(object));
        // Thirty frames, about half a second, give the screen that was clicked time to open or
        // close.
        Step(30);
    }
    // The reference is checked before its object is asked for, so an unset button is reported as a
    // failure and not followed.
    template <typename T>
    void Click(const engine::Ref<T>& component) {
        ASSERT_TRUE(component.get());
        Click(component->gameObject());
    }
    template <typename T>
    static T* Find() {
        return engine::World::Current().FindObjectOfType<T>();
    }
    // The settings screen of the platform, opened from the title as the player opens it.
    UITransition* OpenSettings(bool mobile) {
        // EXPECT is used because the function returns a value, which rules out ASSERT.
        EXPECT_TRUE(world().LoadScene("Start"));
        Step(60);
        TitleScreen* title = TitleScreen::instance();
        if (mobile) {
            Click(title->settingsButton);
            return UITransitionTitleSettings::instance();
        }
        // The desktop buttons show after begin; what matters here is the settings they open.
        title->ShowPCMacButtons();
        Step(60);
        Click(title->pcSettingsButton);
        return UITransitionPCMacSettings::instance();
    }
    // The two settings screens share no type that holds the button. The desktop one is recognised
    // by its cast; anything else is taken to be the phone's, unchecked, so no other screen may be
    // passed in.
    static engine::Ref<UIButtonSimple> LanguageButtonOf(UITransition* settings) {
        if (auto* desktop = dynamic_cast<UITransitionPCMacSettings*>(settings))
            return desktop->SelectLanguageButton;
        return static_cast<UITransitionTitleSettings*>(settings)->SelectLanguageButton;
    }
    // A button without a text below it gives an empty label, which then fails the comparison in
    // the test.
    static std::string LabelOf(const engine::Ref<UIButtonSimple>& button) {
        engine::Text* text = button->gameObject()->GetComponentInChildren<engine::Text>();
        return text ? text->text() : "";
    }

    // The pointer advances frames through the fixture's own Step, so its moves and presses happen
    // in the world under test.
    BootIntroDriver pointer{[this] { Step(); }};
};

TEST_F(TitleLanguageAndDeletionTest, TheLanguageDialogOfBothSettingsScreensSwitchesEveryShownTextAtOnce) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "phone settings" : "desktop settings");
        engine::PlatformFlagsOverride platform(mobile, mobile);
        // Each platform has its own save folder, so the language stored by the desktop pass does
        // not reach the phone pass.
        testing_support::UseFreshSave(saveFolder() / (mobile ? "phone" : "desktop"));
        // Starting from English makes the first choice, German, a real change.
        engine::Localization::SetLanguage("English");
        UITransition* settings = OpenSettings(mobile);
        ASSERT_TRUE(StartUpDriver::Open(settings));

        // The button is a pointer to member because the dialog is looked up anew for each choice.
        // English comes last, which leaves the language that the cancel check below expects.
        struct Choice {
            const char* language;
            engine::Ref<UIButtonSimple> UITransitionTitleLanguageSelectDialog::*button;
            const char* log;
        } choices[] = {
            {"German", &UITransitionTitleLanguageSelectDialog::GermanButton, "Setting language to German."},
            {"French", &UITransitionTitleLanguageSelectDialog::FrenchButton, "Setting language to French."},
            {"English", &UITransitionTitleLanguageSelectDialog::EnglishButton,
             "Setting language to English."},
        };
        for (const Choice& c : choices) {
            SCOPED_TRACE(c.language);
            Click(LanguageButtonOf(settings));
            auto* dialog = Find<UITransitionTitleLanguageSelectDialog>();
            ASSERT_TRUE(StartUpDriver::Open(dialog)) << "the language dialog did not open";
            // Each language in its own name, whatever the language of the moment.
            EXPECT_EQ(LabelOf(dialog->EnglishButton), "English");
            EXPECT_EQ(LabelOf(dialog->GermanButton), "Deutsch");
            EXPECT_EQ(LabelOf(dialog->FrenchButton), "Français");
            // The capture starts just before the click, so the line it finds belongs to this
            // choice.
            engine::LogCapture log(false);
            Click(dialog->*c.button);
            EXPECT_TRUE(log.Contains(c.log));
            EXPECT_EQ(engine::Localization::CurrentLanguage(), c.language);
            EXPECT_FALSE(dialog->isActivated());
            EXPECT_TRUE(StartUpDriver::Open(settings)) << "the settings stay open under the dialog";
            // Looking for leftover English makes sense only after a change to another language.
            if (std::string(c.language) != "English")
                for (const std::string& left : testing_support::TextsLeftInEnglish(world(), c.language))
                    ADD_FAILURE() << "still English: " << left;
            // Kept in the settings: the next run reads it back.
            ZQPlayerPrefs::Unload();
            EXPECT_EQ(ZQPlayerPrefs::GetString(TitleLanguage::kSettingKey), c.language);
        }

        // Cancel closes and changes nothing.
        Click(LanguageButtonOf(settings));
        auto* dialog = Find<UITransitionTitleLanguageSelectDialog>();
        // English was the last choice above, so an unchanged language still reads English after
        // Cancel.
        Click(dialog->CancelButton);
        EXPECT_FALSE(dialog->isActivated());
        EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    }
}

TEST_F(TitleLanguageAndDeletionTest, ALanguageGivenForTheRunHoldsAtTheTitleUntilThePlayerChoosesAnother) {
    // The stored setting and the language of the run differ on purpose, so the title has to prefer
    // one of them.
    ZQPlayerPrefs::SetString(TitleLanguage::kSettingKey, "French");
    engine::Localization::SetLanguage("German");
    // From here the run's German wins over the stored French when the title loads.
    TitleLanguage::KeepForThisRun();
    EXPECT_TRUE(world().LoadScene("Start"));
    Step(10);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "German");
    // A choice by the player ends the hold: the next load of the title shows French. The choice is
    // given as a language code, while the setting above holds the language's name.
    TitleLanguage::Choose("fr-FR");
    EXPECT_TRUE(world().LoadScene("Start"));
    Step(10);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "French");
    // The run's choice is held outside the scene, so it is dropped here and not left to the next
    // test.
    TitleLanguage::ForgetRunChoice();
}

TEST_F(TitleLanguageAndDeletionTest,
       DeletingAllDataAsksThenLeavesNoSaveSettingOrBackupAndTheTitleStartsAfresh) {
    // The deletion button used here belongs to the phone's settings, so the test runs as a phone.
    engine::PlatformFlagsOverride platform(true, true);
    testing_support::UseFreshSave(saveFolder() / "phone");
    UITransition* opened = OpenSettings(true);
    auto* settings = dynamic_cast<UITransitionTitleSettings*>(opened);
    ASSERT_TRUE(settings);
    // Something to lose: progress, a language, a volume, each written twice so that a backup exists.
    SaveControl* save = SaveControl::instance();
    save->SetHasPlayedCutscene("CutScene-Ch1-Prologue", true);
    save->SetPlayerHasSelectedDifficulty(true);
    TitleLanguage::Choose("de-DE");
    save->Save();
    // The first write has to be finished before the second save, so that there is already a file
    // to make the backup from.
    ZQPlayerPrefs::WaitForWrites();
    save->Save();
    ZQPlayerPrefs::WaitForWrites();
    const std::filesystem::path file = saveFolder() / "phone" / engine::StoredSettings::Store().File();
    std::filesystem::path backup = file;
    // Appending with += keeps the file's own extension: a name such as a.txt would become
    // a.txt.bak.
    backup += ".bak";
    // Without a backup at this point, its absence after the deletion would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(backup));

    // Cancel keeps everything.
    Click(settings->DeleteAllDataButton);
    auto* confirm = Find<UITransitionTitleDeleteAllDataConfirmation>();
    ASSERT_TRUE(StartUpDriver::Open(confirm)) << "deleting asks first";
    // The event is counted when the question opens, before the player has answered it.
    EXPECT_EQ(engine::Analytics::Recording()->Count("titleDeleteAllData"), 1);
    Click(confirm->CancelButton);
    EXPECT_FALSE(confirm->isActivated());
    EXPECT_TRUE(SaveControl::instance()->GetHasPlayedCutscene("CutScene-Ch1-Prologue"));

    // The same question is opened a second time, so the dialog found above can be used again.
    Click(settings->DeleteAllDataButton);
    Click(confirm->ConfirmButton);
    auto* box = UITransitionTitleMessageDialog::instance();
    ASSERT_TRUE(StartUpDriver::Open(box));
    // German is named outright because the deletion also resets the language; the current one may
    // no longer be the one the player had.
    EXPECT_EQ(box->MessageText->text(),
              engine::Localization::Translation("Start/Settings/DeleteDone", "German"))
        << "said in the language the player had";
    EXPECT_FALSE(std::filesystem::exists(backup)) << "the backup would bring the old save back";
    // Reading the store again shows that the setting is gone from what is kept, not just from
    // memory.
    engine::StoredSettings::Reload();
    EXPECT_FALSE(engine::StoredSettings::HasKey(TitleLanguage::kSettingKey));
    EXPECT_FALSE(SaveControl::instance()->GetHasPlayedCutscene("CutScene-Ch1-Prologue"));

    Click(box->OkButton);
    // After OK the title has to load again, so the test waits up to ten seconds for it to accept a
    // begin.
    ASSERT_TRUE(StepUntil([] { return StartUpDriver::BeginAccepted(); }, 64 * 10)) << "the title came back";
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    EXPECT_FALSE(SaveControl::instance()->GetPlayerHasSelectedDifficulty())
        << "asked again, as at a first start";
}

TEST_F(TitleLanguageAndDeletionTest, ThePhoneTitlesPanelsOpenFromItsInfoButtonAndEveryButtonClosesThem) {
    engine::PlatformFlagsOverride platform(true, true);
    EXPECT_TRUE(world().LoadScene("Start"));
    Step(60);
    engine::SceneObject* infoButton = world().Find("Title/UI/MobileButtons/Info");
    Click(infoButton);
    auto* info = Find<UITransitionTitleInfo>();
    ASSERT_TRUE(StartUpDriver::Open(info));
    auto* rating = Find<UITransitionTitleRating>();
    auto* store = Find<UITransitionTitleAppStoreRating>();
    auto* achievements = Find<UITransitionTitleAchievements>();
    // The panels are looked up before they are opened, so they must already exist in the title's
    // scene while closed.
    ASSERT_TRUE(rating && store && achievements);

    Click(info->gameObject()->FindChild("Panel/Frame/Rate"));
    ASSERT_TRUE(StartUpDriver::Open(rating));
    ASSERT_EQ(rating->StarButtons.size(), 5u);
    // Index 3 is the fourth star, so the images at 0 to 3 light up and the one at 4 stays dark.
    Click(rating->StarButtons[3]);
    for (int star = 0; star < 5; ++star)
        EXPECT_EQ(rating->StarImages[static_cast<size_t>(star)]->enabled(), star < 4) << "star " << star + 1;
    // With the thirty frames inside Click, 94 have passed since the star was pressed, more than
    // the 64 of one second.
    Step(64);
    EXPECT_FALSE(rating->isActivated()) << "the rating closes a second after the stars";

    // The info panel has stayed open underneath, so its next button can be clicked without opening
    // it again.
    Click(info->gameObject()->FindChild("Panel/Frame/Store"));
    ASSERT_TRUE(StartUpDriver::Open(store));
    Click(store->CancelButton);
    EXPECT_FALSE(store->isActivated());
    Click(info->gameObject()->FindChild("Panel/Frame/Achievements"));
    ASSERT_TRUE(StartUpDriver::Open(achievements));
    Click(achievements->BackButton);
    EXPECT_FALSE(achievements->isActivated());
    // Info is closed last, because the other panels are opened from its buttons.
    Click(info->BackButton);
    EXPECT_FALSE(info->isActivated());
}

}  // namespace
