// ForceCameraRatio: keeps every camera's picture at a fixed aspect ratio (16:9 unless configured) by fitting
// each viewport to the largest rectangle of that ratio and painting the rest from a plain letter-box camera;
// CameraRatio: one fitted camera and its viewport arithmetic.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

namespace camera_ratio_detail {
VQZ_ENUM(CameraAnchor, Center = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, TopLeft = 5, TopRight = 6,
         BottomLeft = 7, BottomRight = 8)
}

class CameraRatio {
public:
    using CameraAnchor = camera_ratio_detail::CameraAnchor;

    engine::Ref<engine::Camera> camera;
    CameraAnchor anchor = CameraAnchor::Center;
    engine::Vec2 vectorAnchor{0.5f, 0.5f};
    engine::Rect originViewPort{0, 0, 1, 1};

    CameraRatio(engine::Camera* cam, engine::Vec2 anchorVector);
    void ResetOriginViewport();
    void SetAnchorBasedOnEnum(CameraAnchor value);
    void CalculateAndSetCameraRatio(float _width, float _height, bool _horizontalLetterbox);
    // The rectangle the fitting chooses for a viewport, a shape and an anchor.
    static engine::Rect Fit(engine::Rect origin, float _width, float _height, bool _horizontalLetterbox,
                            engine::Vec2 anchorVector);
};

class ForceCameraRatio : public engine::Component {
public:
    static constexpr const char* saveKey = "ForceAspectRatio";
    static constexpr float kLetterBoxDepth = -100.0f;

    engine::Vec2 ratio{16, 9};
    engine::Color letterBoxCameraColor{0, 0, 0, 1};
    std::vector<CameraRatio> cameras;
    engine::Ref<engine::Camera> letterBoxCamera;
    bool isActive = false;
    std::vector<std::string> ignoreScenes;
    std::vector<std::string> exceptions;

    static ForceCameraRatio* instance();
    void Awake() override;
    void OnEnable() override { pInstance = this; }
    void OnDisable() override;
    void Update() override;

    void Activate();
    void Deactivate();
    void UpdateRatio();
    void OnSceneLoaded(const std::string& sceneName);
    void ValidateCameraArray();
    void FindAllCamerasInScene();
    void CalculateAndSetAllCameraRatios();
    void UpdateCameraScalers();
    CameraRatio* GetCameraRatioByCamera(engine::Camera* camera);
    void SetCameraAnchor(engine::Camera* camera, engine::Vec2 anchorVector);
    std::vector<CameraRatio>& GetCameras() { return cameras; }

private:
    static inline engine::Ref<ForceCameraRatio> pInstance;
    static inline engine::Ref<ForceCameraRatio> _instance;
    std::string lastScene;
};

}  // namespace game
