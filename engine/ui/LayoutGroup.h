// LayoutGroup: the base of components that size and place their child rectangles (padding, alignment,
// the children that take part, and the sizes it reports to its own parent).
#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public LayoutProvider, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minSize(int axis) const override { return totalMin[axis]; }
    float preferredSize(int axis) const override { return totalPreferred[axis]; }
    float flexibleSize(int axis) const override { return totalFlexible[axis]; }

    // The active children with rectangles that take part in the layout, in child order.
    std::vector<RectTransform*> rectChildren() const;
    void AddSettings(MeshInputs& in) const override;

protected:
    RectTransform* rectTransform() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Fraction of the free space that goes before the children on an axis (0, 0.5 or 1).
    float AlignmentOnAxis(int axis) const;
    // Where a block of `requiredSpaceWithoutPadding` starts inside this rectangle on an axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the upper-left corner and puts it at `pos` from that corner along the axis
    // (downwards for the vertical axis), optionally with a size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    float totalMin[2] = {0, 0}, totalPreferred[2] = {0, 0}, totalFlexible[2] = {0, 0};
};

}  // namespace engine

VQZ_STRUCT(engine::RectOffset, left, right, top, bottom)
