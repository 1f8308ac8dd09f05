// The long-press button: a hold of LongPressTime game seconds raises its long press once and its end at the
// release or exit, and then no click; a short press clicks; a paused level never reaches the long press;
// keys drive the same gesture.
#include "ui/input/UILongPressButtonSimpleAnim.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/screens/ScreenFixture.h"

namespace {

// Drives one button through pointer and key calls and checks which events it raises. The setup
// builds the button and hangs a counter on each of four events; the long-press counter stores how
// long the hold lasted instead of a plain count. A test then presses, steps frames of 1/64 s to
// let the hold age, and releases, so frame counts choose between a short and a long press. The
// time stamp has to be taken together with the press, because the stored hold length is measured
// from it.
class UILongPressButtonSimpleAnimTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::SceneObject* o = Part("Quit");
        o->AddComponent<engine::Image>();
        button = o->AddComponent<game::UILongPressButtonSimpleAnim>();
        o->SetActive(true);
        button->clickEvents.Add([this] { ++clicks; });
        // The vector's size gives the number of long presses and its values give when each came,
        // counted from the last press.
        button->longPressEvents.Add([this] { longPresses.push_back(engine::Time::time() - pressedAt); });
        button->longPressEndEvents.Add([this] { ++ends; });
        button->enterEvents.Add([this] { ++enters; });
        Step();
    }
    void Down() {
        pressedAt = engine::Time::time();
        button->OnPointerDown(data);
    }
    // Release first, then click. The click is sent after a long hold too, so the button itself has
    // to swallow it.
    void UpAndClick() {
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }

    engine::PointerEventData data;
    game::UILongPressButtonSimpleAnim* button = nullptr;
    int clicks = 0, ends = 0, enters = 0;
    std::vector<double> longPresses;
    double pressedAt = 0;
};

TEST_F(UILongPressButtonSimpleAnimTest, AHoldOfOneAndAFifthSecondsLongPressesOnceAtOneSecondAndDoesNotClick) {
    button->OnPointerEnter(data);
    EXPECT_EQ(enters, 0) << "the hold button raises no hover events";
    Down();
    // 77 / 64 = 1.203 s, past the one-second mark but far from a second one.
    Step(77);  // 1.2 s
    ASSERT_EQ(longPresses.size(), 1u);
    // The hold can only be noticed on a frame, so the event may come up to one frame from 1.0 s;
    // the extra 1e-9 absorbs rounding.
    EXPECT_NEAR(longPresses[0], 1.0, 1.0 / 64 + 1e-9);
    EXPECT_EQ(ends, 0);
    UpAndClick();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UILongPressButtonSimpleAnimTest, AShortPressClicksAndRaisesNoLongPressEvent) {
    Down();
    Step(32);
    UpAndClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(longPresses.empty());
    EXPECT_EQ(ends, 0);
}

TEST_F(UILongPressButtonSimpleAnimTest, LeavingAfterTheLongPressEndsItThereAndTheReleaseRaisesNothingMore) {
    Down();
    Step(70);
    // After 70 / 64 = 1.09 s the long press has been raised, so leaving has something to end.
    button->OnPointerExit(data);
    EXPECT_EQ(ends, 1);
    UpAndClick();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UILongPressButtonSimpleAnimTest, APausedLevelNeverReachesTheLongPress) {
    engine::Time::SetTimeScale(0.0f);
    Down();
    // 200 frames would be about 3.1 s of real time, enough for a long press if paused time
    // counted.
    Step(200);
    EXPECT_TRUE(longPresses.empty());
    EXPECT_TRUE(button->pressedDown());
    // A button on a screen that pauses the level is held in real time.
    button->OnPointerUp(data);
    // The time scale is still 0 here, so only real time can carry this second press to its long
    // press after 64 frames, one second.
    button->holdInRealTime = true;
    Down();
    Step(64);
    EXPECT_EQ(longPresses.size(), 1u);
}

TEST_F(UILongPressButtonSimpleAnimTest, ANonInteractableButtonStillEndsAPressThatHadLongPressed) {
    Down();
    Step(70);
    // Switched off in the middle of the press: the release must still balance the long press that
    // was raised with an end.
    button->SetInteractable(false);
    EXPECT_FALSE(button->IsOnScreen());
    UpAndClick();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 0);
    // The second press lasts just as long as the first, so a count still at 1 shows that it never
    // began.
    Down();
    Step(70);
    EXPECT_EQ(longPresses.size(), 1u) << "no new press on a button that cannot be pressed";
}

TEST_F(UILongPressButtonSimpleAnimTest, KeysDriveTheSameGesture) {
    button->KeyPressDown();
    pressedAt = engine::Time::time();
    Step(16);
    button->KeyPressUp(true);
    EXPECT_EQ(clicks, 1) << "a short key press clicks";
    button->KeyPressDown();
    pressedAt = engine::Time::time();
    Step(70);
    button->KeyPressUp(true);
    EXPECT_EQ(longPresses.size(), 1u);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 1);
    // The argument decides the click: the same short press clicked above with true and must not
    // with false, leaving the count at 1.
    button->KeyPressDown();
    button->KeyPressUp(false);
    EXPECT_EQ(clicks, 1) << "a press cut short by losing the focus does not click";
    // A scale left over from an animation is imitated by hand; ResetState has to bring it back to
    // 1.
    button->transform().SetLocalScale({2, 2, 2});
    button->ResetState();
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
}

}  // namespace
