// The button family side by side: which variants take a click while not interactable, which switch
// themselves off without the part they need, the sizes of the rectangle button, the tints of the
// several-graphic button, the outline colours, and the sprite swap.
#include "ui/screens/UIButtonSimple.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/BetterOutlineGeneric.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonRectAnim.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UIButtonSimpleTint.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace {

using UIButtonSimpleTest = testing_support::ScreenFixture;

// Builds a button of the kind on an object with an image, an outline and a rectangle; `configure` sets it
// up before its creation.
template <typename T>
T* Make(engine::Image** imageOut = nullptr, const std::function<void(T*)>& configure = {}) {
    // Part leaves the object inactive, so everything added or set below is in place when SetActive
    // wakes the button.
    engine::SceneObject* o = testing_support::ScreenFixture::Part("Button");
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 40});
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    // This black is the colour the outline button must return to when it is switched off.
    o->AddComponent<game::BetterOutlineGeneric>()->SetEffectColor(engine::Color::black());
    T* button = o->AddComponent<T>();
    // The variants differ in their members: a branch is compiled only when T has the member it
    // names, so one builder serves them all. A button with neither member gets no target from
    // here.
    if constexpr (requires { button->tintTarget; }) button->tintTarget = image;
    if constexpr (requires { button->tintTargets; })
        button->tintTargets = {engine::Ref<engine::Graphic>(image)};
    // Runs after the targets are set, so a test can replace them, and before the object wakes, so
    // its settings count at creation.
    if (configure) configure(button);
    o->SetActive(true);
    if (imageOut) *imageOut = image;
    return button;
}

