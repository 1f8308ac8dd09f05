// CharacterVisionDynamic: the tile pieces, their corner colours, the borders and the variant's own
// deactivation.
#include "characters/CharacterVisionDynamic.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponRanged.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Draws a character's reach as one mesh assembled from tile pieces, and answers which cells belong
// to which part of it. ShowVisibleArea has the inherited BuildVisibleLists sort the tiles, empties
// the shared mesh buffers and lets the build passes append to them before RebuildMesh. Those
// passes colour corners and place borders by testing neighbouring cells against the membership
// grid. The grid is a snapshot, so RefreshMembership has to run after the lists change and before
// the neighbour tests.
CharacterVisionDynamic::CharacterVisionDynamic() {
    positionOffset = {0.0f, 0.2f, 0.0f};
    viewDistance = 2.5f;
}

// A destructible barrier is what blocks the view here; other characters do not, and neither does
// the avatar this area belongs to. A null tile or one without an avatar has no occluder.
bool CharacterVisionDynamic::FieldElementHasOccluder(FieldElement* tile) const {
    CharacterView* avatar = tile ? CharacterView::On(tile) : nullptr;
    if (!avatar) return false;
    if (characterStateControl && avatar == characterStateControl->characterModelRef.get()) return false;
    return dynamic_cast<DestructibleBarrierStateControl*>(avatar->characterStateControl.get()) != nullptr;
}

void CharacterVisionDynamic::SelectionEnded(const std::vector<FieldElement*>&) {
    // The bonus is dropped in all cases, but the area is hidden just for a player with a ranged
    // weapon.
    selectionViewBonus = 0.0f;
    auto* player = dynamic_cast<PlayerStateControl*>(characterStateControl.get());
    if (isActive() && player && dynamic_cast<WeaponRanged*>(player->weapon.get())) Deactivate(0.1f);
}

void CharacterVisionDynamic::ResetPositionToCharacter() {
    // Without a tile of its own the area keeps its position, yet the redraw still runs; the tile
    // and border passes then return early on the null view position.
    FieldElement* own = OwnTile();
    if (own) transform().SetPosition(own->transform().position() + positionOffset);
    ShowVisibleArea(own, currentRange());
}

engine::Routine CharacterVisionDynamic::DeactivateTransition(float delay, bool) {
    float remaining = delay;
    // Both loops test isActive() each frame, so a reactivation during the delay or the fade
    // cancels the rest.
    while (remaining > 0.0f && !isActive()) {
        co_await engine::NextFrame{};
        remaining -= static_cast<float>(engine::Time::deltaTime());
    }
    float progress = 0.0f;
    while (progress < 1.0f && !isActive()) {
        co_await engine::NextFrame{};
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * kFadeOutSpeed);
        // The gradient is walked backwards: a progress of 0.25 gives position 0.75. The clamp to 1
        // makes the last step land exactly on 0.
        SetMeshTint(colorActivateGradient.Evaluate(1.0f - progress));
    }
    // Asked again because the loops also end on a reactivation, where switching the renderers off
    // would hide the area just shown.
    if (!isActive()) SetRenderersEnabled(false);
}

// ---------------------------------------------------------------------------------------------------
// Membership of the area's lists.

void CharacterVisionDynamic::RefreshMembership() {
    GameField* board = GameField::instance();
    membershipCols = board ? board->GameFieldCols() : 0;
    membershipRows = board ? board->GameFieldRows() : 0;
    // One byte per cell, column by column: with 8 rows, column 3 and row 2 is index 3 * 8 + 2 =
    // 26. Without a board the grid is empty and the bounds test below drops the tiles.
    membership.assign(static_cast<size_t>(std::max(0, membershipCols * membershipRows)), 0);
    auto mark = [&](const TileList& list, uint8_t bit) {
        for (const auto& ref : list)
            if (const FieldElement* tile = ref.get()) {
                const int c = tile->FieldElementCol(), r = tile->FieldElementRow();
                if (c >= 0 && r >= 0 && c < membershipCols && r < membershipRows)
                    membership[static_cast<size_t>(c) * membershipRows + r] |= bit;
            }
    };
    mark(visibleTiles, kVisible);
    mark(partiallyVisibleTiles, kPartial);
}

bool CharacterVisionDynamic::Listed(int col, int row, const TileList& list) const {
    const bool inBoard = col >= 0 && row >= 0 && col < membershipCols && row < membershipRows;
    // The two lists are recognised by address, so a copy of visibleTiles would take the linear
    // search below. The grid answers as of the last RefreshMembership.
    if (&list == &visibleTiles || &list == &partiallyVisibleTiles) {
        if (!inBoard) return false;
        const uint8_t bit = &list == &visibleTiles ? kVisible : kPartial;
        return (membership[static_cast<size_t>(col) * membershipRows + row] & bit) != 0;
    }
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<FieldElement>& ref) {
        const FieldElement* tile = ref.get();
        return tile && tile->FieldElementCol() == col && tile->FieldElementRow() == row;
    });
}

bool CharacterVisionDynamic::InWholeArea(int col, int row) const {
    return allVisibleTiles.Contains(col, row) && allVisibleTiles(col, row) != nullptr;
}

bool CharacterVisionDynamic::CheckForTileNextToTile(FieldElement* testTile, const TileList& testList,
                                                    GridStep direction) const {
    if (!testTile) return false;
    return Listed(testTile->FieldElementCol() + direction.column, testTile->FieldElementRow() + direction.row,
                  testList);
}

