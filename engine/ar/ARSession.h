// ARSession: the platform's augmented-reality session: world tracking with a configuration, hit tests of
// screen points against detected planes, and the device camera's pose and projection each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

VQZ_ENUM(ARTrackingState, NotAvailable, Limited, Normal)
VQZ_ENUM(ARTrackingStateReason, None, Initializing, ExcessiveMotion, InsufficientFeatures, Relocalizing)
VQZ_ENUM(ARWorldAlignment, Gravity, GravityAndHeading, Camera)
VQZ_ENUM(ARPlaneDetection, None, Horizontal)

struct ARWorldTrackingConfiguration {
    ARWorldAlignment alignment = ARWorldAlignment::Gravity;
    ARPlaneDetection planeDetection = ARPlaneDetection::None;
    bool getPointCloud = true;
    bool enableLightEstimation = true;
};

// Hit test result kinds, combinable as a mask.
namespace ARHitTestResultType {
constexpr uint32_t FeaturePoint = 1u << 0;
constexpr uint32_t EstimatedHorizontalPlane = 1u << 1;
constexpr uint32_t ExistingPlane = 1u << 3;             // a detected plane, extended without bound
constexpr uint32_t ExistingPlaneUsingExtent = 1u << 4;  // a detected plane, within its extent
}  // namespace ARHitTestResultType

struct ARHitTestResult {
    uint32_t type = 0;
    Vec3 position;
    Quat rotation;
    float distance = 0;  // from the camera
    std::string anchorId;
};

// One camera frame as the session reports it.
struct ARCameraFrame {
    ARTrackingState trackingState = ARTrackingState::NotAvailable;
    ARTrackingStateReason trackingReason = ARTrackingStateReason::None;
    Vec3 cameraPosition;
    Quat cameraRotation;
    Matrix4x4 projection;
};

class ARSession {
public:
    virtual ~ARSession();

    static ARSession& Current();
    static void Install(std::unique_ptr<ARSession> session);
    static std::unique_ptr<ARSession> MakeDefault();

    virtual bool IsSupported() const = 0;
    // Starts or reconfigures world tracking.
    virtual void Run(const ARWorldTrackingConfiguration& configuration);
    virtual void Pause();
    bool isRunning() const { return running; }
    const ARWorldTrackingConfiguration& configuration() const { return config; }

    // Hits at a viewport point (0..1, origin bottom left) of the given kinds, nearest first.
    virtual std::vector<ARHitTestResult> HitTest(Vec2 viewportPoint, uint32_t resultTypes) const = 0;
    // The device camera's pose (camera to world) and projection as of the last frame.
    Matrix4x4 GetCameraPose() const;
    Matrix4x4 GetCameraProjection() const { return lastFrame.projection; }
    const ARCameraFrame& lastCameraFrame() const { return lastFrame; }

    // Raised once per frame while the session runs, on the main thread.
    Event<const ARCameraFrame&> frameUpdated;

protected:
    // Fills the frame of this tick; called at the start of each frame while running.
    virtual ARCameraFrame NextFrame() = 0;

private:
    void Tick();
    ARWorldTrackingConfiguration config;
    ARCameraFrame lastFrame;
    bool running = false;
    HandlerId tickHandler = 0;
};

}  // namespace engine
