// A click on a lesson box is the box's alone, played headless in the yard through the real pointer input, by
// mouse and by touch: the press that closes a box waiting for a click anywhere, given on a raider, neither
// attacks it nor reaches the board; a press on a box that stays is taken by the box; without a box the same
// press reaches the board.
#include <gtest/gtest.h>

#include <string>

#include "board/FieldElement.h"
#include "characters/CharacterVision.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UITutorial.h"
#include "support/GameWorldFixture.h"
#include "ui/input/InputTracker.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

enum class Pointer { Mouse, Touch };

class BannerClickPlaythroughTest : public testing_support::GameWorldFixture,
                                   public ::testing::WithParamInterface<Pointer> {
protected:
    // A press and a release at one point, a frame apart, as the pointer gives them.
    void Press(engine::Vec2 at) {
        if (GetParam() == Pointer::Mouse) {
            engine::ScriptedInput::MouseMove(at);
            Step();
            engine::ScriptedInput::MouseDown(0, at);
            Step();
            engine::ScriptedInput::MouseUp(0, at);
        } else {
            engine::ScriptedInput::TouchDown(0, at);
            Step();
            engine::ScriptedInput::TouchUp(0, at);
        }
        Step(3);
    }
    // The board's input: every down and click the player's tracker reports.
    void Listen(InputTracker* tracker) {
        tracker->MouseDownEvent.Add([this](engine::SceneObject*, engine::Vec3) { ++boardReports; });
        tracker->ClickEvent.Add([this](engine::SceneObject*, engine::Vec3) { ++boardReports; });
    }
    int boardReports = 0;
};

TEST_P(BannerClickPlaythroughTest, TheClickThatClosesALessonBoxNeverReachesTheBoard) {
    SwitchLiveHelpOff();
    ASSERT_TRUE(testing_support::StartLevel("Prefabs/LevelData/Level0", [this] { Step(); }));
    PlayerStateControl* player = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (player = LevelZeroDriver::WaitingPlayer()) != nullptr; }, 64 * 30));
    auto* selection = player->GetComponent<SelectionControl>();
    ASSERT_TRUE(selection && selection->inputTrackerRef());
    Listen(selection->inputTrackerRef());
    UITutorial* boxes = UITutorial::instance();
    ASSERT_TRUE(boxes);

    // The raider to click: one the player could attack now, else the nearest.
    CharacterStateControl* raider = nullptr;
    for (CharacterStateControl* hostile : LevelZeroDriver::Hostiles(player))
        if (!raider || player->characterVision->ObjectInRange(hostile->characterFieldElement.get()))
            raider = hostile;
    if (!raider) raider = LevelZeroDriver::NearestHostile(player);
    ASSERT_TRUE(raider);
    const engine::Vec2 onRaider = LevelZeroDriver::ScreenPointOf(raider->characterFieldElement.get());
    const int actions = player->numActionsRemainThisTurn;
    const int health = raider->currHealth;

    int closed = 0;
    boxes->ShowTextMid(
        "A box that a click anywhere closes.", "", [&closed] { ++closed; }, true);
    Step(10);
    ASSERT_TRUE(boxes->waitingForClick());
    Press(onRaider);
    EXPECT_EQ(closed, 1) << "the press closed the box";
    EXPECT_FALSE(boxes->waitingForClick());
    EXPECT_EQ(boardReports, 0) << "the board saw the press that closed the box";
    Step(64);
    EXPECT_EQ(player->numActionsRemainThisTurn, actions) << "no action was spent";
    EXPECT_EQ(raider->currHealth, health) << "the raider was not attacked";
    EXPECT_EQ(LevelZeroDriver::WaitingPlayer(), player) << "the player's turn still waits for input";

    // A box that stays takes the press that lands on it.
    boxes->ShowTextLow("A box that stays.");
    Step(32);
    const engine::Vec2 onBox = testing_support::BootIntroDriver::CentreOf(boxes->textLow->gameObject());
    Press(onBox);
    EXPECT_EQ(boardReports, 0) << "the board saw a press on the box";
    EXPECT_TRUE(boxes->textLow->isActivated());
    boxes->HideAll();
    Step(32);

    // With no box up the same press is the board's.
    Press(onBox);
    EXPECT_GT(boardReports, 0) << "the press never reached the board, so the checks above prove nothing";
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, BannerClickPlaythroughTest,
                         ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const ::testing::TestParamInfo<Pointer>& info) {
                             return std::string(info.param == Pointer::Mouse ? "Mouse" : "Touch");
                         });

}  // namespace
