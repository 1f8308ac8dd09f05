// The desktop settings in the title scene: the resolution list, a new window applied at once and kept
// only when confirmed within the countdown, the settings the next start puts in force, and the phone
// settings' wide-screen and frame-rate switches.
#include "frontend/title/UITransitionPCMacSettings.h"

#include <gtest/gtest.h>

#include "e2e/StartUpDriver.h"
#include "engine/audio/Audio.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/settings/DisplaySettings.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UITitleConfirmResolutionTimedRevert.h"
#include "frontend/title/UITransitionTitleSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/screens/UIButtonSimple.h"

using namespace game;
using engine::Screen;

namespace {

// The tests work on the panel itself, opened through the title's settings button without handling
// begin first.
class UITransitionPCMacSettingsTest : public testing_support::StartUpFixture {
protected:
    // The window size, the mode list and the frame rate are static in Screen and would carry over
    // into the next test. They are put back before the base class takes the rest down.
    void TearDown() override {
        Screen::ResetToDefaults();
        StartUpFixture::TearDown();
    }
    UITransitionPCMacSettings* OpenSettings() {
        EXPECT_TRUE(world().LoadScene("Start"));
        Step();
        TitleScreen::instance()->pcSettingsButton->clickEvents.Invoke();
        Step(30);
        return UITransitionPCMacSettings::instance();
    }
    // Wants an exact match and gives -1 for a text that is not listed. SetResolution passes the
    // index on unchecked, so the size it is given has to be in the list.
    static int IndexOf(engine::Dropdown* list, const std::string& text) {
        for (std::size_t i = 0; i < list->options.size(); ++i)
            if (list->options[i].text == text) return static_cast<int>(i);
        return -1;
    }
    // Picks the entry, switches full screen on and presses set.
    void SetResolution(UITransitionPCMacSettings* settings, const std::string& text) {
        // The size and the toggle must both be set before the press, because the press applies
        // them together.
        settings->resolutionDropdown->SetValue(IndexOf(settings->resolutionDropdown.get(), text));
        settings->fullscreenToggle->SetIsOn(true);
        settings->setResolutionButton->clickEvents.Invoke();
        Step();
    }
};

TEST(DisplaySettings, OneEntryPerSizeAndOnlyTwoNumbersAroundOneXParse) {
    // Modes that differ only in their refresh rate become one entry: the two of 1920x1080 and the
    // two of 1280x720 leave three entries out of five modes, in the order in which the sizes first
    // appear.
    const std::vector<engine::Resolution> modes{
        {1920, 1080, 60}, {1920, 1080, 144}, {1280, 720, 60}, {1280, 720, 30}, {800, 600, 60}};
    EXPECT_EQ(DisplaySettings::ResolutionOptions(modes),
              (std::vector<std::string>{"1920x1080", "1280x720", "800x600"}));
    // For a refused text the zeros are only filler: w and h are compared only when the parse is
    // expected to succeed. Spaces around the x are refused too.
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    } cases[] = {{"1280x720", true, 1280, 720}, {"1280x", false, 0, 0},      {"x720", false, 0, 0},
                 {"12x34x5", false, 0, 0},      {"1280 x 720", false, 0, 0}, {"wide", false, 0, 0}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(DisplaySettings::ParseResolutionText(c.text, w, h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(std::pair(w, h), std::pair(c.w, c.h)) << c.text;
        }
    }
}

TEST(DisplaySettings, TheCountdownShowsWholeSecondsWithHalvesToEven) {
    // The two halves show the rule: 2.5 goes down to 2 and 3.5 up to 4, the even neighbour each
    // time. With 0.4 left the text already reads 0, although the time is not yet up.
    struct Case {
        float left;
        const char* shown;
    } cases[] = {{10.0f, "10"}, {0.6f, "1"}, {2.5f, "2"}, {3.5f, "4"}, {0.4f, "0"}};
    // The XX in the message marks the place of the number, and the rest of the text must stay as
    // it is.
    for (const Case& c : cases)
        EXPECT_EQ(UITitleConfirmResolutionTimedRevert::CountdownText("Back in XX s", c.left),
                  std::string("Back in ") + c.shown + " s")
            << c.left;
}

TEST_F(UITransitionPCMacSettingsTest, TheListShowsTheCurrentSizeOnceAndKeepsItsChoiceForAnUnknownOne) {
    // The modes and the current size must be set before the panel opens, since it fills its list
    // from them. Two of the four modes share a size, so three entries are expected.
    Screen::SetResolutionList({{1920, 1080, 60}, {1920, 1080, 120}, {1280, 720, 60}, {1024, 768, 60}});
    Screen::SetResolution(1280, 720, false);
    UITransitionPCMacSettings* settings = OpenSettings();
    ASSERT_TRUE(settings && settings->isActivated());
    engine::Dropdown* list = settings->resolutionDropdown.get();
    ASSERT_EQ(list->options.size(), 3u);
    EXPECT_EQ(list->options[static_cast<std::size_t>(list->value)].text, "1280x720");
    EXPECT_TRUE(settings->fullscreenToggle->IsInteractable());

    settings->HandleBack();
    Step(30);
    // A closed panel must not leave its toggle open to input.
    EXPECT_FALSE(settings->fullscreenToggle->IsInteractable());
    // This size matches no entry, so opening the panel again finds nothing to select and has to
    // leave the dropdown on the choice it had.
    Screen::SetResolution(1111, 555, false);
    settings->Activate();
    Step();
    EXPECT_EQ(list->options[static_cast<std::size_t>(list->value)].text, "1280x720");
}

TEST_F(UITransitionPCMacSettingsTest, ANewWindowLeftAloneForTenSecondsGoesBackAndIsNotKept) {
    Screen::SetResolution(1280, 720, false);
    UITransitionPCMacSettings* settings = OpenSettings();
    ASSERT_TRUE(settings);
    // Full screen in the toggle alone changes nothing.
    settings->fullscreenToggle->SetIsOn(true);
    // A frame passes, so that a change made by the toggle's own event would have shown by now.
    Step();
    EXPECT_FALSE(Screen::fullScreen());

    SetResolution(settings, "1024x768");
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_TRUE(Screen::fullScreen());
    auto* confirm = UITitleConfirmResolutionTimedRevert::instance();
    ASSERT_TRUE(confirm && confirm->isActivated());
    // The settings give way to the question and come back only when it has been answered or has
    // run out.
    EXPECT_FALSE(settings->isActivated());
    EXPECT_NE(confirm->revertText->text().find("10"), std::string::npos) << confirm->revertText->text();

    int reopened = 0;
    // Counts completed openings from here on, after the first one is over, so the 1 expected later
    // is the return of the settings after the countdown.
    settings->completeEvents.Add(settings, [&](UITransition::CompletionType type) {
        if (type == UITransition::CompletionType::CompletedActivate) ++reopened;
    });
    // Nine seconds into the countdown the new size must still stand. Two more make eleven, past
    // the ten seconds, and the old size and the windowed mode must both be back.
    Step(64 * 9);
    EXPECT_EQ(Screen::width(), 1024) << "still counting";
    Step(64 * 2);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_FALSE(confirm->isActivated());
    Step(64);
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(settings->isActivated());
    // Applying a window and storing it are separate steps. One that was never confirmed must not
    // be found by the next start.
    EXPECT_FALSE(DisplaySettings::StoredWindow().has_value());
}

TEST_F(UITransitionPCMacSettingsTest, AConfirmedWindowIsTheNextStartsAndRevertPutsTheOldOneBack) {
    Screen::SetResolution(1280, 720, false);
    UITransitionPCMacSettings* settings = OpenSettings();
    ASSERT_TRUE(settings);
    SetResolution(settings, "1024x768");
    auto* confirm = UITitleConfirmResolutionTimedRevert::instance();
    // The button puts the old size back at once, without waiting for the countdown, and must store
    // nothing either.
    confirm->revertResButton->clickEvents.Invoke();
    Step(2);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(DisplaySettings::StoredWindow().has_value());

    // Gives the settings time to open again before the second try goes through them.
    Step(30);
    SetResolution(settings, "1024x768");
    // The confirmation comes three seconds into the countdown. Ten more seconds then pass, which
    // is longer than the time that was left, so a countdown still running would have brought 1280
    // back.
    Step(64 * 3);
    confirm->confirmButton->clickEvents.Invoke();
    Step(64 * 10);
    EXPECT_EQ(Screen::width(), 1024);
    std::optional<DisplaySettings::Window> kept = DisplaySettings::StoredWindow();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width, 1024);
    EXPECT_EQ(kept->height, 768);
    EXPECT_TRUE(kept->fullscreen);
    // Drops the loaded preferences, so the second read cannot be answered from memory.
    ZQPlayerPrefs::Unload();
    EXPECT_TRUE(DisplaySettings::StoredWindow().has_value()) << "written to disk";
}

