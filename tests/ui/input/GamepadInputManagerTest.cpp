// GamepadInputManager: the battle gamepad through the real tracker, selection and board: the stick's
// stepping in game time with the board seen at an angle, the colour rule of its steps, and what A, B, Home
// and X do with the path and the panels.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/input/BattlePadFixture.h"

using game::CollectibleType;
using game::FieldElement;

namespace {

class GamepadInputManagerTest : public testing_support::BattlePadFixture {
protected:
    //  row 3:  R R R R R
    //  row 2:  R R R R R      P: the player at (0, 0), every tile red but (1, 2)
    //  row 1:  R R G R R
    //  row 0:  P R R R R
    void SetUp() override {
        BattlePadFixture::SetUp();
        board = CreateBoard(".....\n.....\n.....\n.....\n");
        player = MakePadPlayer("Hero", 0, 0);
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 4; ++row)
                if (col || row) Colour(col, row, CollectibleType::Melee);
        Colour(2, 1, CollectibleType::Ranged);
        Step();
        Arm(player);
        Step();
    }
    std::vector<FieldElement*> Path() const { return SelectionOf(player)->currSelection(); }
    FieldElement* End() const { return Path().empty() ? nullptr : Path().back(); }
    // Holds the stick until the path has `length` tiles (or a second passes), then lets go.
    void StickUntil(float x, float y, size_t length) {
        Stick(x, y);
        for (int frame = 0; frame < 64 && Path().size() < length; ++frame) Step();
        Stick(0, 0);
        Step();
    }

    game::PlayerStateControl* player = nullptr;
};

TEST_F(GamepadInputManagerTest, TheStickStepsEveryFifteenHundredthsOfGameTimeAndNeverWhilePaused) {
    ASSERT_EQ(Path(), (std::vector<FieldElement*>{Tile(0, 0)})) << "the path is seeded on the player's tile";
    ASSERT_EQ(game::ZQPlayerPrefs::GetGamepadDirectionMode(), game::GamepadDirectionMode::SCREEN);
    // Right on the stick is the board's top right: the diagonal (1, 1), (2, 2), (3, 3); at the top edge the
    // red flank (4, 3) is the best neighbour that way.
    Stick(1, 0);
    std::vector<int> stepFrames;
    size_t length = Path().size();
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        if (Path().size() != length) stepFrames.push_back(frame);
        length = Path().size();
    }
    ASSERT_EQ(stepFrames.size(), 4u);
    // 0.15 s is 9.6 frames of 1/64 s: ten frames apart.
    for (size_t i = 1; i < stepFrames.size(); ++i) EXPECT_EQ(stepFrames[i] - stepFrames[i - 1], 10);
    EXPECT_EQ(Path(),
              (std::vector<FieldElement*>{Tile(0, 0), Tile(1, 1), Tile(2, 2), Tile(3, 3), Tile(4, 3)}));
    EXPECT_EQ(pad->currFieldElementGamepad(), Tile(4, 3));

    Stick(0, 0);
    Step();
    SelectionOf(player)->RetractLast();
    engine::Time::SetTimeScale(0.0f);
    Stick(-1, 0);  // left is the board's bottom left
    Step(60);
    EXPECT_EQ(Path().size(), 4u) << "no step while the game is paused";
    engine::Time::SetTimeScale(1.0f);
    Step(5);
    EXPECT_EQ(End(), Tile(2, 2)) << "back along the path, at once: the cursor cuts it";

    // Locked (the line powers' arrows hold the stick), the board's pad reads nothing.
    Stick(0, 0);
    Step();
    pad->LockInput(true);
    Stick(1, 0);
    Step(30);
    EXPECT_EQ(End(), Tile(2, 2));
    pad->LockInput(false);
}

TEST_F(GamepadInputManagerTest, StepsFollowTheColourAndNeighbourRulesOfThePointer) {
    // Up on the stick is the board's top left; from (0, 0) that is off the board, so nothing moves.
    StickUntil(0, 1, 2);
    EXPECT_EQ(Path().size(), 1u);
    // Down-right is the board's right: (1, 0), any colour may be the first step.
    StickUntil(1, -1, 2);
    ASSERT_EQ(End(), Tile(1, 0));
    // Right is the top right: (2, 1) is green, so the red flank (1, 1) or (2, 0) is taken instead.
    StickUntil(1, 0, 3);
    ASSERT_EQ(Path().size(), 3u);
    EXPECT_NE(End(), Tile(2, 1)) << "another colour is never a step";
    EXPECT_EQ(pad->currFieldElementGamepad(), End()) << "the cursor stays on the path's end";
}

TEST_F(GamepadInputManagerTest, AOpensThePickerWithOneTileAndSubmitsALongerPath) {
    game::EnemyStateControl* enemy = MakeEnemy("Raider", 1, 1);
    Tile(1, 1)->ShowTargetIndicator();
    PadTap(engine::PadButton::A);
    EXPECT_TRUE(picker->isActivated()) << "a one-tile path opens the attack picker";
    EXPECT_EQ(picker->pickerMode, game::UIGamePadCharacterPicker::PickerMode::ATTACK);
    ASSERT_EQ(picker->targets().size(), 1u);
    EXPECT_EQ(picker->targets()[0].avatar.get(), enemy->characterModelRef.get());
    picker->DeactivateUI();
    Step(20);

    StickUntil(1, -1, 2);  // (1, 0)
    StickUntil(1, -1, 3);  // (2, 0)
    ASSERT_EQ(Path().size(), 3u);
    PadTap(engine::PadButton::A, 2);
    EXPECT_EQ(acquired, (std::vector<FieldElement*>{Tile(0, 0), Tile(1, 0), Tile(2, 0)})) << "submitted";
    EXPECT_FALSE(picker->isActivated());

    links->powerPanel = true;
    PadTap(engine::PadButton::A);
    EXPECT_EQ(links->journal.back(), "launch") << "with the power panel open A launches the power";
}

