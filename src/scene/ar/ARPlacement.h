// ARPlacement: the AR placement marker drawn as one flat grid of square tiles. Floating in front of the
// device its tiles are orange outlines that now and then glitch; standing on a surface they turn blue with
// a ring that pulses out from the centre; confirmed, they shrink away ring by ring. Tiles are animated by
// rewriting the grid mesh's texture coordinates (a four-look strip) and vertices, with no object per tile.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Mesh;
class MeshFilter;
class SceneObject;
}  // namespace engine

namespace game {

class TriggerPool;
class TriggerStandard;

namespace ar_placement_detail {
VQZ_ENUM(GridState, Init = 0, Floating = 1, Placed = 2, Despawn = 3)
VQZ_ENUM(ARTileType, BlueOutline = 0, BlueOutlineFill = 1, OrangeOutline = 2, OrangeGlitch = 3)
}  // namespace ar_placement_detail

class ARPlacement : public engine::Component {
public:
    using GridState = ar_placement_detail::GridState;
    using ARTileType = ar_placement_detail::ARTileType;

    // The despawn effects and the rings are laid out for the standard grid's centre.
    static constexpr float kGridCentre = 3.5f;

    engine::Ref<engine::MeshFilter> meshFilter;
    // One tile; only its vertex and texture-coordinate counts are read.
    std::shared_ptr<engine::Mesh> collectibleTemplate;
    int rowLength = 8;
    int colLength = 8;
    engine::Ref<TriggerPool> placedFXPool;
    engine::Ref<TriggerStandard> placedFX;
    engine::Ref<engine::SceneObject> placementCube;

    void Awake() override;

    GridState gridState() const { return state; }
    engine::Mesh* staticGrid() const { return grid; }

    void SetFloating();
    void SetPlaced();
    void SetDespawned();
    void SetInvisible();

    void SetCollectibleToType(int col, int row, ARTileType type);
    void SetCollectibleScale(int col, int row, float uniformScale, engine::Vec3 positionOffset);
    void MoveCollectible(int col, int row, engine::Vec3 offset);
    static engine::Vec2 OffsetToType(ARTileType type);
    void PrepareForStateChange() { StopAllRoutines(); }

    // One frame of the floating look over every tile, as the floating routine runs it; exposed so the
    // benchmark can time the grid's per-frame rewrite.
    void FloatingStep(float unscaledDeltaTime);

private:
    bool OrganizeMesh();
    bool ValidTile(int col, int row) const;
    size_t TileIndex(int col, int row) const {
        return static_cast<size_t>(col) * static_cast<size_t>(rowLength) + static_cast<size_t>(row);
    }
    // Writers of one tile's data; the callers upload once after them.
    void WriteType(int col, int row, ARTileType type);
    void WriteScale(int col, int row, float uniformScale, engine::Vec3 positionOffset);
    void WriteAll(ARTileType type, float uniformScale);
    void WriteRing(int ring, ARTileType type);
    template <typename F>
    void ForRing(int ring, F&& visit) const;
    void UploadUVs();
    void UploadVertices();
    void ChangeState(GridState next, bool showCube);

    engine::Routine FloatingGrid();
    engine::Routine PlacedGrid();
    engine::Routine DespawnGrid();
    engine::Routine DespawnCollectibleRoutine(int col, int row, float delay);

    GridState state = GridState::Init;
    engine::Mesh* grid = nullptr;
    std::vector<std::vector<int>> uvDataIndex, vertexDataIndex;
    std::vector<engine::Vec2> sourceUVData, modifiedUVData;
    std::vector<engine::Vec3> sourceVertexData, modifiedVertexData;
    std::vector<float> glitchTimers;
};

}  // namespace game
