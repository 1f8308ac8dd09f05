// The AR session stand-ins: desktop reports no support; the scripted session tracks, reports camera frames
// and hit-tests the screen against its horizontal plane.
#include <gtest/gtest.h>

#include "engine/ar/DesktopARSession.h"
#include "engine/ar/FakeARSession.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceLocator.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class ARSessionTest : public testing_support::WorldFixture {};

TEST_F(ARSessionTest, DesktopIsUnsupportedAndSendsNoFrames) {
    LogCapture log;
    ARSession& session = ARSession::Current();
    EXPECT_FALSE(session.IsSupported());
    int frames = 0;
    HandlerId handler = session.frameUpdated.Add([&](const ARCameraFrame&) { ++frames; });
    session.Run({});
    session.Run({});
    Step(3);
    EXPECT_EQ(log.CountText("AR is not supported on this device"), 1);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(session.HitTest({0.5f, 0.5f}, ARHitTestResultType::ExistingPlaneUsingExtent).empty());
    session.frameUpdated.Remove(handler);
}

TEST_F(ARSessionTest, ScriptedPlaneIsHitOnceTrackingIsNormal) {
    ScopedService<ARSession, FakeARSession> ar;
    ar->cameraPosition = {0, 1.5f, -1.5f};
    ar->cameraRotation = Quat::Euler(45, 0, 0);  // looking down at 45 degrees
    ar->AddHorizontalPlane({0, 0, 0}, {1, 1});
    std::vector<ARTrackingState> states;
    ARSession::Current().frameUpdated.Add([&](const ARCameraFrame& f) { states.push_back(f.trackingState); });
    ARSession::Current().Run({ARWorldAlignment::Gravity, ARPlaneDetection::Horizontal, true, true});
    Step(3);
    EXPECT_EQ(states, std::vector<ARTrackingState>(3, ARTrackingState::Limited));
    EXPECT_TRUE(ar->HitTest({0.5f, 0.5f}, ARHitTestResultType::ExistingPlaneUsingExtent).empty());
    Step();
    EXPECT_EQ(states.back(), ARTrackingState::Normal);
    auto hits = ar->HitTest({0.5f, 0.5f}, ARHitTestResultType::ExistingPlaneUsingExtent);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hits[0].position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(hits[0].distance, std::sqrt(1.5f * 1.5f * 2), 1e-3f);
    EXPECT_NEAR(ar->GetCameraPose().MultiplyPoint({}).y, 1.5f, 1e-5f);
    // Near the top of the screen the centre ray passes the plane's extent; only the unbounded kind hits.
    EXPECT_TRUE(ar->HitTest({0.5f, 0.9f}, ARHitTestResultType::ExistingPlaneUsingExtent).empty());
    EXPECT_EQ(ar->HitTest({0.5f, 0.9f}, ARHitTestResultType::ExistingPlane).size(), 1u);
    // Without plane detection nothing is hit; pausing stops the frames.
    ARSession::Current().Run({ARWorldAlignment::Gravity, ARPlaneDetection::None, true, true});
    Step();
    EXPECT_TRUE(ar->HitTest({0.5f, 0.5f}, ARHitTestResultType::ExistingPlaneUsingExtent).empty());
    ARSession::Current().Pause();
    size_t before = states.size();
    Step(2);
    EXPECT_EQ(states.size(), before);
}

}  // namespace
