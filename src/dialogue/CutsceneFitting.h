// The small parts that make a cutscene page fit every screen: borders of a fixed world thickness, a
// content fitter for screens narrower than 16:9, a reduced-resolution render of the cutscene camera
// composited over the image, and the tap-to-continue prompt screen.
#pragma once

#include <memory>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Camera;
class RawImage;
class RectTransform;
class RenderTexture;
}  // namespace engine

namespace game {

namespace cutscene_fitting_detail {
VQZ_ENUM(BorderRole, Horiztonal = 0, Vertical = 1)
}

class CutsceneBorderElement : public engine::Component {
public:
    using BorderRole = cutscene_fitting_detail::BorderRole;
    BorderRole borderRole = BorderRole::Horiztonal;
    float worldUnitsSize = 0.1f;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vec3 lossyScaleDelta;

    void Awake() override;
    void Update() override;
    void Adjust();
};

class AspectUtility : public engine::Component {
public:
    static constexpr float kWidestScaledAspect = 1.777777777777778f;
    engine::Ref<engine::Camera> RefCamera;
    engine::Ref<engine::RectTransform> contentRoot;

    void Start() override;
};

// Draws the cutscene camera at a fraction of the screen's resolution into a texture that a full-screen
// picture shows. Headless, where nothing draws, it switches itself off and leaves the camera alone.
class RenderToHalfRes : public engine::Component {
public:
    engine::Ref<engine::Camera> cutsceneCamera;
    // The full-screen picture that composites the reduced image.
    engine::Ref<engine::RawImage> composite;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    float size = 0.5f;

    void OnEnable() override;
    void SetupUnsupported() { SetEnabled(false); }
};

// The prompt the cutscene controller opens after a while at one configuration.
class TapToContinue : public UITransition {};

}  // namespace game
