// The first level won headless twice from the start-up scene on, once with a gamepad alone and once with the
// keyboard alone: A (Return) through the intro and the start card, the stick (the arrows) building each path
// tile by tile, A submitting it, A with a one-tile path opening the target picker whose left and right reach
// the chosen enemy, X waiting once, and Y (Tab) opening the power carousel that launches Rose's heal, whose
// target the picker chooses.
#include <gtest/gtest.h>

#include "e2e/BootIntroDriver.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionRewards.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "powers/SpecialHeal.h"
#include "support/GameWorldFixture.h"
#include "support/WorldFixture.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/UIGamePadCharacterPicker.h"
#include "ui/input/UIPowersSelectGamepad.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionSequence.h"

using namespace game;
using engine::KeyCode;
using engine::PadButton;
using engine::ScriptedInput;
using Driver = testing_support::LevelZeroDriver;

namespace {

enum class Device { Pad, Keys };
enum class Button { A, B, X, Y };

class LevelZeroPadPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // ---- The two devices behind one set of gestures ----
    void Press(Button b, int framesAfter = 2) {
        if (device == Device::Pad) {
            static const PadButton pads[] = {PadButton::A, PadButton::B, PadButton::X, PadButton::Y};
            ScriptedInput::PadDown(pads[int(b)]);
            Step();
            ScriptedInput::PadUp(pads[int(b)]);
        } else {
            static const KeyCode keys[] = {KeyCode::Return, KeyCode::Escape, KeyCode::E, KeyCode::Tab};
            ScriptedInput::KeyDown(keys[int(b)]);
            Step();
            ScriptedInput::KeyUp(keys[int(b)]);
        }
        Step(framesAfter);
    }
    // The stick, or the arrow keys, pushed (x, y) each -1, 0 or 1; (0, 0) lets go.
    void Push(int x, int y) {
        if (device == Device::Pad) {
            ScriptedInput::PadAxisValue(engine::PadAxis::LeftX, float(x));
            ScriptedInput::PadAxisValue(engine::PadAxis::LeftY, float(y));
            return;
        }
        auto hold = [](KeyCode key, bool on) {
            on ? ScriptedInput::KeyDown(key) : ScriptedInput::KeyUp(key);
        };
        hold(KeyCode::LeftArrow, x < 0);
        hold(KeyCode::RightArrow, x > 0);
        hold(KeyCode::DownArrow, y < 0);
        hold(KeyCode::UpArrow, y > 0);
    }
    // One push, held until `done` (at most half a second), then let go with time for the next push.
    bool PushUntil(int x, int y, const std::function<bool()>& done) {
        Push(x, y);
        bool reached = false;
        for (int frame = 0; frame < 32 && !(reached = done()); ++frame) Step();
        Push(0, 0);
        Step(2);
        return reached;
    }

    static GamepadInputManager* Pad() { return GamepadInputManager::instance(); }
    static UIGamePadCharacterPicker* Picker() { return UIGamePadCharacterPicker::instance(); }
    static FieldElementObject* PickerTarget() {
        UIGamePadCharacterPicker* picker = Picker();
        const auto& t = picker->targets();
        int i = picker->currentTargetIndex();
        return i >= 0 && i < int(t.size()) ? t[i].avatar.get() : nullptr;
    }
    // Steps the open picker right, one target a push, until it rests on the avatar, then takes it.
    bool PickWithPicker(FieldElementObject* avatar) {
        Step(20);  // the picker's opening pause
        for (size_t tries = 0; tries <= Picker()->targets().size() && PickerTarget() != avatar; ++tries) {
            const int from = Picker()->currentTargetIndex();
            PushUntil(1, 0, [from] { return Picker()->currentTargetIndex() != from; });
            Step(20);
        }
        if (PickerTarget() != avatar) return false;
        Press(Button::A);
        return true;
    }

    // A stray step of the cursor is taken back (B, or Escape, which then leaves the options shut).
    void Rewind(PlayerStateControl* player) {
        for (int tries = 0; tries < 8 && player->selectionControlRef->GetSelectionLength() > 1; ++tries)
            Press(Button::B);
    }
    // The keys reach the board's road with an arrow: a tap, and whatever step it made taken back.
    void TapArrow() {
        Push(0, -1);
        Step();
        Push(0, 0);
        Step(2);
        if (PlayerStateControl* player = Driver::WaitingPlayer()) Rewind(player);
    }