TEST_F(UITransitionPCMacSettingsTest, TheNextStartHearsAndShowsWhatWasStored) {
    // The values are written, saved and unloaded before ApplyStoredAtStart runs, so it can work
    // only from what was stored. The volumes differ, and effects are on while music is off, so
    // mixing up the two channels would show.
    SaveControl::SetAudioVolume(0.25f);
    SaveControl::SetMusicVolume(0.5f);
    SaveControl::SetAudioEnabled(true);
    SaveControl::SetMusicEnabled(false);
    ZQPlayerPrefs::SetInt("FRAMERATE", 30);
    SaveControl::SetAntialiasingSetting(SaveControl::AntialiasingSetting::None, true);
    // A width of 5 must not become a window. It is rejected by itself, and the other stored
    // settings still have to be applied.
    ZQPlayerPrefs::SetInt(DisplaySettings::kWidthKey, 5);  // nonsense: ignored
    ZQPlayerPrefs::Save();
    ZQPlayerPrefs::Unload();
    DisplaySettings::ApplyStoredAtStart();
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Audio::playlistMasterVolume(), 0.5f);
    // The save stores whether a channel is enabled and the audio engine reports whether it is
    // muted, so the expected values are reversed.
    EXPECT_FALSE(engine::Audio::isEffectsMuted());
    EXPECT_TRUE(engine::Audio::isPlaylistMuted());
    EXPECT_EQ(Screen::targetFrameRate(), 30);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
    EXPECT_FALSE(DisplaySettings::StoredWindow().has_value());
}

