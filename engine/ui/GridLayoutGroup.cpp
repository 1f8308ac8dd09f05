// Grid layout.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/MeshInputs.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Works in two steps for either axis: CalculateLayoutInput reports the size the grid wants, then
// SetLayout places the children. The horizontal step has to be finished before the vertical one,
// because a flexible grid counts its columns from the width its rectangle ended up with, and the
// vertical SetLayout places the children on both axes. The two methods each work out the cell
// counts from the settings and the number of children, so a change to the counting rules belongs
// in both.
VQZ_COMPONENT(GridLayoutGroup, LayoutGroup) {
    VQZ_FIELDS(r, startCorner, startAxis, cellSize, spacing, constraint, constraintCount);
}

// The settings are public fields with no setter to announce a write, so a change shows up as a
// difference in this list; a new setting needs a line here too.
void GridLayoutGroup::AddSettings(MeshInputs& in) const {
    LayoutGroup::AddSettings(in);
    in.Add(startCorner);
    in.Add(startAxis);
    in.Add(cellSize);
    in.Add(spacing);
    in.Add(constraint);
    in.Add(constraintCount);
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int count = int(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint == GridConstraint::FixedRowCount) {
            // Rounds up so that a partly filled column counts: 7 children in 3 rows need (7 + 2) /
            // 3 = 3 columns.
            minColumns = preferredColumns = (count + fixed - 1) / fixed;
        } else {
            minColumns = 1;
            // Aims at a roughly square grid: 7 children give 3 columns.
            preferredColumns = int(std::ceil(std::sqrt(double(count))));
        }
        // The last cell has no gap after it, hence the spacing taken off: 3 cells of 100 with gaps
        // of 10 take 110 * 3 - 10 = 320, plus padding.
        auto width = [&](int cols) {
            return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
        };
        SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
        return;
    }
    int minRows;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = (count + fixed - 1) / fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = fixed;
    } else {
        float width = rectTransform() ? rectTransform()->rect().width : 0;
        // Adding spacing.x makes up for the missing last gap, and 0.001 keeps an exact fit from
        // rounding down: an unpadded width of 320 gives 330.001 / 110, so 3 columns.
        int cellCountX = std::max(1, int(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                    std::max(cellSize.x + spacing.x, 1e-3f))));
        minRows = (count + cellCountX - 1) / cellCountX;
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = rectChildren();
    if (axis == 0) {
        // Sizes only; positions of both axes are set in the vertical pass, once the width is final.
        for (RectTransform* child : children) {
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    RectTransform* rt = rectTransform();
    if (!rt || children.empty()) return;
    const int count = int(children.size());
    const float width = rt->rect().width, height = rt->rect().height;
    const int fixed = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellCountX = fixed;
        if (count > cellCountX) cellCountY = (count + cellCountX - 1) / cellCountX;
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY) cellCountX = (count + cellCountY - 1) / cellCountY;
    } else {
        auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, int(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(width - padding.horizontal(), cellSize.x, spacing.x);
        cellCountY = fit(height - padding.vertical(), cellSize.y, spacing.y);
    }
    // Relies on the order of GridCorner: odd values are the right corners and 2 and 3 the lower
    // ones, so LowerRight gives 1 and 1.
    const int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = std::max(1, cellCountX);
        // Limits the block to cells in use, so that alignment moves the children and not empty
        // columns: 2 children where 5 columns fit give actualX = 2.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = std::max(1, cellCountY);
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                  actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == GridAxis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index when filling starts at the right: of 3 columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[size_t(i)], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[size_t(i)], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
