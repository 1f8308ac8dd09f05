// Toggles and toggle groups, sliders, scroll views and drop-downs driven by taps, drags and the wheel.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

using UiControls = ui_test::UiFixture;

// Assembles controls from plain objects and components, sends them pointer input at screen
// positions through the fixture's events, and checks values, listener calls and rectangles.
// MakeToggle and MakeSlider build controls for single tests, while the scroll view and the
// drop-down have fixtures that build them in SetUp and collect what their listeners hear in a
// vector. The coordinates of taps and drags are worked out from the rectangles given at
// construction, so changing a size or position there changes what the input hits.
Toggle* MakeToggle(SceneObject* parent, const char* name, Rect r, ToggleGroup* group, bool on) {
    auto* rt =
        ui_test::UiFixture::MakeRect(parent, name, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
    rt->gameObject()->AddComponent<Image>();
    auto* check = ui_test::UiFixture::MakeRect(rt->gameObject(), "Checkmark", {0, 0}, {1, 1}, {}, {-8, -8});
    auto* checkImage = check->gameObject()->AddComponent<Image>();
    // Takes the mark out of hit testing, so a tap lands on the toggle's own image beneath it.
    checkImage->SetRaycastTarget(false);
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    t->isOn = on;
    t->graphic = checkImage;
    if (group) t->SetGroup(group);
    return t;
}

TEST_F(UiControls, TogglesFlipAndAGroupKeepsOneOn) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    // The three toggles are 40 pixels square with gaps of 10, so (80, 30) is the centre of B and
    // (130, 30) that of the loose one.
    Toggle* a = MakeToggle(canvas->gameObject(), "A", {10, 10, 40, 40}, group, true);
    Toggle* b = MakeToggle(canvas->gameObject(), "B", {60, 10, 40, 40}, group, false);
    Toggle* loose = MakeToggle(canvas->gameObject(), "Loose", {110, 10, 40, 40}, nullptr, false);
    std::vector<bool> aEvents, looseEvents;
    a->onValueChanged.AddListener([&](bool on) { aEvents.push_back(on); });
    loose->onValueChanged.AddListener([&](bool on) { looseEvents.push_back(on); });

    events->Tap({80, 30});
    EXPECT_TRUE(b->isOn);
    EXPECT_FALSE(a->isOn);
    // Only B was tapped; A hears a single false because the group switched it off.
    EXPECT_EQ(aEvents, std::vector<bool>{false});
    // The mark is hidden through the alpha of its renderer colour, not by disabling the graphic.
    EXPECT_FLOAT_EQ(a->graphic->rendererColor().a, 0.0f);
    EXPECT_FLOAT_EQ(b->graphic->rendererColor().a, 1.0f);
    // The only toggle on in a group that needs one stays on.
    events->Tap({80, 30});
    EXPECT_TRUE(b->isOn);
    // With this set the same tap that had no effect a moment ago may leave the group with nothing
    // on.
    group->allowSwitchOff = true;
    events->Tap({80, 30});
    EXPECT_FALSE(b->isOn);
    EXPECT_FALSE(group->AnyTogglesOn());

    events->Tap({130, 30});
    events->Tap({130, 30});
    EXPECT_EQ(looseEvents, (std::vector<bool>{true, false}));
    // Changes the state without calling listeners, so the count stays at the two events from the
    // taps.
    loose->SetIsOnWithoutNotify(true);
    EXPECT_EQ(looseEvents.size(), 2u);
    // Writing the public flag shows at the next canvas update.
    loose->isOn = false;
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(loose->graphic->rendererColor().a, 0.0f);
}

struct SliderParts {
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
};

SliderParts MakeSlider(SceneObject* parent) {
    // A 200-pixel track from x = 100 to 300 at y = 100..120.
    auto* rt = ui_test::UiFixture::MakeRect(parent, "Slider", {0, 0}, {0, 0}, {100, 100}, {200, 20}, {0, 0});
    rt->gameObject()->AddComponent<Image>();
    // Both areas stretch over the whole track, so fill and handle are measured against the same
    // 200 pixels.
    auto* fillArea = ui_test::UiFixture::MakeRect(rt->gameObject(), "Fill Area", {0, 0}, {1, 1}, {}, {});
    auto* fill = ui_test::UiFixture::MakeRect(fillArea->gameObject(), "Fill", {0, 0}, {1, 1}, {}, {});
    fill->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
    auto* handleArea = ui_test::UiFixture::MakeRect(rt->gameObject(), "Handle Area", {0, 0}, {1, 1}, {}, {});
    // Anchored to the left edge and stretched in height only: the width stays 20 while the slider
    // moves the handle along.
    auto* handle =
        ui_test::UiFixture::MakeRect(handleArea->gameObject(), "Handle", {0, 0}, {0, 1}, {}, {20, 0});
    handle->gameObject()->AddComponent<Image>();
    auto* s = rt->gameObject()->AddComponent<Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    return {s, fill, handle};
}

