// Input: per-frame edges, named inputs and their bindings file, touch as pointer, device switches, focus.
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {
// Feeds scripted device events into the input layer and checks what the static Input queries then
// answer. Events sent through ScriptedInput are taken in by the next Step, so the tests that run
// frames send first, step, and read afterwards. State such as a held key or a resting finger
// carries over from one Step to the next within a test. The bindings tests work on InputBindings
// directly, and one of them hands its result to the world's InputSystem. FocusSpy keeps the focus
// calls in order, so that a repeated or missing call shows.
struct FocusSpy : Component {
    std::vector<bool> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f); }
};
}  // namespace
VQZ_COMPONENT(FocusSpy, engine::Component) {}

class InputTest : public testing_support::WorldFixture {};

TEST_F(InputTest, KeyEdgesLastOneFrameAndATapInOneFrameShowsBoth) {
    ScriptedInput::KeyDown(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Step();
    // The key is still held because no KeyUp was sent; only the edge has run out.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    ScriptedInput::KeyUp(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // The press and the release fall in the same frame, so both edges are true while the held
    // state already reads false.
    ScriptedInput::KeyTap(KeyCode::Return);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    // "Submit" follows the Return key, so the same tap shows through the named input as well.
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::anyKeyDown());
}

TEST_F(InputTest, MouseButtonChangesKeepTheirOrderAndPlaceWithinAFrame) {
    // Button 0 goes down, up and down again before one Step. Per-button edge flags could not tell
    // that order, so the list must hold one entry per change, each with the place of its own
    // event.
    ScriptedInput::MouseDown(0, {10, 20});
    ScriptedInput::MouseUp(0, {11, 21});
    ScriptedInput::MouseDown(1, {30, 40});
    ScriptedInput::MouseDown(0, {50, 60});
    Step();
    auto changes = Input::mouseButtonChanges();
    // An assertion that stops the test, because the loop below indexes four-element arrays by the
    // size of this list.
    ASSERT_EQ(changes.size(), 4u);
    const int buttons[] = {0, 0, 1, 0};
    const bool downs[] = {true, false, true, true};
    const Vec2 places[] = {{10, 20}, {11, 21}, {30, 40}, {50, 60}};
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].button, buttons[i]) << i;
        EXPECT_EQ(changes[i].down, downs[i]) << i;
        EXPECT_EQ(changes[i].position.x, places[i].x) << i;
        EXPECT_EQ(changes[i].position.y, places[i].y) << i;
    }
    EXPECT_TRUE(Input::GetMouseButton(0)) << "pressed again at the end of the frame";
    ScriptedInput::MouseDown(0, {50, 60});  // already held: no change
    Step();
    EXPECT_TRUE(Input::mouseButtonChanges().empty()) << "a frame keeps only its own changes";
    ScriptedInput::MouseUp(0, {50, 60});
    // Button 1 has been held since the first frame and the script never releases it. The lost
    // focus adds that release after the scripted one for button 0.
    ScriptedInput::Focus(false);
    Step();
    changes = Input::mouseButtonChanges();
    ASSERT_EQ(changes.size(), 2u) << "the release, then the right button let go with the focus";
    EXPECT_FALSE(changes[0].down);
    EXPECT_EQ(changes[1].button, 1);
    EXPECT_FALSE(changes[1].down);
}

TEST_F(InputTest, ShippedBindingsHoldEveryNamedInputTheGameReads) {
    // Capturing starts before Load, so that anything logged while the bindings are read is
    // counted.
    LogCapture log;
    auto shipped = InputBindings::Load();
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    for (const char* name : {"Mouse X",
                             "Mouse Y",
                             "Mouse ScrollWheel",
                             "Submit",
                             "Cancel",
                             "End Turn",
                             "Power 1",
                             "Power 2",
                             "Power 3",
                             "Power 4",
                             "Justice Power",
                             "Horizontal",
                             "Vertical",
                             "Joystick Horizontal",
                             "Joystick Vertical",
                             "DPad Horizontal",
                             "DPad Vertical",
                             "GamePad A",
                             "GamePad B",
                             "GamePad Y",
                             "GamePad X",
                             "GamePad Home",
                             "GamePad Options",
                             "GamePad BumperL",
                             "GamePad BumperR"})
        EXPECT_TRUE(shipped.Has(name)) << name;
    // Compares the number of bindings only. An input added to the file but not to the built-in
    // set, or the other way round, fails here.
    EXPECT_EQ(shipped.bindings.size(), InputBindings::BuiltIn().bindings.size());
}

