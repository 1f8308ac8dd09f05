// AnimatedWall: a wall or floor of identical blocks laid out under it, merged at creation into one mesh whose
// blocks can then be pushed out along one direction by whole steps, always measured from their rest places.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
class SceneObject;
}  // namespace engine

namespace game {

namespace animated_wall_detail {
// Decides the axes the blocks are sorted along: a wall's rows stack in height, a floor's along x.
VQZ_ENUM(Role, Wall = 0, Floor = 1)
}  // namespace animated_wall_detail

class AnimatedWall : public engine::Component {
public:
    using Role = animated_wall_detail::Role;

    Role role = Role::Wall;
    engine::Ref<engine::MeshFilter> combinedMeshObject;  // receives the merged mesh; never one of the blocks
    std::shared_ptr<engine::Mesh> combinedMesh;
    engine::Ref<engine::SceneObject> topCube;  // the corner block rows and columns count from
    int gridSizeCol = 0;                       // blocks per row
    int gridSizeRow = 0;                       // rows, as the sequences see them
    engine::Vec3 offsetUnitSize{0, 0, 1};      // the displacement of one step, in the merged mesh's space
    engine::Vec3 axisAdjustment{0, 0, 0};

    void Awake() override;
    void LateUpdate() override;

    void OffsetWall(int row, int col, engine::Vec3 offset);
    void OffsetWall(int row, int col, int offset);
    void OffsetWallForLerp(int row, int col, int targetOffset, int previousOffset, float lerpTime);
    static engine::Vec3 MultiplyVector(engine::Vec3 a, engine::Vec3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    // Block moves only rewrite the working copy; this hands it to the mesh (done at the latest before the
    // frame is drawn), so a whole pattern costs one upload however many blocks it moves.
    void FlushVertices();

    // Full rows built; blocks past the last full row were left out.
    int rowCount() const { return static_cast<int>(vertexDataIndex.size()); }
    const std::vector<int>& blockVertices(int row, int col) const;
    const std::vector<engine::Vec3>& sourceVertices() const { return sourceVertexData; }
    const std::vector<engine::Vec3>& modifiedVertices() const { return modifiedVertexData; }

private:
    void CreateMesh();
    std::vector<std::vector<std::vector<int>>> vertexDataIndex;  // [row][col] -> merged vertex indices
    std::vector<engine::Vec3> sourceVertexData, modifiedVertexData;
    bool dirty = false;
};

}  // namespace game
