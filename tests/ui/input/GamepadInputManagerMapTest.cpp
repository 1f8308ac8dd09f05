// The menu gamepad manager: the stick and D-pad repeat every quarter second of real time, a conversation
// keeps only A and B, the buttons mark the frame as the pad's, menus always read the stick as pushed, and
// the keyboard drives the same notifications on the pad's road.
#include "ui/input/GamepadInputManagerMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/DialogueController2.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/input/InputFixture.h"
#include "ui/input/InputMethodDetector.h"

using engine::PadAxis;
using engine::PadButton;
using engine::ScriptedInput;

using game::GamepadDirectionMode;

namespace {

// Switches the pad's road on and records its events: each handler added through count appends the
// event's name and the current frame number to seen. The tests script a device, step frames, then
// ask Count how often an event came or FramesOf in which frames. An event that nobody passed to
// count leaves no trace here, so a zero count means something only for registered names.
class GamepadInputManagerMapTest : public testing_support::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        pad->OnGamepadEnabled();
        count(pad->upEvent, "up");
        count(pad->downEvent, "down");
        count(pad->leftEvent, "left");
        count(pad->upLeftEvent, "upLeft");
        count(pad->noInputEvent, "none");
        count(pad->submitEvent, "submit");
        count(pad->cancelEvent, "cancel");
        count(pad->bumperLeftEvent, "bumperL");
        count(pad->dPadLeftEvent, "dLeft");
        count(pad->dPadDownEvent, "dDown");
        count(pad->dPadUpEvent, "dUp");
    }
    // Frames of the event's raisings, counted from its first.
    std::vector<long> FramesOf(const std::string& name, long from = -1) const {
        std::vector<long> out;
        for (const auto& [n, f] : seen)
            if (n == name) out.push_back(f);
        // Relative frames keep the expectations free of how many frames ran before the test:
        // raisings in frames 100 and 116 come out as 0 and 16. A caller can pass another event's
        // frame as the origin instead.
        if (from < 0 && !out.empty()) from = out.front();
        for (long& f : out) f -= from;
        return out;
    }
    long FrameOfFirst(const std::string& name) const {
        for (const auto& [n, f] : seen)
            if (n == name) return f;
        // FramesOf reads a negative origin as "count from my own first", so this result must not
        // be taken for a frame number.
        return -1;
    }
    int Count(const std::string& name) const { return static_cast<int>(FramesOf(name).size()); }

    void count(game::GamepadInputManagerMap::GamePadInput& e, const char* name) {
        // The handler keeps the bare pointer, so the name has to outlive the event; the callers
        // pass string literals.
        e.Add([this, name] { seen.emplace_back(name, static_cast<long>(engine::Time::frameCount())); });
    }

    std::vector<std::pair<std::string, long>> seen;
};

TEST_F(GamepadInputManagerMapTest, AStickHeldUpRepeatsEveryQuarterSecondOfRealTimeAlsoWhilePaused) {
    // The second pass stops game time altogether, so only a timer that runs on real time can give
    // the same frames in both.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        seen.clear();
        ScriptedInput::PadAxisValue(PadAxis::LeftY, 1.0f);
        Step();
        EXPECT_EQ(Count("up"), 1) << "the first in the frame the stick is pushed";
        Step(63);  // one second in all, at 64 frames a second
        // A quarter second is 16 frames at 64 a second. The 64 frames are numbered 0 to 63, so the
        // next repeat, due in frame 64, falls just outside.
        EXPECT_EQ(FramesOf("up"), (std::vector<long>{0, 16, 32, 48}));
        ScriptedInput::PadAxisValue(PadAxis::LeftY, 0.0f);
        // Twenty frames at rest outlast the 16 of the repeat timer, so the next pass begins with a
        // push that is reported at once.
        Step(20);
    }
}

TEST_F(GamepadInputManagerMapTest, ACentredStickIsReportedOnlyOnceTheTimerHasRunOut) {
    ScriptedInput::PadAxisValue(PadAxis::LeftY, 1.0f);
    Step();
    Step(6);  // about 0.1 s
    ScriptedInput::PadAxisValue(PadAxis::LeftY, 0.0f);
    // The up event is frame 0 and the stick is let go after frame 6, so these steps are frames 7
    // to 26. Frames 7 to 15 stay silent because the timer still runs, which leaves 16 to 26,
    // eleven reports.
    Step(20);
    const std::vector<long> none = FramesOf("none", FrameOfFirst("up"));
    ASSERT_FALSE(none.empty());
    EXPECT_EQ(none.front(), 16) << "a quarter second after the up event";
    EXPECT_EQ(none.size(), 11u) << "then one every frame (frames 16 to 26)";
}

TEST_F(GamepadInputManagerMapTest, DuringAConversationOnlyAAndBRaiseEvents) {
    auto* dialogue = engine::SceneObject::Create("Dialogue")->AddComponent<game::DialogueController2>();
    dialogue->dialoguePlaying = true;
    PadTap(PadButton::A);
    PadTap(PadButton::B);
    PadTap(PadButton::LeftShoulder);
    PadTap(PadButton::DPadLeft);
    ScriptedInput::PadAxisValue(PadAxis::LeftX, -1.0f);
    // Longer than one repeat interval, so a stick event that was merely delayed would show up too.
    // Even the centred stick's report, due in every idle frame otherwise, has to stay away.
    Step(20);
    EXPECT_EQ(Count("submit"), 1);
    EXPECT_EQ(Count("cancel"), 1);
    EXPECT_EQ(Count("bumperL") + Count("left") + Count("dLeft") + Count("none"), 0);
}