    // ---- One action of the waiting player, by the device alone ----
    bool Attack(PlayerStateControl* player) {
        Rewind(player);
        CharacterStateControl* marked = nullptr;
        for (CharacterStateControl* h : Driver::Hostiles(player))
            if (h->characterFieldElement->IsShowingTargetIndicator() &&
                (!marked || h->currHealth < marked->currHealth))
                marked = h;
        if (!marked) return false;
        Press(Button::A);
        if (!Picker()->isActivated()) return false;
        journal.push_back("attack " + marked->gameObject()->name);
        ++attacks;
        return PickWithPicker(marked->characterModelRef.get());
    }
    bool Walk(PlayerStateControl* player) {
        std::vector<FieldElement*> path = Driver::PathTowards(player, Driver::NearestHostile(player), 6);
        if (path.size() < 2) return false;
        auto* selection = player->selectionControlRef.get();
        Rewind(player);
        for (size_t i = 1; i < path.size(); ++i) {
            auto [x, y] = Driver::PushToward(path[i - 1], path[i]);
            FieldElement* goal = path[i];
            if (!PushUntil(x, y, [goal] { return Pad()->currFieldElementGamepad() == goal; })) break;
        }
        if (selection->GetSelectionLength() < 2) return false;
        journal.push_back("walk " + std::to_string(selection->GetSelectionLength()));
        ++walks;
        Press(Button::A);
        if (UIMoveConfirm* confirm = UIMoveConfirm::instance(); confirm && confirm->isActivated())
            Press(Button::A);
        return true;
    }
    // Rose's heal through the carousel: Y, right to its button, A opens its panel, A launches it, and the
    // picker chooses Wolf.
    bool Heal(PlayerStateControl* rose, PlayerStateControl* wolf, SpecialHeal* heal) {
        Press(Button::Y);
        UIPowersSelectGamepad* carousel = UIPowersSelectGamepad::instance();
        if (!carousel->isActivated()) return false;
        for (int tries = 0; tries < 5 && carousel->currentIndex() != 2; ++tries) {
            const int from = carousel->currentIndex();
            PushUntil(1, 0, [carousel, from] { return carousel->currentIndex() != from; });
            Step(14);
        }
        Press(Button::A);
        UITransitionPower* panel = UITransitionPower::instance();
        if (!panel || !panel->isActivated()) return false;
        Press(Button::A);
        if (!StepUntil([&] { return heal->isPicking() && Picker()->isActivated(); }, 64)) return false;
        journal.push_back("heal");
        return PickWithPicker(wolf->characterModelRef.get());
    }

