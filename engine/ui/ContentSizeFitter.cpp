// Fitting a rectangle to its content.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/MeshInputs.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Sets the object's own rectangle to the minimum or preferred size that LayoutUtility reports, one
// axis per call.
VQZ_COMPONENT(ContentSizeFitter, Component) {
    VQZ_FIELDS(r, horizontalFit, verticalFit);
}

// The canvas pass compares these settings with those of its last layout, so a changed mode makes
// the layout run again.
void ContentSizeFitter::AddSettings(MeshInputs& in) const {
    in.Add(horizontalFit);
    in.Add(verticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis returns before any write and keeps the size it has.
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                          : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

}  // namespace engine
