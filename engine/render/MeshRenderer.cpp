// MeshRenderer: one draw item per sub-mesh of the object's mesh.
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BoundsMath.h"
#include "engine/render/Camera.h"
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

namespace {
// Half the size on screen, in pixels, of a sphere seen by `camera`; very large when the camera is inside it.
float RadiusOnScreen(const Camera& camera, const DrawContext& ctx, Vec3 centre, float radius) {
    float halfHeight = float(camera.pixelHeight()) * 0.5f;
    if (camera.orthographic) return radius / std::max(camera.orthographicSize, 1e-6f) * halfHeight;
    float depth = Vec3::Dot(centre - ctx.cameraPosition, ctx.cameraForward);
    if (depth <= radius) return std::numeric_limits<float>::max();
    return radius / (depth * std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f)) * halfHeight;
}
}  // namespace

void MeshRenderer::Emit(DrawContext& ctx) {
    auto* f = Filter();
    if (!f || !f->sharedMesh || f->sharedMesh->vertexCount() == 0) return;
    const Mesh* mesh = f->sharedMesh.get();
    if (ctx.camera) {
        // Far or small round shapes are drawn with fewer sides, which no one can see.
        Vec3 centre;
        float radius = 0;
        CullingSphere(centre, radius);
        mesh = mesh->DetailFor(RadiusOnScreen(*ctx.camera, ctx, centre, radius));
    }
    EmitMesh(ctx, *mesh, transform().localToWorldMatrix());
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
