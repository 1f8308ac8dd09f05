// AnimatedWallMesh: block indices over the grid mesh and the push routine.
#include "scene/effects/AnimatedWallMesh.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"

namespace game {

// Splits a grid mesh's vertex list into equal runs, one per block, then pushes the blocks out one
// by one. Start copies the mesh's vertices and maps each column and row to its vertex numbers; the
// routine it launches walks that map through MoveCollectible. An untouched source copy and a
// working copy are kept side by side, and both must be filled before a block can move.
void AnimatedWallMesh::Start() {
    auto* filter = GetComponent<engine::MeshFilter>();
    wallMesh = filter && filter->sharedMesh ? filter : nullptr;
    const int perBlock = blockTemplate ? blockTemplate->vertexCount() : 0;
    if (!wallMesh || perBlock <= 0) {
        engine::Log::Warning("AnimatedWallMesh '{}' needs a mesh and a blockTemplate with vertices",
                             gameObject()->name);
        return;
    }
    sourceVertexData = wallMesh->mesh()->vertices();
    modifiedVertexData = sourceVertexData;
    // Blocks the mesh does not hold vertices for stay empty instead of reading past its end.
    const int total = static_cast<int>(sourceVertexData.size());
    if (colLength * rowLength * perBlock > total)
        engine::Log::Warning("AnimatedWallMesh '{}': {} vertices hold fewer than {} x {} blocks of {}",
                             gameObject()->name, total, colLength, rowLength, perBlock);
    vertexDataIndex.assign(std::max(0, colLength), std::vector<std::vector<int>>(std::max(0, rowLength)));
    int next = 0;
    // Vertices are dealt out in mesh order with the row running fastest, so the mesh must store
    // its blocks column by column. With rowLength 8 and 24 vertices per block, block (1, 2) is
    // number 10 counting from 0 and gets vertices 240 to 263.
    for (int c = 0; c < colLength; ++c)
        for (int r = 0; r < rowLength; ++r)
            for (int k = 0; k < perBlock && next < total; ++k) vertexDataIndex[c][r].push_back(next++);
    StartRoutine(PushBlocks(), "PushBlocks");
}

const std::vector<int>& AnimatedWallMesh::blockVertices(int col, int row) const {
    static const std::vector<int> none;
    if (col < 0 || col >= static_cast<int>(vertexDataIndex.size()) || row < 0 ||
        row >= static_cast<int>(vertexDataIndex[col].size()))
        return none;
    return vertexDataIndex[col][row];
}

void AnimatedWallMesh::MoveCollectible(int col, int row, engine::Vec3 offset) {
    engine::MeshFilter* filter = wallMesh.get();
    if (!filter) return;
    // The offset is added to the source position, so a repeated call replaces the block's earlier
    // shift instead of adding to it.
    for (int i : blockVertices(col, row)) modifiedVertexData[i] = sourceVertexData[i] + offset;
    filter->mesh()->SetVertices(modifiedVertexData);
}

engine::Routine AnimatedWallMesh::PushBlocks() {
    engine::Ref<AnimatedWallMesh> self(this);
    co_await engine::WaitSeconds{1.0f};
    for (int c = 0; c < colLength; ++c)
        for (int r = 0; r < rowLength; ++r) {
            if (!self) co_return;
            MoveCollectible(c, r, {0, 0, 1});
            co_await engine::WaitSeconds{0.1f};
        }
}

VQZ_COMPONENT(AnimatedWallMesh, engine::Component) {
    VQZ_FIELDS(r, blockTemplate, rowLength, colLength);
}

}  // namespace game