bool CharacterVisionDynamic::CheckForTileNextToTile(FieldElement* testTile, const TileList& testList,
                                                    const std::vector<GridStep>& directions) const {
    return std::any_of(directions.begin(), directions.end(),
                       [&](GridStep d) { return CheckForTileNextToTile(testTile, testList, d); });
}

// Needs a non-null tile for the four corners, and a tile piece whose first four vertices follow
// the order of kAround. For vertex 0 of a tile at column 4, row 2, the cells tried are (4,3),
// (5,2) and (5,3), column first; one miss makes the corner an edge.
template <typename InList>
bool CharacterVisionDynamic::CornerInterior(int vertIndex, const FieldElement* tile, InList inList) const {
    if (vertIndex > 3) return true;
    // The three tiles around each corner (row step, column step), in the order they are tried.
    static constexpr int kAround[4][3][2] = {{{1, 0}, {0, 1}, {1, 1}},
                                             {{0, 1}, {-1, 0}, {-1, 1}},
                                             {{0, -1}, {-1, 0}, {-1, -1}},
                                             {{0, -1}, {1, 0}, {1, -1}}};
    const int c = tile->FieldElementCol(), r = tile->FieldElementRow();
    for (const auto& step : kAround[vertIndex])
        if (!inList(c + step[1], r + step[0])) return false;
    return true;
}

bool CharacterVisionDynamic::ColorVertAsInterior(int vertIndex, FieldElement* testElement,
                                                 const TileList& testList) const {
    if (!testElement) return false;
    return CornerInterior(vertIndex, testElement, [&](int c, int r) { return Listed(c, r, testList); });
}

// ---------------------------------------------------------------------------------------------------
// The mesh.

void CharacterVisionDynamic::ShowVisibleArea(FieldElement* viewPosition, float customViewDistance) {
    // The lists are rebuilt before the visuals check, so they are current even when nothing is
    // drawn.
    BuildVisibleLists(viewPosition, customViewDistance);
    if (disableVisuals) {
        SetRenderersEnabled(false);
        return;
    }
    meshVectors.clear();
    meshFaces.clear();
    meshBorderFaces.clear();
    meshOccludedFaces.clear();
    meshUVs.clear();
    meshColors.clear();
    meshFaceOffset = 0;
    BuildMeshTiles(viewPosition, false);
    BuildBorderAroundMesh(viewPosition, false);
    BuildMeshTiles(viewPosition, true);
    BuildOccludedTiles(viewPosition);
    RebuildMesh();
}

void CharacterVisionDynamic::BuildMeshTiles(FieldElement* viewPosition, bool usePartialList) {
    if (!meshReference || !viewPosition) return;
    RefreshMembership();
    const TileList& list = usePartialList ? partiallyVisibleTiles : visibleTiles;
    // Position along the colour ramps: the square sits at 0, while a partialVisibilityValue of
    // 0.25 puts the ring at 0.75.
    const float position = usePartialList ? 1.0f - partialVisibilityValue : 0.0f;
    const engine::Color interior = GetInteriorColor(position), edge = GetEdgeColor(position);
    for (const auto& ref : list) {
        FieldElement* tile = ref.get();
        if (!tile) continue;
        const float dc = static_cast<float>(tile->FieldElementCol() - viewPosition->FieldElementCol());
        const float dr = static_cast<float>(tile->FieldElementRow() - viewPosition->FieldElementRow());
        // Remembers where this piece's colours begin. The piece is appended wholly in the edge
        // colour, then its interior vertices are recoloured at first + k, which relies on
        // AppendPiece adding one colour per vertex.
        const size_t first = meshColors.size();
        AppendPiece(*meshReference, {dc, 0.0f, dr}, meshFaces, edge, {dc, dr});
        for (int k = 0; k < meshReference->vertexCount(); ++k) {
            // Ring tiles count the square as area too, so their corners on the seam are not
            // coloured as an outer edge. Square tiles count just visibleTiles, so their corners
            // towards the ring do get the edge colour.
            const bool inside =
                usePartialList
                    ? CornerInterior(k, tile, [&](int c, int r) { return InWholeArea(c, r); })
                    : CornerInterior(k, tile, [&](int c, int r) { return Listed(c, r, visibleTiles); });
            if (inside) meshColors[first + k] = interior;
        }
    }
}

void CharacterVisionDynamic::BuildBorderAroundMesh(FieldElement* viewPosition, bool usePartialList) {
    if (!viewPosition) return;
    RefreshMembership();
    const TileList& list = usePartialList ? partiallyVisibleTiles : visibleTiles;
    // forceKeepActive selects the partial pieces for the square as well, but the colour below
    // still depends on usePartialList alone.
    const std::vector<MeshBorder>& pieces =
        usePartialList || forceKeepActive ? meshBordersPartial : meshBorders;
    const engine::Color colour = GetBorderColor(usePartialList ? 1.0f - partialVisibilityValue : 0.0f);
    for (const auto& ref : list) {
        FieldElement* tile = ref.get();
        if (!tile) continue;
        const float dc = static_cast<float>(tile->FieldElementCol() - viewPosition->FieldElementCol());
        const float dr = static_cast<float>(tile->FieldElementRow() - viewPosition->FieldElementRow());
        for (const MeshBorder& border : pieces) {
            // A side gets its piece when the neighbour in that direction is not in the same list.
            // Two adjacent tiles therefore get none between them, and a lone tile gets the full
            // set.
            if (!border.meshReference || CheckForTileNextToTile(tile, list, border.gridDirection)) continue;
            AppendPiece(*border.meshReference, {dc, 0.0f, dr}, meshBorderFaces, colour, {});
        }
    }
}

VQZ_COMPONENT(CharacterVisionDynamic, CharacterVision) {}

}  // namespace game
