// AnimatedWall: merging the blocks and moving them.
#include "scene/effects/AnimatedWall.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"

namespace game {

namespace {

// Merges a wall's child blocks into one mesh and then moves single blocks by rewriting their
// vertices. CreateMesh, run from Awake, sorts the blocks into rows and columns by distance from an
// origin, joins their meshes, records each block's vertex indices and destroys the block objects.
// The OffsetWall functions write rest position plus offset into a working copy and mark it dirty;
// LateUpdate uploads that copy if anything changed. Rows and columns are the only handle on a
// block once its object is gone.
struct Block {
    engine::SceneObject* object;
    engine::MeshFilter* filter;
    float key;
};

// The mask keeps only the axes that matter: with (0, 1, 0) the key is the height difference from
// origin. Keys are unsigned distances, so the origin should lie at an edge of the layout; blocks
// equally far on either side would share a key. The stable sort leaves ties in child order.
void SortBy(std::vector<Block>& blocks, engine::Vec3 mask, engine::Vec3 origin) {
    for (Block& b : blocks)
        b.key = (AnimatedWall::MultiplyVector(b.object->transform().position(), mask) -
                 AnimatedWall::MultiplyVector(origin, mask))
                    .magnitude();
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& a, const Block& b) { return a.key < b.key; });
}

}  // namespace

void AnimatedWall::Awake() {
    CreateMesh();
}

void AnimatedWall::CreateMesh() {
    vertexDataIndex.clear();
    sourceVertexData.clear();
    modifiedVertexData.clear();
    engine::MeshFilter* target = combinedMeshObject.get();
    if (!target) {
        engine::Log::Warning("AnimatedWall '{}' has no combinedMeshObject; the wall stays as its blocks",
                             gameObject()->name);
        return;
    }
    // The blocks are the children that carry a mesh; a block's own children (bolts, decals) ride with it.
    std::vector<Block> blocks;
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        engine::SceneObject* o = self.GetChild(i)->gameObject();
        // Inactive children are neither merged nor destroyed. The target has to be skipped, or it
        // would be merged into itself and then destroyed with the blocks.
        if (!o->activeSelf() || o == target->gameObject()) continue;
        if (auto* f = o->GetComponent<engine::MeshFilter>(); f && f->sharedMesh) blocks.push_back({o, f, 0});
    }
    // This point is where rows and columns count from, and it also becomes the origin of the
    // merged mesh.
    const engine::Vec3 origin = topCube ? topCube->transform().position() : self.position();
    const bool wall = role == Role::Wall;
    axisAdjustment = wall ? engine::Vec3{0, 1, 0} : engine::Vec3{1, 0, 0};
    SortBy(blocks, axisAdjustment, origin);

    const int perRow = std::max(0, gridSizeCol);
    // Ten blocks with gridSizeCol 4 give two rows. The first sort put the nearest blocks in front,
    // so the two left out are the farthest along the row axis.
    const int rows = perRow > 0 ? static_cast<int>(blocks.size()) / perRow : 0;
    if (perRow > 0 && static_cast<int>(blocks.size()) % perRow != 0)
        engine::Log::Warning("AnimatedWall '{}': {} blocks do not fill rows of {}; the last {} are left out",
                             gameObject()->name, blocks.size(), perRow, blocks.size() % perRow);
    // The second sort uses the remaining axes and runs inside each row, so a block cannot change
    // rows: with four per row, row 1 is sorted among blocks 4 to 7.
    axisAdjustment = wall ? engine::Vec3{1, 0, 1} : engine::Vec3{0, 1, 1};
    for (int r = 0; r < rows; ++r) {
        std::vector<Block> row(blocks.begin() + r * perRow, blocks.begin() + (r + 1) * perRow);
        SortBy(row, axisAdjustment, origin);
        std::copy(row.begin(), row.end(), blocks.begin() + r * perRow);
    }

    std::vector<engine::Vec3> verts;
    std::vector<engine::Vec2> uv0, uv1;
    std::vector<std::vector<int>> subs;
    vertexDataIndex.assign(rows, std::vector<std::vector<int>>(perRow));
    const engine::Quat toMesh = engine::Quat::Inverse(target->transform().rotation());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < perRow; ++c) {
            const Block& b = blocks[r * perRow + c];
            const engine::Mesh& m = *b.filter->sharedMesh;
            // The world-space distance from the origin is turned into the target's orientation. A
            // block's own rotation and scale are not applied to its vertices.
            const engine::Vec3 shift = toMesh * (b.object->transform().position() - origin);
            const int base = static_cast<int>(verts.size());
            std::vector<int>& entry = vertexDataIndex[r][c];
            for (size_t i = 0; i < m.vertices().size(); ++i) {
                entry.push_back(base + static_cast<int>(i));
                verts.push_back(m.vertices()[i] + shift);
            }
            // Submesh s of every block goes into submesh s of the merged mesh, so blocks must
            // agree on what each submesh is for. Indices move up by base: after two blocks of 24
            // vertices, index 5 becomes 53.
            if (static_cast<int>(subs.size()) < m.subMeshCount()) subs.resize(m.subMeshCount());
            for (int s = 0; s < m.subMeshCount(); ++s)
                for (int index : m.GetTriangles(s)) subs[s].push_back(base + index);
            // Texture coordinates stay aligned with the vertices even for a block mesh without them.
            for (size_t i = 0; i < m.vertices().size(); ++i) {
                uv0.push_back(i < m.uv().size() ? m.uv()[i] : engine::Vec2{});
                uv1.push_back(i < m.uv2().size() ? m.uv2()[i] : engine::Vec2{});
            }
        }
    combinedMesh = std::make_shared<engine::Mesh>();
    combinedMesh->name = gameObject()->name;
    combinedMesh->SetVertices(verts);
    combinedMesh->SetSubMeshCount(std::max<int>(1, static_cast<int>(subs.size())));
    for (size_t s = 0; s < subs.size(); ++s)
        combinedMesh->SetTriangles(std::move(subs[s]), static_cast<int>(s));
    combinedMesh->SetUVs(0, std::move(uv0));
    combinedMesh->SetUVs(1, std::move(uv1));
    combinedMesh->RecalculateBounds();
    // Normals are worked out from the final positions and triangles. Later moves shift all of a
    // block's vertices alike, which leaves its face directions unchanged.
    combinedMesh->RecalculateNormals();
    target->SetMesh(combinedMesh);
    // The rest positions are copied before verts is moved from; the other order would leave them
    // empty.
    sourceVertexData = verts;
    modifiedVertexData = std::move(verts);
    // Every block goes, also the ones past the last full row, which are therefore not drawn.
    for (const Block& b : blocks) engine::Destroy(b.object);
}