TEST_F(InputTest, KeyboardAxisSmoothsWhileRawJumps) {
    ScriptedInput::KeyDown(KeyCode::RightArrow);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    // A frame lasts 1/64 second and the axis moves 3 units per second, so the first frame reaches
    // 3/64, about 0.047.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 64, 1e-5);
    EXPECT_TRUE(Input::GetButtonDown("Horizontal"));
    // From 0 to 1 takes 64 / 3, so 22 frames; after 31 the value has to be held at 1 instead of
    // growing to 1.45.
    Step(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    // The opposite direction snaps through zero.
    ScriptedInput::KeyUp(KeyCode::RightArrow);
    ScriptedInput::KeyDown(KeyCode::A);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    // Without the snap the value would creep down from 1 to about 0.953. With it, the axis
    // restarts at 0 and takes one step of 3/64 the other way.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 64, 1e-5);
}

TEST_F(InputTest, PadStickHasADeadZoneAndButtonEdgesPastHalfWay) {
    ScriptedInput::PadAxisValue(PadAxis::LeftY, 0.1f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Joystick Vertical"), 0);
    ScriptedInput::PadAxisValue(PadAxis::LeftY, 0.7f);
    Step();
    // Past the dead zone the value comes through as sent; 0.7 is not rescaled.
    EXPECT_FLOAT_EQ(Input::GetAxis("Joystick Vertical"), 0.7f);
    EXPECT_TRUE(Input::GetButtonDown("Joystick Vertical"));
    // The stick still rests at 0.7, so the button counts as held and gives no second edge.
    Step();
    EXPECT_FALSE(Input::GetButtonDown("Joystick Vertical"));
    ScriptedInput::PadDown(PadButton::DPadLeft);
    ScriptedInput::PadDown(PadButton::A);
    Step();
    // The pad's direction buttons also read as an axis, with left as -1.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("DPad Horizontal"), -1);
    EXPECT_TRUE(Input::GetButtonDown("GamePad A"));
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
}

TEST_F(InputTest, FirstTouchDrivesPointerButtonZero) {
    ScriptedInput::TouchDown(0, {100, 50});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vec3{100, 50, 0}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    ScriptedInput::TouchDown(1, {300, 300});  // a second finger leaves the pointer alone
    ScriptedInput::TouchMove(0, {110, 60});
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame: (110, 60) less (100, 50) gives (10, 10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 10}));
    EXPECT_EQ(Input::mousePosition(), (Vec3{110, 60, 0}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    ScriptedInput::TouchUp(0, {110, 60});
    // A lifted finger stays in the list for one frame so that its Ended phase can be read; it is
    // gone after the next Step.
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    // The finger left is the second one, still down. It does not take over the pointer, so button
    // 0 stays up.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, InputMethodChangesAreReportedOnce) {
    std::vector<InputMethod> seen;
    Input::inputMethodChanged().Add([&](InputMethod m) { seen.push_back(m); });
    // Mouse and keyboard is the method in use from the start, so this move adds no entry to the
    // list.
    ScriptedInput::MouseMove({5, 5});
    Step();
    ScriptedInput::PadDown(PadButton::B);
    ScriptedInput::PadUp(PadButton::B);
    ScriptedInput::PadAxisValue(PadAxis::LeftX, 0.2f);  // drift is not a switch
    Step(2);
    ScriptedInput::TouchDown(0, {1, 1});
    Step();
    ScriptedInput::KeyDown(KeyCode::W);
    Step();
    EXPECT_EQ(seen, (std::vector<InputMethod>{InputMethod::Gamepad, InputMethod::Touch,
                                              InputMethod::MouseKeyboard}));
    EXPECT_EQ(Input::currentInputMethod(), InputMethod::MouseKeyboard);
}

TEST_F(InputTest, FocusLossReleasesKeysAndTellsComponents) {
    auto* spy = SceneObject::Create("Spy")->AddComponent<FocusSpy>();
    std::vector<bool> events;
    Input::focusChanged().Add([&](bool f) { events.push_back(f); });
    ScriptedInput::KeyDown(KeyCode::W);
    Step();
    ScriptedInput::Focus(false);
    Step();
    // The script never lets go of W. Losing focus does it, and the release shows as an ordinary
    // key-up edge.
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::hasFocus());
    ScriptedInput::Focus(true);
    // The second call changes nothing, so listeners and components must each hear a single true.
    ScriptedInput::Focus(true);
    Step();
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
    EXPECT_EQ(spy->seen, (std::vector<bool>{false, true}));
}

TEST_F(InputTest, UnknownInputsAndBadBindingsAreReported) {
    LogCapture log;
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0);
    // Two lookups of the same unbound name leave one message, so a query made every frame does not
    // flood the log.
    EXPECT_EQ(log.CountText("Input 'Jump' is not bound; add it to data/Input/Bindings.json"), 1);
    InputBindings b;
    // Parse succeeds although parts are bad: "Fly" keeps Q and loses only the unknown key, and the
    // entry without a name is dropped.
    EXPECT_TRUE(
        InputBindings::Parse(R"({"inputs": [{"name": "Fly", "keys": ["Q", "Hyperdrive"]}, {"keys": ["Z"]}]})",
                             "Input/Test.json", b));
    ASSERT_EQ(b.bindings.size(), 1u);
    EXPECT_EQ(b.bindings[0].positiveKeys, (std::vector<KeyCode>{KeyCode::Q}));
    EXPECT_TRUE(log.ContainsSubstring("unknown key or button 'Hyperdrive'"));
    EXPECT_TRUE(log.ContainsSubstring("has no name"));
    // Asked for before it is bound and again after: new bindings are looked up afresh.
    EXPECT_FALSE(Input::GetButton("Fly"));
    InputSystem::Of(world()).SetBindings(b);
    ScriptedInput::KeyDown(KeyCode::Q);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Fly"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    // Text that is not well-formed JSON is refused as a whole, unlike the single bad entries
    // above.
    EXPECT_FALSE(InputBindings::Parse("[1, 2", "Input/Broken.json", b));
}
