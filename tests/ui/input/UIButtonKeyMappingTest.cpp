// A key mapping on a button clicks it only while it is visible, and says why when it does not.
#include "ui/input/UIButtonKeyMapping.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "ui/input/InputFixture.h"

namespace {

// Puts a key mapping on a button and takes away, one at a time, what a click needs: the visible
// image, the click events and the button itself.
class UIButtonKeyMappingTest : public testing_support::InputFixture {};

TEST_F(UIButtonKeyMappingTest, ClicksAVisibleButtonAndLogsWhyItDidNot) {
    int clicks = 0;
    auto* button = MakeButton("Next", &clicks);
    auto* mapping = button->gameObject()->AddComponent<game::UIButtonKeyMapping>();
    mapping->buttonID = "NextKey";
    EXPECT_TRUE(mapping->IsButtonVisible());
    mapping->ClickIfVisible();
    EXPECT_EQ(clicks, 1);

    engine::LogCapture log;
    button->GetComponent<engine::Image>()->SetEnabled(false);
    EXPECT_FALSE(mapping->IsButtonVisible());
    mapping->ClickIfVisible();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("NextKey is not visible"));

    // Visibility has to come back first, or the click would end at the visibility check and never
    // get to the empty events.
    button->GetComponent<engine::Image>()->SetEnabled(true);
    button->clickEvents.Clear();
    mapping->ClickIfVisible();
    EXPECT_TRUE(log.Contains("NextKey has no click events"));

    // Only the button component is destroyed; its object and the mapping on it live on, so the
    // calls below still have a valid mapping.
    engine::Destroy(button);
    Step();
    EXPECT_FALSE(mapping->IsButtonVisible()) << "a destroyed button is not visible";
    mapping->ClickIfVisible();
}

TEST_F(UIButtonKeyMappingTest, AnObjectWithoutAButtonIsNeverVisible) {
    auto* mapping = engine::SceneObject::Create("Plain")->AddComponent<game::UIButtonKeyMapping>();
    EXPECT_FALSE(mapping->IsButtonVisible());
    // With no button to click, the call must simply return.
    mapping->ClickIfVisible();
}

}  // namespace
