// CameraControl: the level's camera rig. While a player character's turn waits for its path, touching the
// character's own tile zooms in on the touched ground point (which stays under the pointer), dragging pans
// gently and releasing returns to the rest pose; with a gamepad the zoom follows the selection and centres on
// the cursor's tile. It can frame two characters from the side. At creation it picks the screen-flash
// controller the level uses (the image effect on desktop, the quad on the mobile path) and it owns the damage
// blur.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/physics/Plane.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class BlurHighlight;
class CharacterStateControl;
class FieldElement;
class FlashFXControlHI;
class FlashFXControlMobile;
class PlayerStateControl;
class WayPointPath;
class iPhoneX_CameraAdjuster;

class CameraControl : public engine::Component, public engine::SceneSingleton<CameraControl> {
public:
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::Camera> flashCamera;
    // The ground polygon inside which a framing position is allowed.
    engine::Ref<WayPointPath> frameExtents;
    engine::Ref<engine::SceneObject> zoomNode;
    engine::Ref<engine::Camera> overlayCamera;
    float zoomDistance = 4.0f;
    int cameraFOVFramed = 60;
    engine::Ref<engine::SceneObject> flashFXGroupMobile, flashFXGroupHI;
    engine::Ref<FlashFXControlHI> flashFXControlHI;
    engine::Ref<FlashFXControlMobile> flashFXControlMobile;
    engine::Ref<BlurHighlight> blurHighlight;
    // The notch-display tilt; may be empty.
    engine::Ref<iPhoneX_CameraAdjuster> iPhoneXCameraAdjuster;

    static CameraControl* instance() { return engine::SceneSingleton<CameraControl>::instance(); }
    void Awake() override;
    void Start() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    bool isZoomed() const { return zoomed; }
    void Zoom();
    void ZoomComplete();
    void ActivateOverlayCamera();
    void DeactivateOverlayCamera();
    // Starts the damage blur around the target when the rig has one; every request is recorded.
    void ActivateBlurDamageFX(engine::Transform* target);
    int blurDamageRequests() const { return blurRequests; }
    engine::SceneObject* lastBlurDamageTarget() const { return lastBlurTarget.get(); }

    // The ground point (y = 0) under a screen position, or zero when the ray misses it.
    engine::Vec3 GetMouseWorldPositionPlane(engine::Vec3 screenPosition) const;
    engine::Vec3 restPosition() const { return cameraPositionNormal; }

    // Frames the two characters from one side (a random one of the allowed positions) while the attacker
    // moves or attacks, then returns to the rest pose; nothing when either lacks a collider or no position
    // lies inside the frame extents.
    void FrameCharacters(CharacterStateControl* characterAttacker, CharacterStateControl* character2);
    bool FindPositionForCamera(engine::Vec3& position, engine::Vec3& frameCenter,
                               CharacterStateControl* characterAttacker, CharacterStateControl* character2);
    bool TestCameraPositionForFramed(engine::Vec3 position) const;

private:
    int blurRequests = 0;
    engine::Ref<engine::SceneObject> lastBlurTarget;
    void CharacterTurnBegins(CharacterStateControl* character);
    void CharacterTurnEnds(CharacterStateControl* character);
    void SelectionUpdated(const std::vector<FieldElement*>& path);
    void SelectionStarted();
    void SelectionEnded(const std::vector<FieldElement*>& path);
    // True while the player whose turn it is plays with a gamepad.
    bool GamepadMode() const;
    engine::Routine FrameCharactersRoutine(engine::Ref<CharacterStateControl> attacker, engine::Vec3 position,
                                           engine::Vec3 frameCenter);
    engine::Vec3 GetInputPosition() const;
    bool IsStillZooming() const;
    engine::Vec3 ZoomNodeLocal() const;
    void SetZoomNodeLocal(engine::Vec3 p);
    engine::Routine ZoomIn();
    engine::Routine ZoomUpdate();
    engine::Routine ZoomOff();

    bool zoomed = false;
    // Set while a gamepad selection is held.
    bool zooming = false;
    engine::Vec3 mousePosition0;
    engine::Plane testPlane;
    engine::Vec3 zoomPositionOff, zoomPositionOn;
    engine::Vec3 cameraPositionNormal;
    engine::Quat cameraRotationNormal;
    float cameraFOVNormal = 60.0f;
    engine::Ref<PlayerStateControl> listening;
};

}  // namespace game
