// LayoutElement: sizes set by hand for the layout groups, overriding what texts and images report.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public LayoutProvider {
public:
    // The parent's layout group leaves this object where it is.
    bool ignoreLayout = false;
    // Negative values are unset.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }
    void AddSizeSettings(MeshInputs& in) const override;
};

}  // namespace engine
