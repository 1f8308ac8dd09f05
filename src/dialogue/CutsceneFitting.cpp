// Cutscene borders, content fitting, the reduced-resolution render and the tap prompt.
#include "dialogue/CutsceneFitting.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/Backend.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Fits a cutscene page to the screen with three independent components. Borders are resized from a
// world thickness when their lossy scale changes, the content root is scaled once at Start to the
// width of a narrow view, and the cutscene camera draws into a smaller texture that a picture
// shows. Awake records the border's scale as the reference, so Update leaves the border alone
// until the scale differs from it.
void CutsceneBorderElement::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    lossyScaleDelta = transform().lossyScale();
}

void CutsceneBorderElement::Update() {
    engine::Vec3 scale = transform().lossyScale();
    if (scale == lossyScaleDelta) return;
    lossyScaleDelta = scale;
    Adjust();
}

void CutsceneBorderElement::Adjust() {
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    engine::Vec3 world = borderRole == BorderRole::Horiztonal ? engine::Vec3{worldUnitsSize, 0, 0}
                                                              : engine::Vec3{0, worldUnitsSize, 0};
    // Converting the thickness to local units cancels the scale of the parents: 0.1 world units
    // under a scale of 0.5 become 0.2 local ones. A rotated or mirrored border can give a negative
    // component, hence the absolute value below.
    engine::Vec3 local = transform().worldToLocalMatrix().MultiplyVector(world);
    if (borderRole == BorderRole::Horiztonal)
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, std::fabs(local.x));
    else
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, std::fabs(local.y));
}

void AspectUtility::Start() {
    engine::Camera* camera = RefCamera.get();
    engine::RectTransform* content = contentRoot.get();
    if (!camera || !content) return;
    // The view is measured at the content's depth, because a perspective camera sees a wider area
    // further away. The z difference serves as that depth, which expects the camera to look along
    // z.
    float z = content->transform().position().z - camera->transform().position().z;
    engine::Vec3 bottomLeft = camera->ViewportToWorldPoint({0, 0, z});
    engine::Vec3 topRight = camera->ViewportToWorldPoint({1, 1, z});
    float viewWidth = topRight.x - bottomLeft.x, viewHeight = topRight.y - bottomLeft.y;
    // A 4:3 view, about 1.33, goes on to be scaled, while 16:9 and wider keep the authored size.
    // The height test comes first to avoid dividing by zero.
    if (viewHeight <= 0 || viewWidth / viewHeight >= kWidestScaledAspect) return;
    engine::Vec3 corners[4];
    content->GetWorldCorners(corners);
    float contentWidth = corners[2].x - corners[1].x;
    if (contentWidth <= 0) return;
    // A view 8 units wide over content 10 units wide gives 0.8. The ratio replaces the local scale
    // instead of multiplying it, so the fit is exact when the content starts at a local scale of
    // 1.
    float s = viewWidth / contentWidth;
    content->transform().SetLocalScale({s, s, s});
}

void RenderToHalfRes::OnEnable() {
    engine::Camera* camera = cutsceneCamera.get();
    if (engine::World::Current().backend().IsHeadless() || !camera) {
        SetupUnsupported();
        return;
    }
    // The texture is kept between enables, and one already set on the camera is used instead of
    // making another.
    if (!renderTexture) {
        if (!camera->targetTexture) {
            // At a size of 0.5 a 1920 by 1080 screen gives 960 by 540. The lower bound of 1
            // prevents an empty texture when the screen or the factor is tiny.
            int w = std::max(1, static_cast<int>(std::lround(size * engine::Screen::width())));
            int h = std::max(1, static_cast<int>(std::lround(size * engine::Screen::height())));
            camera->targetTexture = std::make_shared<engine::RenderTexture>(w, h);
        }
        renderTexture = camera->targetTexture;
    }
    if (engine::RawImage* image = composite.get()) {
        image->texture = renderTexture;
        image->SetEnabled(true);
    }
}

VQZ_COMPONENT(CutsceneBorderElement, engine::Component) {
    VQZ_FIELDS(r, borderRole, worldUnitsSize);
}
VQZ_COMPONENT(AspectUtility, engine::Component) {
    VQZ_FIELDS(r, RefCamera, contentRoot);
}
VQZ_COMPONENT(RenderToHalfRes, engine::Component) {
    VQZ_FIELDS(r, cutsceneCamera, composite, size);
}
VQZ_COMPONENT(TapToContinue, UITransition) {}

}  // namespace game
