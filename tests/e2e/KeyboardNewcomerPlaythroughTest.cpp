// A newcomer's first session in a real window with the keyboard alone, every key pressed on the test's own X
// display: the title's begin bar, a new profile typed in, New game, the difficulty, the two opening scenes,
// the map's intro, its conversation, the hub, the location picker and the briefing's Begin, the start card,
// then the first lesson won by arrows, Return, Escape, E and Tab (the cursor building its lit paths and
// others from the hero, the target picker, the power carousel), and its victory card closed with Return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/core/SceneObject.h"
#include "frontend/title/TitleScreen.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionRewards.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "characters/SelectionControl.h"
#include "hud/UITutorial.h"
#include "scripting/TutorialControl.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/UIGamePadCharacterPicker.h"
#include "ui/input/UIPowersSelectGamepad.h"
#include "ui/screens/UITransition.h"
#include "window/RealDevicesWindowTest.h"

using namespace game;
using testing_support::RealDevicesWindowTest;
using NewcomerDriver = testing_support::LevelZeroDriver;

namespace {

class KeyboardNewcomerPlaythroughTest : public RealDevicesWindowTest {
protected:
    // The scene and the screens open in it, and what the frame is on: said when a step does not happen.
    std::string Where() const {
        std::string out = world->ActiveScene().name() + ":";
        for (auto* t : engine::World::Current().FindObjectsOfType<UITransition>())
            if (t->isActivated()) out += " " + t->gameObject()->name;
        return out + " | framed " + FramedName();
    }
    bool Open(const char* screen) const { return Where().find(std::string(" ") + screen) != std::string::npos; }

    // The arrow keys held for a push (x, y each -1, 0 or 1); (0, 0) lets them all go.
    void Arrows(int x, int y) {
        Hold("Left", x < 0);
        Hold("Right", x > 0);
        Hold("Down", y < 0);
        Hold("Up", y > 0);
    }
    // One push held until `done` (at most half a second), then let go with time for the next.
    bool PushUntil(int x, int y, const std::function<bool()>& done) {
        Arrows(x, y);
        bool reached = false;
        for (int frame = 0; frame < 32 && !(reached = done()); ++frame) Run();
        Arrows(0, 0);
        Run(3);
        return reached;
    }
    static GamepadInputManager* Board() { return GamepadInputManager::instance(); }
    static UIGamePadCharacterPicker* Picker() { return UIGamePadCharacterPicker::instance(); }
    static FieldElementObject* PickerTarget() {
        const auto& t = Picker()->targets();
        const int i = Picker()->currentTargetIndex();
        return i >= 0 && i < int(t.size()) ? t[i].avatar.get() : nullptr;
    }
    // Right through the open picker's targets until it rests on `avatar`, then Return.
    bool PickWithPicker(FieldElementObject* avatar) {
        Run(20);  // the picker's opening pause
        for (size_t tries = 0; tries <= Picker()->targets().size() && PickerTarget() != avatar; ++tries) {
            const int from = Picker()->currentTargetIndex();
            PushUntil(1, 0, [from] { return Picker()->currentTargetIndex() != from; });
            Run(20);
        }
        if (PickerTarget() != avatar) return false;
        Tap("Return", 4);
        return true;
    }
    // Escape takes back the path's steps one by one, down to the hero's own tile.
    void TakeBack(PlayerStateControl* player) {
        for (int tries = 0; tries < 8 && player->selectionControlRef->GetSelectionLength() > 1; ++tries)
            Tap("Escape", 4);
    }

