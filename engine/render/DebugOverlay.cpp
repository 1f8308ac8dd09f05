// DebugOverlay: the frame's labels and their drawing as overlay batches.
#include "engine/render/DebugOverlay.h"

#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/OverlayBatches.h"

namespace engine {

namespace {
// Collects the labels asked for during a frame and turns them into textured quads when the overlay
// is drawn. DrawLabel registers Draw as an overlay source on first use and starts a new list when
// the frame number changes; Draw later reads that list from the shared State. Clear empties the
// list but leaves the source registered.
struct State {
    std::vector<DebugOverlay::Label> labels;
    int64_t frame = -1;
    bool sourceAdded = false;
};
State& S() {
    static State s;
    return s;
}
int64_t FrameNow() {
    World* world = World::CurrentOrNull();
    // Without a world the frame reads as 0, so labels asked for then count as belonging to one
    // frame.
    return world ? world->frameCount : 0;
}

void Draw(std::vector<OverlayBatch>& out, int, int screenHeight) {
    for (const DebugOverlay::Label& label : S().labels) {
        auto font = Font::Get("DejaVuSans", std::max(1, label.fontSize));
        if (!font) continue;
        OverlayBatch batch;
        const Color32 colour = Color32::From(label.color);
        float penX = label.rect.x;
        // Top-left rectangles; the overlay counts from the bottom.
        const float baseline =
            static_cast<float>(screenHeight) - label.rect.y - static_cast<float>(font->ascent());
        for (uint32_t cp : Font::DecodeUtf8(label.text)) {
            const Font::AtlasGlyph& g = font->AtlasEntry(cp);
            auto atlas = font->atlas();
            if (!atlas || atlas->width() == 0 || atlas->height() == 0) break;
            const float aw = static_cast<float>(atlas->width()), ah = static_cast<float>(atlas->height());
            const float x0 = penX + static_cast<float>(g.left), y1 = baseline + static_cast<float>(g.top);
            const float x1 = x0 + g.pixels.width, y0 = y1 - g.pixels.height;
            // Text is cut, not wrapped: the first glyph that would cross the right edge ends the
            // label.
            if (x1 > label.rect.x + label.rect.width) break;
            const uint32_t base = static_cast<uint32_t>(batch.vertices.size());
            const Vec2 uv0{g.pixels.x / aw, g.pixels.y / ah},
                uv1{(g.pixels.x + g.pixels.width) / aw, (g.pixels.y + g.pixels.height) / ah};
            batch.vertices.push_back({{x0, y0}, {uv0.x, uv0.y}, colour});
            batch.vertices.push_back({{x1, y0}, {uv1.x, uv0.y}, colour});
            batch.vertices.push_back({{x1, y1}, {uv1.x, uv1.y}, colour});
            batch.vertices.push_back({{x0, y1}, {uv0.x, uv1.y}, colour});
            // Two triangles share the quad's four corners. base shifts them past earlier glyphs,
            // so the second glyph uses 4, 5, 6 and 4, 6, 7.
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(base + i);
            penX += static_cast<float>(g.advance);
            batch.texture = atlas;
        }
        // A label that produced no glyph quads adds no batch.
        if (!batch.vertices.empty()) out.push_back(std::move(batch));
    }
}
}  // namespace

void DebugOverlay::EnsureSource() {
    // Registering Draw a second time would add the same labels to the overlay twice.
    if (S().sourceAdded) return;
    S().sourceAdded = true;
    // Over every canvas.
    OverlayBatches::AddSource(1 << 20, &Draw);
}

void DebugOverlay::DrawLabel(Rect rect, std::string text, int fontSize, Color color) {
    EnsureSource();
    const int64_t frame = FrameNow();
    // The first label of a new frame discards the previous list, so a frame that asks for none
    // leaves the old labels in place.
    if (frame != S().frame) {
        S().labels.clear();
        S().frame = frame;
    }
    S().labels.push_back({rect, std::move(text), fontSize, color});
}

const std::vector<DebugOverlay::Label>& DebugOverlay::Labels() {
    return S().labels;
}

void DebugOverlay::Clear() {
    S().labels.clear();
    // -1 differs from the 0 used without a world, so the next DrawLabel there starts a fresh list.
    S().frame = -1;
}

}  // namespace engine
