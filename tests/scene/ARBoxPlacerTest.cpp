// The AR rig and placer on a hand-built scene with the scripted session: the board hidden until placed,
// the once-a-second hit test in real time, reach and floating, the same-place rule, and the target rig's
// alignment to the confirmed marker; a device without AR shows the board as a normal level.
#include "scene/ar/ARBoxPlacer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ar/FakeARSession.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/ServiceLocator.h"
#include "scene/ar/ARCameraDoubleManager.h"
#include "scene/ar/PlacementMarker.h"
#include "support/WorldFixture.h"

namespace {

using game::ARBoxPlacer;
using game::ARCameraDoubleManager;
using Mode = ARBoxPlacer::ShowPlacementBoxMode;

// Builds two rigs by hand: the AR camera that follows the device, and the target camera that films
// the board. A test that needs AR installs its FakeARSession before Build(), because the
// components look for a session in their first frame; without one they take the path for devices
// that have no AR.
class ARBoxPlacerTest : public testing_support::WorldFixture {
protected:
    // All references are wired before the closing Step(), which gives the manager and the placer
    // their first frame.
    void Build() {
        using engine::SceneObject;
        SceneObject* arRig = SceneObject::Create("AR Camera Rig");
        arCamera = SceneObject::Create("AR Camera", arRig)->AddComponent<engine::Camera>();
        SceneObject* root = SceneObject::Create("Target Root");
        SceneObject* targetRig = SceneObject::Create("Target Rig", root);
        targetCamera = SceneObject::Create("Target Camera", targetRig)->AddComponent<engine::Camera>();
        // The two masks share no bit and differ from the hidden state, so a test can tell that
        // each camera got its own mask back.
        targetCamera->cullingMask = 0x7u;
        uiCamera = SceneObject::Create("UI Camera")->AddComponent<engine::Camera>();
        uiCamera->cullingMask = 0x30u;
        board = SceneObject::Create("Board");
        // Away from the origin and turned, so a target rig that ignores the board's position or
        // rotation does not pass by chance.
        board->transform().SetPositionAndRotation({10, 0, 5}, engine::Quat::Euler(0, 90, 0));
        // The marker starts under a parent of its own. Floating moves it under the AR camera, and
        // the tests tell the two states apart by that parent.
        SceneObject* markers = SceneObject::Create("Markers");
        SceneObject* markerObject = SceneObject::Create("Marker", markers);
        marker = markerObject->AddComponent<game::TestCubePlacementMarker>();
        marker->cubeRenderer = markerObject->AddComponent<engine::MeshRenderer>();

        SceneObject* ar = SceneObject::Create("AR");
        manager = ar->AddComponent<ARCameraDoubleManager>();
        manager->m_camera = arCamera;
        manager->m_CameraParentTranform = arRig;
        manager->m_uiCamera = uiCamera;
        manager->m_targetCamera = targetCamera;
        manager->m_TargetCameraParentTransform = targetRig;
        manager->m_TargetCameraRoot = root;
        manager->m_TargetObjectTransform = board;
        manager->placementObjectSize = 0.4f;
        // Together with the marker size this gives the enlargement of the target rig: 8.0 / 0.4 =
        // 20.
        manager->targetObjectSize = 8.0f;
        placer = ar->AddComponent<ARBoxPlacer>();
        placer->arCamera = arCamera;
        placer->arCameraManager = manager;
        placer->marker = marker;
        placer->placeDistanceFromCamera = 3.5f;
        placer->floatDistanceFromCamera = 0.6f;
        Step();
    }
    engine::Transform& Marker() { return marker->transform(); }
    // Counts hit tests by the line the placer logs for each; rfind at position 0 matches only the
    // start of a message. Rewording that log line makes the count 0.
    int HitTests(const engine::LogCapture& log) const {
        return static_cast<int>(std::count_if(log.Messages().begin(), log.Messages().end(), [](const auto& m) {
            return m.text.rfind("Magnitude: ", 0) == 0;
        }));
    }

