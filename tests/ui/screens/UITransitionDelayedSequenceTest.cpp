// The delayed sequence staggers a screen's timed elements at its creation, in hierarchy order, and scales
// their durations.
#include "ui/screens/UITransitionDelayedSequence.h"

#include <gtest/gtest.h>

#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UITransitionScale.h"

namespace {

using UITransitionDelayedSequenceTest = testing_support::ScreenFixture;

// Opens a screen whose root carries the sequence component and compares the delays and durations
// it wrote into the timed elements below. With the default settings the k-th element, counted from
// 0 in the order of creation, gets k seconds for both delays and keeps a duration of 1 second.
TEST_F(UITransitionDelayedSequenceTest, TheDefaultsGiveDelaysOfZeroOneAndTwoSeconds) {
    engine::SceneObject* root = Part("Screen");
    auto* boot = root->AddComponent<game::UITransitionDelayedSequence>();
    std::vector<game::UITransitionScale*> parts;
    for (const char* name : {"A", "B", "C"})
        parts.push_back(Part(name, root)->AddComponent<game::UITransitionScale>());
    Open(root);
    for (size_t k = 0; k < parts.size(); ++k) {
        EXPECT_EQ(parts[k]->activateDelay, float(k));
        EXPECT_EQ(parts[k]->deactivateDelay, float(k));
        EXPECT_EQ(parts[k]->activateTime, 1.0f);
    }
    (void)boot;
}

TEST_F(UITransitionDelayedSequenceTest, ItsSettingsStaggerAndScaleBeforeTheElementsStart) {
    engine::SceneObject* root = Part("Screen");
    auto* boot = root->AddComponent<game::UITransitionDelayedSequence>();
    // The settings must be in place before Open, which is when they are applied to the elements.
    boot->initialActivateDelay = 0.25f;
    boot->delayBetweenElementsActivate = 0.125f;
    boot->initialDeactivateDelay = 0.5f;
    boot->delayBetweenElementsDeactivate = 0;
    boot->activateTimeMultiplier = 0.5f;
    boot->deactivateTimeMultipler = 2.0f;
    auto* first = Part("A", root)->AddComponent<game::UITransitionScale>();
    auto* second = Part("B", root)->AddComponent<game::UITransitionScale>();
    game::UITransition* screen = Open(root);
    EXPECT_EQ(first->activateDelay, 0.25f);
    // 0.25 + 1 * 0.125 = 0.375. The numbers used here are exact in binary, so plain equality
    // works.
    EXPECT_EQ(second->activateDelay, 0.375f);
    // With a step of 0 between elements, the second one closes after the same initial 0.5 seconds
    // as the first would.
    EXPECT_EQ(second->deactivateDelay, 0.5f);
    EXPECT_EQ(second->activateTime, 0.5f);
    EXPECT_EQ(second->deactivateTime, 2.0f);
    screen->Activate();
    // At 64 frames a second the delay of 0.375 s is 24 frames and the duration of 0.5 s is 32,
    // which makes 57 with the starting frame. The screen is On only when its slowest element has
    // finished.
    EXPECT_EQ(FramesUntil(screen, game::UITransition::State::On), 1 + 24 + 32)
        << "a frame, the second element's delay, then its half second";
}

}  // namespace
