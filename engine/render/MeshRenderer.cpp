// MeshRenderer: one draw item per sub-mesh of the object's mesh.
#include "engine/render/MeshRenderer.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BoundsMath.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    auto* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh) return Renderer::bounds();
    return TransformBounds(f->sharedMesh->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::Emit(DrawContext& ctx) {
    auto* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh || f->sharedMesh->vertexCount() == 0) return;
    EmitMesh(ctx, *f->sharedMesh, transform().localToWorldMatrix());
}

VQZ_COMPONENT(MeshRenderer, engine::Renderer) {}

}  // namespace engine