    // From the start-up scene to the running level: the first press of the device goes through the intro.
    void StartLevel() {
        ASSERT_TRUE(world().LoadScene("Map"));
        ASSERT_TRUE(StepUntil(
            [] {
                auto* intro = engine::World::Current().FindObjectOfType<UITransitionSequence>();
                return intro && intro->isRunning();
            },
            64 * 5));
        // The pad's first press shows the focus on Skip and the second presses it; Return turns the three
        // pages.
        for (int page = 0; page < (device == Device::Pad ? 2 : 3); ++page) Press(Button::A, 30);
        ASSERT_TRUE(StepUntil(
            [] {
                UIMapMessages* box = UIMapMessages::instance();
                return box && box->currentState() == UITransition::State::On;
            },
            64 * 5));
        Press(Button::A, 20);
        // The map has no pad or key road to its locations yet: its mission and the briefing's Begin are
        // clicked.
        ASSERT_TRUE(testing_support::BootIntroDriver([this] { Step(); }).LaunchFromMap());
        ASSERT_TRUE(StepUntil(
            [] {
                auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
                if (card && card->isActivated()) card->displaySeconds = 600;
                return card && card->currentState() == UITransition::State::On && card->acceptsClick();
            },
            64 * 30));
        Press(Button::A, 20);
        ASSERT_TRUE(StepUntil(
            [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); },
            64 * 60));
        // The keys switch the board to the pad's road with the first arrow.
        if (device == Device::Keys) TapArrow();
    }

    void PlayToTheEnd() {
        MasterControl* master = MasterControl::instance();
        PlayerStateControl *rose = nullptr, *wolf = nullptr;
        for (const auto& c : master->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()))
                (p->playerType == PlayerType::Rose ? rose : wolf) = p;
        ASSERT_TRUE(rose && wolf);
        auto* heal = dynamic_cast<SpecialHeal*>(rose->specialPowers()[2].get());
        ASSERT_TRUE(heal);
        int idle = 0;
        for (int frame = 0; frame < 64 * 900 && !master->levelEnded(); ++frame) {
            if (auto* dialogue = DialogueController2::instance(); dialogue && dialogue->dialoguePlaying) {
                if (dialogue->skipPassageAllowed) Press(Button::A);
                Step();
                continue;
            }
            PlayerStateControl* player = Driver::WaitingPlayer();
            if (!player || !Pad()->gamePadInputEnabled) {
                if (player && device == Device::Keys) TapArrow();
                Step();
                continue;
            }
            Step(4);  // the turn's own start settles
            if (Driver::WaitingPlayer() != player) continue;
            if (!waited && UITransitionGame::instance()->waitButtonShown) {
                Press(Button::X, 4);
                waited = true;
                journal.push_back("wait " + player->gameObject()->name);
                continue;
            }
            if (!healed && player == rose) {
                // The heart tiles the board deals decide when the heal charges by play; its charge is
                // granted here so that the carousel's road is walked in every game.
                heal->SetReadyInstantly();
                healed = Heal(rose, wolf, heal);
                ASSERT_TRUE(healed) << "the carousel did not launch the heal; " << Journal();
                StepUntil([&] { return !rose->activateRequestedSpecialPower; }, 64 * 5);
                continue;
            }
            if (Attack(player) || Walk(player)) {
                idle = 0;
                continue;
            }
            if (++idle > 3) {
                // Not the device's doing: counted, and the test fails with it.
                journal.push_back("end turn");
                ++forcedEnds;
                player->RequestEndTurn();
            }
            Step();
        }
        ASSERT_TRUE(master->levelEnded()) << Journal();
        EXPECT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted)
            << Journal();
        EXPECT_EQ(forcedEnds, 0) << "every turn was played with the device";
        EXPECT_GT(walks, 0);
        EXPECT_GT(attacks, 0);
        EXPECT_TRUE(waited);
        EXPECT_EQ(heal->targetCharacter.get(), wolf) << "the picker aimed the heal";
        auto* victory = engine::World::Current().FindObjectOfType<UITransitionGameCompleteTokens>();
        ASSERT_TRUE(victory);
        ASSERT_TRUE(StepUntil([victory] { return victory->waitingForClick(); }, 64 * 20));
        // The victory card and its two pop-ups close with the device's A (Return) alone.
        for (int press = 0; press < 12 && victory->isActivated(); ++press) {
            Press(Button::A, 40);
            StepUntil(
                [victory] {
                    UITransitionRewardCoins* credits = victory->rewardCreditsTransition.get();
                    UITransitionRewardGems* shards = victory->rewardGemsTransition.get();
                    return !victory->isActivated() || victory->waitingForClick() ||
                           (credits && credits->waitingForClick()) || (shards && shards->waitingForClick());
                },
                64 * 5);
        }
        EXPECT_FALSE(victory->isActivated()) << "A closed the victory card and its pop-ups";
    }

    std::string Journal() const {
        std::string out;
        size_t from = journal.size() > 30 ? journal.size() - 30 : 0;
        for (size_t i = from; i < journal.size(); ++i) out += journal[i] + "; ";
        return out;
    }

    Device device = Device::Pad;
    bool waited = false, healed = false;
    int walks = 0, attacks = 0, forcedEnds = 0;
    std::vector<std::string> journal;
};

TEST_F(LevelZeroPadPlaythroughTest, AGamepadAloneWinsTheFirstLevel) {
    engine::LogCapture log;
    device = Device::Pad;
    StartLevel();
    ASSERT_TRUE(Pad() && Pad()->gamePadInputEnabled) << "the pad's presses put the board in gamepad mode";
    PlayToTheEnd();
    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

TEST_F(LevelZeroPadPlaythroughTest, TheKeyboardAloneWinsTheFirstLevel) {
    engine::LogCapture log;
    device = Device::Keys;
    StartLevel();
    ASSERT_TRUE(Pad() && Pad()->gamePadInputEnabled) << "the first arrow put the board on the pad's road";
    PlayToTheEnd();
    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
