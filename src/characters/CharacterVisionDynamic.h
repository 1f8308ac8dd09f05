// CharacterVisionDynamic: a range area drawn tile by tile instead of with a scaled quad: every tile of the
// area gets a copy of the tile piece, its corners coloured as interior or edge, the outside of the square
// gets border pieces, and the ring tiles take their colours further along the ramps the smaller the
// fraction of the reach. A character template may carry it in place of the plain area.
#pragma once

#include <cstdint>
#include <vector>

#include "characters/CharacterVision.h"

namespace game {

class CharacterVisionDynamic : public CharacterVision {
public:
    using TileList = std::vector<engine::Ref<FieldElement>>;

    CharacterVisionDynamic();

    void ShowVisibleArea(FieldElement* viewPosition, float customViewDistance) override;
    bool FieldElementHasOccluder(FieldElement* tile) const override;
    void SelectionEnded(const std::vector<FieldElement*>& path) override;
    // Places and redraws whether shown or not.
    void ResetPositionToCharacter() override;
    // The fade-out only switches the renderer off at its end; the reach stays as it is.
    engine::Routine DeactivateTransition(float delay, bool resetViewDistanceOnComplete) override;
    using CharacterVision::Deactivate;
    void Deactivate(float delay) { CharacterVision::Deactivate(delay, false); }

    // Whether the tile one step from `testTile` (rows, then columns) exists and is in the list; the second
    // form, whether any of the steps leads to one.
    bool CheckForTileNextToTile(FieldElement* testTile, const TileList& testList, GridStep direction) const;
    bool CheckForTileNextToTile(FieldElement* testTile, const TileList& testList,
                                const std::vector<GridStep>& directions) const;
    void BuildMeshTiles(FieldElement* viewPosition, bool usePartialList);
    void BuildBorderAroundMesh(FieldElement* viewPosition, bool usePartialList);
    // A corner of the tile piece is interior when the three tiles that meet there are all in the list;
    // vertices after the four corners always are.
    bool ColorVertAsInterior(int vertIndex, FieldElement* testElement, const TileList& testList) const;

protected:
    bool DrawsQuad() const override { return false; }
    bool UsesQuickRangeTest() const override { return false; }

private:
    // Which board cells each of the area's lists holds, so that neighbour tests need no search.
    enum : uint8_t { kVisible = 1, kPartial = 2, kPlaced = 4 };
    void RefreshMembership();
    bool Listed(int col, int row, const TileList& list) const;
    // Ring tiles test their corners against the whole area (square and ring, occluded tiles included).
    bool InWholeArea(int col, int row) const;
    template <typename InList>
    bool CornerInterior(int vertIndex, const FieldElement* tile, InList inList) const;
    std::vector<uint8_t> membership;
    int membershipCols = 0, membershipRows = 0;
};

}  // namespace game
