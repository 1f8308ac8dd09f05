// Batches of the UI for the overlay pass.
#include "engine/ui/UIRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

// Turns the meshes of UI graphics into overlay batches with tinted colours and screen positions.
// Registration adds BuildBatches as an overlay source, and a static flag keeps later calls from
// adding it again. Each build runs the canvas update first, then walks layers and graphics in
// order, while BatchFor joins consecutive triangles that share texture and clipping.
void UIRenderer::EnsureRegistered() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    OverlayBatches::AddSource(kOverlayOrder,
                              [](std::vector<OverlayBatch>& out, int, int) { BuildBatches(out); });
}

namespace {
// Only the last batch can be extended, because joining an earlier one would change the drawing
// order: textures A, B, A give three batches. firstOfUi keeps UI triangles out of batches that
// were in the list before. The returned reference holds only until the next push into the list.
OverlayBatch& BatchFor(std::vector<OverlayBatch>& out, size_t firstOfUi, const std::shared_ptr<Texture>& tex,
                       bool clip, Rect clipRect) {
    if (out.size() > firstOfUi) {
        OverlayBatch& last = out.back();
        if (last.texture == tex && last.clip == clip && (!clip || last.clipRect == clipRect) &&
            !last.additive)
            return last;
    }
    OverlayBatch b;
    b.texture = tex;
    b.clip = clip;
    b.clipRect = clipRect;
    out.push_back(std::move(b));
    return out.back();
}
}  // namespace

void UIRenderer::BuildBatches(std::vector<OverlayBatch>& out) {
    CanvasUpdate::Run();
    const size_t firstOfUi = out.size();
    for (const CanvasUpdate::Layer& layer : CanvasUpdate::Layers()) {
        Canvas* canvas = layer.canvas.get();
        if (!canvas) continue;
        for (const Ref<Graphic>& ref : layer.graphics) {
            Graphic* g = ref.get();
            if (!g || g->mesh().empty()) continue;
            Color tint = g->rendererColor();
            if (g->material() && g->material()->HasColor("_Color")) tint = tint * g->material()->color();
            float alpha = tint.a * CanvasGroup::AlphaOf(g->gameObject());
            if (alpha <= 0.0f) continue;
            Rect clip;
            bool clipped = RectMask::ClipRectFor(g->gameObject(), clip);
            // An empty clip rectangle leaves nothing to draw.
            if (clipped && (clip.width <= 0 || clip.height <= 0)) continue;
            Vec2 uvOffset, uvScale{1, 1};
            if (g->material()) {
                uvOffset = g->material()->GetTextureOffset("_MainTex");
                uvScale = g->material()->GetTextureScale("_MainTex");
            }
            Matrix4x4 toWorld = g->transform().localToWorldMatrix();
            const auto& tris = g->mesh();
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                std::shared_ptr<Texture> tex = g->textureForSlot(tris[i].textureSlot);
                // Looked up per triangle, since the texture slot can change within one mesh.
                OverlayBatch& b = BatchFor(out, firstOfUi, tex, clipped, clip);
                for (size_t k = i; k < i + 3; ++k) {
                    const UIVertex& v = tris[k];
                    Color c = v.color.ToColor();
                    // The group's alpha is already folded into alpha, so it fades the vertex
                    // without darkening its colour.
                    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * alpha};
                    OverlayVertex ov;
                    ov.position = canvas->WorldToScreenPoint(toWorld.MultiplyPoint(v.position));
                    ov.uv = {v.uv0.x * uvScale.x + uvOffset.x, v.uv0.y * uvScale.y + uvOffset.y};
                    ov.color = Color32::From(c);
                    // Taken before the push, so the index names the vertex added next.
                    b.indices.push_back(uint32_t(b.vertices.size()));
                    b.vertices.push_back(ov);
                }
            }
        }
    }
}

}  // namespace engine
