// The first level's screens played headless with the keyboard alone, from the start-up scene on: Return
// turns the intro's pages and takes its message box's OK, Return closes the start card, Escape opens the
// options and closes them again, the arrow keys move the focus over the options' buttons, E passes the turns
// until the raiders win, Return closes the failed card, and holding Return on "Hold to quit" ends the game.
// Then the same screens with a gamepad alone: the first A shows the focus, the next presses the focused
// element; the options button, the D-pad and B.
#include <gtest/gtest.h>

#include "e2e/BootIntroDriver.h"

#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "frontend/UITransitionOptions.h"
#include "hud/UIGameBeginsObjective.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameFail.h"
#include "hud/UITransitionGameFailed.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameWorldFixture.h"
#include "support/WorldFixture.h"
#include "ui/input/InputSession.h"
#include "ui/input/UIMenuFocus.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionSequence.h"

using namespace game;
using engine::KeyCode;
using engine::ScriptedInput;

namespace {

class MenuInputPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // Held for a frame, then a quarter second to let the focus move again.
    void Press(KeyCode key, int afterFrames = 20) {
        ScriptedInput::KeyDown(key);
        Step();
        ScriptedInput::KeyUp(key);
        Step(afterFrames);
    }
    void PadPress(engine::PadButton button, int afterFrames = 20) {
        ScriptedInput::PadDown(button);
        Step();
        ScriptedInput::PadUp(button);
        Step(afterFrames);
    }
    static UITransitionOptions* Options() {
        return engine::World::Current().FindObjectOfType<UITransitionOptions>();
    }
    static std::string Focused() {
        UIMenuFocus* top = UIMenuFocus::Top();
        engine::SceneObject* target = top ? top->focusedTarget() : nullptr;
        return target ? target->name : "";
    }
};

TEST_F(MenuInputPlaythroughTest, TheCardsAndTheOptionsScreenArePlayedWithTheKeyboardAlone) {
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(StepUntil(
        [] {
            auto* intro = engine::World::Current().FindObjectOfType<UITransitionSequence>();
            return intro && intro->isRunning();
        },
        64 * 5));
    for (int page = 0; page < 3; ++page) Press(KeyCode::Return, 30);
    ASSERT_TRUE(StepUntil(
        [] {
            UIMapMessages* box = UIMapMessages::instance();
            return box && box->currentState() == UITransition::State::On;
        },
        64 * 5))
        << "Return turned the three pages";
    Press(KeyCode::Return);
    // The map has no pad or key road to its locations yet: its mission and the briefing's Begin are clicked.
    ASSERT_TRUE(testing_support::BootIntroDriver([this] { Step(); }).LaunchFromMap());

    ASSERT_TRUE(StepUntil(
        [] {
            auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
            if (card && card->isActivated()) card->displaySeconds = 600;
            return card && card->currentState() == UITransition::State::On && card->acceptsClick();
        },
        64 * 30))
        << "the message box's OK took Return, and the level's start card opened";
    auto* startCard = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
    Press(KeyCode::Return);
    EXPECT_FALSE(startCard->isActivated()) << "Return closed the start card";
    ASSERT_TRUE(StepUntil(
        [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); }, 64 * 60));
    MasterControl* master = MasterControl::instance();

    // Escape opens the options over the paused level; the arrows move the focus; Return on Resume closes
    // them.
    Press(KeyCode::Escape);
    UITransitionOptions* options = Options();
    ASSERT_TRUE(options && options->isActivated()) << "Escape opened the options";
    EXPECT_TRUE(master->isPaused);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Resume") << "the first arrow shows the focus";
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "MoveConfirm");
    // Return on the move confirmation switch turns the setting on, and again off.
    const bool confirmBefore = SaveControl::GetMoveConfirmEnabled();
    Press(KeyCode::Return);
    EXPECT_NE(SaveControl::GetMoveConfirmEnabled(), confirmBefore);
    EXPECT_TRUE(options->isActivated()) << "the switch keeps the options open";
    Press(KeyCode::Return);
    EXPECT_EQ(SaveControl::GetMoveConfirmEnabled(), confirmBefore);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Quit");
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "MoveConfirm");
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "Resume");
    Press(KeyCode::Return);
    EXPECT_FALSE(options->isActivated()) << "Return pressed Resume";
    EXPECT_FALSE(master->isPaused);
    Press(KeyCode::Escape);
    EXPECT_TRUE(options->isActivated());
    Press(KeyCode::Escape);
    EXPECT_FALSE(options->isActivated()) << "Escape also closes them";

    // E passes every turn (waiting first, then ending it) until the raiders have won; Return reads on
    // through the conversations that a fallen hero or a dropped gem starts.
    int endTurns = 0;
    for (int frame = 0; frame < 64 * 900 && !master->levelEnded(); ++frame) {
        if (InputSession::ConversationPlaying()) {
            if (engine::Time::frameCount() % 24 == 0) ScriptedInput::KeyTap(KeyCode::Return);
        } else if (testing_support::LevelZeroDriver::WaitingPlayer() && engine::Time::frameCount() % 8 == 0) {
            ScriptedInput::KeyTap(KeyCode::E);
            ++endTurns;
        }
        Step();
    }
    ASSERT_TRUE(master->levelEnded()) << "after " << endTurns << " presses of E";
    auto* failed = engine::World::Current().FindObjectOfType<UITransitionGameFailed>();
    ASSERT_TRUE(failed);
    ASSERT_TRUE(StepUntil([failed] { return failed->waitingForClick(); }, 64 * 20))
        << "the failed card opened";
    ASSERT_TRUE(failed->primaryObjective);
    EXPECT_EQ(failed->primaryObjective->title(), "Clear the yard of zozezis") << "the failed card names it";
    EXPECT_FALSE(failed->primaryObjective->showsComplete());
    Press(KeyCode::Return);
    EXPECT_FALSE(failed->isActivated()) << "Return closed the failed card";
    // The offer to try again opens on Restart; the arrow moves to Quit and Return takes it.
    auto* again = engine::World::Current().FindObjectOfType<UITransitionGameFail>();
    ASSERT_TRUE(again);
    ASSERT_TRUE(StepUntil([again] { return again->currentState() == UITransition::State::On; }, 64 * 5));
    Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
    EXPECT_FALSE(again->isActivated()) << "Quit left the offer";
    // The map again, where the mission is clicked once more.
    ASSERT_TRUE(StepUntil([this] { return world().ActiveScene().name() == "Map"; }, 64 * 10));
    ASSERT_TRUE(testing_support::BootIntroDriver([this] { Step(); }).LaunchFromMap());

    // Back in a level, the options' "hold to quit" held on Return ends the game.
    ASSERT_TRUE(StepUntil(
        [] {
            auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
            return MasterControl::instance() && card && card->acceptsClick();
        },
        64 * 60))
        << "the level started again";
    Press(KeyCode::Return);  // the new start card
    ASSERT_TRUE(StepUntil(
        [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); }, 64 * 60));
    Press(KeyCode::Escape);
    ASSERT_TRUE(Options() && Options()->isActivated());
    for (int presses = 0; presses < 3 && Focused() != "Quit"; ++presses) Press(KeyCode::DownArrow);
    ASSERT_EQ(Focused(), "Quit");
    ScriptedInput::KeyDown(KeyCode::Return);
    Step(32);
    EXPECT_FALSE(world().QuitRequested()) << "half a second is not enough";
    Step(40);
    EXPECT_TRUE(world().QuitRequested()) << "a second's hold leaves the game, though the level is paused";
    ScriptedInput::KeyUp(KeyCode::Return);
    Step();

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