    engine::Camera* arCamera = nullptr;
    engine::Camera* targetCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::SceneObject* board = nullptr;
    game::TestCubePlacementMarker* marker = nullptr;
    ARCameraDoubleManager* manager = nullptr;
    ARBoxPlacer* placer = nullptr;
};

TEST_F(ARBoxPlacerTest, TheBoardStaysHiddenAndTheCamerasFollowTheDeviceUntilPlaced) {
    engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
    Build();
    EXPECT_EQ(targetCamera->cullingMask, 0u) << "the target camera draws nothing";
    // NameToLayer() gives a layer number, while a culling mask has one bit per layer, hence the
    // shift.
    EXPECT_EQ(uiCamera->cullingMask, 1u << engine::Layers::NameToLayer("ARUI")) << "only the AR guide";
    EXPECT_TRUE(ar->isRunning());
    EXPECT_EQ(ar->configuration().planeDetection, engine::ARPlaneDetection::None) << "off once the placer starts";
    EXPECT_FALSE(marker->gameObject()->activeSelf()) << "the marker is invisible";
    engine::Transform& root = manager->m_TargetCameraRoot->transform();
    EXPECT_LT((root.position() - engine::Vec3(10, 0, 5)).magnitude(), 1e-4f);
    EXPECT_NEAR(root.localScale().x, 20.0f, 1e-4f) << "board size over marker size";

    ar->cameraPosition = {0.2f, 1.3f, -0.4f};
    Step(2);
    // Both cameras get the same local pose. The target camera's root is scaled by 20, so the same
    // local step is 20 times as long in the world.
    EXPECT_LT((arCamera->transform().localPosition() - ar->cameraPosition).magnitude(), 1e-5f);
    EXPECT_LT((targetCamera->transform().localPosition() - ar->cameraPosition).magnitude(), 1e-5f);
    EXPECT_TRUE(targetCamera->hasCustomProjection());

    // Puts back the masks the cameras had when the scene was built, for the UI camera as well as
    // the target camera.
    manager->ShowTargetCamera(true);
    EXPECT_EQ(targetCamera->cullingMask, 0x7u);
    EXPECT_EQ(uiCamera->cullingMask, 0x30u);
}

TEST_F(ARBoxPlacerTest, WithoutARTheBoardShowsAsANormalLevel) {
    engine::LogCapture log;
    Build();
    EXPECT_EQ(targetCamera->cullingMask, 0x7u) << "never a hidden board on a device without AR";
    EXPECT_EQ(uiCamera->cullingMask, 0x30u);
    // With AR the root would stand at the board, (10, 0, 5). Here it has to remain at the origin.
    EXPECT_LT(manager->m_TargetCameraRoot->transform().position().magnitude(), 1e-5f)
        << "the target rig stays where the scene put it";
    EXPECT_FALSE(engine::ARSession::Current().isRunning());
}

TEST_F(ARBoxPlacerTest, TheCentreIsTestedOncePerRealSecondAlsoWhilePausedAndOnlyWithinReach) {
    engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
    // The device looks down 30 degrees from 1.5 m: the screen centre meets the floor about 2.6 m away.
    ar->AddHorizontalPlane({0, 0, 1.6f}, {4, 4});
    Build();
    Step(5);  // tracking is normal after the session's first frames
    engine::LogCapture log;
    // Scaled time now stands still, so a timer that ran on it would never start a hit test.
    engine::Time::SetTimeScale(0.0f);
    placer->ShowPlacementBox(Mode::Show);
    EXPECT_EQ(ar->configuration().planeDetection, engine::ARPlaneDetection::Horizontal);
    // A frame is 1/64 s, so this is three seconds and three tests.
    Step(64 * 3);
    EXPECT_EQ(HitTests(log), 3) << "once a second of real time, at time scale 0";
    EXPECT_TRUE(placer->currentlyPlacedOnSurface);
    EXPECT_NEAR(Marker().position().y, 0.0f, 1e-4f);
    EXPECT_EQ(log.CountText("Got hit!"), 1) << "later hits at the same place leave the marker";

    // Nothing moves but the limit: the same hit is now too far away. 64 frames are enough for the
    // next test to come round.
    placer->placeDistanceFromCamera = 2.0f;
    Step(64);
    EXPECT_FALSE(placer->currentlyPlacedOnSurface) << "a surface out of reach counts as none";
    // With no surface the marker hangs on the camera, floatDistanceFromCamera straight ahead, and
    // so follows the device.
    EXPECT_EQ(Marker().parent(), &arCamera->transform());
    EXPECT_LT((Marker().localPosition() - engine::Vec3(0, 0, 0.6f)).magnitude(), 1e-4f);
    // The time scale is global and has to be put back.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ARBoxPlacerTest, AFloatingMarkerIsMovedOntoTheSurfaceEvenNearItsLastPlace) {
    engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
    ar->AddHorizontalPlane({0, 0, 1.6f}, {4, 4});
    Build();
    placer->ShowPlacementBox(Mode::Show);
    Step(64 * 2);
    ASSERT_TRUE(placer->currentlyPlacedOnSurface);
    // The place the first placement leaves behind. A new hit this close would normally not move
    // the marker, which must not hold while it floats.
    const engine::Vec3 placed = Marker().position();
    placer->ShowPlacementBox(Mode::Hide);
    // A second placement floats first (the table out of reach), then finds the table where the first one
    // stood.
    placer->ShowPlacementBox(Mode::Show);
    placer->placeDistanceFromCamera = 2.0f;
    // Long enough to float, but short of a full second, so the reach can be restored before the
    // following tests.
    Step(10);
    ASSERT_EQ(Marker().parent(), &arCamera->transform());
    placer->placeDistanceFromCamera = 3.5f;
    Step(64 * 2);
    ASSERT_TRUE(placer->currentlyPlacedOnSurface);
    EXPECT_LT((Marker().position() - placed).magnitude(), 1e-3f) << "on the surface, not in the air";
    // It also has to leave the camera: still attached, it would be right now and drift off with
    // the next movement of the device.
    EXPECT_NE(Marker().parent(), &arCamera->transform());
}

TEST_F(ARBoxPlacerTest, ConfirmingAlignsTheTargetRigToTheBoardAsTheARRigStandsToTheMarker) {
    engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
    // The surface is raised and off centre, so the marker's height and sideways position both
    // enter the alignment.
    ar->AddHorizontalPlane({0.3f, 0.7f, 1.9f}, {4, 4});
    Build();
    // Starts as true so that the false below must have been written by PlaceBox(), which sets it
    // even when it refuses.
    bool onSurface = true;
    EXPECT_FALSE(placer->PlaceBox(onSurface)) << "nothing is showing";
    EXPECT_FALSE(onSurface);
    placer->ShowPlacementBox(Mode::Show);
    Step(64 * 2);
    ASSERT_TRUE(placer->PlaceBox(onSurface));
    EXPECT_TRUE(onSurface);
    placer->ShowPlacementBox(Mode::DespawnAndHide);
    manager->ShowTargetCamera(true);

    // Expresses each camera in the frame of its own object, the target camera in the board's and
    // the AR camera in the marker's, by undoing that object's rotation. The offsets must then
    // agree up to the factor 20: a device 1 m from the marker means a target camera 20 units from
    // the board.
    auto expectAligned = [&](const char* when) {
        const engine::Transform& b = board->transform();
        const engine::Quat boardInverse = engine::Quat::Inverse(b.rotation());
        const engine::Quat markerInverse = engine::Quat::Inverse(Marker().rotation());
        const engine::Vec3 fromBoard = boardInverse * (targetCamera->transform().position() - b.position());
        const engine::Vec3 fromMarker = markerInverse * (arCamera->transform().position() - Marker().position());
        EXPECT_LT((fromBoard - fromMarker * 20.0f).magnitude(), 1e-2f) << when;
        // Directions have no length to enlarge, so they are compared without the factor.
        const engine::Vec3 lookBoard = boardInverse * targetCamera->transform().forward();
        const engine::Vec3 lookMarker = markerInverse * arCamera->transform().forward();
        EXPECT_LT((lookBoard - lookMarker).magnitude(), 1e-3f) << when;
    };
    expectAligned("after the confirmation");
    // Moved after the confirmation, so the alignment has to come from the device's pose in each
    // frame and not from one computed at placement.
    ar->cameraPosition = {-0.4f, 1.1f, 0.2f};
    ar->cameraRotation = engine::Quat::Euler(40, 25, 0);
    Step(2);
    expectAligned("the device moved: the target camera moves with it, enlarged");
}

}  // namespace
