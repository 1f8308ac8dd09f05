// Row and column layout.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/MeshInputs.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Shares one algorithm between rows and columns, with `isVertical` telling them apart.
// CalcAlongAxis adds up the children's sizes along the direction of the group and takes the
// largest across it, then reports the totals. SetChildrenAlongAxis reads the stored totals back to
// divide the real size, so the calculation for an axis must come before its placement. Both get a
// child's sizes from GetChildSizes, which keeps the totals and the shares consistent.
VQZ_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup) {
    VQZ_FIELDS(r, spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth,
               childControlHeight, reverseArrangement);
}
void HorizontalOrVerticalLayoutGroup::AddSettings(MeshInputs& in) const {
    LayoutGroup::AddSettings(in);
    in.Add(spacing);
    in.Add(childForceExpandWidth);
    in.Add(childForceExpandHeight);
    in.Add(childControlWidth);
    in.Add(childControlHeight);
    in.Add(reverseArrangement);
}

// HorizontalLayoutGroup has no fields of its own to register; it differs in the direction it
// passes to the shared methods.
VQZ_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup) {}
VQZ_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup) {}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size the group does not control counts with the size it has now, as both
    // minimum and preferred.
    if (!controlSize) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while they keep their own size.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMinV = combinedPadding, totalPreferredV = combinedPadding, totalFlexibleV = 0;
    // True when measuring across the group: the height of a row or the width of a column.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMinV = std::max(min + combinedPadding, totalMinV);
            totalPreferredV = std::max(preferred + combinedPadding, totalPreferredV);
            totalFlexibleV = std::max(flexible, totalFlexibleV);
        } else {
            totalMinV += min + spacing;
            totalPreferredV += preferred + spacing;
            totalFlexibleV += flexible;
        }
    }
    // The loop added a spacing after the last child as well. Children of 50 and 30 with spacing 10
    // and padding 20 make 20 + 60 + 40 - 10 = 110.
    if (!alongOtherAxis && !children.empty()) {
        totalMinV -= spacing;
        totalPreferredV -= spacing;
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // relies on.
    totalPreferredV = std::max(totalMinV, totalPreferredV);
    SetLayoutInputForAxis(totalMinV, totalPreferredV, totalFlexibleV, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->rect().width : rt->rect().height;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = rectChildren();
    // The totals need no such step, since sums and maxima do not depend on the order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float axisPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    if (alongOtherAxis) {
        float innerSize = size - axisPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // The inner max keeps the upper bound from dropping below `min`, which std::clamp
            // requires. With an inner size of 100, min 20 and preferred 60, a child gets 60, or
            // the full 100 when it is flexible.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // Moves the child inside its slot without resizing it: a slot of 100, an own size
                // of 40 and alignment 0.5 shift it by 30.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    float surplus = size - totalPreferred[axis];
    // Space beyond the preferred total goes to flexible children, or, when there are none, the
    // whole block is aligned in it. A surplus of 100 over a flexible total of 2 gives 50 per unit.
    if (surplus > 0) {
        if (totalFlexible[axis] == 0)
            pos = GetStartOffset(axis, totalPreferred[axis] - axisPadding);
        else if (totalFlexible[axis] > 0)
            itemFlexibleMultiplier = surplus / totalFlexible[axis];
    }
    float minMaxLerp = 0;
    // Says how far children grow from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5. The test above avoids dividing by zero, and the clamp stops children from
    // shrinking below their minimum, so they overflow a group that is too small.
    if (totalMin[axis] != totalPreferred[axis])
        minMaxLerp = Mathf::Clamp01((size - totalMin[axis]) / (totalPreferred[axis] - totalMin[axis]));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay within
        // the computed spacing.
        pos += childSize + spacing;
    }
}

}  // namespace engine
