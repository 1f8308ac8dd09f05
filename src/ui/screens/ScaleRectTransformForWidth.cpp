// The width fitter of UI elements.
#include "ui/screens/ScaleRectTransformForWidth.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Compares the element's width at its base scale with the allowed width and scales it down when it
// is too wide. Awake records the base scale, and both IsTooBig and UpdateScale return to it before
// measuring, because WorldWidth includes the current scale and earlier shrinking would otherwise
// distort the result.
VQZ_COMPONENT(ScaleRectTransformForWidth, engine::Component) {
    VQZ_FIELDS(r, width, previewDirection);
}

void ScaleRectTransformForWidth::Awake() {
    baseScale = transform().localScale();
}

void ScaleRectTransformForWidth::ResetScale() {
    transform().SetLocalScale(baseScale);
}

float ScaleRectTransformForWidth::WorldWidth() const {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return 0.0f;
    // A size that follows the content is laid out first.
    engine::Canvas::ForceUpdateCanvases();
    return rect->rect().width * transform().localScale().x;
}

bool ScaleRectTransformForWidth::IsTooBig() {
    ResetScale();
    return WorldWidth() > width;
}

void ScaleRectTransformForWidth::UpdateScale() {
    ResetScale();
    const float w = WorldWidth();
    // With width 100, a rectangle 100 wide at base scale 2 measures 200, so the scale becomes 2 *
    // 0.5 = 1.
    if (w > width && w > 0.0f) transform().SetLocalScale(baseScale * (width / w));
}

}  // namespace game
