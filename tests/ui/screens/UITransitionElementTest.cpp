// The element kinds beside the timed engine: the fade of many graphics and along a gradient, the absolute
// rectangle sizes, the animation state that counts as animating until it has played, the buttons switched
// on and off, the texture scroll, the scene trigger called after its game-time delay, and the group that
// passes its calls on.
#include "ui/screens/UITransitionElement.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UITransitionAnimator.h"
#include "ui/screens/UITransitionFadeChildren.h"
#include "ui/screens/UITransitionFadeGradient.h"
#include "ui/screens/UITransitionInteractable.h"
#include "ui/screens/UITransitionMaterialOffset.h"
#include "ui/screens/UITransitionScaleRect.h"
#include "ui/screens/UITransitionSequenceGroup.h"
#include "ui/screens/UITransitionTriggerStandard.h"

namespace {

// Counts the calls that reach the trigger.
struct SpyTrigger : game::TriggerStandard {
    // Plain call counts, so a test can tell a call made twice from one made once.
    int activations = 0, deactivations = 0;
    void Activate() override { ++activations; }
    void Deactivate() override { ++deactivations; }
};

}  // namespace

// Stands at file scope, between two blocks of the unnamed namespace. SpyTrigger can still be named
// here, because the members of an unnamed namespace are visible in the rest of the file.
VQZ_COMPONENT(SpyTrigger, game::TriggerStandard) {}

namespace {

using testing_support::ScreenFixture;
using UITransitionElementTest = ScreenFixture;

// Drives single elements without a screen: a test sets the fields, calls Init(nullptr) where the
// kind needs it, then Activate or Deactivate, and steps frames of 1/64 second. This first one
// gives two images different alphas, to show that the fade runs to the colour a graphic had before
// and not to one common value.
TEST_F(UITransitionElementTest, FadeChildrenFadesEachGraphicToItsOwnColour) {
    engine::SceneObject* root = engine::SceneObject::Create("Group");
    auto* a = engine::SceneObject::Create("A", root)->AddComponent<engine::Image>();
    auto* b = engine::SceneObject::Create("B", root)->AddComponent<engine::Image>();
    // The colours are set before Init because they are the values the fade has to end on.
    a->SetColor(engine::Color::red());
    b->SetColor({0, 0, 1, 0.5f});
    auto* fade = root->AddComponent<game::UITransitionFadeChildren>();
    fade->activateTime = 0.25f;
    fade->Init(nullptr);
    EXPECT_EQ(a->color(), engine::Color::red()) << "the colours are left alone at creation";
    fade->Activate();
    EXPECT_EQ(a->color().a, 0.0f);
    Step(8);
    EXPECT_NEAR(a->color().a, 0.5f, 1e-5f);
    // Half of this image's own alpha of 0.5, where the red one has reached half of 1. Eight of the
    // 16 frames in a quarter second have passed.
    EXPECT_NEAR(b->color().a, 0.25f, 1e-5f);
    Step(8);
    EXPECT_EQ(a->color(), engine::Color::red());
    EXPECT_EQ(b->color(), (engine::Color{0, 0, 1, 0.5f}));
}

// Opening and closing have a gradient of their own, and the closing one is not the opening one
// played backwards. Both have green where they meet, so the colour does not jump between them.
TEST_F(UITransitionElementTest, FadeGradientColoursAlongTheGradientOfEachDirection) {
    engine::SceneObject* o = engine::SceneObject::Create("Glow");
    auto* image = o->AddComponent<engine::Image>();
    auto* fade = o->AddComponent<game::UITransitionFadeGradient>();
    fade->colorActivate.colorKeys = {{engine::Color::black(), 0}, {engine::Color::green(), 1}};
    fade->colorDeactivate.colorKeys = {{engine::Color::green(), 0}, {engine::Color::red(), 1}};
    fade->activateTime = fade->deactivateTime = 0.25f;
    fade->Init(nullptr);
    // Init already puts the image on the first key of the opening gradient, unlike the fade of
    // children, which leaves the colours alone until Activate.
    EXPECT_EQ(image->color(), engine::Color::black());
    fade->Activate();
    Step(8);
    EXPECT_NEAR(image->color().g, 0.5f, 1e-5f);
    Step(8);
    EXPECT_EQ(image->color(), engine::Color::green());
    fade->Deactivate();
    Step(16);
    EXPECT_EQ(image->color(), engine::Color::red());
}

// The two scale fields hold sizes here, not factors. Opening runs from activateScale to the size
// the rectangle had at Init, and closing runs to deactivateScale.
TEST_F(UITransitionElementTest, ScaleRectUsesAbsoluteSizes) {
    engine::SceneObject* o = engine::SceneObject::Create("Bar");
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 40});
    auto* grow = o->AddComponent<game::UITransitionScaleRect>();
    grow->activateScale = {20, 40};
    grow->deactivateScale = {0, 0};
    grow->activateTime = grow->deactivateTime = 0.25f;
    grow->Init(nullptr);
    grow->Activate();
    EXPECT_EQ(rect->size(), (engine::Vec2{20, 40}));
    Step(8);
    // Half-way between the start of 20 and the rectangle's own 200: 20 + 180 / 2 = 110. The height
    // starts and ends on 40.
    EXPECT_NEAR(rect->size().x, 110, 1e-3f);
    Step(8);
    EXPECT_EQ(rect->size(), (engine::Vec2{200, 40}));
    grow->Deactivate();
    Step(16);
    EXPECT_EQ(rect->size(), (engine::Vec2{0, 0}));
}