TEST_F(GamepadInputManagerTest, BRetractsTheLastTileAndTheCursorFollows) {
    StickUntil(1, -1, 2);
    StickUntil(1, -1, 3);
    ASSERT_EQ(Path().size(), 3u);
    PadTap(engine::PadButton::B);
    EXPECT_EQ(Path(), (std::vector<FieldElement*>{Tile(0, 0), Tile(1, 0)}));
    EXPECT_EQ(pad->currFieldElementGamepad(), Tile(1, 0));
    PadTap(engine::PadButton::B);
    PadTap(engine::PadButton::B);
    EXPECT_EQ(Path(), (std::vector<FieldElement*>{Tile(0, 0)})) << "the player's own tile stays";
    EXPECT_EQ(pad->currFieldElementGamepad(), Tile(0, 0));

    // The keys stand in for the pad: Escape is B, and the options stay shut while it takes a step back.
    StickUntil(1, -1, 2);
    EXPECT_TRUE(pad->TakesCancelNow());
    engine::ScriptedInput::KeyTap(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(Path().size(), 1u);
    EXPECT_FALSE(pad->TakesCancelNow()) << "nothing left to take back: Escape is the options' again";
}

TEST_F(GamepadInputManagerTest, HomeInspectsUnlessTheEnemyStatusIsOpenAndXPressesWait) {
    game::EnemyStateControl* enemy = MakeEnemy("Raider", 3, 2);
    links->turnOrder = {{player->characterModelRef.get(), Tile(0, 0)},
                        {enemy->characterModelRef.get(), Tile(3, 2)}};
    links->enemyStatus = true;
    PadTap(engine::PadButton::Back);
    EXPECT_FALSE(picker->isActivated()) << "Home does nothing while the enemy status is open";
    Tile(3, 2)->ShowTargetIndicator();
    PadTap(engine::PadButton::A);
    EXPECT_FALSE(picker->isActivated()) << "nor A: the panel takes the pad's buttons itself";
    links->enemyStatus = false;
    Step();
    PadTap(engine::PadButton::Back);
    ASSERT_TRUE(picker->isActivated());
    EXPECT_EQ(picker->pickerMode, game::UIGamePadCharacterPicker::PickerMode::VIEW_STATS);
    EXPECT_EQ(picker->currentTargetIndex(), 0) << "on the current player, the leftmost";
    Step(20);
    PadTap(engine::PadButton::A);
    EXPECT_FALSE(picker->isActivated());
    EXPECT_EQ(links->journal.back(), "status HeroModel");

    PadTap(engine::PadButton::X);
    EXPECT_NE(links->journal.back(), "wait") << "the Wait button is not shown";
    links->waitShown = true;
    PadTap(engine::PadButton::X);
    EXPECT_EQ(links->journal.back(), "wait");
}

TEST_F(GamepadInputManagerTest, TheMoveConfirmationTakesAAndBAndTheOptionsButtonMustBeShown) {
    links->confirmWaiting = true;
    PadTap(engine::PadButton::A);
    EXPECT_EQ(links->journal, (std::vector<std::string>{"yes"}));
    EXPECT_FALSE(picker->isActivated()) << "the press answered the question and opened nothing";
    links->confirmWaiting = true;
    PadTap(engine::PadButton::B);
    EXPECT_EQ(links->journal.back(), "no");

    links->optionsShown = false;
    PadTap(engine::PadButton::Start);
    EXPECT_EQ(links->journal.back(), "no") << "a hidden options button is not pressed";
    links->optionsShown = true;
    PadTap(engine::PadButton::Start);
    EXPECT_EQ(links->journal.back(), "options");
}

TEST_F(GamepadInputManagerTest, SwitchingModesClosesThePickerFreesTheDragAndBackRestartsThePadPath) {
    Tile(1, 1)->ShowTargetIndicator();
    MakeEnemy("Raider", 1, 1);
    PadTap(engine::PadButton::A);
    ASSERT_TRUE(picker->isActivated());
    pad->OnGamepadDisabled();
    EXPECT_FALSE(picker->isActivated());
    EXPECT_EQ(player->GetComponent<game::InputTracker>()->inputMode, game::InputTracker::InputMode::MOUSE);
    EXPECT_FALSE(SelectionOf(player)->selectionInProgress()) << "the pointer may start a drag";
    Step();
    Drag({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(acquired.size(), 3u) << "and does";

    Arm(player);
    links->specialCancel = true;  // a power's choice waits for its cancel button
    pad->OnGamepadEnabled();
    EXPECT_EQ(links->journal.back(), "special cancel") << "the choice is cancelled, as its button would";
    EXPECT_EQ(player->GetComponent<game::InputTracker>()->inputMode, game::InputTracker::InputMode::GAMEPAD);
    EXPECT_EQ(Path(), (std::vector<FieldElement*>{Tile(0, 0)}));
    EXPECT_TRUE(SelectionOf(player)->selectionInProgress()) << "the pad's path starts on the player's tile";
}

}  // namespace
