// The game's screens in a real window, played with key presses sent to the window's X display and with a
// pad's buttons and stick fed to SDL as a controller gives them: on the title the first arrow shows the
// framed focus, the arrows move it, Return presses it and Escape closes the Sign in and the achievements
// dialogs; on the map the pad moves the hub's framed focus, A opens the talent hall, the D-pad moves over its
// talents and B backs out; on the board the pad's A closes the start card, the cursor starts framed on the
// hero, Y opens the power carousel and B closes it, the stick builds a path, B takes a step back and A walks.
#include <gtest/gtest.h>

#include "campaign/hub/UITransitionMapNavigation.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "e2e/LevelZeroDriver.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UITutorial.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/MasterControl.h"
#include "support/LevelLaunch.h"
#include "support/PlayerWaits.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/UIPowersSelectGamepad.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "engine/core/SceneObject.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UIPlayerProfile.h"
#include "frontend/title/UITransitionGooglePlayConnect.h"
#include "shops/talents/UITransitionPerks.h"
#include "ui/input/InputSession.h"
#include "ui/input/UIMenuFocus.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionSequence.h"
#include "window/RealDevicesWindowTest.h"

using namespace game;
using testing_support::RealDevicesWindowTest;

namespace {

class KeysAndPadWindowTest : public RealDevicesWindowTest {
protected:
    static std::string Framed() { return FramedName(); }
    static bool Activated(const UITransition* screen) { return screen && screen->isActivated(); }
};

TEST_F(KeysAndPadWindowTest, TheTitleAndItsDialogsAnswerTheArrowsReturnAndEscapeWithAFramedFocus) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(world->LoadScene("Start"));
    ASSERT_TRUE(Until([] { return TitleScreen::instance() != nullptr; }, 64 * 5));
    Run(30);
    EXPECT_FALSE(FocusFrame::Drawn()) << "no frame while the pointer drives the game";

    Tap("Down");
    EXPECT_EQ(InputSession::inputMode(), InputMode::GAMEPAD) << "the first arrow puts the game on the pad's road";
    EXPECT_EQ(Framed(), "Hint") << "and shows the focus on the begin bar without moving it";
    EXPECT_TRUE(FrameSeen("TitleBegin"));

    // The service column beside it: the Sign in dialog opens on Return and closes on Escape.
    Tap("Right");
    EXPECT_EQ(Framed(), "SignIn");
    EXPECT_TRUE(FrameSeen("TitleSignIn"));
    Tap("Return", 40);
    auto* signIn = UITransitionGooglePlayConnect::instance();
    ASSERT_TRUE(Activated(signIn)) << "Return pressed the focused Sign in";
    EXPECT_EQ(Framed(), "Connect") << "the dialog's own focus is shown";
    Tap("Escape", 40);
    EXPECT_FALSE(Activated(signIn)) << "Escape closed the Sign in dialog";
    EXPECT_EQ(Framed(), "SignIn") << "and the focus went back where it was";

    Tap("Down");
    Tap("Down");
    EXPECT_EQ(Framed(), "Achievements");
    Tap("Return", 40);
    UIMenuFocus* dialog = UIMenuFocus::Top();
    ASSERT_TRUE(dialog) << "Return opened the achievements (or, signed out, the question to sign in)";
    EXPECT_TRUE(FrameSeen("TitleAchievementsDialog"));
    Tap("Escape", 40);
    EXPECT_EQ(UIMenuFocus::Top(), nullptr) << "Escape closed it";
    EXPECT_EQ(Framed(), "Achievements");

    // Back to the begin bar; Return begins, and the profiles' create button is framed.
    Tap("Left");
    EXPECT_EQ(Framed(), "Hint");
    Tap("Return", 80);
    auto* profiles = UIPlayerProfile::instance();
    ASSERT_TRUE(Until([profiles] { return Activated(profiles); }, 64 * 3)) << "Return began";
    Run(30);
    EXPECT_TRUE(FrameSeen("Profiles"));
    Tap("Tab");
    EXPECT_TRUE(FramePixels("ProfilesAfterTab") > 0) << "Tab keeps a framed focus on the list";
}

