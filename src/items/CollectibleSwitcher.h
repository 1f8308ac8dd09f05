// CollectibleSwitcher: stored 8 x 8 colour patterns that recolour the board's collectibles in one step, so
// a story level can draw pictures with tile colours.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class CollectibleSwitcher : public engine::Component {
public:
    // Pattern operations all use this size; patternSize and patternSizeHalf are the editor's settings.
    static constexpr int kPatternSize = 8;

    struct NestedArray {
        // One value per pattern row: 0 keeps the tile, 1 Melee, 2 Ranged, 3 Health, 4 Will, 5 Zeridid.
        std::vector<int> patternDataRows;
        NestedArray() = default;
        explicit NestedArray(int size) : patternDataRows(static_cast<size_t>(size), 0) {}
    };

    struct PatternData {
        std::vector<NestedArray> patternDataCols;
        // Rows are stored as authored; while the game runs board row r reads stored row 7 - r.
        int GetValue(int col, int row) const;
        void SetValue(int value, int col, int row);
    };

    std::vector<PatternData> patterns;
    int patternSize = kPatternSize;
    int patternSizeHalf = kPatternSize / 2;

    // Whether reads flip the rows (the game) or not (the pattern editor).
    static inline bool flipRowsOnRead = true;

    // Recolours every collectible under a pattern value, then refills the board at once.
    void SwitchBoardToPattern(int whichPattern);

    // ---- Pattern editing ----
    void Reset();
    void AddNewPatternData();
    static PatternData CreateEmptyData(int size);
    int GetPatternValue(int patternIndex, int col, int row) const;
    void SetPatternValue(int value, int patternIndex, int col, int row);
    void ResetPatternData(int patternIndex);
    void DeletePatternData(int index);
    // Values 1 to 5 map to a colour (true); any other value gives Health and false.
    static bool GetCollectibleType(int patternValue, CollectibleType& type);
};

}  // namespace game

VQZ_STRUCT(game::CollectibleSwitcher::NestedArray, patternDataRows)
VQZ_STRUCT(game::CollectibleSwitcher::PatternData, patternDataCols)
