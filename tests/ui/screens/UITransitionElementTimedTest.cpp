// The timing every timed element shares, seen through the fade, scale, canvas-group and slide kinds:
// real-time delay and duration, the shaped progress ending exactly on 1, clamped colours and unclamped
// scales, the two activate behaviours, looping, the automatic close in game time, curves, and zero
// durations and empty curves that finish on their first frame.
#include "ui/screens/UITransitionElementTimed.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UITransitionFade.h"
#include "ui/screens/UITransitionFadeGroup.h"
#include "ui/screens/UITransitionScale.h"
#include "ui/screens/UITransitionTween.h"

using game::UITransitionElementTimed;
using EaseType = game::EaseHelper::EaseType;
using Behaviour = game::UITransitionElement::ActivateBehaviour;

namespace {

// Steps timed elements frame by frame and checks progress, colour, scale, alpha or position
// against frame counts. A frame lasts 1/64 second, so 0.25 s is 16 frames and 0.5 s is 32. A
// typical test creates an element, sets its fields, calls Init and then Activate, and lets
// FramesToFinish step until the transition ends. The time scale is shared by the whole engine, so
// tests that loop over cases set it again for each case.
class UITransitionElementTimedTest : public testing_support::ScreenFixture {
protected:
    // An element of kind T on a fresh active object, initialised as a screen would.
    template <typename T>
    T* Element(engine::SceneObject** objectOut = nullptr) {
        // Init is left to the caller, who has to set the fields first and may still add the image,
        // group or rectangle the element works on.
        engine::SceneObject* o = engine::SceneObject::Create("Element");
        if (objectOut) *objectOut = o;
        T* e = o->AddComponent<T>();
        return e;
    }
    // Frames until the element is no longer in transition.
    int FramesToFinish(const UITransitionElementTimed* e, int maxFrames = 64 * 10) {
        // The default cap is 640 frames, or ten seconds. A result equal to the cap means the
        // element may still be running, as a looping one would be.
        int frames = 0;
        while (e->inTransition && frames < maxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(UITransitionElementTimedTest, DelayAndDurationRunInRealTimeAndTheProgressEndsOnExactlyOne) {
    // Stopping game time proves that neither the delay nor the duration depends on it.
    engine::Time::SetTimeScale(0.0f);
    auto* e = Element<game::UITransitionScale>();
    e->activateDelay = 0.25f;
    e->activateTime = 0.5f;
    e->easeOn = EaseType::easeOutExpo;  // ends short of 1 by itself
    e->Init(nullptr);
    e->Activate();
    EXPECT_TRUE(e->inTransition);
    Step(16);
    EXPECT_EQ(e->linearProgress(), 0.0f) << "still in its delay";
    Step();
    EXPECT_GT(e->linearProgress(), 0.0f) << "moving after a quarter second of real time";
    // The delay took 16 frames and one of the 32 moving frames has been stepped above, which
    // leaves 31.
    EXPECT_EQ(FramesToFinish(e), 31);
    // Compared exactly on purpose: the ease alone would stop just short of 1, so the end value has
    // to be set and not computed.
    EXPECT_EQ(e->shapedProgress(), 1.0f);
    EXPECT_TRUE(e->isActive());
}

// Runs the same ease with the same duration on a scale and on a fade of one object, so a single
// loop can record the peak of both. The scale has to pass its target and return, while the alpha
// is held within its range.
TEST_F(UITransitionElementTimedTest, AnElasticEaseOvershootsAScaleButNeverAFade) {
    engine::SceneObject* o = nullptr;
    auto* scale = Element<game::UITransitionScale>(&o);
    // Starting from 0 with an own scale of 1, a value above 1 can come only from the ease.
    scale->activateScale = {0, 0, 0};
    scale->easeOn = EaseType::easeOutElastic;
    scale->activateTime = 0.5f;
    scale->Init(nullptr);
    auto* image = o->AddComponent<engine::Image>();
    auto* fade = o->AddComponent<game::UITransitionFade>();
    fade->easeOn = EaseType::easeOutElastic;
    fade->activateTime = 0.5f;
    fade->Init(nullptr);
    scale->Activate();
    fade->Activate();
    float largest = 0, brightest = 0;
    while (scale->inTransition) {
        Step();
        largest = std::max(largest, o->transform().localScale().x);
        brightest = std::max(brightest, image->color().a);
    }
    EXPECT_GT(largest, 1.05f) << "the scale overshoots";
    EXPECT_EQ(o->transform().localScale().x, 1.0f) << "and ends on its own scale";
    EXPECT_LE(brightest, 1.0f) << "a colour never leaves 0..1";
    EXPECT_EQ(image->color().a, 1.0f);
}

TEST_F(UITransitionElementTimedTest, CheckIfActiveIgnoresASecondActivateAndAlwaysRespondReplaysIt) {
    for (Behaviour behaviour : {Behaviour::CheckIfActive, Behaviour::AlwaysRespond}) {
        SCOPED_TRACE(engine::EnumName(behaviour));
        engine::SceneObject* o = nullptr;
        auto* fade = Element<game::UITransitionFade>(&o);
        auto* image = o->AddComponent<engine::Image>();
        fade->activateBehaviour = behaviour;
        fade->activateTime = 0.25f;
        fade->Init(nullptr);
        fade->Activate();
        Step(8);
        // Read after 8 of the 16 frames, so the second Activate arrives in the middle of the fade.
        const float midway = image->color().a;
        fade->Activate();
        if (behaviour == Behaviour::CheckIfActive)
            EXPECT_EQ(image->color().a, midway) << "the second call changes nothing";
        else
            EXPECT_EQ(image->color().a, 0.0f) << "the second call snaps to transparent";
        FramesToFinish(fade);
        fade->Activate();
        // An element that has finished opening still counts as active, so CheckIfActive leaves it
        // at full alpha, while AlwaysRespond starts over from 0.
        EXPECT_EQ(image->color().a, behaviour == Behaviour::CheckIfActive ? 1.0f : 0.0f)
            << "also once finished";
        // The next behaviour gets an object of its own and inherits no state from this one.
        engine::Destroy(o);
    }
}

TEST_F(UITransitionElementTimedTest, AGroupFadeOutStartsFromTheAlphaReachedWithoutAJump) {
    engine::SceneObject* o = nullptr;
    auto* fade = Element<game::UITransitionFadeGroup>(&o);
    auto* group = o->AddComponent<engine::CanvasGroup>();
    fade->activateTime = fade->deactivateTime = 0.5f;
    fade->Init(nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    fade->Activate();
    // 17 of 32 frames, so the fade in is stopped well before its end.
    Step(17);
    const float reached = group->alpha;
    EXPECT_GT(reached, 0.3f);
    fade->Deactivate();
    // Deactivate itself must not move the alpha. A fade out that began at full alpha would jump up
    // here.
    EXPECT_EQ(group->alpha, reached);
    Step();
    EXPECT_LT(group->alpha, reached);
    // One frame is 1/32 of the closing time, so a larger drop than 0.1 would be visible as a jump.
    EXPECT_GT(group->alpha, reached - 0.1f);
    FramesToFinish(fade);
    EXPECT_EQ(group->alpha, 0.0f);
}

// The delay is used twice: before the first pass, and again as the time for which the end value is
// held between passes. A looping element stays in transition, so FramesToFinish would run to its
// cap on it.
TEST_F(UITransitionElementTimedTest, ALoopHoldsItsEndForTheDelayThenReplaysFromTheStart) {
    engine::SceneObject* o = nullptr;
    auto* pulse = Element<game::UITransitionScale>(&o);
    pulse->activateScale = {0, 0, 0};
    pulse->activateTime = 0.25f;
    pulse->activateDelay = 0.25f;
    pulse->customBehaviour = UITransitionElementTimed::CustomBehaviour::LoopActivate;
    pulse->Init(nullptr);
    pulse->Activate();
    Step(16 + 16);  // the delay, then the first pass
    EXPECT_EQ(o->transform().localScale().x, 1.0f);
    EXPECT_TRUE(pulse->inTransition);
    // 15 of the 16 frames of the hold.
    Step(15);
    EXPECT_EQ(o->transform().localScale().x, 1.0f) << "held through the delay";
    // The first of these ends the hold and the second is one frame into the new pass, so the scale
    // is back near 0.
    Step(2);
    EXPECT_LT(o->transform().localScale().x, 0.2f) << "played again from the start value";
}

// The two seconds start when the opening has finished, not at Activate: 16 frames of opening and
// 126 more come to over two seconds, yet the element is still active. They are counted in scaled
// time, unlike the opening.
TEST_F(UITransitionElementTimedTest, AutoDeactivateClosesAfterItsGameSecondsAndWaitsWhilePaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        engine::SceneObject* o = nullptr;
        auto* e = Element<game::UITransitionScale>(&o);
        e->activateTime = 0.25f;
        e->autoDeactivateTime = 2.0f;
        e->customBehaviour = UITransitionElementTimed::CustomBehaviour::AutoDeactivate;
        e->Init(nullptr);
        e->Activate();
        FramesToFinish(e);
        // Changed only after the opening is over, so the pause affects nothing but the wait for
        // the close.
        engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
        Step(64 * 2 - 2);
        EXPECT_TRUE(e->isActive());
        // 126 + 3 = 129 frames, one past the 128 that make two seconds. While paused the element
        // must still be active.
        Step(3);
        EXPECT_EQ(e->isActive(), paused);
        // The time scale outlives the element, so it is put back here.
        engine::Time::SetTimeScale(1.0f);
        engine::Destroy(o);
    }
}

TEST_F(UITransitionElementTimedTest, ACurveLastsUntilItsLastKeyWhateverTheTimeSays) {
    auto* e = Element<game::UITransitionScale>();
    e->tweenSetup = UITransitionElementTimed::TweenSetup::Curves;
    // The last key is at 2 seconds, which is 128 frames, whereas activateTime alone would give 16.
    // The middle key overshoots to 1.2 and the last one returns to 1.
    e->tweenCurveOn.keys = {{0, 0}, {1, 1.2f}, {2, 1}};
    e->activateTime = 0.25f;
    e->Init(nullptr);
    e->Activate();
    EXPECT_EQ(FramesToFinish(e), 128) << "two seconds";
    EXPECT_EQ(e->shapedProgress(), 1.0f);
}

// Dividing by a duration of 0, or asking an empty curve for its length, must not reach the scale
// as NaN. The cases share one outcome: the element is in transition after Activate and on its end
// value one frame later.
TEST_F(UITransitionElementTimedTest, ZeroDurationsAndEmptyCurvesFinishOnTheFirstFrameWithoutNaN) {
    struct Case {
        const char* name;
        bool curves;
        // Goes into activateTime. The empty curve gets a full second, so finishing in one frame
        // shows that the curve and not this value decides.
        float seconds;
        float timeScale;
    } cases[] = {{"zero duration", false, 0.0f, 1.0f},
                 {"negative duration", false, -1.0f, 1.0f},
                 {"empty curve", true, 1.0f, 1.0f},
                 {"zero duration while paused", false, 0.0f, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Set in each pass, because the last case pauses the game and the others need it running.
        engine::Time::SetTimeScale(k.timeScale);
        engine::SceneObject* o = nullptr;
        auto* e = Element<game::UITransitionScale>(&o);
        e->activateScale = {0, 0, 0};
        e->activateTime = k.seconds;
        if (k.curves) {
            e->tweenSetup = UITransitionElementTimed::TweenSetup::Curves;
            e->tweenCurveOn.keys.clear();
        }
        e->Init(nullptr);
        e->Activate();
        EXPECT_EQ(FramesToFinish(e), 1);
        EXPECT_EQ(e->shapedProgress(), 1.0f);
        EXPECT_FALSE(std::isnan(o->transform().localScale().x));
        EXPECT_EQ(o->transform().localScale().x, 1.0f);
        engine::Destroy(o);
    }
}

// A slide cannot start on an object that is switched off, so Activate is refused there and leaves
// the element inactive. Deactivate is still accepted, so a screen that closes after its parts were
// switched off does not keep them marked as active.
TEST_F(UITransitionElementTimedTest, ASlideOnAnInactiveObjectIgnoresActivateButNotDeactivate) {
    engine::SceneObject* o = nullptr;
    auto* tween = Element<game::UITransitionTween>(&o);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({10, 20});
    tween->offOffset = {0, -100};
    tween->Init(nullptr);
    // The place it had before Init plus offOffset: 20 - 100 = -80.
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{10, -80})) << "placed off at creation";
    o->SetActive(false);
    tween->Activate();
    EXPECT_FALSE(tween->isActive());
    o->SetActive(true);
    // Begun while the object is on, so there is an active flag for the later Deactivate to clear.
    tween->Activate();
    o->SetActive(false);
    tween->Deactivate();
    EXPECT_FALSE(tween->isActive());
    EXPECT_TRUE(tween->inTransition);
}

}  // namespace