TEST_F(UITransitionPCMacSettingsTest, ThePhoneSettingsHideWideScreenFrom16By9AndSwitchTheFrameRateAtOnce) {
    // The switch is hidden once width divided by height reaches 16 by 9, about 1.78. 1024 by 768
    // gives 1.33 and keeps it, 1920 by 1080 meets the limit exactly and hides it. An upright 1080
    // by 1920 gives 0.56 and keeps it, so the sides are not swapped.
    struct Case {
        int w, h;
        bool hidden;
    } cases[] = {{1024, 768, false}, {1920, 1080, true}, {2340, 1080, true}, {1080, 1920, false}};
    for (const Case& c : cases)
        EXPECT_EQ(UITransitionTitleSettings::HidesWideScreenSwitch(c.w, c.h), c.hidden) << c.w << "x" << c.h;

    EXPECT_TRUE(world().LoadScene("Start"));
    Step();
    UITransitionTitleSettings* settings = UITransitionTitleSettings::instance();
    ASSERT_TRUE(settings);
    // The size is set before the panel is activated, because it is on opening that the panel shows
    // or hides the switch.
    Screen::SetResolution(1024, 768, false);
    settings->Activate();
    Step(30);
    EXPECT_TRUE(settings->wideScreenToggle->gameObject()->activeSelf());
    // No step and no set button follow: the switch must change the frame rate and store it within
    // the call. The read below falls back to 60, so a 30 can only be the stored value.
    settings->frameRateToggle->SetIsOn(true);
    EXPECT_EQ(Screen::targetFrameRate(), 30);
    ZQPlayerPrefs::Unload();
    EXPECT_EQ(ZQPlayerPrefs::GetInt("FRAMERATE", 60), 30);
    settings->HandleBack();
    Step(30);
    Screen::SetResolution(1920, 1080, false);
    settings->Activate();
    Step();
    EXPECT_FALSE(settings->wideScreenToggle->gameObject()->activeSelf());
    // Opening the panel again must show the switch as it was stored and not put it back to off.
    EXPECT_TRUE(settings->frameRateToggle->isOn);
}

}  // namespace
