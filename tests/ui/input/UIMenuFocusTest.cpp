// A screen's focus: in gamepad mode (which the arrow keys switch on) the highlight sits on the first
// element, arrows move it along the links past hidden elements, "Submit" presses the focused element and
// holds a long-press button, the pad's B presses the cancel button, and only the screen opened last answers.
#include "ui/input/UIMenuFocus.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/CurrentUIIndicator.h"
#include "ui/input/InputFixture.h"
#include "ui/input/UILongPressButtonSimpleAnim.h"
#include "ui/screens/UIHasFocusEffect.h"

using game::Position;

namespace {

// Builds small screens of linked elements and reads the focus back through the highlight images.
// Each element carries a navigation helper with its up and down links and a mark whose image the
// focus switches on or off. Tests send scripted keys, pad buttons or direct moves, step frames so
// that the input is taken in, and then look at which mark is lit and which buttons recorded a
// click. Screens share one notion of the topmost focus, so the order in which they are opened and
// closed matters.
class UIMenuFocusTest : public testing_support::InputFixture {
protected:
    // A screen with its elements in a column, each linked to the next.
    struct Menu {
        game::UITransition* screen = nullptr;
        game::UIMenuFocus* focus = nullptr;
        std::vector<engine::SceneObject*> items;
        std::vector<game::UIHasFocusEffect*> marks;
    };
    // Builds a screen, links its column and activates it. Button i appends i to clicks, so the
    // vector shows both which buttons were pressed and in what order; it must outlive the presses.
    // The count must be at least 1, because the first item becomes the first selected.
    Menu MakeMenu(const char* name, int count, std::vector<int>* clicks) {
        Menu m;
        engine::SceneObject* root = Part(name);
        for (int i = 0; i < count; ++i) {
            auto* b = MakeButton(std::string(name) + std::to_string(i), nullptr, root);
            // The index is captured by value, since the loop variable is gone when the click
            // comes.
            b->clickEvents.Add([clicks, i] { clicks->push_back(i); });
            AddMark(b->gameObject(), m);
        }
        Link(m);
        m.focus = root->AddComponent<game::UIMenuFocus>();
        m.focus->firstSelected = m.items[0];
        m.screen = Open(root);
        m.focus->screen = m.screen;
        m.screen->Activate();
        return m;
    }
    // Makes an element focusable: a child image as its highlight, the effect that points at it,
    // and a helper for the links. It also appends to items and marks together, which keeps their
    // indices equal.
    void AddMark(engine::SceneObject* item, Menu& m) {
        engine::SceneObject* markObject = engine::SceneObject::Create("Focus", item);
        // The screen leaves the highlight's enabled flag to the focus, as the templates do.
        markObject->tag = game::UITransition::kIgnoreTag;
        auto* image = markObject->AddComponent<engine::Image>();
        auto* mark = item->AddComponent<game::UIHasFocusEffect>();
        mark->image = image;
        item->AddComponent<game::ButtonNavigationHelper>();
        m.items.push_back(item);
        m.marks.push_back(mark);
    }
    static void Link(Menu& m) {
        // Writing i + 1 < size keeps an empty list out of the loop, where size - 1 would wrap
        // round. Calling it again after adding an item rewrites the old links unchanged and joins
        // the new one.
        for (size_t i = 0; i + 1 < m.items.size(); ++i) {
            m.items[i]->GetComponent<game::ButtonNavigationHelper>()->down = m.items[i + 1];
            m.items[i + 1]->GetComponent<game::ButtonNavigationHelper>()->up = m.items[i];
        }
    }
    // Returns the index of the first lit mark, or -1 when the highlight is nowhere.
    static int Lit(const Menu& m) {
        for (size_t i = 0; i < m.marks.size(); ++i)
            if (m.marks[i]->image->enabled()) return static_cast<int>(i);
        return -1;
    }
    void HoldReturn(int frames) {
        engine::ScriptedInput::KeyDown(engine::KeyCode::Return);
        Step(frames);
        engine::ScriptedInput::KeyUp(engine::KeyCode::Return);
        // One more frame lets the release be seen before the caller checks its counters.
        Step();
    }
    void SetUp() override {
        InputFixture::SetUp();
        AddDetector();
        Step();
    }
};

TEST_F(UIMenuFocusTest, ArrowsShowTheHighlightThenMoveItAndReturnPressesTheFocusedButton) {
    std::vector<int> clicks;
    Menu menu = MakeMenu("Menu", 3, &clicks);
    Step();
    EXPECT_EQ(Lit(menu), -1) << "no highlight in pointer mode";
    // In pointer mode the first push only reveals the focus: item 0 lights up, and it takes the
    // second push to reach item 1.
    Press(engine::KeyCode::DownArrow);
    EXPECT_TRUE(pad->gamepadInputEnabled) << "an arrow key switches to the pad's road";
    EXPECT_EQ(Lit(menu), 0) << "the first push shows the focus where it is";
    Step(16);
    Press(engine::KeyCode::DownArrow);
    EXPECT_EQ(Lit(menu), 1);
    Step(16);
    Tap(engine::KeyCode::Return);
    // Only index 1 is recorded, so the arrow pushes themselves clicked nothing.
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    Press(engine::KeyCode::UpArrow);
    Step(16);
    Press(engine::KeyCode::UpArrow);
    EXPECT_EQ(Lit(menu), 0) << "nothing above the first: the focus stays";

    engine::ScriptedInput::MouseMove({10, 10});
    Step();
    Step();
    EXPECT_EQ(Lit(menu), -1) << "the pointer hides the highlight";
    // A closed screen must let go of the focus; the 64 frames give it one second to finish
    // closing.
    menu.screen->Deactivate();
    Step(64);
    EXPECT_FALSE(menu.focus->holdsFocus());
}

TEST_F(UIMenuFocusTest, HiddenElementsAreSteppedOverAndARingOfThemEndsTheWalk) {
    std::vector<int> clicks;
    Menu menu = MakeMenu("Menu", 4, &clicks);
    // Gamepad mode is switched on directly, so the highlight is already shown and the first Down
    // moves it: from 0 over the hidden 1 and 2 to 3.
    pad->OnGamepadEnabled();
    Step();
    menu.items[1]->SetActive(false);
    menu.items[2]->SetActive(false);
    Press(engine::KeyCode::DownArrow);
    EXPECT_EQ(Lit(menu), 3);
    // Hidden elements linked in a ring below the focus: the walk gives up instead of going round for ever.
    menu.items[3]->SetActive(false);
    auto* two = menu.items[2]->GetComponent<game::ButtonNavigationHelper>();
    // Now 1 leads down to 2 and 2 back to 1, both hidden. The up links are untouched, so moving up
    // can still reach 0.
    two->down = menu.items[1];
    menu.items[1]->GetComponent<game::ButtonNavigationHelper>()->down = menu.items[2];
    Step();
    menu.focus->Move(Position::TOP_CENTRE);
    EXPECT_EQ(Lit(menu), 0);
    // From 0 the walk meets 1, 2 and then 1 again without finding a visible element, so the focus
    // has to stay at 0.
    menu.focus->Move(Position::BOTTOM_CENTRE);
    EXPECT_EQ(Lit(menu), 0);
}

TEST_F(UIMenuFocusTest, HoldingReturnOnALongPressButtonLongPressesItAndAShortPressClicks) {
    std::vector<int> clicks;
    Menu menu = MakeMenu("Options", 1, &clicks);
    // The long-press button is a child of the screen's own object, so it belongs to the same menu
    // as the plain button made above.
    engine::SceneObject* quitObject = engine::SceneObject::Create("Quit", menu.screen->gameObject());
    quitObject->AddComponent<engine::Image>();
    auto* quit = quitObject->AddComponent<game::UILongPressButtonSimpleAnim>();
    int longPresses = 0, quitClicks = 0;
    quit->longPressEvents.Add([&] { ++longPresses; });
    quit->clickEvents.Add([&] { ++quitClicks; });
    AddMark(quitObject, menu);
    // Linked a second time because the quit button joined the list after MakeMenu had linked it;
    // it becomes item 1, below item 0.
    Link(menu);
    pad->OnGamepadEnabled();
    Step();
    Press(engine::KeyCode::DownArrow);
    ASSERT_EQ(Lit(menu), 1);
    // 70 frames are 1.09 s, past the long press; the 10 frames further down are 0.16 s and end as
    // a click. Each hold must raise one of the two events and not the other.
    HoldReturn(70);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(quitClicks, 0);
    HoldReturn(10);
    EXPECT_EQ(quitClicks, 1);
    EXPECT_EQ(longPresses, 1);
    // The pad's A holds it the same way.
    engine::ScriptedInput::PadDown(engine::PadButton::A);
    Step(70);
    engine::ScriptedInput::PadUp(engine::PadButton::A);
    Step();
    EXPECT_EQ(longPresses, 2);
}

TEST_F(UIMenuFocusTest, OnlyTheScreenOpenedLastAnswersAndThePadsBPressesItsCancelButton) {
    // One vector for each screen, so a press that reaches the wrong screen shows up in the wrong
    // vector.
    std::vector<int> under, over;
    Menu lower = MakeMenu("Lower", 2, &under);
    Step();
    Menu upper = MakeMenu("Upper", 2, &over);
    // The cancel button is item 1 while the focus rests on item 0. The record {0, 1} thus shows
    // that B pressed the cancel button and not the focused one.
    upper.focus->cancelButton = upper.items[1]->GetComponent<game::UIButtonSimple>();
    pad->OnGamepadEnabled();
    Step();
    EXPECT_EQ(Lit(upper), 0);
    EXPECT_EQ(Lit(lower), -1);
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(over, (std::vector<int>{0}));
    EXPECT_TRUE(under.empty());
    PadTap(engine::PadButton::B);
    EXPECT_EQ(over, (std::vector<int>{0, 1}));
    // Closing the upper screen must hand the focus back: the lower one lights its first item again
    // without a new push and becomes Top.
    upper.screen->Deactivate();
    Step(64);
    EXPECT_EQ(Lit(lower), 0) << "the lower screen answers again";
    EXPECT_EQ(game::UIMenuFocus::Top(), lower.focus);
}

}  // namespace

namespace {

// The only element is hidden when gamepad mode starts, so there is nothing to light or press. Once
// it is shown, a single frame without an arrow push must be enough to focus it, and Return then
// clicks it.
TEST_F(UIMenuFocusTest, AFirstElementNotShownYetIsFocusedOnceItIs) {
    std::vector<int> clicks;
    Menu card = MakeMenu("Card", 1, &clicks);
    card.items[0]->SetActive(false);
    pad->OnGamepadEnabled();
    Step();
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(Lit(card), -1);
    EXPECT_TRUE(clicks.empty()) << "nothing is focused to press";
    card.items[0]->SetActive(true);
    Step();
    EXPECT_EQ(Lit(card), 0);
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<int>{0}));
}

}  // namespace
