// The language dialog in a real window, worked with the X pointer as a player works it: Begin opens the
// profiles (their frame growing into place), then the dialog is opened from the desktop settings, each
// language chosen in turn; the dialog fits at 1280 x 720 in every language and the settings under it read in
// the language just chosen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/BootIntroDriver.h"
#include "e2e/XPointer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/title/PlayerProfileSummary.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UIPlayerProfile.h"
#include "frontend/title/UITransitionPCMacSettings.h"
#include "support/ScreenTour.h"
#include "support/ShownTexts.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "window/GameTextsWindowTest.h"
#include "window/XServer.h"

using namespace engine;
using testing_support::BootIntroDriver;

namespace {

class LanguageDialogWindowTest : public testing_support::GameTextsWindowTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        GameTextsWindowTest::SetUp();
        if (IsSkipped()) return;
        pointer = std::make_unique<testing_support::XPointer>(testing_support::XServer::Get().display);
        if (!pointer->ok()) GTEST_SKIP() << pointer->reason << ". This window test is SKIPPED, not passed.";
    }
    void TearDown() override {
        Localization::SetLanguage("English");
        GameTextsWindowTest::TearDown();
    }
    // A press and release of the X pointer's button on the middle of an object (ours count rows from the
    // bottom, X's from the top).
    void Click(World& world, SceneObject* target) {
        ASSERT_TRUE(target);
        const Vec2 at = BootIntroDriver::CentreOf(target);
        pointer->MoveTo(int(at.x), kHeight - 1 - int(at.y));
        world.Run(3);
        pointer->Press(true);
        world.Run(3);
        pointer->Press(false);
        world.Run(12);
    }
    static bool IsOn(const game::UITransition* t) {
        return t && t->currentState() == game::UITransition::State::On;
    }

    std::unique_ptr<testing_support::XPointer> pointer;
};

TEST_F(LanguageDialogWindowTest, EachLanguageIsChosenByPointerAndTheDialogFitsInEveryOne) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    ASSERT_TRUE(world.LoadScene("Start"));
    game::TitleScreen* title = nullptr;
    ASSERT_TRUE(RunUntil(
        world,
        [&] {
            title = game::TitleScreen::instance();
            return title && !title->startButtons.empty() && title->startButtons.front()->IsOnScreen();
        },
        64 * 8));
    // Begin and a new profile lead to the desktop menu; the settings it opens are what matter here. The
    // profiles' frame grows into place over several drawn frames as they open.
    engine::Ref<game::TitleScreen> titleRef(title);
    world.Run(64);  // the title's own reveal
    const Vec2 begin = BootIntroDriver::CentreOf(title->startButtons.front()->gameObject());
    pointer->MoveTo(int(begin.x), kHeight - 1 - int(begin.y));
    world.Run(3);
    pointer->Press(true);
    world.Run(3);
    pointer->Press(false);
    ASSERT_TRUE(RunUntil(
        world,
        [] {
            const game::UIPlayerProfile* shown = game::UIPlayerProfile::instance();
            return shown && shown->isActivated();
        },
        64 * 4));
    game::UIPlayerProfile* profiles = game::UIPlayerProfile::instance();
    auto* frame = profiles->transform().Find("Panel/Frame")->gameObject()->GetComponent<RectTransform>();
    int growing = 0;
    for (int i = 0; i < 64 && !IsOn(profiles); ++i) {
        growing += (frame->sizeDelta().x > 700.5f && frame->sizeDelta().x < 779.5f) ? 1 : 0;
        world.Run(1);
    }
    ASSERT_TRUE(IsOn(profiles));
    EXPECT_GE(growing, 3) << "the frame grows over several frames";
    EXPECT_FLOAT_EQ(frame->sizeDelta().x, 780.0f);
    profiles->CreateNewProfile("Newcomer");
    world.Run(32);
    ASSERT_FALSE(profiles->shownItems().empty());
    profiles->UseProfile(profiles->shownItems().front()->profileId);
    ASSERT_TRUE(RunUntil(
        world, [&] { return titleRef && IsOn(titleRef->pcMacButtonTransition.get()); }, 64 * 5));
    Click(world, title->pcSettingsButton->gameObject());
    auto* settings = game::UITransitionPCMacSettings::instance();
    ASSERT_TRUE(RunUntil(
        world, [&] { return IsOn(settings); }, 64 * 4));
    auto* dialog = world.FindObjectOfType<game::UITransitionTitleLanguageSelectDialog>();
    ASSERT_TRUE(dialog);

    struct Choice {
        const char* language;
        Ref<game::UIButtonSimple> game::UITransitionTitleLanguageSelectDialog::*button;
    } choices[] = {{"German", &game::UITransitionTitleLanguageSelectDialog::GermanButton},
                   {"French", &game::UITransitionTitleLanguageSelectDialog::FrenchButton},
                   {"English", &game::UITransitionTitleLanguageSelectDialog::EnglishButton}};
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.language);
        Click(world, settings->SelectLanguageButton->gameObject());
        ASSERT_TRUE(RunUntil(
            world, [&] { return IsOn(dialog); }, 64 * 4))
            << "the dialog did not open";
        world.Run(10);
        // The dialog in the language of the moment: nothing of it cut, overflowing or covered.
        const testing_support::TourScreen shown = testing_support::CaptureScreen("title/language");
        int dialogTexts = 0;
        for (const testing_support::TourItem& item : shown.items)
            dialogTexts += item.path.rfind("LanguageSelect/", 0) == 0;
        EXPECT_GE(dialogTexts, 5) << "the title, three languages and cancel";
        for (const std::string& fault : testing_support::LayoutFaults(shown))
            if (fault.find("LanguageSelect/") != std::string::npos) ADD_FAILURE() << fault;

        Click(world, (dialog->*c.button)->gameObject());
        ASSERT_TRUE(RunUntil(
            world, [&] { return !dialog->isActivated(); }, 64 * 4));
        EXPECT_EQ(Localization::CurrentLanguage(), c.language);
        world.Run(10);
        if (std::string(c.language) != "English")
            for (const std::string& left : testing_support::TextsLeftInEnglish(world, c.language))
                ADD_FAILURE() << "still English: " << left;
        // The settings' own title reads in the new language, as drawn.
        const testing_support::TourScreen after = testing_support::CaptureScreen("title/settings");
        bool titled = false;
        for (const testing_support::TourItem& item : after.items)
            titled |= item.text == Localization::Translation("Start/Settings/Title", c.language);
        EXPECT_TRUE(titled) << "the settings' title in " << c.language;
    }
}

}  // namespace
