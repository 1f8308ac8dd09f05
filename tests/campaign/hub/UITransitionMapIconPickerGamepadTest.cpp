// The gamepad icon picker: the nearest location in a pushed direction (ties keep the earlier, a location
// straight above is never left or right), the hand-back to the hub past the rightmost location, the edge
// messages, and keys that wait for gamepad mode.
#include <gtest/gtest.h>

#include "campaign/hub/MapHubMapFixture.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "engine/core/Log.h"
#include "ui/screens/UIButtonOutlineColor.h"

using namespace game;

namespace {

// The result is an index into the candidates, or -1 when none lies strictly on the pushed side.
TEST(NearestInDirectionTest, StrictlyOnTheSideNearestFirstAndTiesKeepTheEarlier) {
    const engine::Vec3 from{0, 0, 0};
    struct Case {
        std::vector<engine::Vec3> candidates;
        Position pos;
        int expected;
    };
    // Distance decides among those on the right side: {20, 5} is about 20.6 away and beats {100,
    // 0}, though it is not straight ahead. {-30, 40} and {-30, -40} are both 50 away, so index 0
    // wins in either order. CENTRE names no direction and finds nothing.
    const Case cases[] = {
        {{{0, 100, 0}, {50, 0, 0}}, Position::CENTRE_RIGHT, 1},
        {{{0, 100, 0}}, Position::CENTRE_RIGHT, -1},
        {{{0, 100, 0}}, Position::CENTRE_LEFT, -1},
        {{{0, 100, 0}}, Position::TOP_CENTRE, 0},
        {{{-30, 40, 0}, {-30, -40, 0}}, Position::CENTRE_LEFT, 0},
        {{{-30, -40, 0}, {-30, 40, 0}}, Position::CENTRE_LEFT, 0},
        {{{100, 0, 0}, {20, 5, 0}}, Position::CENTRE_RIGHT, 1},
        {{{0, -10, 0}}, Position::BOTTOM_CENTRE, 0},
        {{{10, 10, 0}}, Position::CENTRE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestInDirection(from, c.candidates, c.pos), c.expected) << engine::EnumName(c.pos);
}

class UITransitionMapIconPickerGamepadTest : public map_hub_test::MapHubMapFixture {
protected:
    void SetUp() override {
        // Three locations stand in a row 300 apart, with a fourth 200 above the middle one, so
        // every move in the cases can be worked out from these numbers.
        MapHubMapFixture::SetUp();
        left = AddLocation("West", {-300, 0, 0});
        middle = AddLocation("Middle", {0, 0, 0});
        above = AddLocation("Above", {0, 200, 0});
        right = AddLocation("East", {300, 0, 0});
        Open();
        // Each location shows a level icon, which makes all four candidates for the picker.
        for (MapLocation* location : {left, middle, above, right})
            location->activityIconDisplayed = ActivityIconType::Level;
        pad->gamepadInputEnabled = true;
    }
    MapLocation *left = nullptr, *middle = nullptr, *above = nullptr, *right = nullptr;
};

TEST_F(UITransitionMapIconPickerGamepadTest, RightPastTheRightmostLocationGivesTheFocusBackToTheHub) {
    // The hub lets go of the focus first; otherwise the last check could pass without any
    // hand-back.
    hub->LoseGamepadFocus();
    picker->Activate();
    ASSERT_EQ(picker->activeMapIcons().size(), 4u);
    EXPECT_EQ(picker->currentMapIcon(), left) << "the first candidate is marked";
    // From West, Middle is 300 away, Above about 361 and East 600.
    pad->rightEvent.Invoke();
    EXPECT_EQ(picker->currentMapIcon(), middle) << "not the one straight above it";
    // Above has the same x as Middle, so it is not to the right and East is the only candidate.
    pad->rightEvent.Invoke();
    EXPECT_EQ(picker->currentMapIcon(), right);
    pad->upEvent.Invoke();
    EXPECT_EQ(picker->currentMapIcon(), above);
    // Down from Above returns to Middle, which is 200 away against about 361 for West and East.
    // The first push right then reaches East, and the second finds nothing and closes the picker.
    pad->downEvent.Invoke();
    pad->rightEvent.Invoke();
    pad->rightEvent.Invoke();
    EXPECT_FALSE(picker->isActivated());
    EXPECT_EQ(hub->gamepadButton(), static_cast<UIButtonSimple*>(hub->infoButton.get()))
        << "the hub holds the focus again";
}

TEST_F(UITransitionMapIconPickerGamepadTest, EdgesOnlyLogAndKeysWaitForGamepadMode) {
    picker->Activate();
    // The left edge differs from the right one: the mark stays, the picker stays open and one
    // message is logged.
    pad->leftEvent.Invoke();
    EXPECT_EQ(picker->currentMapIcon(), left);
    EXPECT_EQ(log.CountText("no map icon in direction: CENTRE_LEFT"), 1);
    pad->gamepadInputEnabled = false;
    // The handler is called directly, with Middle free to the right, so only the missing gamepad
    // mode can keep the mark where it is.
    picker->KeyRight();
    EXPECT_EQ(picker->currentMapIcon(), left);
    EXPECT_TRUE(picker->isActivated());
}

}  // namespace