    bool Attack(PlayerStateControl* player) {
        CharacterStateControl* marked = nullptr;
        for (CharacterStateControl* h : NewcomerDriver::Hostiles(player))
            if (h->characterFieldElement->IsShowingTargetIndicator() && (!marked || h->currHealth < marked->currHealth))
                marked = h;
        return marked && AttackOn(player, marked);
    }
    // Return with the path on the hero's own tile opens the picker, which is stepped to `target`.
    bool AttackOn(PlayerStateControl* player, CharacterStateControl* target) {
        TakeBack(player);
        Tap("Return", 4);
        if (!Picker()->isActivated()) return false;
        if (++attacks == 1) {
            EXPECT_NE(Picker()->promptText().find("Return: attack"), std::string::npos)
                << "the picker names the keys in use: " << Picker()->promptText();
            EXPECT_TRUE(FrameSeen("PickerOnTarget")) << "the picker frames its target";
        }
        return PickWithPicker(target->characterModelRef.get());
    }
    bool Walk(PlayerStateControl* player) {
        return WalkAlong(player, NewcomerDriver::PathTowards(player, NewcomerDriver::NearestHostile(player), 6));
    }
    // The arrows push the cursor from the hero along `path` (the hero's tile first), Return walks it.
    bool WalkAlong(PlayerStateControl* player, const std::vector<FieldElement*>& path) {
        if (path.size() < 2) return false;
        auto* selection = player->selectionControlRef.get();
        TakeBack(player);
        for (size_t i = 1; i < path.size(); ++i) {
            auto [x, y] = NewcomerDriver::PushToward(path[i - 1], path[i]);
            FieldElement* goal = path[i];
            if (!PushUntil(x, y, [goal] { return Board()->currFieldElementGamepad() == goal; })) break;
            if (walks == 0 && i == 1) EXPECT_TRUE(FrameSeen("CursorOnThePath")) << "the board's cursor is framed";
        }
        if (selection->GetSelectionLength() < 2) return false;
        ++walks;
        Tap("Return", 4);
        if (UIMoveConfirm* confirm = UIMoveConfirm::instance(); confirm && confirm->isActivated()) Tap("Return", 4);
        return true;
    }

    int walks = 0, attacks = 0;
};

TEST_F(KeyboardNewcomerPlaythroughTest, TheFirstLevelIsReachedAndWonWithTheKeyboardAlone) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(world->LoadScene("Start"));
    ASSERT_TRUE(Until([] { return TitleScreen::instance() != nullptr; }, 64 * 5));
    Run(30);

    // The title: the first arrow shows the focus on the begin bar, Return begins; the profiles' create
    // button takes Return, the name is typed, Return takes it, and Return chooses the new profile.
    Tap("Down");
    ASSERT_EQ(FramedName(), "Hint");
    Tap("Return", 60);
    ASSERT_TRUE(Open("Profiles")) << Where();
    EXPECT_TRUE(FrameSeen("NewcomerProfiles"));
    Tap("Return", 60);
    ASSERT_TRUE(Open("TextBox")) << Where();
    Type("ann");
    Tap("Return", 60);
    Tap("Return", 60);
    ASSERT_TRUE(Open("PCButtons")) << Where();
    EXPECT_EQ(FramedName(), "NewGame");
    Tap("Return", 60);
    ASSERT_TRUE(Open("Difficulty")) << Where();
    EXPECT_TRUE(FrameSeen("NewcomerDifficulty"));
    Tap("Return", 60);

    // Return through the two opening scenes, the map's intro and its conversation, to the hub.
    for (int press = 0; press < 60 && !Open("Navigation"); ++press) Tap("Return", 60);
    ASSERT_TRUE(Open("Navigation")) << Where();
    EXPECT_EQ(world->ActiveScene().name(), "Map");
    // The first arrow shows the hub's focus, the next goes left onto the map's locations.
    Tap("Left", 40);
    EXPECT_TRUE(FrameSeen("NewcomerHub"));
    Tap("Left", 40);
    ASSERT_TRUE(Open("IconPicker")) << Where();
    EXPECT_TRUE(FrameSeen("NewcomerLocation"));
    Tap("Return", 60);
    ASSERT_TRUE(Open("MissionSummary")) << Where();
    EXPECT_EQ(FramedName(), "Begin");
    Tap("Return", 60);
    ASSERT_TRUE(Until([this] { return Open("StartCard"); }, 64 * 30)) << Where();
    for (int press = 0; press < 8 && Open("StartCard"); ++press) Tap("Return", 60);
    MasterControl* master = MasterControl::instance();
    ASSERT_TRUE(master);
    ASSERT_TRUE(Until([master] { return master->turnLoopRunning(); }, 64 * 60)) << Where();

