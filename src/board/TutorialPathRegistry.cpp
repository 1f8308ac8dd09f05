// TutorialPathRegistry: building the guided paths from the tiles.
#include "board/TutorialPathRegistry.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/content/Reflection.h"

namespace game {

// Works in two passes: the tiles are first grouped by path name, then each group is sorted and
// stored without its indices. With no board the old paths are still cleared.
void TutorialPathRegistry::GeneratePaths() {
    struct PathCreationHelper {
        engine::Ref<FieldElement> fieldElement;
        int index;
    };
    // A vector searched by name, not a map, because the paths must keep the order in which their
    // names were met.
    std::vector<std::pair<std::string, std::vector<PathCreationHelper>>> building;
    GameField* board = GameField::instance();
    if (board) {
        for (int row = 0; row < board->GameFieldRows(); ++row) {
            for (int col = 0; col < board->GameFieldCols(); ++col) {
                FieldElement* tile = board->GetElement(col, row);
                if (!tile) continue;
                for (const auto& info : tile->GetTutorialPathInfo()) {
                    const auto& name = info.first;
                    const auto& index = info.second;
                    auto it = std::find_if(building.begin(), building.end(),
                                           [&name](const auto& entry) { return entry.first == name; });
                    // The insertion may move the storage, so the iterator is taken again from its
                    // result.
                    if (it == building.end()) it = building.insert(building.end(), {name, {}});
                    it->second.push_back({tile, index});
                }
            }
        }
    }
    pathInfo.clear();
    for (auto& [name, helpers] : building) {
        // Tiles with equal indices keep their row-by-row order. Indices only rank the tiles: 5 and
        // 10 end up at positions 0 and 1.
        std::stable_sort(
            helpers.begin(), helpers.end(),
            [](const PathCreationHelper& a, const PathCreationHelper& b) { return a.index < b.index; });
        PathTiles tiles;
        for (const auto& h : helpers) tiles.push_back(h.fieldElement);
        pathInfo.emplace_back(name, std::move(tiles));
    }
}

// The pointer leads into pathInfo, so it must not be kept across a call to GeneratePaths, which
// clears that vector.
const TutorialPathRegistry::PathTiles* TutorialPathRegistry::GetPath(const std::string& name) const {
    for (const auto& [pathName, tiles] : pathInfo)
        if (pathName == name) return &tiles;
    return nullptr;
}

}  // namespace game

using game::TutorialPathRegistry;

VQZ_COMPONENT(TutorialPathRegistry, engine::Component) {}
