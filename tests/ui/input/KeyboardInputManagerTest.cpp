// Keys press on-screen buttons: the first mapped button on screen is clicked, a pad frame and a
// conversation hold the keys back, mappings grow at run time, and the input names.
#include "ui/input/KeyboardInputManager.h"

#include <gtest/gtest.h>

#include "dialogue/DialogueController2.h"
#include "engine/core/Log.h"
#include "ui/input/InputFixture.h"
#include "ui/input/ZQInput.h"

using game::KeyboardInputManager;
using Type = KeyboardInputManager::KeyboardInputType;

namespace {

// Feeds scripted key and pad input to the manager frame by frame and counts the clicks that come
// out. A test fills the mapping lists, through Map or directly, with buttons that carry a counter,
// queues input and steps; the counters then tell which button answered. Order inside a mapping
// matters, because the search runs from front to back and ends at the first visible button. The
// last two tests need no buttons: they read the input names, and the press, hold and release edges
// of Submit and Cancel.
class KeyboardInputManagerTest : public testing_support::InputFixture {
protected:
    // Appends a new mapping on each call, even when the key already has one. The order of the
    // buttons given here is the order in which they are tried.
    void Map(Type key, std::vector<game::UIButtonSimple*> buttons) {
        KeyboardInputManager::ButtonMapping m;
        m.key = key;
        m.id = KeyboardInputManager::GetInputID(key);
        for (auto* b : buttons) m.buttons.emplace_back(b);
        keys->buttonMappings.push_back(m);
    }
};

TEST_F(KeyboardInputManagerTest, SubmitClicksOnlyTheFirstVisibleButtonOfItsMapping) {
    struct Case {
        const char* what;
        bool firstShown, secondShown;
        int firstClicks, secondClicks;
    };
    for (const Case& c :
         {Case{"hidden, visible", false, true, 0, 1}, Case{"visible, visible", true, true, 1, 0},
          Case{"both hidden", false, false, 0, 0}}) {
        SCOPED_TRACE(c.what);
        // The counters are locals of one round, so the mappings that lead to them must be gone
        // before the next round presses the key.
        keys->buttonMappings.clear();
        int first = 0, second = 0;
        auto* a = MakeButton("A", &first);
        auto* b = MakeButton("B", &second);
        // The two buttons are hidden by different means. The first case shows that an inactive
        // object is passed over; the third shows that a disabled image is too, since there B is
        // the only candidate left and still gets no click.
        a->gameObject()->SetActive(c.firstShown);
        // Hidden the other way: its image is off while its object stays active.
        b->GetComponent<engine::Image>()->SetEnabled(c.secondShown);
        Map(Type::Submit, {a, b});
        Tap(engine::KeyCode::Return);
        EXPECT_EQ(first, c.firstClicks);
        EXPECT_EQ(second, c.secondClicks);
    }
}

TEST_F(KeyboardInputManagerTest, AVisibleButtonWithoutCallbacksIsWarnedAboutAndEndsTheSearch) {
    engine::LogCapture log;
    int later = 0;
    auto* silent = MakeButton("Silent", nullptr);
    auto* other = MakeButton("Other", &later);
    // The silent button stands first and is visible, so the search ends on it although it has
    // nothing to call. Were it skipped, the second button would be clicked and later would be 1.
    Map(Type::Cancel, {silent, other});
    Tap(engine::KeyCode::Escape);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(
        log.Contains("KeyboardInputManager: Silent is on screen and received key input event, but its "
                     "clickevents is null. "
                     "Silent (UIButtonSimple)"));
}

TEST_F(KeyboardInputManagerTest, NothingFiresInAFrameInWhichAPadButtonWentDown) {
    int clicks = 0;
    Map(Type::Submit, {MakeButton("OK", &clicks)});
    // Key and pad button are queued before the same step, so both go down in one frame. The pad
    // button is then released and a further frame run, so that the next call makes a fresh press
    // and not a continued hold.
    auto returnWithPad = [this] {
        engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
        engine::ScriptedInput::PadDown(engine::PadButton::A);
        Step();
        engine::ScriptedInput::PadUp(engine::PadButton::A);
        Step();
    };
    returnWithPad();
    EXPECT_EQ(clicks, 1) << "with gamepad mode off the pad's buttons do not count";
    pad->OnGamepadEnabled();
    returnWithPad();
    EXPECT_EQ(clicks, 1) << "in gamepad mode the pad's frame belongs to the pad";
    // The frame after the release has already run, so the pad no longer claims the input and the
    // key that follows can click again.
    EXPECT_FALSE(pad->justDidInput());
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(clicks, 2) << "a key alone in gamepad mode still presses its button";
}

TEST_F(KeyboardInputManagerTest, DuringAConversationOnlySubmitAndCancelWork) {
    int submit = 0, cancel = 0, power = 0, left = 0;
    Map(Type::Submit, {MakeButton("S", &submit)});
    Map(Type::Cancel, {MakeButton("C", &cancel)});
    Map(Type::Power1, {MakeButton("P", &power)});
    // The arrow keys have plain button lists of their own, without a key or an id, so Map is not
    // used for them.
    keys->leftButtonMappings.emplace_back(MakeButton("L", &left));
    auto* dialogue = engine::SceneObject::Create("Dialogue")->AddComponent<game::DialogueController2>();
    dialogue->dialoguePlaying = true;
    for (engine::KeyCode k : {engine::KeyCode::Alpha1, engine::KeyCode::LeftArrow, engine::KeyCode::Return,
                              engine::KeyCode::Escape})
        Press(k);
    EXPECT_EQ(power, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(submit, 1);
    EXPECT_EQ(cancel, 1);
    // The two keys that were held back now click, which shows that the zeros above came from the
    // conversation and not from a bad mapping.
    dialogue->dialoguePlaying = false;
    Tap(engine::KeyCode::Alpha1);
    Press(engine::KeyCode::LeftArrow);
    EXPECT_EQ(power, 1);
    EXPECT_EQ(left, 1);
}

TEST_F(KeyboardInputManagerTest, ArrowKeysTryTheirOwnListsAndSeveralMappingsFireInOneFrame) {
    int left = 0, right = 0, up = 0, down = 0, endTurn = 0, power = 0;
    keys->leftButtonMappings.emplace_back(MakeButton("L", &left));
    keys->rightButtonMappings.emplace_back(MakeButton("R", &right));
    keys->upButtonMappings.emplace_back(MakeButton("U", &up));
    keys->downButtonMappings.emplace_back(MakeButton("D", &down));
    Map(Type::EndTurn, {MakeButton("E", &endTurn)});
    Map(Type::Power2, {MakeButton("P2", &power)});
    Press(engine::KeyCode::RightArrow);
    Press(engine::KeyCode::DownArrow);
    // W serves the up list. The left arrow is not pressed in this test, so its counter has to stay
    // 0.
    Press(engine::KeyCode::W);
    // Both taps wait for one step and so arrive in the same frame. Ending at the first visible
    // button applies within one mapping; it does not keep another key's mapping from firing.
    engine::ScriptedInput::KeyTap(engine::KeyCode::E);
    engine::ScriptedInput::KeyTap(engine::KeyCode::Alpha2);
    Step();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(endTurn, 1);
    EXPECT_EQ(power, 1);
}

TEST_F(KeyboardInputManagerTest, AddToMappingPutsAButtonFirstOrLastAndWarnsOfAMissingKey) {
    int templateClicks = 0, frontClicks = 0;
    auto* templated = MakeButton("Continue", &templateClicks);
    Map(Type::Submit, {templated});
    auto* front = MakeButton("Bubble", &frontClicks);
    {
        // Adding to a key that has a mapping must log nothing. The block ends this capture before
        // the later one starts.
        engine::LogCapture log;
        keys->AddToMapping(Type::Submit, front, true);
        EXPECT_TRUE(log.Messages().empty());
    }
    ASSERT_EQ(keys->buttonMappings[0].buttons.size(), 2u);
    // The order is now Bubble, Continue, so Return clicks Bubble and the search ends before the
    // button that was mapped first.
    EXPECT_EQ(keys->buttonMappings[0].buttons[0].get(), front);
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(templateClicks, 0);

    keys->AddToMapping(Type::Submit, MakeButton("Last", nullptr));
    EXPECT_EQ(keys->buttonMappings[0].buttons.size(), 3u);

    engine::LogCapture log;
    // No mapping exists for this key and none is created: the list stays at one entry and the
    // button is not added, only reported.
    keys->AddToMapping(Type::JusticePower, front, false);
    EXPECT_EQ(keys->buttonMappings.size(), 1u);
    EXPECT_TRUE(
        log.Contains("KeyboardInputManager.AddToMapping(JusticePower, Bubble (UIButtonSimple), False) - "
                     "Could not find existing key binding entry!"));
}

TEST_F(KeyboardInputManagerTest, AMappingToADestroyedButtonSkipsItAndClicksTheNext) {
    int gone = 0, next = 0;
    auto* destroyed = MakeButton("Gone", &gone);
    Map(Type::Submit, {destroyed, MakeButton("Next", &next)});
    // The mapping keeps its entry for the destroyed button. The search must step over that entry,
    // unlike the visible button without callbacks, which ends it.
    engine::Destroy(destroyed->gameObject());
    Step();
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(KeyboardInputManager::TriggerButton(nullptr));
}

TEST_F(KeyboardInputManagerTest, EachKeyHasItsInputNameAndAnUnknownKeyIsCancel) {
    const std::pair<Type, const char*> names[] = {
        {Type::Submit, "Submit"},    {Type::Cancel, "Cancel"},
        {Type::EndTurn, "End Turn"}, {Type::Power1, "Power 1"},
        {Type::Power2, "Power 2"},   {Type::Power3, "Power 3"},
        {Type::Power4, "Power 4"},   {Type::JusticePower, "Justice Power"}};
    for (const auto& [type, name] : names) EXPECT_EQ(KeyboardInputManager::GetInputID(type), name);
    // One value above the named keys and one below them, so the fallback holds on both sides of
    // the range.
    EXPECT_EQ(KeyboardInputManager::GetInputID(static_cast<Type>(42)), "Cancel");
    EXPECT_EQ(KeyboardInputManager::GetInputID(static_cast<Type>(-1)), "Cancel");
}

TEST_F(KeyboardInputManagerTest, TheMenuButtonsReadSubmitAndCancelWithTheirEdges) {
    // The key stays down across steps until KeyUp. The first frame therefore reports both the
    // press and the hold, the second only the hold.
    engine::ScriptedInput::KeyDown(engine::KeyCode::Return);
    Step();
    EXPECT_TRUE(game::ZQInput::GetButtonDown_Submit());
    EXPECT_TRUE(game::ZQInput::GetButton_Submit());
    Step();
    EXPECT_FALSE(game::ZQInput::GetButtonDown_Submit());
    EXPECT_TRUE(game::ZQInput::GetButton_Submit());
    engine::ScriptedInput::KeyUp(engine::KeyCode::Return);
    // One key is released and another pressed for the same frame, and both edges must be reported
    // in it.
    engine::ScriptedInput::KeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(game::ZQInput::GetButtonUp_Submit());
    EXPECT_TRUE(game::ZQInput::GetButtonDown_Cancel());
    engine::ScriptedInput::KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(game::ZQInput::GetButtonUp_Cancel());
    EXPECT_FALSE(game::ZQInput::GetButton_Cancel());
}

}  // namespace
