// GridLayoutGroup: children in cells of one size, filled row by row or column by column from a corner.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

VQZ_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
VQZ_ENUM(GridAxis, Horizontal, Vertical)
VQZ_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
public:
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    void AddSettings(MeshInputs& in) const override;
};

}  // namespace engine
