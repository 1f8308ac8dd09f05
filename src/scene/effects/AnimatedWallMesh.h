// AnimatedWallMesh: the earlier, simpler wall: a ready-made grid mesh of identical blocks whose blocks are
// pushed out one after another, a test arrangement for block meshes that nothing else uses.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
}

namespace game {

class AnimatedWallMesh : public engine::Component {
public:
    std::shared_ptr<engine::Mesh> blockTemplate;  // one block; only its vertex count is read
    int rowLength = 8;
    int colLength = 8;

    void Start() override;
    void MoveCollectible(int col, int row, engine::Vec3 offset);
    const std::vector<int>& blockVertices(int col, int row) const;

private:
    engine::Routine PushBlocks();
    // The mesh filter on this object, whose own mesh is the wall; kept as a reference across the routine.
    engine::Ref<engine::MeshFilter> wallMesh;
    std::vector<std::vector<std::vector<int>>> vertexDataIndex;  // [col][row]
    std::vector<engine::Vec3> sourceVertexData, modifiedVertexData;
};

}  // namespace game
