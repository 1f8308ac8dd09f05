// The focus cursor: a button before a slider on one element, the focus highlight moving with the focus,
// the slider's lock and its steps, the toggle and the drop-down, and targets that go away.
#include "ui/input/CurrentUIIndicator.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/input/InputFixture.h"
#include "ui/screens/UIHasFocusEffect.h"

namespace {

// Each test gets a fresh cursor with nothing focused and builds its own elements around it.
class CurrentUIIndicatorTest : public testing_support::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        cursor = engine::SceneObject::Create("Cursor")->AddComponent<game::CurrentUIIndicator>();
    }
    // An element with a highlight image under it.
    engine::SceneObject* Element(const char* name, game::UIHasFocusEffect** effect = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        engine::SceneObject* mark = engine::SceneObject::Create("Focus", o);
        auto* image = mark->AddComponent<engine::Image>();
        // The effect sits on the element and its image on a child, so the highlight can be
        // switched without touching the element.
        auto* e = o->AddComponent<game::UIHasFocusEffect>();
        e->image = image;
        // Starts the highlight dark, so a lit image later can only come from the cursor's focus.
        e->Focus(false);
        if (effect) *effect = e;
        return o;
    }
    static bool Lit(game::UIHasFocusEffect* e) { return e->image->enabled(); }
    game::CurrentUIIndicator* cursor = nullptr;
};

// Mixed holds a button and a slider as children, SliderOnly just a slider. Moving from one to the
// other shows that the old target and its highlight are dropped as the new ones are taken.
TEST_F(CurrentUIIndicatorTest, AButtonIsFocusedBeforeASliderAndTheHighlightFollowsTheFocus) {
    game::UIHasFocusEffect* both = nullptr;
    game::UIHasFocusEffect* lone = nullptr;
    engine::SceneObject* mixed = Element("Mixed", &both);
    int clicks = 0;
    // The counter shows that the cursor's Click reaches the button itself.
    MakeButton("Button", &clicks, mixed);
    engine::SceneObject::Create("Slider", mixed)->AddComponent<engine::Slider>();
    engine::SceneObject* sliderOnly = Element("SliderOnly", &lone);
    auto* slider = engine::SceneObject::Create("S", sliderOnly)->AddComponent<engine::Slider>();

    cursor->MoveTo(mixed);
    EXPECT_TRUE(cursor->currentButton);
    EXPECT_FALSE(cursor->currentSlider) << "the slider is not reachable through this element";
    EXPECT_TRUE(Lit(both));
    cursor->Click();
    EXPECT_EQ(clicks, 1);

    cursor->MoveTo(sliderOnly);
    EXPECT_FALSE(Lit(both));
    EXPECT_TRUE(Lit(lone));
    EXPECT_EQ(cursor->currentSlider.get(), slider);
    EXPECT_FALSE(cursor->currentButton);

    // Cancel drops both the highlight and the focused object, so the Click that follows has no
    // target.
    cursor->Cancel();
    EXPECT_FALSE(Lit(lone));
    EXPECT_EQ(cursor->focusedObject(), nullptr);
    cursor->Click();  // nothing focused: nothing happens
}

// A step is 0.05 here. The value stays 0.5 while unlocked, then goes to 0.55 with one step right
// and to 0.45 with two steps left. Click both takes and releases the lock.
TEST_F(CurrentUIIndicatorTest, ASliderStepsAFifthOfATenthOnlyWhileLocked) {
    engine::SceneObject* element = Element("Volume");
    auto* slider = element->AddComponent<engine::Slider>();
    slider->SetValue(0.5f);
    cursor->MoveTo(element);
    // The capture starts after MoveTo, so the messages checked below come from the clicks and
    // steps.
    engine::LogCapture log;
    cursor->SliderRight();
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    EXPECT_TRUE(cursor->CanMove());
    cursor->Click();
    EXPECT_TRUE(cursor->IsLockedOnSlider());
    EXPECT_FALSE(cursor->CanMove());
    EXPECT_TRUE(log.Contains("locking on a slider."));
    cursor->SliderRight();
    // Repeated float steps may round, so the value is compared with a small tolerance.
    EXPECT_NEAR(slider->value, 0.55f, 1e-6);
    cursor->SliderLeft();
    cursor->SliderLeft();
    EXPECT_NEAR(slider->value, 0.45f, 1e-6);
    EXPECT_TRUE(log.Contains("moving slider left."));
    // Thirty steps would take off 1.5, far more than the 0.45 left, so the value must stop at the
    // lower end, 0.
    for (int i = 0; i < 30; ++i) cursor->SliderLeft();
    EXPECT_FLOAT_EQ(slider->value, 0.0f) << "the slider keeps its range";
    cursor->Click();
    EXPECT_FALSE(cursor->IsLockedOnSlider());
    EXPECT_TRUE(log.Contains("slider done."));
}

// A toggle changes at once with a click, whereas a drop-down must first be locked by a click
// before up and down reach it.
TEST_F(CurrentUIIndicatorTest, AToggleFlipsAndADropdownLocksAndOpens) {
    engine::SceneObject* toggleElement = Element("Toggle");
    auto* toggle = toggleElement->AddComponent<engine::Toggle>();
    toggle->SetIsOn(true);
    cursor->MoveTo(toggleElement);
    cursor->Click();
    EXPECT_FALSE(toggle->isOn);

    engine::SceneObject* dropElement = Element("Dropdown");
    dropElement->AddComponent<engine::Dropdown>();
    cursor->MoveTo(dropElement);
    // The new focus must forget the toggle, or a click could still flip it.
    EXPECT_FALSE(cursor->currentToggle);
    engine::LogCapture log;
    // Not locked yet, so the call must leave no message; the same kind of call after the click
    // does.
    cursor->DropdownDown();
    EXPECT_FALSE(log.Contains("dropdown down."));
    cursor->Click();
    EXPECT_TRUE(cursor->IsLockedOnDropdown());
    cursor->DropdownUp();
    EXPECT_TRUE(log.Contains("dropdown up."));
    // The drop-down is still locked at this point, and MoveTo must work without a releasing click
    // first.
    cursor->MoveTo(toggleElement);
    EXPECT_FALSE(cursor->uiElementActive) << "moving away releases the lock";
}

// The cursor holds the element and its button when both are destroyed. The last two calls have no
// expectation of their own: they must simply run through with no target.
TEST_F(CurrentUIIndicatorTest, AFocusedElementThatIsDestroyedLeavesNothingFocused) {
    game::UIHasFocusEffect* effect = nullptr;
    engine::SceneObject* element = Element("Gone", &effect);
    // No click is counted here, so the button gets no counter.
    MakeButton("Button", nullptr, element);
    cursor->MoveTo(element);
    engine::Destroy(element);
    Step();
    EXPECT_EQ(cursor->focusedObject(), nullptr);
    cursor->Click();
    cursor->MoveTo(nullptr);
}

}  // namespace
