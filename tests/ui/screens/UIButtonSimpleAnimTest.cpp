// The animated button: the pressed, hovered and rest scales and tints, animated in real time; a drag that
// comes over it shows no hover; the disabled look; and one animation that picks up where it is.
#include "ui/screens/UIButtonSimpleAnim.h"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/screens/ScreenFixture.h"

namespace {

class UIButtonSimpleAnimTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::SceneObject* o = Part("Button");
        image = o->AddComponent<engine::Image>();
        // Set before the object wakes, so that the button finds this colour at its creation; the
        // tests expect it back as the rest tint.
        image->SetColor({0.2f, 0.4f, 0.6f, 1});
        button = o->AddComponent<game::UIButtonSimpleAnim>();
        button->tintTarget = image;
        // At 1/64 s a frame this is 16 frames: Step(16) finishes an animation, while Step(7) or
        // Step(8) stops about halfway.
        button->transitionTime = 0.25f;
        button->rollColor = engine::Color::white();
        button->clickColor = engine::Color::black();
        o->SetActive(true);
        button->clickEvents.Add([this] { ++clicks; });
        button->enterEvents.Add([this] { ++enters; });
        Step();
    }
    float Scale() const { return button->transform().localScale().x; }

    engine::PointerEventData data;
    engine::Image* image = nullptr;
    game::UIButtonSimpleAnim* button = nullptr;
    int clicks = 0, enters = 0;
};

TEST_F(UIButtonSimpleAnimTest, APressJumpsSmallerAndTheReleaseGrowsBackInRealTime) {
    for (bool stillOver : {true, false}) {
        SCOPED_TRACE(stillOver ? "pointer still over" : "pointer left");
        // With game time stopped, any progress of the scale below must come from real time. The
        // fixture's TearDown sets the time scale back to 1.
        engine::Time::SetTimeScale(0.0f);
        button->OnPointerEnter(data);
        Step(16);
        button->OnPointerDown(data);
        // No frame passes between the press and this check, so the pressed look must be set inside
        // the call itself.
        EXPECT_FLOAT_EQ(Scale(), 0.95f);
        EXPECT_EQ(image->color(), engine::Color::black());
        // In the second run the pointer leaves while the button is held, so the release has to
        // settle at the rest scale of 1 and not at the hover scale of 1.05.
        if (!stillOver) button->OnPointerExit(data);
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
        // 7 frames and the 9 further down make the 16 of one transition: the first check falls on
        // the way, the second at its end.
        Step(7);
        EXPECT_GT(Scale(), 0.95f);
        EXPECT_LT(Scale(), stillOver ? 1.05f : 1.0f) << "on its way, in real time";
        Step(9);
        EXPECT_FLOAT_EQ(Scale(), stillOver ? 1.05f : 1.0f);
        EXPECT_EQ(image->color(), stillOver ? engine::Color::white() : (engine::Color{0.2f, 0.4f, 0.6f, 1}));
        // Brings the button back to rest, since both runs use the same one. The click count also
        // runs on, hence 2 at the end.
        button->OnPointerExit(data);
        Step(16);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIButtonSimpleAnimTest, ADragThatComesOverTheButtonShowsNoHoverButIsSeen) {
    // The mouse button goes down a frame before the pointer enters, so the enter finds it already
    // held.
    engine::ScriptedInput::MouseDown(0, {5, 5});
    Step();
    button->OnPointerEnter(data);
    EXPECT_TRUE(button->pointerInsideRaw);
    EXPECT_FALSE(button->pointerInGraphic());
    EXPECT_EQ(enters, 0);
    // Long enough for a hover animation to finish, so one started by mistake would show as 1.05.
    Step(16);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    button->OnPointerExit(data);
    EXPECT_FALSE(button->pointerInsideRaw);
    engine::ScriptedInput::MouseUp(0, {5, 5});
    Step();
}

TEST_F(UIButtonSimpleAnimTest, AnExitPicksUpFromTheScaleReachedAndLastsAWholeTransition) {
    button->OnPointerEnter(data);
    // Half of the 16 frames: an even pace from 1 to 1.05 would give 1.025, and the bounds leave
    // room for easing.
    Step(8);
    const float reached = Scale();
    EXPECT_GT(reached, 1.01f);
    EXPECT_LT(reached, 1.04f);
    button->OnPointerExit(data);
    Step();
    EXPECT_LT(Scale(), reached);
    EXPECT_GT(Scale(), reached - 0.01f) << "no jump back to the rest scale";
    // With the step above this makes 15 frames, one short of a transition. An exit that took only
    // the 8 frames spent on entering would be at 1 by now.
    Step(14);
    EXPECT_GT(Scale(), 1.0f) << "a whole transition from where it was";
    Step(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UIButtonSimpleAnimTest, ANonInteractableButtonShowsItsDisabledTintAndTakesNoClick) {
    button->OnPointerEnter(data);
    Step(8);
    button->SetInteractable(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the scale snaps back";
    EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(button->pointerInGraphic());
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    button->SetInteractable(true);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1})) << "back to the rest tint";
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    data.button = engine::PointerButton::Right;
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 1) << "the other mouse buttons do not click";
}

}  // namespace
