// MeshRenderer: one draw item per sub-mesh of the object's mesh.
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cstring>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BoundsMath.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter* MeshRenderer::Filter() const {
    if (filter && filterLife && filterLife->target) return filter;
    filter = GetComponent<MeshFilter>();
    filterLife = filter ? filter->Life() : nullptr;
    return filter;
}

Bounds MeshRenderer::bounds() const {
    auto* f = Filter();
    if (!f || !f->sharedMesh) return Renderer::bounds();
    const Bounds& local = f->sharedMesh->bounds();
    uint64_t pose = transform().worldVersion();
    BoundsCache& c = boundsCache;
    if (c.poseVersion != pose || std::memcmp(&c.local, &local, sizeof(Bounds)) != 0) {
        c.poseVersion = pose;
        c.local = local;
        c.world = TransformBounds(local, transform().localToWorldMatrix());
    }
    return c.world;
}

void MeshRenderer::CullingSphere(Vec3& centre, float& radius) const {
    auto* f = Filter();
    if (!f || !f->sharedMesh) {
        Renderer::CullingSphere(centre, radius);
        return;
    }
    const Bounds& local = f->sharedMesh->bounds();
    uint64_t pose = transform().worldVersion();
    SphereCache& c = sphereCache;
    if (c.poseVersion != pose || std::memcmp(&c.local, &local, sizeof(Bounds)) != 0) {
        c.poseVersion = pose;
        c.local = local;
        const Matrix4x4 m = transform().localToWorldMatrix();
        c.centre = m.MultiplyPoint(local.center);
        // The farthest corner of the carried box from its centre; opposite corners lie as far, so four do.
        const Vec3 e = local.extents;
        float farthest = 0;
        for (Vec3 corner :
             {Vec3{e.x, e.y, e.z}, Vec3{-e.x, e.y, e.z}, Vec3{e.x, -e.y, e.z}, Vec3{e.x, e.y, -e.z}})
            farthest = std::max(farthest, m.MultiplyVector(corner).magnitude());
        c.radius = farthest;
    }
    centre = c.centre;
    radius = c.radius;
}

void MeshRenderer::Emit(DrawContext& ctx) {
    auto* f = Filter();
    if (!f || !f->sharedMesh || f->sharedMesh->vertexCount() == 0) return;
    EmitMesh(ctx, *f->sharedMesh, transform().localToWorldMatrix());
}

int MeshRenderer::CountItems() {
    auto* f = Filter();
    if (!f || !f->sharedMesh || f->sharedMesh->vertexCount() == 0) return 0;
    int n = 0;
    for (int s = 0; s < f->sharedMesh->subMeshCount(); ++s) n += !f->sharedMesh->GetTriangles(s).empty();
    return n;
}

VQZ_COMPONENT(MeshRenderer, engine::Renderer) {}

}  // namespace engine
