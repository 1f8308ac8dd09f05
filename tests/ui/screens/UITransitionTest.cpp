// The screen state machine: its four states and completion events, the frame on which graphics appear,
// delays counted in real time, newer calls taking over older ones, what the screen gathers and leaves
// alone, and the mends: an inactive screen, subscribers that leave during the event, destroyed graphics.
#include "ui/screens/UITransition.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UITransitionFade.h"
#include "ui/screens/UITransitionScale.h"

using game::UITransition;
using State = game::UITransition::State;
using Completion = game::UITransition::CompletionType;

namespace {

// Builds small screens, drives them through Activate and Deactivate one stepped frame at a time,
// and checks state, image flags and recorded events. Each test makes its object tree with Part
// first and hands the root to Open last, since the screen gathers its elements from what is there
// and active at that point. Frame counts assume 64 frames to the second, so a quarter second is 16
// steps. A spy records only from its Listen call on, so the place of that call decides which
// completions a test sees.
class UITransitionTest : public testing_support::ScreenFixture {
protected:
    // A screen with one image that fades in and out over `seconds`.
    UITransition* FadingScreen(float seconds, engine::Image** image = nullptr) {
        engine::SceneObject* root = Part("Screen");
        engine::SceneObject* child = Part("Picture", root);
        auto* img = child->AddComponent<engine::Image>();
        auto* fade = child->AddComponent<game::UITransitionFade>();
        fade->activateTime = fade->deactivateTime = seconds;
        // The pointer handed out is borrowed: the component belongs to its scene object, so a test
        // that destroys the image must not use it afterwards.
        if (image) *image = img;
        return Open(root);
    }
};

TEST_F(UITransitionTest, TheStateFollowsTheCallsAtOnceAndGraphicsAppearAFrameAfterActivate) {
    engine::Image* image = nullptr;
    UITransition* screen = FadingScreen(0.25f, &image);
    EXPECT_EQ(screen->currentState(), State::Off);
    EXPECT_FALSE(image->enabled()) << "a screen starts hidden";
    Completions spy;
    Listen(screen, spy);

    screen->Activate();
    EXPECT_TRUE(screen->isActivated());
    EXPECT_EQ(screen->currentState(), State::TransitionOn);
    EXPECT_FALSE(image->enabled());
    // The state changes inside the call, the graphics only in a later frame, so the flag is
    // checked on both sides of this one step.
    Step();
    EXPECT_TRUE(image->enabled()) << "one frame after Activate with no delay";
    // 0.25 s times 64 frames gives 16, counted from the frame on which the image appeared, not
    // from the Activate call.
    EXPECT_EQ(FramesUntil(screen, State::On), 16) << "the fade's quarter second";
    EXPECT_EQ(spy.Count(Completion::CompletedActivate), 1);

    screen->Deactivate();
    EXPECT_FALSE(screen->isActivated());
    EXPECT_EQ(screen->currentState(), State::TransitionOff);
    EXPECT_TRUE(image->enabled()) << "the graphics stay while the elements animate out";
    EXPECT_GT(FramesUntil(screen, State::Off), 0);
    EXPECT_FALSE(image->enabled());
    // Comparing the whole list also catches a repeated event or a wrong order, which the count
    // above would miss.
    EXPECT_EQ(spy.seen,
              (std::vector<Completion>{Completion::CompletedActivate, Completion::CompletedDeactivate}));
}

TEST_F(UITransitionTest, DelaysCountRealTimeAlsoWhenTheGameIsPaused) {
    engine::Image* image = nullptr;
    // A fade of zero length leaves the delay as the only time that passes.
    UITransition* screen = FadingScreen(0.0f, &image);
    screen->activateDelay = 0.5f;
    // With the scale at zero, scaled time stands still, so a delay counted in it would never run
    // out.
    engine::Time::SetTimeScale(0.0f);
    screen->Activate();
    int frames = 0;
    // The cap of 200 frames, just over three seconds, turns a screen that never shows into a
    // failed check instead of an endless loop.
    while (!image->enabled() && frames < 200) {
        Step();
        ++frames;
    }
    // The tolerance is two frames either way: 30 to 34 frames pass, with 32 as the exact half
    // second.
    EXPECT_NEAR(frames / 64.0, 0.5, 2.0 / 64) << "half a second of real time";
}

TEST_F(UITransitionTest, ActivateThenDeactivateInOneFrameShowsNothingAndCompletesTheCloseOnly) {
    engine::Image* image = nullptr;
    UITransition* screen = FadingScreen(0.25f, &image);
    Completions spy;
    Listen(screen, spy);
    screen->Activate();
    // No frame runs between the two calls, so the opening is replaced before it could show its
    // graphics.
    screen->Deactivate();
    // One second is four times the fade, long enough for a leftover of the first call to surface.
    // The flag is checked on each frame because a flash of a single frame would be gone by the
    // end.
    for (int frame = 0; frame < 64; ++frame) {
        Step();
        EXPECT_FALSE(image->enabled()) << "frame " << frame;
    }
    EXPECT_EQ(screen->currentState(), State::Off);
    EXPECT_EQ(spy.seen, std::vector<Completion>{Completion::CompletedDeactivate});
}

TEST_F(UITransitionTest, EachActivateCompletesOnItsOwn) {
    UITransition* screen = FadingScreen(0.25f);
    Completions spy;
    Listen(screen, spy);
    screen->Activate();
    Step();
    // The second call comes one frame into a 16-frame fade, so the first opening is still under
    // way. Unlike a Deactivate, which silences a pending opening, another Activate leaves both
    // completions due.
    screen->Activate();
    Step(64);
    EXPECT_EQ(spy.Count(Completion::CompletedActivate), 2);
    EXPECT_EQ(screen->currentState(), State::On);
}

TEST_F(UITransitionTest, ActivateWhileClosingRestartsTheElementsFromTheirStart) {
    engine::Image* image = nullptr;
    UITransition* screen = FadingScreen(0.5f, &image);
    screen->Activate();
    ASSERT_GE(FramesUntil(screen, State::On), 0);
    screen->Deactivate();
    // The close takes 0.5 s, or 32 frames, so after 16 the fade is partway and the image no longer
    // opaque.
    Step(16);
    EXPECT_LT(image->color().a, 1.0f);
    // Listening starts only now, after the first opening has completed, so its event stays out of
    // the list compared at the end.
    Completions spy;
    Listen(screen, spy);
    screen->Activate();
    Step();
    EXPECT_TRUE(image->enabled());
    // One frame into a 32-frame fade the alpha must still be near zero; the low bound tells a
    // restart from a fade that carries on from where the close had brought it.
    EXPECT_LT(image->color().a, 0.1f) << "the fade starts again from transparent";
    EXPECT_GE(FramesUntil(screen, State::On), 0);
    EXPECT_EQ(image->color().a, 1.0f);
    EXPECT_EQ(spy.seen, std::vector<Completion>{Completion::CompletedActivate}) << "the close was taken over";
}

TEST_F(UITransitionTest, ALoopingElementKeepsTheScreenOpeningForever) {
    engine::SceneObject* root = Part("Screen");
    auto* pulse = Part("Pulse", root)->AddComponent<game::UITransitionScale>();
    pulse->activateTime = 0.25f;
    // A looping element never finishes its activation, and the screen waits for its elements
    // before it reaches On and raises the event.
    pulse->customBehaviour = game::UITransitionElementTimed::CustomBehaviour::LoopActivate;
    UITransition* screen = Open(root);
    Completions spy;
    Listen(screen, spy);
    screen->Activate();
    // 192 frames are three seconds, twelve times the element's own length, so a completion after
    // one or several rounds would show.
    Step(64 * 3);
    EXPECT_EQ(screen->currentState(), State::TransitionOn);
    EXPECT_TRUE(screen->isActivated());
    EXPECT_TRUE(spy.seen.empty());
}

TEST_F(UITransitionTest, IgnoredAndLateGraphicsKeepTheirFlagsAndLateElementsNeverAnimate) {
    engine::SceneObject* root = Part("Screen");
    engine::SceneObject* badge = Part("Badge", root);
    // The tag has to be set before Open, because creation already hides the graphics that are not
    // ignored.
    badge->tag = UITransition::kIgnoreTag;
    auto* ignored = badge->AddComponent<engine::Image>();
    engine::SceneObject* late = Part("Late", root);
    // Switched off before Open, so that the object is there but inactive while the screen gathers
    // its elements.
    late->SetActive(false);
    auto* lateFade = late->AddComponent<game::UITransitionFade>();
    auto* lateImage = late->AddComponent<engine::Image>();
    UITransition* screen = Open(root);
    EXPECT_TRUE(ignored->enabled()) << "creation leaves the tagged graphic alone";
    EXPECT_EQ(screen->elements.size(), 0u) << "the inactive element is not gathered";
    // Making the object active afterwards does not add its fade to the list, which the checks
    // after the next Activate rely on.
    late->SetActive(true);
    screen->Activate();
    Step(8);
    EXPECT_FALSE(lateFade->isActive()) << "not animated, even once its object is active";
    EXPECT_EQ(lateImage->color().a, 1.0f);
    // The flag is now turned the other way round: creation had to leave an enabled graphic on, and
    // the next Activate has to leave a disabled one off.
    ignored->SetEnabled(false);
    screen->Deactivate();
    Step(8);
    screen->Activate();
    Step(8);
    EXPECT_FALSE(ignored->enabled()) << "Activate leaves the tagged graphic alone";
}

TEST_F(UITransitionTest, AnInactiveScreenIgnoresActivateWithAWarningAndClosesAtOnce) {
    UITransition* screen = FadingScreen(0.25f);
    Completions spy;
    Listen(screen, spy);
    screen->gameObject()->SetActive(false);
    // The capture must exist before the call, since the warning is logged inside Activate.
    engine::LogCapture log;
    screen->Activate();
    EXPECT_EQ(screen->currentState(), State::Off);
    EXPECT_TRUE(log.Contains("UITransition: 'Screen' is inactive; Activate is ignored"));
    screen->gameObject()->SetActive(true);
    screen->Activate();
    // Two frames of a 16-frame fade leave the screen in the middle of its opening when its object
    // is switched off.
    Step(2);
    screen->gameObject()->SetActive(false);
    EXPECT_EQ(screen->currentState(), State::TransitionOn) << "switched off, the screen stays where it was";
    // No step follows, so both the change to Off and the event must happen inside the call; an
    // inactive screen cannot count on later frames to finish its close.
    screen->Deactivate();
    EXPECT_EQ(screen->currentState(), State::Off);
    EXPECT_EQ(spy.seen, std::vector<Completion>{Completion::CompletedDeactivate}) << "nobody waits for ever";
}

TEST_F(UITransitionTest, ASubscriberMayLeaveDuringTheEventAndDestroyedGraphicsAreSkipped) {
    engine::Image* image = nullptr;
    UITransition* screen = FadingScreen(0.0f, &image);
    int once = 0, always = 0;
    engine::HandlerId id = 0;
    // The handler captures the id by reference, so it reads the value stored after Add returns.
    // That is in time, because no event is raised before the Activate below.
    id = screen->completeEvents.Add([&](Completion) {
        ++once;
        screen->completeEvents.Remove(id);
    });
    // Added second on purpose: if removing the first handler shifted the list under the running
    // event, this one would be passed over and count 1 instead of 2.
    screen->completeEvents.Add([&](Completion) { ++always; });
    // Destroyed after Open, so both the opening and the closing run with a graphic that went away
    // behind the screen's back.
    engine::Destroy(image);
    screen->Activate();
    Step(2);
    screen->Deactivate();
    Step(2);
    EXPECT_EQ(screen->currentState(), State::Off);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2) << "the later subscriber still heard the first event";
}

}  // namespace
