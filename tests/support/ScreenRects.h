// Screen rectangles of UI objects, from the layout (not pixels), and whether two of them overlap: for tests
// that a panel, a button or an icon does not lie under another.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// The object's rectangle in screen pixels (from the bottom left); empty without a UI rectangle.
inline engine::Rect ScreenRect(engine::SceneObject* object) {
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    engine::Vec3 c[4];
    rect->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Whether two rectangles share some area; an empty one overlaps nothing.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.width > 0 && b.width > 0 && a.height > 0 && b.height > 0 && a.xMin() < b.xMax() &&
           b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace testing_support
