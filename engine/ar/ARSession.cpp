// The AR session base (frame ticks through the service dispatcher), the desktop and the scripted session.
#include "engine/ar/ARSession.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ar/DesktopARSession.h"
#include "engine/ar/FakeARSession.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceDispatcher.h"
#include "engine/services/ServiceLocator.h"

namespace engine {

ARSession& ARSession::Current() {
    ServiceDispatcher::Ensure();
    return ServiceInstance<ARSession>::Get();
}

void ARSession::Install(std::unique_ptr<ARSession> session) {
    ServiceInstance<ARSession>::Install(std::move(session));
}

std::unique_ptr<ARSession> ARSession::MakeDefault() {
    return std::make_unique<DesktopARSession>();
}

ARSession::~ARSession() {
    if (tickHandler) ServiceDispatcher::FrameStarted().Remove(tickHandler);
}

void ARSession::Run(const ARWorldTrackingConfiguration& configuration) {
    config = configuration;
    running = true;
    if (!tickHandler) tickHandler = ServiceDispatcher::FrameStarted().Add([this] { Tick(); });
    ServiceDispatcher::Ensure();
}

void ARSession::Pause() {
    running = false;
    if (tickHandler) ServiceDispatcher::FrameStarted().Remove(tickHandler);
    tickHandler = 0;
}

void ARSession::Tick() {
    if (!running) return;
    lastFrame = NextFrame();
    frameUpdated.Invoke(lastFrame);
}

Matrix4x4 ARSession::GetCameraPose() const {
    return Matrix4x4::TRS(lastFrame.cameraPosition, lastFrame.cameraRotation, Vec3::one());
}

// --- desktop

void DesktopARSession::Run(const ARWorldTrackingConfiguration& configuration) {
    if (!told) Log::Warning("AR is not supported on this device");
    told = true;
}

// --- scripted

void FakeARSession::AddHorizontalPlane(Vec3 center, Vec2 extent, std::string id) {
    planes.push_back({std::move(id), center, 0.0f, extent});
}

std::unique_ptr<FakeARSession> FakeARSession::MakeTableTop() {
    auto session = std::make_unique<FakeARSession>();
    session->cameraPosition = {0.0f, 0.6f, 0.0f};
    session->cameraRotation = Quat::Euler(50, 0, 0);
    session->AddHorizontalPlane({0.0f, 0.0f, 0.5f}, {1.2f, 0.8f}, "table");
    return session;
}

void FakeARSession::Run(const ARWorldTrackingConfiguration& configuration) {
    // A run that only changes plane detection keeps tracking; a first run starts it.
    if (!isRunning()) frames = 0;
    ARSession::Run(configuration);
}

ARCameraFrame FakeARSession::NextFrame() {
    ++frames;
    ARCameraFrame f;
    f.cameraPosition = cameraPosition;
    f.cameraRotation = cameraRotation;
    f.projection.m = glm::perspective(glm::radians(fieldOfView), aspect, 0.05f, 100.0f);
    if (forcedTracking) {
        f.trackingState = *forcedTracking;
    } else if (frames > framesUntilTracking) {
        f.trackingState = ARTrackingState::Normal;
    } else {
        f.trackingState = ARTrackingState::Limited;
        f.trackingReason = ARTrackingStateReason::Initializing;
    }
    return f;
}

std::vector<ARHitTestResult> FakeARSession::HitTest(Vec2 viewportPoint, uint32_t resultTypes) const {
    std::vector<ARHitTestResult> out;
    bool detecting = isRunning() && configuration().planeDetection == ARPlaneDetection::Horizontal;
    const ARCameraFrame& frame = lastCameraFrame();
    if (!detecting || frame.trackingState != ARTrackingState::Normal) return out;
    bool usingExtent = resultTypes & ARHitTestResultType::ExistingPlaneUsingExtent;
    bool unbounded = resultTypes & ARHitTestResultType::ExistingPlane;
    if (!usingExtent && !unbounded) return out;
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vec3 local{(viewportPoint.x * 2.0f - 1.0f) * tanHalf * aspect, (viewportPoint.y * 2.0f - 1.0f) * tanHalf,
               1.0f};
    Vec3 dir = (frame.cameraRotation * local).normalized();
    Vec3 origin = frame.cameraPosition;
    for (const Plane& p : planes) {
        if (std::abs(dir.y) < 1e-6f) continue;
        float t = (p.center.y - origin.y) / dir.y;
        if (t <= 0.0f) continue;
        Vec3 hit = origin + dir * t;
        Quat rot = Quat::Euler(0, p.rotationY, 0);
        Vec3 inPlane = Quat::Inverse(rot) * (hit - p.center);
        bool inside = std::abs(inPlane.x) <= p.extent.x * 0.5f && std::abs(inPlane.z) <= p.extent.y * 0.5f;
        uint32_t type = 0;
        if (usingExtent && inside)
            type = ARHitTestResultType::ExistingPlaneUsingExtent;
        else if (unbounded)
            type = ARHitTestResultType::ExistingPlane;
        if (!type) continue;
        out.push_back({type, hit, rot, (hit - origin).magnitude(), p.id});
    }
    std::sort(out.begin(), out.end(),
              [](const ARHitTestResult& a, const ARHitTestResult& b) { return a.distance < b.distance; });
    return out;
}

}  // namespace engine
