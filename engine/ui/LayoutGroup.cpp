// Shared arithmetic of layout groups.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/MeshInputs.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Supplies the steps layout groups share: picking the children that take part, storing the sizes
// reported for each axis, and turning padding and alignment into positions. GetStartOffset
// measures from the left or top edge, as SetChildAlongAxis expects of its pos.
VQZ_COMPONENT(LayoutGroup, Component) {
    VQZ_FIELDS(r, padding, childAlignment);
}

void LayoutGroup::AddSettings(MeshInputs& in) const {
    in.Add(padding);
    in.Add(childAlignment);
}

RectTransform* LayoutGroup::rectTransform() const {
    return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject()->children()) {
        if (!child->IsAlive() || !child->activeSelf()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The value is read as a grid of three columns: 5 is column 2, row 1, giving 1 across and 0.5
    // down.
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    // Goes negative when the content is too big: 100 available and 120 required, centred, starts
    // the block 10 before the padding edge.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vec2 lo = child.anchorMin(), hi = child.anchorMax(), s = child.sizeDelta(), at = child.anchoredPosition();
    if (axis == 0) {
        lo.x = hi.x = 0;
        if (size >= 0) s.x = size;
        // pos is the child's left edge, but the position set is its pivot's: pos 10, width 40 and
        // pivot 0.5 give 30.
        at.x = pos + s.x * child.pivot().x;
    } else {
        lo.y = hi.y = 1;
        if (size >= 0) s.y = size;
        // Measured down from the top anchor, hence negative: pos 10, height 40 and pivot 0.5 give
        // -30.
        at.y = -pos - s.y * (1 - child.pivot().y);
    }
    child.SetAnchorMin(lo);
    child.SetAnchorMax(hi);
    child.SetSizeDelta(s);
    child.SetAnchoredPosition(at);
}

}  // namespace engine