TEST_F(KeysAndPadWindowTest, TheMapsHubAndATalentHallArePlayedWithThePad) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(world->LoadScene("Map"));
    auto intro = [] { return engine::World::Current().FindObjectOfType<UITransitionSequence>(); };
    ASSERT_TRUE(Until([&] { return intro() && intro()->isRunning(); }, 64 * 10));
    // The pad's first A shows the intro's focus, B skips it; A takes the message box's OK.
    PadTap(SDL_CONTROLLER_BUTTON_A, 30);
    PadTap(SDL_CONTROLLER_BUTTON_B, 30);
    ASSERT_TRUE(Until([] { return Activated(UIMapMessages::instance()); }, 64 * 5)) << "B skipped the intro";
    Run(40);
    PadTap(SDL_CONTROLLER_BUTTON_A, 60);
    // The chapter's opening conversation follows; A moves it on, line by line, to the hub.
    auto* hub = UITransitionMapNavigation::instance();
    auto atHub = [hub] { return Activated(hub) && hub->gamepadButton(); };
    for (int press = 0; press < 60 && !atHub(); ++press) PadTap(SDL_CONTROLLER_BUTTON_A, 30);
    ASSERT_TRUE(Until(atHub, 64 * 3)) << "A took the OK and read the conversation through";

    const std::string first = Framed();
    EXPECT_TRUE(FrameSeen("HubFirst"));
    StickTap(0, -1);
    EXPECT_NE(Framed(), first) << "the stick moved the hub's focus down";
    EXPECT_TRUE(FrameSeen("HubSecond"));
    // Down to the talent hall's button, which the D-pad reaches as the stick does.
    UIButtonSimple* hall = hub->talentButton.get();
    for (int press = 0; press < 8 && hub->gamepadButton() != hall; ++press) PadTap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(hub->gamepadButton(), hall);
    PadTap(SDL_CONTROLLER_BUTTON_A, 90);
    auto* talents = UITransitionPerks::instance();
    ASSERT_TRUE(Until([talents] { return Activated(talents); }, 64 * 3)) << "A opened the talent hall";
    Run(40);
    const std::string talent = Framed();
    EXPECT_TRUE(FrameSeen("TalentFirst"));
    PadTap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_NE(Framed(), talent) << "the D-pad moved over the talents";
    EXPECT_TRUE(FrameSeen("TalentSecond"));
    PadTap(SDL_CONTROLLER_BUTTON_B, 90);
    EXPECT_FALSE(Activated(talents)) << "B backed out of the hall";
    EXPECT_TRUE(Until([hub] { return Activated(hub); }, 64 * 5)) << "to the hub";
}

TEST_F(KeysAndPadWindowTest, OneTurnOnTheBoardIsPlayedWithThePad) {
    using PadTurnDriver = testing_support::LevelZeroDriver;
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Level0"));
    auto cardWaits = [] {
        auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
        if (card && card->isActivated()) card->displaySeconds = 600;
        return card && card->currentState() == UITransition::State::On && card->acceptsClick();
    };
    ASSERT_TRUE(Until(cardWaits, 64 * 60));
    PadTap(SDL_CONTROLLER_BUTTON_A, 20);
    ASSERT_TRUE(Until([] { return MasterControl::instance()->turnLoopRunning(); }, 64 * 30)) << "A closed the card";
    PlayerStateControl* hero = nullptr;
    // Rose's turn: Wolf, who moves first here, is passed.
    ASSERT_TRUE(Until([&hero] { return (hero = testing_support::RoseWaiting()) != nullptr; }, 64 * 30));
    Run(10);
    GamepadInputManager* board = GamepadInputManager::instance();
    ASSERT_TRUE(board && board->gamePadInputEnabled) << "the pad's press put the board on its road";
    FieldElement* home = hero->characterFieldElement.get();
    EXPECT_EQ(board->currFieldElementGamepad(), home) << "the cursor starts on the hero";
    EXPECT_TRUE(FrameSeen("BoardCursorOnHero"));

    UIPowersSelectGamepad* carousel = UIPowersSelectGamepad::instance();
    ASSERT_TRUE(carousel);
    PadTap(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(carousel->isActivated()) << "Y opened the power carousel";
    PadTap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(carousel->isActivated()) << "B closed it";

    const std::vector<FieldElement*> path =
        PadTurnDriver::PathTowards(hero, PadTurnDriver::NearestHostile(hero), 3);
    ASSERT_EQ(path.size(), 3u);
    SelectionControl* selection = hero->selectionControlRef.get();
    for (size_t i = 1; i < path.size(); ++i) {
        auto [x, y] = PadTurnDriver::PushToward(path[i - 1], path[i]);
        FieldElement* goal = path[i];
        Stick(x, y);
        Until([board, goal] { return board->currFieldElementGamepad() == goal; }, 32);
        Stick(0, 0);
        Run(4);
        EXPECT_EQ(board->currFieldElementGamepad(), goal) << "the stick moved the cursor to step " << i;
    }
    EXPECT_EQ(selection->GetSelectionLength(), 3) << "the cursor built the path behind it";
    EXPECT_TRUE(FrameSeen("BoardCursorOnThePath"));
    PadTap(SDL_CONTROLLER_BUTTON_B, 10);
    EXPECT_EQ(selection->GetSelectionLength(), 2) << "B took a step back";
    EXPECT_EQ(board->currFieldElementGamepad(), path[1]);
    PadTap(SDL_CONTROLLER_BUTTON_A, 4);
    if (UIMoveConfirm* confirm = UIMoveConfirm::instance(); confirm && confirm->isActivated())
        PadTap(SDL_CONTROLLER_BUTTON_A, 4);
    // A hint box that comes up on the way takes the pad's A too.
    auto arrived = [hero, &path] { return hero->characterFieldElement.get() == path[1]; };
    for (int press = 0; press < 4 && !arrived(); ++press) {
        Until([&arrived] { return arrived() || (UITutorial::instance() && UITutorial::instance()->waitingForClick()); },
              64 * 10);
        if (UITutorial* box = UITutorial::instance(); box && box->waitingForClick()) PadTap(SDL_CONTROLLER_BUTTON_A);
    }
    EXPECT_TRUE(Until(arrived, 64 * 10)) << "A walked the hero along the path";
}

}  // namespace