TEST_F(GamepadInputManagerMapTest, ADiagonalDPadRaisesBothItsEventsEveryQuarterSecond) {
    ScriptedInput::PadDown(PadButton::DPadLeft);
    ScriptedInput::PadDown(PadButton::DPadDown);
    Step();
    // With the step before it this makes frames 0 to 31: room for the repeat in frame 16, but not
    // for the one in 32.
    Step(31);
    EXPECT_EQ(FramesOf("dLeft"), (std::vector<long>{0, 16}));
    EXPECT_EQ(FramesOf("dDown"), (std::vector<long>{0, 16}));
    EXPECT_FALSE(pad->justDidInput()) << "the D-pad never marks the frame";
}

TEST_F(GamepadInputManagerMapTest, AButtonMarksItsFrameAsThePadsEvenWithoutHandlers) {
    ScriptedInput::PadDown(PadButton::Y);
    Step();
    EXPECT_TRUE(pad->justDidInput());
    // Y is still held here, so the mark belongs to the press itself and lasts one frame.
    Step();
    EXPECT_FALSE(pad->justDidInput());
    ScriptedInput::PadAxisValue(PadAxis::LeftX, 1.0f);
    Step();
    EXPECT_FALSE(pad->justDidInput());
}

TEST_F(GamepadInputManagerMapTest, MenusReadTheStickAsPushedWhateverTheBoardsDirectionMode) {
    game::ZQPlayerPrefs::SetGamepadDirectionMode(GamepadDirectionMode::SCREEN);
    ScriptedInput::PadAxisValue(PadAxis::LeftY, 1.0f);
    Step();
    EXPECT_EQ(Count("up"), 1);
    // On the battle board SCREEN turns a push up into the board's top left, so an upLeft event
    // here would mean that the menu had applied the board's rule.
    EXPECT_EQ(Count("upLeft"), 0);
    game::ZQPlayerPrefs::SetGamepadDirectionMode(GamepadDirectionMode::RELATIVE);
}

TEST_F(GamepadInputManagerMapTest, OnThePadsRoadTheKeysAreTheStickAndItsButtonsAndEscapeBacksOutOnEither) {
    // This handler makes the right direction of the D-pad one that a screen listens to, which the
    // second part of the test depends on.
    count(pad->dPadRightEvent, "dRight");
    Press(engine::KeyCode::UpArrow);
    // Lets the repeat timer run out, so that the move Tab makes further down is not held back by
    // the arrow's.
    Step(20);
    Press(engine::KeyCode::Return);
    Press(engine::KeyCode::Escape);
    Press(engine::KeyCode::Tab);  // no screen's "next": forward is down
    EXPECT_EQ(Count("up"), 1) << "an arrow moves as the stick does";
    EXPECT_EQ(Count("dUp"), 0) << "the arrows are not the D-pad, which a screen may keep for itself";
    EXPECT_EQ(Count("submit"), 1);
    EXPECT_EQ(Count("cancel"), 1);
    EXPECT_EQ(Count("down"), 1);
    // A D-pad direction some screen listens to is its own; one nobody takes moves as the stick.
    seen.clear();
    PadTap(PadButton::DPadRight);
    Step(20);
    PadTap(PadButton::DPadDown);
    EXPECT_EQ(Count("dRight"), 1);
    EXPECT_EQ(Count("dDown"), 1);
    EXPECT_EQ(Count("down"), 0);
    // Removes the recorder of the D-pad's down, so the same button now has no taker and its press
    // has to arrive as the stick's down.
    pad->dPadDownEvent.Clear();
    Step(20);
    PadTap(PadButton::DPadDown);
    EXPECT_EQ(Count("down"), 1);

    pad->OnGamepadDisabled();
    Step(20);
    seen.clear();
    Press(engine::KeyCode::UpArrow);
    Press(engine::KeyCode::Return);
    PadTap(PadButton::A);
    ScriptedInput::PadAxisValue(PadAxis::LeftY, 1.0f);
    Step(2);
    EXPECT_TRUE(seen.empty()) << "the pointer's road reads no pad and no arrows";
    Press(engine::KeyCode::Escape);
    EXPECT_EQ(Count("cancel"), 1) << "Escape still backs out";
    pad->ClearEvents();
    pad->OnGamepadEnabled();
    seen.clear();
    // The stick has been held up since before the road came back on, so any handler left over
    // would have had an up event to record.
    Step(20);
    EXPECT_TRUE(seen.empty()) << "ClearEvents removed every handler";
}

TEST_F(GamepadInputManagerMapTest, ThePressThatBringsThePadsRoadOnOnlyShowsTheFocus) {
    // The detector switches the road on in the frame of the press, before the manager reads it.
    input->AddComponent<game::InputMethodDetector>();
    // SetUp switched the manager on directly; the detector's first frame puts the session on the
    // pointer, so the press below really is the one that brings the road on.
    Step();
    ASSERT_FALSE(pad->gamepadInputEnabled);
    seen.clear();
    ScriptedInput::KeyDown(engine::KeyCode::DownArrow);
    ScriptedInput::PadDown(PadButton::A);
    Step();
    ASSERT_TRUE(pad->gamepadInputEnabled);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(pad->justDidInput()) << "the pad's A is still the pad's, not the keyboard's";
    // The press was frame 0 and raised nothing, but it started the timer: these are frames 1 to
    // 15, and the next two steps cover frame 16, where the held arrow is due.
    Step(15);
    EXPECT_EQ(Count("down"), 0);
    Step(2);
    EXPECT_EQ(Count("down"), 1) << "held, the push repeats once a quarter second has gone";
    ScriptedInput::KeyUp(engine::KeyCode::DownArrow);
    ScriptedInput::PadUp(PadButton::A);
}

}  // namespace
