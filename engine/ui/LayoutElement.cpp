// Registration of hand-set layout sizes.
#include "engine/ui/LayoutElement.h"

#include "engine/content/Reflection.h"

namespace engine {

VQZ_COMPONENT(LayoutElement, Component) {
    VQZ_FIELDS(r, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
               flexibleHeight, priority);
}

}  // namespace engine
