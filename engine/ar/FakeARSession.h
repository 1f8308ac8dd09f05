// A scripted AR session for tests and for trying the AR scene on desktop: a camera pose set by code,
// horizontal planes that count as detected while plane detection runs, and tracking that turns normal a
// few frames after Run.
#pragma once

#include <memory>
#include <optional>

#include "engine/ar/ARSession.h"

namespace engine {

class FakeARSession : public ARSession {
public:
    struct Plane {
        std::string id;
        Vec3 center;
        float rotationY = 0;      // degrees about the vertical axis
        Vec2 extent{1.0f, 1.0f};  // full size along its own x and z
    };

    std::vector<Plane> planes;
    Vec3 cameraPosition{0, 1.5f, -1.0f};
    Quat cameraRotation = Quat::Euler(30, 0, 0);
    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 16.0f / 9.0f;
    // Frames after Run during which tracking is limited (initialising).
    int framesUntilTracking = 3;
    // Forces a tracking state when set (for example NotAvailable after a lost camera).
    std::optional<ARTrackingState> forcedTracking;

    void AddHorizontalPlane(Vec3 center, Vec2 extent, std::string id = "plane-0");
    // A device held 0.6 m above a table top, looking down at it 50 degrees: the screen centre meets the
    // table within reach. For trying the AR scene on desktop and for its tests.
    static std::unique_ptr<FakeARSession> MakeTableTop();
    void Run(const ARWorldTrackingConfiguration& configuration) override;
    bool IsSupported() const override { return true; }
    std::vector<ARHitTestResult> HitTest(Vec2 viewportPoint, uint32_t resultTypes) const override;
    int framesSinceRun() const { return frames; }

protected:
    ARCameraFrame NextFrame() override;

private:
    int frames = 0;
};

}  // namespace engine