// A position outside the built rows yields an empty list, so the offset functions may be called
// with any row and column and then move nothing.
const std::vector<int>& AnimatedWall::blockVertices(int row, int col) const {
    static const std::vector<int> none;
    if (row < 0 || row >= rowCount() || col < 0 || col >= static_cast<int>(vertexDataIndex[row].size()))
        return none;
    return vertexDataIndex[row][col];
}

void AnimatedWall::OffsetWall(int row, int col, engine::Vec3 offset) {
    for (int i : blockVertices(row, col)) modifiedVertexData[i] = sourceVertexData[i] + offset;
    dirty = true;
}

// With the default unit (0, 0, 1), offset 3 puts the block at (0, 0, 3) from its rest place,
// wherever it stood before.
void AnimatedWall::OffsetWall(int row, int col, int offset) {
    OffsetWall(row, col, offsetUnitSize * static_cast<float>(offset));
}

// Going from step 1 to step 3 at lerpTime 0.25 gives 1.5 units. lerpTime is not clamped, so values
// beyond 1 overshoot.
void AnimatedWall::OffsetWallForLerp(int row, int col, int targetOffset, int previousOffset, float lerpTime) {
    const engine::Vec3 from = offsetUnitSize * static_cast<float>(previousOffset);
    const engine::Vec3 to = offsetUnitSize * static_cast<float>(targetOffset);
    OffsetWall(row, col, from + (to - from) * lerpTime);
}

void AnimatedWall::FlushVertices() {
    if (!dirty || !combinedMesh) return;
    dirty = false;
    combinedMesh->SetVertices(modifiedVertexData);
}

void AnimatedWall::LateUpdate() {
    FlushVertices();
}

// combinedMesh and axisAdjustment are not listed here; CreateMesh fills them.
VQZ_COMPONENT(AnimatedWall, engine::Component) {
    VQZ_FIELDS(r, role, combinedMeshObject, topCube, gridSizeCol, gridSizeRow, offsetUnitSize);
}

}  // namespace game
