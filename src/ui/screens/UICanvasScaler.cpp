// UICanvasScaler: the width that the screen's aspect ratio gives a fixed-height canvas.
#include "ui/screens/UICanvasScaler.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UICanvasScaler::UpdateWidth(int forceWidth, int forceHeight) {
    float width = static_cast<float>(forceWidth), height = static_cast<float>(forceHeight);
    if (forceWidth == 0 && forceHeight == 0) {
        engine::Camera* camera = engine::Camera::main();
        width = camera ? static_cast<float>(camera->pixelWidth()) : 0.0f;
        height = camera ? static_cast<float>(camera->pixelHeight()) : 0.0f;
    }
    float ratio = width / height;
    // 0/0 is the case seen (no camera yet, or a window not yet sized); x/0 is no usable shape either.
    if (std::isnan(ratio) || std::isinf(ratio)) {
        engine::Log::Warning("UICanvasScaller.UpdateWidth(): screenRatio is NaN. Manually setting to 4:3");
        ratio = 4.0f / 3.0f;
    }
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, ratio * ySize);
}

void UICanvasScaler::UpdateAll(int width, int height) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    for (UICanvasScaler* scaler : world->FindObjectsOfType<UICanvasScaler>())
        scaler->UpdateWidth(width, height);
}

VQZ_COMPONENT(UICanvasScaler, engine::Component) {
    VQZ_FIELDS(r, ySize);
}

}  // namespace game
