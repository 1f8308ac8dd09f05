// FieldElementArray: the board's two-dimensional tile store, indexed [column, row].
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace game {

class FieldElement;

class FieldElementArray {
public:
    FieldElementArray() = default;
    FieldElementArray(int cols, int rows) : cols(cols), rows(rows), cells(static_cast<size_t>(cols) * rows) {}

    // False before the first load: the board then has no dimensions at all (lengths -1).
    bool exists() const { return cols >= 0; }
    // Dimension 0 is the columns, dimension 1 the rows; -1 when there is no array.
    int GetLength(int dimension) const { return dimension == 0 ? cols : rows; }

    // The cell at [col, row]; the position must be inside the array.
    engine::Ref<FieldElement>& at(int col, int row) { return cells[static_cast<size_t>(col) * rows + row]; }
    FieldElement* operator()(int col, int row) const {
        return cells[static_cast<size_t>(col) * rows + row].get();
    }
    bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < cols && row < rows; }

private:
    int cols = -1;
    int rows = -1;
    std::vector<engine::Ref<FieldElement>> cells;
};

}  // namespace game
