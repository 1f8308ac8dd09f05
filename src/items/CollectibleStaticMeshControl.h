// CollectibleStaticMeshControl: the one mesh that draws every tile collectible of a board, one block of
// vertices and texture coordinates per cell, rewritten to show, hide, recolour and animate a collectible;
// and the grid's shading between player and enemy turns.
#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace game {

class CharacterStateControl;
class Collectible;
class GameField;

namespace collectible_mesh_detail {
VQZ_ENUM(AnimationState, Off = 0, Animating = 1)
}

class CollectibleStaticMeshControl : public engine::Component {
public:
    using AnimationState = collectible_mesh_detail::AnimationState;

    // Cells lie 200 units behind their authored place while hidden.
    static constexpr float kHiddenDepth = -200.0f;

    // ---- Configured ----
    // The single-collectible mesh; only its vertex and texture-coordinate counts are read.
    std::shared_ptr<engine::Mesh> collectibleTemplate;
    // Cell (p, q) has p < colLength (board row) and q < rowLength (board column).
    int rowLength = 8;
    int colLength = 8;
    float shadowValueDark = 0.7f;
    float shadowValueLight = 0.3f;

    // ---- Run-time ----
    bool shadowsAreLight = false;
    std::shared_ptr<engine::Material> gridMaterial;

    void Awake() override;

    // True once the mesh was organised; every cell operation does nothing before.
    bool prepared() const { return isPrepared; }
    // Whether a board of these dimensions fits the cell table; logs a clear error when it does not.
    bool FitsBoard(int boardCols, int boardRows) const;
    // Moves the grid over the board so that each cell lies on its tile, keeping its authored height.
    void PlaceOnBoard(const GameField& board);

    void SetCollectibleActive(int col, int row, bool isActive);
    void SetCollectibleToType(int col, int row, CollectibleType type);
    static engine::Vec2 OffsetToType(CollectibleType type);
    void SetCollectibleScale(int col, int row, float uniformScale, engine::Vec3 positionOffset);
    void MoveCollectible(int col, int row, engine::Vec3 offset);
    void SpawnCollectible(int col, int row, CollectibleType type);
    void PickupSelected(int col, int row, bool isSelected);
    void PickupCollectible(int col, int row);
    void ResetInstant(Collectible* collectible, int col, int row);
    engine::Routine HideAllWithAnimation();
    void PrepareForReset();
    AnimationState animationStateAt(int col, int row) const;

    // ---- Shading ----
    void TurnBegins(CharacterStateControl* whichCharacter);
    // Darkens the grid when an enemy acts first in the new round.
    void RoundComplete(bool nextIsPlayer);
    void GameFinished();
    void SetShadows(bool setToLightTone);
    engine::Routine SwitchShadows(bool setToLightTone);
    void ResetShadows(bool lightShadows);
    float lightmapValue() const;

    engine::Mesh* staticGrid() const { return grid; }

private:
    void OrganizeMesh();
    bool ValidCell(int col, int row) const;
    size_t CellIndex(int col, int row) const {
        return static_cast<size_t>(col) * static_cast<size_t>(rowLength) + static_cast<size_t>(row);
    }
    // Writers of one cell; the callers upload once after them.
    void WriteVertices(int col, int row, float uniformScale, engine::Vec3 offset);
    void WriteHidden(int col, int row);
    void UploadVertices();
    void UploadUVs();
    void ApplyLightmap(float value);
    engine::Routine SpawnCollectibleRoutine(int col, int row);
    engine::Routine PickupSelectedRoutine(int col, int row);
    engine::Routine PickupDeselected(int col, int row);

    engine::Mesh* grid = nullptr;
    std::vector<std::vector<int>> uvDataIndex;
    std::vector<engine::Vec2> sourceUVData, modifiedUVData;
    std::vector<std::vector<int>> vertexDataIndex;
    std::vector<engine::Vec3> sourceVertexData, modifiedVertexData;
    std::vector<AnimationState> animationState;
    engine::RoutineHandle shadowsCouroutine;
    bool isPrepared = false;
    mutable std::set<std::pair<int, int>> reportedCells;
};

}  // namespace game