TEST_F(MenuInputPlaythroughTest, TheSameScreensArePlayedWithAGamepadAlone) {
    using engine::PadButton;
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(StepUntil(
        [] {
            auto* intro = engine::World::Current().FindObjectOfType<UITransitionSequence>();
            return intro && intro->isRunning();
        },
        64 * 5));
    // The first press switches to the pad and shows the focus on the skip button; the second presses it.
    PadPress(PadButton::A, 30);
    EXPECT_EQ(Focused(), "Skip");
    auto* intro = engine::World::Current().FindObjectOfType<UITransitionSequence>();
    EXPECT_TRUE(intro && intro->isRunning()) << "the first press pressed nothing";
    PadPress(PadButton::A, 30);
    ASSERT_TRUE(StepUntil(
        [] {
            UIMapMessages* box = UIMapMessages::instance();
            return box && box->currentState() == UITransition::State::On;
        },
        64 * 5))
        << "A skipped the intro";
    PadPress(PadButton::A);
    // The map has no pad or key road to its locations yet: its mission and the briefing's Begin are clicked.
    ASSERT_TRUE(testing_support::BootIntroDriver([this] { Step(); }).LaunchFromMap());
    ASSERT_TRUE(StepUntil(
        [] {
            auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
            if (card && card->isActivated()) card->displaySeconds = 600;
            return card && card->currentState() == UITransition::State::On && card->acceptsClick();
        },
        64 * 30))
        << "A took the message box's OK";
    auto* startCard = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
    // Each scene starts in pointer mode; the pad's first press there switches back and presses at once.
    PadPress(PadButton::A);
    EXPECT_FALSE(startCard->isActivated()) << "A closed the start card";
    ASSERT_TRUE(StepUntil(
        [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); }, 64 * 60));

    PadPress(PadButton::Start);
    UITransitionOptions* options = Options();
    ASSERT_TRUE(options && options->isActivated()) << "the pad's options button opened the options";
    EXPECT_EQ(Focused(), "Resume");
    PadPress(PadButton::DPadDown);
    EXPECT_EQ(Focused(), "MoveConfirm");
    ScriptedInput::PadAxisValue(engine::PadAxis::LeftY, 1.0f);
    Step();
    ScriptedInput::PadAxisValue(engine::PadAxis::LeftY, 0.0f);
    Step(20);
    EXPECT_EQ(Focused(), "Resume") << "the stick moves the focus too";
    PadPress(PadButton::B);
    EXPECT_FALSE(options->isActivated()) << "B pressed Resume";
    EXPECT_FALSE(MasterControl::instance()->isPaused);

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
