// The nested group: skipping it, its own hide and show one frame apart, and the screen driving what lies
// below it without the group's own show.
#include "ui/screens/UITransitionGroup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"
#include "ui/screens/UITransition.h"

namespace {

// Sets up a screen with a group below it and an element below the group, then shows and hides them
// from both ends: the group by its own ActivateGroup and DeactivateGroup, the screen by Activate.
// The group keeps two records apart, the active flag its screen sets and the state its own show
// and hide move through. Its delay of 0.25 s is 16 frames.
class UITransitionGroupTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* root = engine::SceneObject::Create("Screen");
        root->AddComponent<engine::RectTransform>();
        auto* groupObject = engine::SceneObject::Create("Group", root);
        groupObject->AddComponent<engine::RectTransform>();
        image = groupObject->AddComponent<engine::Image>();
        group = groupObject->AddComponent<game::UITransitionGroup>();
        group->activateDelay = 0.25f;
        auto* child = engine::SceneObject::Create("Child", groupObject);
        child->AddComponent<engine::RectTransform>();
        below = child->AddComponent<game::UITransitionElement>();
        // Added last, when the group, its image and the child already stand below the root for the
        // screen to find.
        screen = root->AddComponent<game::UITransition>();
    }

    game::UITransition* screen = nullptr;
    game::UITransitionGroup* group = nullptr;
    game::UITransitionElement* below = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(UITransitionGroupTest, ASkippedGroupIgnoresItsOwnShowAndTheScreenPassesItBy) {
    group->SetSkipActivateForGroup(true);
    group->ActivateGroup();
    Step(30);
    EXPECT_EQ(group->currentState(), game::UITransition::State::Off);
    EXPECT_FALSE(image->enabled()) << "the screen hid it at creation and nothing showed it";
    screen->Activate();
    Step(30);
    EXPECT_FALSE(below->isActive()) << "the screen skips the elements below a skipped group";
    // With the flag cleared the same call works again, and 30 frames are more than the 16 of the
    // delay.
    group->SetSkipActivateForGroup(false);
    group->ActivateGroup();
    Step(30);
    EXPECT_TRUE(image->enabled());
}

TEST_F(UITransitionGroupTest, AHideThenAShowNextFrameHidesForAFrameAndShowsAfterTheDelay) {
    group->ActivateGroup();
    Step(40);
    ASSERT_TRUE(image->enabled());
    group->DeactivateGroup();
    Step();
    // Overlaps with the hide of the frame before. The state changes at once, but the hide still
    // takes its step, and the image returns when the delay is over: 9 frames after this call it is
    // hidden, 25 frames after it is shown.
    group->ActivateGroup();
    EXPECT_EQ(group->currentState(), game::UITransition::State::TransitionOn);
    Step();
    EXPECT_FALSE(image->enabled()) << "the older hide still hides the graphics at its next step";
    Step(8);
    EXPECT_FALSE(image->enabled()) << "within the show's quarter second";
    Step(16);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(group->currentState(), game::UITransition::State::TransitionOn)
        << "a group never settles in On";
}

// Needs no ActivateGroup first: a group that is not skipped does not block the screen's call to
// the child. The call sets the group's active flag but leaves its own state at Off.
TEST_F(UITransitionGroupTest, TheScreenActivatesTheElementsBelowAGroupThatWasNeverShown) {
    screen->Activate();
    Step(10);
    EXPECT_TRUE(below->isActive());
    EXPECT_TRUE(group->isActive()) << "to its screen the group is a plain element";
    EXPECT_EQ(group->currentState(), game::UITransition::State::Off);
}

}  // namespace
