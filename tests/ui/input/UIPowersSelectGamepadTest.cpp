// UIPowersSelectGamepad: opened by Y over the player's restarted path, the held stick wrapping left through
// four buttons in game time, Submit pressing only with the stick centred, and a carousel without buttons.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "ui/input/BattlePadFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace {

// Plays a carousel of four power buttons with a pad on a small board. The setup places a player,
// fills the carousel and arms the player, stepping a frame before and after the arming. Tests then
// open the carousel, hold or centre the stick and press pad buttons, and follow the current index,
// the recorded clicks and the player's path. Opening and closing also act on that path, so it is
// checked on both sides.
class UIPowersSelectGamepadTest : public testing_support::BattlePadFixture {
protected:
    void SetUp() override {
        BattlePadFixture::SetUp();
        board = CreateBoard("...\n...\n");
        player = MakePadPlayer("Hero", 0, 0);
        for (int i = 0; i < 4; ++i) {
            auto* button = engine::SceneObject::Create("Power" + std::to_string(i))
                               ->AddComponent<game::UIButtonSimpleAnim>();
            // Buttons are added in order, so the value recorded by a click equals the carousel
            // index of the button pressed.
            button->clickEvents.Add([this, i] { clicks.push_back(i); });
            carousel->powerButtons.emplace_back(button);
        }
        Step();
        Arm(player);
        Step();
    }

    game::PlayerStateControl* player = nullptr;
    std::vector<int> clicks;
};

TEST_F(UIPowersSelectGamepadTest, YOpensItOverAWaitingPathAndTheHeldStickWrapsLeftInGameTime) {
    Colour(1, 0, game::CollectibleType::Melee);
    // Gives the player a path of length 2, so that the drop to 1 after opening shows a restart.
    SelectionOf(player)->AddToSelection(Tile(1, 0));
    ASSERT_EQ(SelectionOf(player)->GetSelectionLength(), 2);
    PadTap(engine::PadButton::Y);
    ASSERT_TRUE(carousel->isActivated());
    EXPECT_EQ(SelectionOf(player)->GetSelectionLength(), 1) << "the path starts afresh";
    EXPECT_FALSE(SelectionOf(player)->selectionInProgress()) << "and waits while the carousel is open";
    EXPECT_EQ(carousel->currentIndex(), 0);

    Stick(-1, 0);
    std::vector<int> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Only changes are noted, so the list holds the steps taken and not one entry for each
        // frame. Going left from 0 wraps to 3, then 2 and 1.
        if (seen.empty() || seen.back() != carousel->currentIndex()) seen.push_back(carousel->currentIndex());
    }
    // 30 frames are 0.47 s: a step at once, then one after 0.2 s and one after 0.4 s.
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
    engine::Time::SetTimeScale(0.0f);
    // The next step would be due 0.6 s after the push. Another 30 frames would pass that mark if
    // real time counted, yet the index must stay at 1.
    Step(30);
    EXPECT_EQ(carousel->currentIndex(), 1) << "no step while the game is paused";
    engine::Time::SetTimeScale(1.0f);

    Stick(1, 0);
    PadTap(engine::PadButton::A);
    EXPECT_TRUE(clicks.empty()) << "Submit with the stick pushed does nothing";
    EXPECT_TRUE(carousel->isActivated());
    Stick(0, 0);
    Step();
    // Read back instead of written as a number, because the push to the right may have moved the
    // highlight before the stick was centred.
    const int highlighted = carousel->currentIndex();
    PadTap(engine::PadButton::A);
    EXPECT_EQ(clicks, (std::vector<int>{highlighted}));
    EXPECT_FALSE(carousel->isActivated());
    EXPECT_TRUE(SelectionOf(player)->selectionInProgress()) << "closing restarts the player's path";

    // The index outlives closing, so the carousel comes back on the button last highlighted, and B
    // closes it again.
    PadTap(engine::PadButton::Y);
    EXPECT_EQ(carousel->currentIndex(), highlighted) << "reopened on the same button";
    PadTap(engine::PadButton::B);
    EXPECT_FALSE(carousel->isActivated());
}

TEST_F(UIPowersSelectGamepadTest, ACarouselWithoutButtonsStepsNowhereAndPressesNothing) {
    // With no buttons there is no count to wrap the index by. The 20 frames, 0.31 s, cover both
    // the immediate step and the repeat at 0.2 s.
    carousel->powerButtons.clear();
    carousel->Activate();
    Stick(-1, 0);
    Step(20);
    Stick(0, 0);
    Step();
    EXPECT_EQ(carousel->currentIndex(), 0);
    PadTap(engine::PadButton::A);
    // Submit still closes the empty carousel, though there is nothing to click.
    EXPECT_FALSE(carousel->isActivated());
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
