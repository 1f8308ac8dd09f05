// Merging still opaque items of one material into kept world-space meshes.
#include "engine/render/StaticBatches.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
uint64_t TrackId(const DrawItem& it) {
    return (it.renderer ? it.renderer->Serial() : 0) << 8 | uint64_t(it.subMesh & 0xff);
}
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::memcmp(&a.m, &b.m, sizeof a.m) == 0;
}
}  // namespace

bool StaticBatches::Member::operator==(const Member& o) const {
    return renderer == o.renderer && subMesh == o.subMesh && mesh == o.mesh && meshVersion == o.meshVersion &&
           SameMatrix(model, o.model) && lightmapST.x == o.lightmapST.x && lightmapST.y == o.lightmapST.y &&
           lightmapST.z == o.lightmapST.z && lightmapST.w == o.lightmapST.w;
}

bool StaticBatches::Still(const DrawItem& it, int64_t frame) {
    Track& t = tracks[TrackId(it)];
    const bool same =
        t.mesh == it.mesh && t.meshVersion == it.mesh->version() && SameMatrix(t.model, it.model);
    if (t.seenFrame != frame) {
        // Counted once a frame, whichever camera sees it first; missing a frame starts the count again.
        t.stillFrames = same && t.seenFrame == frame - 1 ? t.stillFrames + 1 : 0;
        t.seenFrame = frame;
        t.mesh = it.mesh;
        t.meshVersion = it.mesh->version();
        t.model = it.model;
        return t.stillFrames >= kStillFrames;
    }
    // A second camera this frame: still only if it sees the same pose the first one did.
    return same && t.stillFrames >= kStillFrames;
}

void StaticBatches::Build(Batch& b) {
    std::vector<Vec3> verts, norms;
    std::vector<Vec2> uvs, uvs2;
    std::vector<Color> colors;
    std::vector<int> tris;
    for (const Member& m : b.members) {
        const Mesh& mesh = *m.mesh;
        const auto& v = mesh.vertices();
        const auto& n = mesh.normals();
        const auto& uv = mesh.uv();
        const auto& uv2 = mesh.uv2();
        const auto& c = mesh.colors();
        // The same normal matrix the shader is given for an item drawn alone.
        const glm::mat3 nm = glm::mat3(glm::transpose(glm::inverse(m.model.m)));
        const int base = int(verts.size());
        for (size_t i = 0; i < v.size(); ++i) {
            verts.push_back(m.model.MultiplyPoint(v[i]));
            const Vec3 nn = i < n.size() ? n[i] : Vec3{0, 0, -1};
            const glm::vec3 w = nm * glm::vec3(nn.x, nn.y, nn.z);
            norms.push_back({w.x, w.y, w.z});
            uvs.push_back(i < uv.size() ? uv[i] : Vec2{});
            // A member without lightmap coordinates is baked from above, as the shader would place it.
            const Vec2 l = uv2.empty()      ? Vec2{verts.back().x, verts.back().z}
                           : i < uv2.size() ? uv2[i]
                                            : Vec2{};
            uvs2.push_back({l.x * m.lightmapST.x + m.lightmapST.z, l.y * m.lightmapST.y + m.lightmapST.w});
            colors.push_back(i < c.size() ? c[i] : Color::white());
        }
        for (int index : mesh.GetTriangles(m.subMesh)) tris.push_back(base + index);
    }
    if (!b.merged) {
        b.merged = std::make_shared<Mesh>();
        b.merged->name = "StaticBatch";
    }
    Mesh& out = *b.merged;
    out.Clear();
    out.SetVertices(std::move(verts));
    out.SetNormals(std::move(norms));
    out.SetUVs(0, std::move(uvs));
    out.SetUVs(1, std::move(uvs2));
    out.SetColors(std::move(colors));
    out.SetTriangles(std::move(tris));
    out.RecalculateBounds();
}

void StaticBatches::Fold(std::vector<DrawItem>& items, int64_t frame, uint64_t camera,
                         std::vector<uint32_t>* parts) {
    if (parts && parts->size() != items.size()) parts = nullptr;  // not in step: merged as if none were given
    stats = {};
    // Which batch each item would join; groups of one stay as they are.
    std::map<Key, std::vector<size_t>> groups;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        if (!it.mesh || !it.material || it.queue >= 2500 || it.doubleSided) continue;
        if (it.mesh->vertexCount() > kMaxMemberVertices) continue;
        if (!Still(it, frame)) continue;
        const Texture* tex = it.mainTexture ? it.mainTexture : it.material->GetTexture("_MainTex").get();
        groups[{camera, it.material, tex, it.queue, parts ? (*parts)[i] : 0u, it.lightmap, it.receiveShadows}]
            .push_back(i);
    }
    std::vector<int> batchAt(items.size(), -1);  // -1: kept; -2: folded away; else the group's index
    std::vector<DrawItem> merged;
    for (auto& [key, indices] : groups) {
        if (indices.size() < 2) continue;
        std::vector<Member> members;
        members.reserve(indices.size());
        for (size_t i : indices) {
            const DrawItem& it = items[i];
            members.push_back({it.renderer ? it.renderer->Serial() : 0, it.subMesh, it.mesh,
                               it.mesh->version(), it.model, it.lightmapST});
        }
        std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
            return a.renderer != b.renderer ? a.renderer < b.renderer : a.subMesh < b.subMesh;
        });
        Batch& b = batches[key];
        b.usedFrame = frame;
        if (!b.merged || b.members != members) {
            b.members = std::move(members);
            Build(b);
            ++stats.rebuilt;
        }
        // Drawn where its farthest member was (the list is sorted front to back), as that member: a batch
        // is mostly a floor or walls, and what stands on or before any of its members then covers its
        // pixels first, so the floor under it fails the depth test instead of being lit and drawn over.
        const size_t at = indices.back();
        DrawItem item = items[at];
        item.mesh = b.merged.get();
        item.subMesh = 0;
        item.model = Matrix4x4{};
        item.lightmapST = {1, 1, 0, 0};
        for (size_t k : indices) batchAt[k] = -2;
        batchAt[at] = int(merged.size());
        merged.push_back(item);
        ++stats.batches;
        stats.folded += int(indices.size());
    }
    if (!merged.empty()) {
        size_t out = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (batchAt[i] == -2) continue;
            // A merged item stands where its farthest member did, whose part is the group's.
            if (parts) (*parts)[out] = (*parts)[i];
            items[out++] = batchAt[i] >= 0 ? merged[size_t(batchAt[i])] : items[i];
        }
        items.resize(out);
        if (parts) parts->resize(out);
    }
    // What has not been seen for a while is forgotten, so destroyed renderers and unused batches go.
    if (frame - prunedFrame >= 120) {
        prunedFrame = frame;
        std::erase_if(tracks, [frame](const auto& t) { return t.second.seenFrame < frame - 60; });
        std::erase_if(batches, [frame](const auto& b) { return b.second.usedFrame < frame - 60; });
    }
}

}  // namespace engine
