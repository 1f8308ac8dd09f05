// ARCameraDoubleManager: the two-camera rig of the AR level. The AR camera shows the device's picture and
// follows the device's pose; the target camera, in a rig of its own placed on the board, moves in lockstep
// and draws the board. Once the player places the marker, the target rig is set to stand to the board as
// the AR rig stands to the marker, enlarged by the board's size over the marker's.
#pragma once

#include <memory>

#include "engine/ar/ARSession.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Material;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ARCameraDoubleManager : public engine::Component {
public:
    static constexpr const char* kARUILayer = "ARUI";
    static constexpr int kTargetFrameRate = 60;

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::SceneObject> m_CameraParentTranform;
    std::shared_ptr<engine::Material> savedClearMaterial;
    engine::Ref<engine::Camera> m_uiCamera;
    engine::Ref<engine::Camera> m_targetCamera;
    engine::Ref<engine::SceneObject> m_TargetCameraParentTransform;
    engine::Ref<engine::SceneObject> m_TargetCameraRoot;
    engine::Ref<engine::SceneObject> m_TargetObjectTransform;
    float m_TargetObjectRotationOffset = 0.0f;
    float placementObjectSize = 1.0f;
    float targetObjectSize = 1.0f;
    engine::ARWorldAlignment startAlignment = engine::ARWorldAlignment::Gravity;
    bool planeDetectionAtStartUp = false;
    bool getPointCloud = true;
    bool enableLightEstimation = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowTargetCamera(bool show);
    // The overlays of every layer again, the board left as it is.
    void ShowInterface();
    void EnablePlaneDetection(bool enable);
    void AlignTargetToPlacedObject(engine::Transform* placedTransform);
    void SetCamera(engine::Camera* newCamera);
    void SetupNewCamera(engine::Camera* newCamera);

    bool targetCameraShown() const { return shown; }
    uint32_t uiCameraCullingMask() const { return m_uiCameraCullingMask; }
    uint32_t uiCameraCullingMaskAROnly() const { return m_uiCameraCullingMask_AROnly; }
    uint32_t targetCameraCullingMask() const { return m_targetCameraCullingMask; }

private:
    void RunSession(bool planeDetection);
    engine::ARSession* m_session = nullptr;
    uint32_t m_uiCameraCullingMask = 0;
    uint32_t m_uiCameraCullingMask_AROnly = 0;
    uint32_t m_targetCameraCullingMask = 0;
    bool shown = false;
};

}  // namespace game