TEST_F(UiControls, SlidersTakeTheValueUnderThePointerWithinTheirRange) {
    Canvas* canvas = MakeCanvas();
    SliderParts p = MakeSlider(canvas->gameObject());
    std::vector<float> changes;
    p.slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // (250 - 100) / 200 = 0.75 of the track, which makes the fill 150 pixels wide and centres the
    // handle under the pointer.
    events->Tap({250, 110});
    EXPECT_NEAR(p.slider->value, 0.75f, 1e-4f);
    EXPECT_NEAR(ScreenRect(p.fill).width, 150, 0.01f);
    EXPECT_NEAR(ScreenRect(p.handle).center().x, 250, 0.01f);

    // The range is written through plain fields; the drag that follows is the first input to use
    // it.
    p.slider->minValue = 0;
    p.slider->maxValue = 10;
    p.slider->wholeNumbers = true;
    events->Drag({250, 110}, {600, 110});  // past the end of the track
    EXPECT_FLOAT_EQ(p.slider->value, 10);
    p.slider->SetValue(25);
    p.slider->SetValue(-3);
    EXPECT_FLOAT_EQ(p.slider->value, 0);
    // The first event is from the tap, still in the old range of 0 to 1; the last is from -3
    // clamped to 0.
    EXPECT_FLOAT_EQ(changes.front(), 0.75f);
    EXPECT_FLOAT_EQ(changes.back(), 0);
    // 25 clamps to 10, which it already was: no event for it.
    EXPECT_EQ(std::count(changes.begin(), changes.end(), 10.0f), 1);

    // The fill now grows from the right end: 3 of 10 is 30 percent of 200, so it covers x = 240 to
    // 300.
    p.slider->direction = SliderDirection::RightToLeft;
    p.slider->SetValue(3);
    Rect fill = ScreenRect(p.fill);
    EXPECT_NEAR(fill.xMax(), 300, 0.01f);
    EXPECT_NEAR(fill.width, 60, 0.01f);
}

// Fixture for a vertical list five times as tall as its view, which leaves 1000 - 200 = 800 pixels
// to scroll. Tests change the movement type where they need another one.
class UiScrollView : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        // A 200 x 200 view at (100, 100) over a 1000-pixel tall list of buttons, 100 pixels each.
        auto* view =
            MakeRect(canvas->gameObject(), "Scroll View", {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask>();
        // Anchored and pivoted at the view's top edge, so anchoredPosition().y is the distance
        // scrolled: 0 at the top, 800 at the end. The zero width delta keeps it as wide as the
        // view.
        content = MakeRect(view->gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0, 1});
        for (int i = 0; i < 10; ++i) {
            Button* b =
                MakeButton(content->gameObject(), "Row" + std::to_string(i), {0, 0, 200, 100}, nullptr);
            // Re-anchors the row to the content's top left corner, so that row i starts 100 * i
            // pixels below the top whatever the content's height.
            auto* rt = b->GetComponent<RectTransform>();
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({0, 1});
            rt->SetPivot({0, 1});
            rt->SetAnchoredPosition({0, -100.0f * i});
            // The index is captured by value because the loop variable is gone by the time a click
            // arrives.
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollMovementType::Clamped;
        // Without inertia the content stops where the drag leaves it, so the tests can expect
        // exact distances.
        scroll->inertia = false;
        Canvas::ForceUpdateCanvases();
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
};

// The normalised position runs from 1 at the top to 0 at the bottom, so 0.25 means (1 - 0.25) *
// 800 = 600 pixels scrolled. The view then shows 600 to 800 of the content, and a tap at y = 150
// is 750 down, on row 7.
TEST_F(UiScrollView, NormalisedPositionMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    // The bottom rows are in view now: row 7 spans 600..700 from the content top, the view's lower half.
    events->Tap({150, 150});
    EXPECT_EQ(clicked, std::vector<int>{7});
}

TEST_F(UiScrollView, DraggingScrollsAndCancelsTheButtonClick) {
    std::vector<Vec2> reported;
    scroll->onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p); });
    // Moves of 40 pixels up to y = 350, out of the view; the content follows from where the drag began
    // (the first move, past the threshold), so it moves 160 of the 800 hidden pixels.
    events->Drag({150, 150}, {150, 350}, 5);
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(content->anchoredPosition().y, 160, 0.01f);
    // 1 - 160 / 800 = 0.8; the listener must have been given the same figure last.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.8f, 1e-4f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.8f, 1e-4f);
    // Clamped: dragging far past the end stops at the end.
    events->Drag({150, 150}, {150, 2000}, 5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    // A tap without movement still clicks the row under it.
    events->Tap({150, 290});
    EXPECT_EQ(clicked, std::vector<int>{8});
}

