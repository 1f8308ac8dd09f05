// Registration of hand-set layout sizes.
#include "engine/ui/LayoutElement.h"

#include "engine/content/Reflection.h"
#include "engine/ui/MeshInputs.h"

namespace engine {

// Registers the hand-set layout values as fields and packs the same values into MeshInputs, whose
// byte comparison then shows whether a setting that affects the layout has changed.
VQZ_COMPONENT(LayoutElement, Component) {
    VQZ_FIELDS(r, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
               flexibleHeight, priority);
}

void LayoutElement::AddSizeSettings(MeshInputs& in) const {
    in.Add(ignoreLayout);
    in.Add(minWidth);
    in.Add(minHeight);
    in.Add(preferredWidth);
    in.Add(preferredHeight);
    in.Add(flexibleWidth);
    in.Add(flexibleHeight);
    in.Add(priority);
}

}  // namespace engine
