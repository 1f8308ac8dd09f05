// CanvasScaler: the scale of a root canvas, fixed or fitted to a reference resolution.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

VQZ_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize)
VQZ_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

class CanvasScaler : public Component {
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    // Used by ConstantPixelSize.
    float scaleFactor = 1.0f;
    // Used by ScaleWithScreenSize: the layout is authored for this size.
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, between blends the two on a logarithmic scale.
    float matchWidthOrHeight = 0.0f;
    // Sprite pixels per canvas unit at scale 1 (nine-slice borders are measured against it).
    float referencePixelsPerUnit = 100.0f;

    // The canvas scale for a screen (or camera) of this pixel size; never zero.
    float ComputeScaleFactor(Vec2 screenSize) const;
};

}  // namespace engine