TEST_F(UiScrollView, TheWheelScrollsBySensitivity) {
    // Two notches move the content 40 pixels, so one is worth 20. Five notches back would give 40
    // - 100 = -60, which is clamped to 0.
    events->InjectScroll({150, 150}, {0, -2});  // wheel down twice
    EXPECT_NEAR(content->anchoredPosition().y, 40, 0.01f);
    events->InjectScroll({150, 150}, {0, 5});  // back up past the top: clamped
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(UiScrollView, ElasticContentSpringsBack) {
    scroll->movementType = ScrollMovementType::Elastic;
    events->InjectPointerDown({150, 150});
    // Four moves of 50 take the pointer 200 pixels down and out of the view, and the drag goes on
    // following it there.
    for (int i = 1; i <= 4; ++i) events->InjectPointerMove({150, 150 - 50.0f * i});  // pull the top down
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -200);  // it follows less than the pointer
    // Released where the last move ended, so letting go adds no movement. Inertia is off from
    // SetUp, which leaves the elastic pull to bring the content back during the frames below.
    events->InjectPointerUp({150, -50});
    Step(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

// Fixture for a drop-down with three options, built by hand with the nested template it makes its
// list from.
class UiDropdown : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        // The control at (300, 400) 200 x 30; its list template below it with an item of 30 pixels.
        auto* rt = MakeRect(canvas->gameObject(), "Dropdown", {0, 0}, {0, 0}, {300, 400}, {200, 30}, {0, 0});
        rt->gameObject()->AddComponent<Image>();
        auto* caption = MakeRect(rt->gameObject(), "Label", {0, 0}, {1, 1}, {}, {});
        auto* captionText = caption->gameObject()->AddComponent<Text>();
        // Anchored to the control's bottom edge with the pivot at its own top, so the list hangs
        // down from y = 400.
        auto* tpl = MakeRect(rt->gameObject(), "Template", {0, 0}, {1, 0}, {0, 0}, {0, 150}, {0.5f, 1});
        tpl->gameObject()->AddComponent<Image>();
        auto* content = MakeRect(tpl->gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 30}, {0.5f, 1});
        // The centred pivot lies 15 below the content's top, so the 30-pixel item fills the
        // content exactly.
        auto* item = MakeRect(content->gameObject(), "Item", {0, 1}, {1, 1}, {0, -15}, {0, 30});
        item->gameObject()->AddComponent<Image>();
        auto* itemLabel = MakeRect(item->gameObject(), "Item Label", {0, 0}, {1, 1}, {}, {});
        auto* itemText = itemLabel->gameObject()->AddComponent<Text>();
        item->gameObject()->AddComponent<Toggle>();
        dropdown = rt->gameObject()->AddComponent<Dropdown>();
        dropdown->listTemplate = tpl;
        dropdown->captionText = captionText;
        dropdown->itemText = itemText;
        dropdown->AddOptions({"Low", "Medium", "High"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        // Lets a frame pass before the tests, which expect the caption to be filled in and the
        // template to be hidden by then.
        Step();
    }
    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(UiDropdown, TappingOpensTheListAndAnItemSetsTheValue) {
    EXPECT_EQ(dropdown->captionText->text(), "Low");
    EXPECT_FALSE(dropdown->listTemplate->gameObject()->activeSelf());
    events->Tap({400, 415});
    ASSERT_TRUE(dropdown->IsExpanded());
    auto items = dropdown->items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]->FindChild("Item Label")->GetComponent<Text>()->text(), "Medium");
    // The item for the current value, 0, is shown as on when the list opens.
    EXPECT_TRUE(items[0]->GetComponent<Toggle>()->isOn);
    // Items stack below the control: the third spans y 310..340.
    events->Tap({400, 325});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_EQ(dropdown->captionText->text(), "High");
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(UiDropdown, ATapOutsideTheOpenListClosesItAndReachesNothingElse) {
    int behind = 0;
    MakeButton(dropdown->gameObject()->parent(), "Behind", {0, 0, 100, 100}, &behind);
    events->Tap({400, 415});
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point is over the button, yet the tap is used up by closing the list: the counter stays
    // at 0 and the value does not change.
    events->Tap({50, 50});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(behind, 0);
    EXPECT_TRUE(changes.empty());
    // After a frame with the list closed, the same tap reaches the button.
    Step();
    events->Tap({50, 50});
    EXPECT_EQ(behind, 1);
    // Past the end of three options the value is clamped to the last index, 2.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value, 2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->captionText->text(), "");
}

}  // namespace
