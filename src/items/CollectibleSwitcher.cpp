// CollectibleSwitcher: reading the stored patterns and switching the board to one.
#include "items/CollectibleSwitcher.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/content/Reflection.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"

namespace game {

// Rewrites the types of the board's collectibles from a stored grid of small integers. The switch
// walks the grid cell by cell, reads each value through the pattern's bounds-checked getter,
// translates it into a collectible type, empties the tile and forces the type of its next spawn; a
// single refill after the loop brings in the new collectibles. The editing methods work on the
// same pattern list, and those that take an index ignore one outside it. Reads can be flipped
// vertically by a shared static flag, while writes address the stored row directly.
int CollectibleSwitcher::PatternData::GetValue(int col, int row) const {
    if (col < 0 || col >= static_cast<int>(patternDataCols.size())) return 0;
    const int stored = flipRowsOnRead ? kPatternSize - 1 - row : row;
    const std::vector<int>& rows = patternDataCols[static_cast<size_t>(col)].patternDataRows;
    if (stored < 0 || stored >= static_cast<int>(rows.size())) return 0;
    return rows[static_cast<size_t>(stored)];
}

// Writes to the stored row without the flip that GetValue applies, so with flipRowsOnRead set a
// value written at row 0 is read back at row 7. A cell outside the stored data is ignored; the
// pattern does not grow.
void CollectibleSwitcher::PatternData::SetValue(int value, int col, int row) {
    if (col < 0 || col >= static_cast<int>(patternDataCols.size())) return;
    std::vector<int>& rows = patternDataCols[static_cast<size_t>(col)].patternDataRows;
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    rows[static_cast<size_t>(row)] = value;
}

// Sets type in either case, so callers must test the result: 0, the value of an untouched cell,
// returns false yet leaves Health in type.
bool CollectibleSwitcher::GetCollectibleType(int patternValue, CollectibleType& type) {
    switch (patternValue) {
        case 1:
            type = CollectibleType::Melee;
            return true;
        case 2:
            type = CollectibleType::Ranged;
            return true;
        case 3:
            type = CollectibleType::Health;
            return true;
        case 4:
            type = CollectibleType::Will;
            return true;
        case 5:
            type = CollectibleType::Zeridid;
            return true;
        default:
            type = CollectibleType::Health;
            return false;
    }
}

// An index outside the list, or a missing board, skips the recolouring but not the refill at the
// end.
void CollectibleSwitcher::SwitchBoardToPattern(int whichPattern) {
    GameField* board = GameField::instance();
    if (whichPattern >= 0 && whichPattern < static_cast<int>(patterns.size()) && board) {
        const PatternData& pattern = patterns[static_cast<size_t>(whichPattern)];
        for (int col = 0; col < kPatternSize; ++col) {
            for (int row = 0; row < kPatternSize; ++row) {
                FieldElement* tile = board->GetElement(col, row);
                Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
                if (!collectible) continue;
                CollectibleType type;
                // Tested before the tile is touched, so a cell with 0 or an unknown value keeps
                // the collectible it has.
                if (!GetCollectibleType(pattern.GetValue(col, row), type)) continue;
                tile->RemoveObject();
                collectible->PickedUp();
                tile->ForceCollectibleSpawnType(type, FieldElement::ForceCollectible::Once);
            }
        }
    }
    // Every emptied tile takes its forced colour; each still uses up one bag element.
    if (CollectibleControl* control = CollectibleControl::instance()) control->RespawnCollectibles(nullptr);
}

void CollectibleSwitcher::Reset() {
    // The list exists already whenever the component was read from a template; nothing to create.
}

// Builds a square of zeros: emplace_back(size) runs the sizing constructor of NestedArray, so 8
// gives 8 columns of 8 zeros, and a size of 0 or less gives no columns.
CollectibleSwitcher::PatternData CollectibleSwitcher::CreateEmptyData(int size) {
    PatternData data;
    for (int i = 0; i < size; ++i) data.patternDataCols.emplace_back(size);
    return data;
}

void CollectibleSwitcher::AddNewPatternData() {
    patterns.push_back(CreateEmptyData(kPatternSize));
}

int CollectibleSwitcher::GetPatternValue(int patternIndex, int col, int row) const {
    if (patternIndex < 0 || patternIndex >= static_cast<int>(patterns.size())) return 0;
    return patterns[static_cast<size_t>(patternIndex)].GetValue(col, row);
}

void CollectibleSwitcher::SetPatternValue(int value, int patternIndex, int col, int row) {
    if (patternIndex < 0 || patternIndex >= static_cast<int>(patterns.size())) return;
    patterns[static_cast<size_t>(patternIndex)].SetValue(value, col, row);
}

// Zeroes the values in place and keeps the column and row counts, so later SetValue calls still
// find their cells.
void CollectibleSwitcher::ResetPatternData(int patternIndex) {
    if (patternIndex < 0 || patternIndex >= static_cast<int>(patterns.size())) return;
    for (auto& column : patterns[static_cast<size_t>(patternIndex)].patternDataCols)
        std::fill(column.patternDataRows.begin(), column.patternDataRows.end(), 0);
}

// Later patterns move down one place: after deleting 1, the former pattern 2 is reached as 1, so
// an index stored elsewhere may then select a different pattern.
void CollectibleSwitcher::DeletePatternData(int index) {
    if (index < 0 || index >= static_cast<int>(patterns.size())) return;
    patterns.erase(patterns.begin() + index);
}

VQZ_COMPONENT(CollectibleSwitcher, engine::Component) {
    VQZ_FIELDS(r, patterns, patternSize, patternSizeHalf);
    r.Operation("SwitchBoardToPattern", &CollectibleSwitcher::SwitchBoardToPattern);
}

}  // namespace game
