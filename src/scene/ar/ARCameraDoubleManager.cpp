// ARCameraDoubleManager: the session start, the cameras following the device, the board shown or hidden,
// and the alignment of the target rig to the placed marker.
#include "scene/ar/ARCameraDoubleManager.h"

#include "engine/ar/ARCameraBackground.h"
#include "engine/content/Reflection.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace game {

void ARCameraDoubleManager::Start() {
    m_session = &engine::ARSession::Current();
    engine::Screen::SetTargetFrameRate(kTargetFrameRate);
    if (!m_camera) m_camera = engine::Camera::main();
    if (engine::Camera* target = m_targetCamera.get()) m_targetCameraCullingMask = target->cullingMask;
    if (engine::Camera* ui = m_uiCamera.get()) m_uiCameraCullingMask = ui->cullingMask;
    const int arui = engine::Layers::NameToLayer(kARUILayer);
    m_uiCameraCullingMask_AROnly = arui >= 0 ? 1u << arui : 0u;
    // A device without AR has no picture to put the board on and never offers the placement: the scene
    // plays as a normal level through the target camera where the scene put it.
    if (!m_session->IsSupported()) {
        engine::Log::Info("ARCameraDoubleManager: AR is not supported here; the board shows as a normal level");
        m_session = nullptr;
        ShowTargetCamera(true);
        return;
    }
    RunSession(planeDetectionAtStartUp);
    ShowTargetCamera(false);
    engine::SceneObject* root = m_TargetCameraRoot.get();
    engine::SceneObject* board = m_TargetObjectTransform.get();
    if (root && board) {
        root->transform().SetPositionAndRotation(board->transform().position(), board->transform().rotation());
        const float scale = placementObjectSize != 0.0f ? targetObjectSize / placementObjectSize : 1.0f;
        root->transform().SetLocalScale(engine::Vec3(scale, scale, scale));
    }
}

void ARCameraDoubleManager::RunSession(bool planeDetection) {
    if (!m_session) return;
    engine::ARWorldTrackingConfiguration config;
    config.alignment = startAlignment;
    config.planeDetection = planeDetection ? engine::ARPlaneDetection::Horizontal : engine::ARPlaneDetection::None;
    config.getPointCloud = getPointCloud;
    config.enableLightEstimation = enableLightEstimation;
    m_session->Run(config);
}

void ARCameraDoubleManager::Update() {
    engine::Camera* arCamera = m_camera.get();
    if (!arCamera || !m_session) return;
    const engine::ARCameraFrame& frame = m_session->lastCameraFrame();
    auto follow = [&](engine::Camera& camera) {
        camera.transform().SetLocalPositionAndRotation(frame.cameraPosition, frame.cameraRotation);
        camera.SetProjectionMatrix(m_session->GetCameraProjection());
    };
    follow(*arCamera);
    if (engine::Camera* target = m_targetCamera.get()) follow(*target);
}

void ARCameraDoubleManager::ShowTargetCamera(bool show) {
    shown = show;
    if (engine::Camera* target = m_targetCamera.get()) target->cullingMask = show ? m_targetCameraCullingMask : 0u;
    if (engine::Camera* ui = m_uiCamera.get())
        ui->cullingMask = show ? m_uiCameraCullingMask : m_uiCameraCullingMask_AROnly;
    // The level's interface lies on overlay canvases, which no camera's mask leaves out: while the board is
    // hidden only the AR guide is drawn and takes clicks, as the UI camera's mask says.
    const bool narrow = !show && m_uiCamera && m_uiCameraCullingMask_AROnly != 0;
    engine::Canvas::overlayLayerMask = narrow ? m_uiCameraCullingMask_AROnly : ~0u;
}

void ARCameraDoubleManager::ShowInterface() {
    engine::Canvas::overlayLayerMask = ~0u;
}

void ARCameraDoubleManager::OnDestroy() {
    // A scene left mid-placement must not take the next scene's interface with it.
    ShowInterface();
}

void ARCameraDoubleManager::EnablePlaneDetection(bool enable) {
    RunSession(enable);
}

void ARCameraDoubleManager::AlignTargetToPlacedObject(engine::Transform* placedTransform) {
    engine::SceneObject* arRig = m_CameraParentTranform.get();
    engine::SceneObject* targetRig = m_TargetCameraParentTransform.get();
    engine::SceneObject* board = m_TargetObjectTransform.get();
    if (!placedTransform || !arRig || !targetRig || !board) {
        engine::Log::Warning("ARCameraDoubleManager.AlignTargetToPlacedObject() - the rigs are not set up; "
                             "the board keeps its alignment");
        return;
    }
    // The AR rig's pose relative to the marker, turned by the board's extra offset.
    const engine::Quat markerRotation = placedTransform->localRotation();
    engine::Vec3 euler = placedTransform->localEulerAngles();
    euler.y += m_TargetObjectRotationOffset;
    placedTransform->SetLocalEulerAngles(euler);
    engine::Transform& ar = arRig->transform();
    engine::Transform* arParent = ar.parent();
    ar.SetParent(placedTransform, true);
    const engine::Vec3 relPosition = ar.localPosition();
    const engine::Quat relRotation = ar.localRotation();
    const engine::Vec3 relScale = ar.localScale();
    ar.SetParent(arParent, true);
    placedTransform->SetLocalRotation(markerRotation);

    engine::Transform& target = targetRig->transform();
    engine::Transform* root = target.parent();
    engine::SceneObject* expectedRoot = m_TargetCameraRoot.get();
    if (!expectedRoot || root != &expectedRoot->transform())
        engine::Log::Warning(
            "ARCameraDoubleManager.AlignTargetToPlacedObject() - Target Camera set up is not as expected!");
    target.SetParent(board, false);
    target.SetLocalPosition(relPosition);
    target.SetLocalRotation(relRotation);
    target.SetLocalScale(relScale);
    if (!root) return;
    // Under the unscaled root the rig takes its pose; the root's scale then enlarges the device's moves.
    const engine::Vec3 rootScale = root->localScale();
    root->SetLocalScale(engine::Vec3::one());
    target.SetParent(root, true);
    root->SetLocalScale(rootScale);
}

void ARCameraDoubleManager::SetCamera(engine::Camera* newCamera) {
    SetupNewCamera(newCamera);
}

void ARCameraDoubleManager::SetupNewCamera(engine::Camera* newCamera) {
    if (!newCamera) return;
    if (engine::Camera* old = m_camera.get())
        if (auto* background = old->GetComponent<engine::ARCameraBackground>()) {
            savedClearMaterial = background->m_ClearMaterial;
            engine::Destroy(background);
        }
    auto* fresh = newCamera->gameObject()->AddComponent<engine::ARCameraBackground>();
    fresh->m_ClearMaterial = savedClearMaterial;
    m_camera = newCamera;
}

VQZ_COMPONENT(ARCameraDoubleManager, engine::Component) {
    VQZ_FIELDS(r, m_camera, m_CameraParentTranform, savedClearMaterial, m_uiCamera, m_targetCamera,
               m_TargetCameraParentTransform, m_TargetCameraRoot, m_TargetObjectTransform,
               m_TargetObjectRotationOffset, placementObjectSize, targetObjectSize, startAlignment,
               planeDetectionAtStartUp, getPointCloud, enableLightEstimation);
}

}  // namespace game
