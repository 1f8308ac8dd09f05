// ARBoxPlacer: moves the placement marker while the player places the board. Once a second of real time it
// hit-tests the screen centre against the detected surfaces: a surface within reach takes the marker,
// turned to face the device; otherwise the marker floats a set distance before the camera.
#pragma once

#include "engine/ar/ARSession.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ARCameraDoubleManager;
class PlacementMarker;

namespace ar_box_placer_detail {
VQZ_ENUM(ShowPlacementBoxMode, Show = 0, DespawnAndHide = 1, Hide = 2)
}

class ARBoxPlacer : public engine::Component {
public:
    using ShowPlacementBoxMode = ar_box_placer_detail::ShowPlacementBoxMode;
    // A hit this near the marker's last place on a surface leaves the marker where it stands.
    static constexpr float kSamePlaceDistance = 0.1f;
    static constexpr float kSecondsBetweenHitTests = 1.0f;

    engine::Ref<engine::Camera> arCamera;
    engine::Ref<ARCameraDoubleManager> arCameraManager;
    float placeDistanceFromCamera = 3.0f;
    float floatDistanceFromCamera = 0.6f;
    engine::Ref<PlacementMarker> marker;
    engine::Ref<engine::SceneObject> placementTargetTransform;
    engine::Ref<engine::SceneObject> placementTargetParentTransform;
    bool hideBoxAfterPlacing = true;

    bool showingPlacementBox = false;
    bool currentlyPlacedOnSurface = false;
    engine::Vec3 currentlyPlacedOnSurfacePos;
    float timeSinceLastDetect = 0.0f;

    bool isTrackingReady() const { return trackingReady; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowPlacementBox(ShowPlacementBoxMode boxMode);
    bool PlaceBox(bool& wasPlacedOnSurface);
    // Tests the viewport point against the surfaces; true when a hit within reach holds the marker.
    // `markerOnSurface`: whether the marker stood on a surface before this test.
    bool HitTestWithResultType(engine::Vec2 viewportPoint, uint32_t resultType, bool markerOnSurface);

private:
    void FrameUpdated(const engine::ARCameraFrame& frame);
    void Listen(bool on);
    engine::Transform* Marker() const;
    bool trackingReady = false;
    bool listening = false;
};

}  // namespace game