TEST_F(UIButtonSimpleTest, OnlyTheRectangleButtonTakesAClickWhileNotInteractable) {
    struct Case {
        const char* name;
        // Each entry builds its button only when the loop calls it. It works on the concrete type
        // to switch the button off, then hands it back as the common base.
        std::function<game::UIButtonSimple*()> make;
        bool clicks;
    };
    const Case cases[] = {
        {"animated",
         [] {
             auto* b = Make<game::UIButtonSimpleAnim>();
             b->SetInteractable(false);
             return b;
         },
         false},
        {"outline",
         [] {
             auto* b = Make<game::UIButtonOutlineColor>();
             b->SetInteractable(false);
             return b;
         },
         false},
        {"rectangle",
         [] {
             auto* b = Make<game::UIButtonRectAnim>();
             b->SetInteractable(false);
             return b;
         },
         true},
        {"tint",
         [] {
             auto* b = Make<game::UIButtonSimpleTint>();
             b->SetInteractable(false);
             return b;
         },
         false},
        {"tint swap",
         [] {
             auto* b = Make<game::UIButtonSimpleTintSwap>();
             b->SetInteractable(false);
             return b;
         },
         false},
        {"raw",
         [] {
             auto* b = Make<game::UIButtonSimpleRaw>();
             // The raw variant is switched off through its field, the others through
             // SetInteractable.
             b->interactable = false;
             return b;
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::UIButtonSimple* button = k.make();
        int clicks = 0;
        button->clickEvents.Add([&clicks] { ++clicks; });
        engine::PointerEventData data;
        // Goes from the common button type to the click interface at run time. A variant without
        // that interface would give null here, so every entry in the table must implement it.
        dynamic_cast<engine::PointerClickHandler*>(button)->OnPointerClick(data);
        EXPECT_EQ(clicks, k.clicks ? 1 : 0);
    }
}

TEST_F(UIButtonSimpleTest, AButtonWithoutThePartItNeedsSwitchesItselfOff) {
    engine::LogCapture log;
    // Part is used instead of Make, which would add the very image and outline these two buttons
    // must lack.
    engine::SceneObject* bare = Part("Bare");
    auto* swap = bare->AddComponent<game::UIButtonSimpleTintSwap>();
    auto* outline = bare->AddComponent<game::UIButtonOutlineColor>();
    // The parts are looked for as the buttons wake, so the log capture has to exist before this
    // line.
    bare->SetActive(true);
    EXPECT_FALSE(swap->enabled());
    EXPECT_FALSE(outline->enabled());
    EXPECT_TRUE(
        log.Contains("You need to define a target, or place component on a gameobject with an image"));
}

TEST_F(UIButtonSimpleTest, TheRectangleButtonResizesToAbsoluteSizes) {
    auto* button = Make<game::UIButtonRectAnim>(nullptr, [](game::UIButtonRectAnim* b) {
        // Sizes in units, not factors: the 100 x 40 rectangle must become exactly 120 x 48 on
        // hover and 90 x 36 when pressed.
        b->rectScaleEnter = {120, 48};
        b->rectScaleClick = {90, 36};
        b->transitionTime = 0.25f;
    });
    auto* rect = button->GetComponent<engine::RectTransform>();
    engine::PointerEventData data;
    button->OnPointerEnter(data);
    Step(16);
    EXPECT_EQ(rect->size(), (engine::Vec2{120, 48}));
    button->OnPointerDown(data);
    // Checked without a frame in between: the press sets its size at once, while the hover above
    // took its 16 frames.
    EXPECT_EQ(rect->size(), (engine::Vec2{90, 36}));
    // The pointer leaves before the release, so the button must head for its rest size and not for
    // the hover size.
    button->OnPointerExit(data);
    button->OnPointerUp(data);
    // One frame more than the 16 of a transition, so the exact comparison meets a finished
    // animation.
    Step(17);
    EXPECT_EQ(rect->size(), (engine::Vec2{100, 40})) << "back to the size it had at creation";
}

TEST_F(UIButtonSimpleTest, TheTintButtonKeepsItsNormalColoursWhenSwitchedOff) {
    engine::Image* image = nullptr;
    auto* button = Make<game::UIButtonSimpleTint>(&image);
    // Set after the creation, so the button has to read the hover colour when the pointer enters.
    button->rollColor = engine::Color::yellow();
    int exits = 0;
    button->exitEvents.Add([&exits] { ++exits; });
    engine::PointerEventData data;
    button->OnPointerEnter(data);
    EXPECT_EQ(image->color(), engine::Color::yellow()) << "at once, no animation";
    // Switched off while hovered and with no exit sent: the image must drop the yellow for the
    // colour it had at creation.
    button->SetInteractable(false);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    button->SetInteractable(true);
    // The enter came before the button was off and on again, yet the exit must still be reported,
    // once.
    button->OnPointerExit(data);
    EXPECT_EQ(exits, 1);
}

TEST_F(UIButtonSimpleTest, TheOutlineButtonBlendsItsOutlineColour) {
    auto* button = Make<game::UIButtonOutlineColor>(nullptr, [](game::UIButtonOutlineColor* b) {
        b->outlineColorRoll = engine::Color::white();
        b->outlineColorClick = engine::Color::red();
        b->transitionTime = 0.25f;
    });
    auto* outline = button->GetComponent<game::BetterOutlineGeneric>();
    engine::PointerEventData data;
    button->OnPointerEnter(data);
    // 7 of 16 frames from black to white: an even blend would put red near 0.44, well inside the
    // bounds. The 9 frames that follow complete the 16.
    Step(7);
    EXPECT_GT(outline->effectColor().r, 0.3f);
    EXPECT_LT(outline->effectColor().r, 0.7f);
    Step(9);
    EXPECT_EQ(outline->effectColor(), engine::Color::white());
    button->OnPointerDown(data);
    EXPECT_EQ(outline->effectColor(), engine::Color::red());
    // The button is still pressed and hovered here, and no frame follows: switching off must drop
    // the red at once.
    button->SetInteractable(false);
    EXPECT_EQ(outline->effectColor(), engine::Color::black()) << "the outline's own colour";
}

TEST_F(UIButtonSimpleTest, TheSwapButtonShowsTheSpriteOfEachLook) {
    engine::Image* image = nullptr;
    auto* button = Make<game::UIButtonSimpleTintSwap>(&image);
    // Four empty sprites are enough, as the checks only ask which object the image holds, not what
    // it shows.
    auto rest = std::make_shared<engine::Sprite>(), roll = std::make_shared<engine::Sprite>(),
         pressed = std::make_shared<engine::Sprite>(), disabled = std::make_shared<engine::Sprite>();
    button->SetBaseSprite(rest);
    button->rollSprite = roll;
    button->clickedSprite = pressed;
    button->disabledSprite = disabled;
    int enters = 0;
    button->enterEvents.Add([&enters] { ++enters; });
    engine::PointerEventData data;
    button->OnPointerEnter(data);
    EXPECT_EQ(image->sprite(), roll);
    EXPECT_EQ(enters, 1);
    button->OnPointerDown(data);
    EXPECT_EQ(image->sprite(), pressed);
    // The pointer has not left, so the release goes back to the hover sprite and not to the base
    // one.
    button->OnPointerUp(data);
    EXPECT_EQ(image->sprite(), roll);
    button->SetInteractable(false);
    EXPECT_EQ(image->sprite(), disabled);
    // The test sets no disabled tint, so this grey is the button's default; it applies along with
    // the disabled sprite.
    EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // The object itself stays active throughout: the answer follows whether the button is
    // interactable, and turns true again below.
    EXPECT_FALSE(button->IsOnScreen());
    button->SetInteractable(true);
    // No exit was sent since the enter, but the button comes back with its base sprite: switching
    // it off also ended the hover look.
    EXPECT_EQ(image->sprite(), rest);
    EXPECT_EQ(button->GetBaseSprite(), rest);
    EXPECT_TRUE(button->IsOnScreen());
}

}  // namespace
