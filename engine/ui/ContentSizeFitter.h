// ContentSizeFitter: sizes its own rectangle to the minimum or preferred size of its content (a text, or
// the children of a layout group on the same object).
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

VQZ_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    int controllerOrder() const override { return 0; }
    void AddSettings(MeshInputs& in) const override;
};

}  // namespace engine
