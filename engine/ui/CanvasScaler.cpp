// Scale factors of root canvases.
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/content/Reflection.h"

namespace engine {

// Picks the one factor a canvas is scaled by: the fixed setting, or the screen's ratios to the
// reference size combined as the match mode says.
VQZ_COMPONENT(CanvasScaler, Component) {
    VQZ_FIELDS(r, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight,
               referencePixelsPerUnit);
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    float s = scaleFactor;
    if (uiScaleMode == CanvasScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                float t = Mathf::Clamp01(matchWidthOrHeight);
                // Averaging the logarithms lets doubling and halving cancel: ratios 2 and 0.5 at t
                // 0.5 give 2^0 = 1, where a plain average gives 1.25.
                s = std::pow(2.0f, std::log2(sx) * (1 - t) + std::log2(sy) * t);
                break;
            }
            case ScreenMatchMode::Expand:
                s = std::min(sx, sy);
                break;
            case ScreenMatchMode::Shrink:
                s = std::max(sx, sy);
                break;
        }
    }
    // A zero, negative, tiny or non-finite factor becomes 1, whichever mode gave it.
    return (std::isfinite(s) && s > 1e-4f) ? s : 1.0f;
}

}  // namespace engine