// The end of the element is read from the animator: Open leaves for Idle at exit time 1.0, that is
// after its whole clip of half a second, and that change of state ends the transition. The looping
// Idle state then simply goes on.
TEST_F(UITransitionElementTest, AnAnimatorElementAnimatesUntilItsStateHasPlayedAndMovedOn) {
    auto controller = engine::AnimatorController::Parse(R"({
      "clips": [ {"name": "IdleClip", "length": 1.0, "loop": true}, {"name": "OpenClip", "length": 0.5} ],
      "layers": [ {"name": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": "IdleClip"},
        {"name": "Open", "clip": "OpenClip", "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0}]} ]} ]
    })",
                                                        "screen controller");
    ASSERT_TRUE(controller);
    engine::SceneObject* o = engine::SceneObject::Create("Panel");
    o->AddComponent<engine::Animator>()->SetController(controller);
    auto* element = o->AddComponent<game::UITransitionAnimator>();
    element->animationNameActivate = "Open";
    element->Activate();
    // Set inside Activate, before a frame has passed, so a caller that polls the flag at once does
    // not take the element for finished.
    EXPECT_TRUE(element->inTransition);
    EXPECT_FALSE(element->isActive()) << "this kind keeps no active flag";
    int frames = 0;
    // The cap of 200 frames makes an element that never finishes fail the check below instead of
    // hanging the test.
    while (element->inTransition && frames < 200) {
        Step();
        ++frames;
    }
    // 0.5 s at 64 frames a second is 32; the margin of 3 leaves room for the frames on which the
    // state is entered and left.
    EXPECT_NEAR(frames, 32, 3) << "the half second of the state";
    EXPECT_EQ(o->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// The button sits on a child object, so the element has to reach below its own. It switches the
// button inside the call, which is why no frame is stepped here.
TEST_F(UITransitionElementTest, InteractableSwitchesTheButtonsAndNeverAnimates) {
    engine::SceneObject* root = engine::SceneObject::Create("Buttons");
    auto* ok = engine::SceneObject::Create("OK", root)->AddComponent<engine::Button>();
    auto* element = root->AddComponent<game::UITransitionInteractable>();
    element->Init(nullptr);
    // Deactivate comes first so that the later Activate has a change to make.
    element->Deactivate();
    EXPECT_FALSE(ok->interactable);
    element->Activate();
    EXPECT_TRUE(ok->interactable);
    EXPECT_FALSE(element->inTransition);
    EXPECT_FALSE(element->isActive());
}

TEST_F(UITransitionElementTest, MaterialOffsetScrollsInRealTimeFromItsStartOnEachActivation) {
    engine::SceneObject* o = engine::SceneObject::Create("Stripes");
    auto* image = o->AddComponent<engine::Image>();
    auto shared = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    shared->SetTextureOffset("_MainTex", {0.5f, 0});
    image->SetMaterial(shared);
    auto* scroll = o->AddComponent<game::UITransitionMaterialOffset>();
    scroll->offsetSpeed = {1, 0};
    scroll->Init(nullptr);
    Step();  // a frame of known length before the scroll's first step
    // With game time stopped, movement can come from real time alone.
    engine::Time::SetTimeScale(0.0f);
    scroll->Activate();
    Step(32);
    // The scroll moves once inside Activate and once in each of the 32 frames, so 33 steps of 1/64
    // are added to the start of 0.5, which gives 1.015625.
    EXPECT_NEAR(scroll->currentOffset().x, 1.0f + 1.0f / 64, 1e-4f) << "half a second of real time";
    // The image was given this material, so the scroll must be moving a copy; otherwise other
    // users of the shared one would scroll along.
    EXPECT_EQ(shared->GetTextureOffset("_MainTex").x, 0.5f) << "the shared material does not move";
    // Called while the first scroll is still running. The offset then grows by just two steps, one
    // in Activate and one in the next frame, so the old scroll has ended and does not add its own.
    scroll->Activate();
    Step();
    EXPECT_NEAR(scroll->currentOffset().x, 0.5f + 2.0f / 64, 1e-4f) << "again from the start";
    scroll->Deactivate();
    Step(8);
    EXPECT_NEAR(scroll->currentOffset().x, 0.5f + 2.0f / 64, 1e-4f) << "stopped";
}

// Uses the counting trigger to check when calls get through: inside the call without a delay,
// otherwise after the delay in scaled time. A single call can be pending, and a later one in
// either direction takes its place.
TEST_F(UITransitionElementTest, TheTriggerKindCallsItsTriggerAfterItsGameSecondsOrAtOnce) {
    engine::SceneObject* o = engine::SceneObject::Create("Sparkle");
    auto* trigger = o->AddComponent<SpyTrigger>();
    auto* element = o->AddComponent<game::UITransitionTriggerStandard>();
    element->triggerStandard = trigger;
    element->Activate();
    EXPECT_EQ(trigger->activations, 1) << "no delay: at once";
    element->deactivateDelay = 0.5f;
    element->Deactivate();
    EXPECT_EQ(trigger->deactivations, 0);
    engine::Time::SetTimeScale(0.0f);
    // A full second of real time, twice the delay, so a delay in real time would have run out
    // here.
    Step(64);
    EXPECT_EQ(trigger->deactivations, 0) << "the delay is game time";
    engine::Time::SetTimeScale(1.0f);
    // The delay of half a second is 32 frames; the 33rd is one to spare.
    Step(33);
    EXPECT_EQ(trigger->deactivations, 1);
    element->activateDelay = 0.25f;
    element->Activate();
    // Replaces the Activate that still has its quarter second to wait. The 64 frames that follow
    // would be enough for both, so the activation count staying at 1 shows that the first was
    // dropped.
    element->Deactivate();
    Step(64);
    EXPECT_EQ(trigger->activations, 1) << "a newer call replaces the pending one";
    EXPECT_EQ(trigger->deactivations, 2);
}

// The group hands Activate and Deactivate to the elements below it, apart from other groups.
// skipActivate holds back the opening call but not the closing one.
TEST_F(UITransitionElementTest, ASequenceGroupPassesItsCallsOnAndHonoursTheSkipFlags) {
    engine::SceneObject* root = engine::SceneObject::Create("Group");
    auto* group = root->AddComponent<game::UITransitionSequenceGroup>();
    auto* inner = engine::SceneObject::Create("Inner", root)->AddComponent<game::UITransitionSequenceGroup>();
    auto* shown = engine::SceneObject::Create("Shown", root)->AddComponent<game::UITransitionElement>();
    auto* skipped = engine::SceneObject::Create("Skipped", root)->AddComponent<game::UITransitionElement>();
    skipped->skipActivate = true;
    group->Init(nullptr);
    group->Activate();
    EXPECT_TRUE(group->isActive());
    EXPECT_TRUE(shown->isActive());
    EXPECT_FALSE(skipped->isActive());
    EXPECT_FALSE(inner->isActive()) << "groups are left out";
    // Activated directly, past the group, so that the group's Deactivate has something to switch
    // off on this element.
    skipped->Activate();
    group->Deactivate();
    EXPECT_FALSE(shown->isActive());
    EXPECT_FALSE(skipped->isActive()) << "only the activation is skipped";
}

}  // namespace