    // The first lesson: Rose alone, its boxes closed with Return, its lit paths walked by the arrows, its
    // chosen targets taken through the picker, then the fight to its end by the keys.
    TutorialControl* tutorial = TutorialControl::instance();
    ASSERT_TRUE(tutorial);
    int idle = 0, forcedEnds = 0, lessons = 0, carousels = 0;
    for (int frame = 0; frame < 64 * 900 && !master->levelEnded(); ++frame) {
        if (auto* dialogue = DialogueController2::instance(); dialogue && dialogue->dialoguePlaying) {
            if (dialogue->skipPassageAllowed) Tap("Return", 4);
            Run();
            continue;
        }
        if (UITutorial* boxes = UITutorial::instance(); boxes && boxes->waitingForClick()) {
            Tap("Return", 4);
            continue;
        }
        PlayerStateControl* player = NewcomerDriver::WaitingPlayer();
        SelectionControl* selection = player ? player->GetComponent<SelectionControl>() : nullptr;
        if (!player || (selection && selection->disablePlayerInput)) {
            Run();
            continue;
        }
        if (!Board()->gamePadInputEnabled) {
            // The first arrow on the board puts it on the keys' road and shows the cursor on the hero.
            Tap("Up", 4);
            TakeBack(player);
            continue;
        }
        Run(4);  // the turn's own start settles
        if (NewcomerDriver::WaitingPlayer() != player) continue;
        if (tutorial->currentState == TutorialControl::TutorialState::AWAITING_PATH) {
            const auto* lit = tutorial->GetTutorialPath(tutorial->currentTutorialPath);
            ASSERT_TRUE(lit) << tutorial->currentTutorialPath;
            std::vector<FieldElement*> tiles;
            for (const auto& tile : *lit) tiles.push_back(tile.get());
            ++lessons;
            ASSERT_TRUE(WalkAlong(player, tiles)) << "the arrows did not walk " << tutorial->currentTutorialPath;
            ASSERT_TRUE(Until([&] { return tutorial->currentState != TutorialControl::TutorialState::AWAITING_PATH; },
                              64))
                << "the lit path was refused: " << tutorial->currentTutorialPath;
            continue;
        }
        if (tutorial->currentState == TutorialControl::TutorialState::AWAITING_ATTACK &&
            !tutorial->canAdvanceTutorial && tutorial->currentTutorialTarget) {
            ++lessons;
            ASSERT_TRUE(AttackOn(player, tutorial->currentTutorialTarget.get())) << Where();
            ASSERT_TRUE(Until([&] { return tutorial->canAdvanceTutorial; }, 64)) << "the attack was refused";
            continue;
        }
        if (tutorial->currentState != TutorialControl::TutorialState::DISABLED) {
            Run();
            continue;
        }
        if (carousels == 0) {
            // Tab opens the power carousel over the board, Escape closes it again.
            Tap("Tab", 10);
            UIPowersSelectGamepad* carousel = UIPowersSelectGamepad::instance();
            EXPECT_TRUE(carousel && carousel->isActivated()) << "Tab opened the carousel";
            Tap("Escape", 10);
            EXPECT_FALSE(carousel && carousel->isActivated()) << "Escape closed it";
            ++carousels;
            continue;
        }
        if (Attack(player) || Walk(player)) {
            idle = 0;
            continue;
        }
        if (++idle == 2) {
            Tap("e", 4);  // E passes a turn with nothing to do
        } else if (idle > 6) {
            // Not the keys' doing: counted, and the test fails with it.
            ++forcedEnds;
            player->RequestEndTurn();
        }
        Run();
    }
    ASSERT_TRUE(master->levelEnded()) << Where() << " state " << engine::EnumName(tutorial->currentState);
    EXPECT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted);
    EXPECT_EQ(forcedEnds, 0) << "every turn was played with the keys";
    EXPECT_GE(lessons, 4);
    EXPECT_GT(walks, 0);
    EXPECT_GT(attacks, 0);

    auto* victory = engine::World::Current().FindObjectOfType<UITransitionGameCompleteTokens>();
    ASSERT_TRUE(victory);
    ASSERT_TRUE(Until([victory] { return victory->waitingForClick(); }, 64 * 20));
    for (int press = 0; press < 12 && victory->isActivated(); ++press) {
        Tap("Return", 40);
        Until(
            [victory] {
                UITransitionRewardCoins* credits = victory->rewardCreditsTransition.get();
                UITransitionRewardGems* shards = victory->rewardGemsTransition.get();
                return !victory->isActivated() || victory->waitingForClick() ||
                       (credits && credits->waitingForClick()) || (shards && shards->waitingForClick());
            },
            64 * 5);
    }
    EXPECT_FALSE(victory->isActivated()) << "Return closed the victory card and its pop-ups";
}

}  // namespace
