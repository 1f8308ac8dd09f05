// A map cloud drifts at its speed in game time and, past the right edge of its parent, jumps to the left one.
#include "campaign/hub/UIMapCloud.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

using game::UIMapCloud;

namespace {

using UIMapCloudTest = testing_support::WorldFixture;

// Tests the drift twice: once as a live cloud stepped frame by frame under a parent 200 wide, and
// once through the static Drift function with chosen time steps. Positions are measured from the
// parent's centre, so its edges lie at -100 and 100.
TEST_F(UIMapCloudTest, ACloudPastTheRightEdgeJumpsToTheLeftEdge) {
    engine::SceneObject* sky = engine::SceneObject::Create("Sky");
    auto* rect = sky->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 100});
    engine::SceneObject* cloudObject = engine::SceneObject::Create("Cloud");
    cloudObject->transform().SetParent(&sky->transform(), false);
    cloudObject->transform().SetLocalPosition({99, 12, 0});
    // Kept inactive until speed is set, so the cloud starts with its final value.
    cloudObject->SetActive(false);
    auto* cloud = cloudObject->AddComponent<UIMapCloud>();
    cloud->speed = 10;
    cloudObject->SetActive(true);
    EXPECT_EQ(cloud->rectSize().x, 200.0f);

    float lastX = 99;
    bool wrapped = false;
    // At 10/64 a frame the cloud goes from 99 to 100.09 on the seventh frame; 20 is only a limit
    // in case it never wraps.
    for (int frame = 0; frame < 20 && !wrapped; ++frame) {
        Step();
        const float x = cloudObject->transform().localPosition().x;
        if (x < lastX) {
            wrapped = true;
            EXPECT_GT(lastX + 10.0f / 64.0f, 100.0f) << "it jumps only once it is past the edge";
            EXPECT_EQ(x, -100.0f);
            EXPECT_EQ(cloudObject->transform().localPosition().y, 12.0f);
        }
        lastX = x;
    }
    EXPECT_TRUE(wrapped);
}

TEST(UIMapCloudDrift, MovesBySpeedAndWrapsOnlyPastHalfTheWidth) {
    struct Case {
        float x, dt, expected;
    };
    // 99 + 10 * 0.1 lands exactly on the edge and stays; 99 + 10 * 0.2 = 101 goes to -100,
    // dropping the overshoot.
    const Case cases[] = {{99, 0.05f, 99.5f}, {99, 0.1f, 100.0f}, {99, 0.2f, -100.0f}, {-100, 0.5f, -95.0f}};
    for (const Case& c : cases) {
        engine::Vec3 p = UIMapCloud::Drift({c.x, 3, 1}, {10, 0, 0}, 200, c.dt);
        EXPECT_FLOAT_EQ(p.x, c.expected) << c.x << " " << c.dt;
        EXPECT_EQ(p.y, 3.0f);
        EXPECT_EQ(p.z, 1.0f);
    }
}

}  // namespace
