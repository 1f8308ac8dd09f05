// SpriteRenderer quad.
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BoundsMath.h"

namespace engine {

// Places a sprite's rectangle in the world so that its pivot sits at the object's origin. The
// bounds come from the sprite's size alone, without the quad, while Emit refills the one member
// mesh with world-space corners on each call and passes it to EmitDynamic. CountItems repeats
// Emit's test for a sprite and texture, so the two must change together.
Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    Vec2 s = sprite->size();
    Vec3 centre{(0.5f - sprite->pivot.x) * s.x, (0.5f - sprite->pivot.y) * s.y, 0};
    return TransformBounds(Bounds(centre, {s.x, s.y, 0}), transform().localToWorldMatrix());
}

void SpriteRenderer::Emit(DrawContext& ctx) {
    if (!sprite || !sprite->texture) return;
    Vec2 s = sprite->size();
    float x0 = -sprite->pivot.x * s.x, y0 = -sprite->pivot.y * s.y, x1 = x0 + s.x, y1 = y0 + s.y;
    Vec4 uv = sprite->uvRect();
    // Flipping swaps texture coordinates rather than corners, so pivot, bounds and triangle
    // winding stay the same.
    float u0 = flipX ? uv.z : uv.x, u1 = flipX ? uv.x : uv.z, v0 = flipY ? uv.w : uv.y,
          v1 = flipY ? uv.y : uv.w;
    Matrix4x4 m = transform().localToWorldMatrix();
    quad.Clear();
    quad.SetVertices({m.MultiplyPoint({x0, y0, 0}), m.MultiplyPoint({x1, y0, 0}),
                      m.MultiplyPoint({x0, y1, 0}), m.MultiplyPoint({x1, y1, 0})});
    quad.SetUVs(0, {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}});
    quad.SetColors({color, color, color, color});
    quad.SetTriangles({0, 3, 1, 3, 0, 2});
    quad.RecalculateBounds();
    EmitDynamic(ctx, quad, sprite->texture.get());
}

int SpriteRenderer::CountItems() {
    return CountDynamic(sprite && sprite->texture);
}

VQZ_COMPONENT(SpriteRenderer, engine::Renderer) {
    VQZ_FIELDS(r, sprite, color, flipX, flipY);
}

}  // namespace engine
