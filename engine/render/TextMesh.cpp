// TextMesh layout: lines, alignment, anchor and one quad per glyph from the atlas.
#include "engine/render/TextMesh.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BoundsMath.h"

namespace engine {

// Turns a string into one textured quad per visible glyph and hands the quads to the renderer in
// world space. Layout works in font pixels with y up and the anchor at the origin, scales by the
// character size, and keeps the result in glyphs together with a copy of the inputs it was made
// from, so it returns early while nothing has changed. Emit, size and CountItems call it first;
// Emit then builds placed from glyphs on each call, because the transform and the atlas height can
// change without a new layout.
void TextMesh::Layout() {
    if (fontRef && laidOutText == text && laidOutFont == font && laidOutSize == fontSize &&
        laidOutChar == characterSize && laidOutSpacing == lineSpacing && laidOutAnchor == anchor &&
        laidOutAlignment == alignment && laidOutColor == color)
        return;
    laidOutText = text;
    laidOutFont = font;
    laidOutSize = fontSize;
    laidOutChar = characterSize;
    laidOutSpacing = lineSpacing;
    laidOutAnchor = anchor;
    laidOutAlignment = alignment;
    laidOutColor = color;
    fontRef = Font::Get(font, fontSize);
    Font& f = *fontRef;
    // With characterSize 0.1 a font pixel is 0.01 world units, so 32 font pixels span 0.32.
    const float unit = characterSize / 10.0f;  // world units per font pixel

    // Starting with one line gives empty text a height of one line and a width of zero. Dropping
    // '\r' below makes "\r\n" a single break.
    std::vector<std::vector<uint32_t>> lines(1);
    for (uint32_t cp : Font::DecodeUtf8(text)) {
        if (cp == '\n') {
            lines.emplace_back();
        } else if (cp != '\r') {
            lines.back().push_back(cp);
        }
    }
    std::vector<int> widths;
    for (const auto& line : lines) {
        int w = 0;
        for (size_t i = 0; i < line.size(); ++i)
            w += f.GetGlyph(line[i]).advance + (i ? f.GetKerning(line[i - 1], line[i]) : 0);
        widths.push_back(w);
    }
    int maxW = 0;
    for (int w : widths) maxW = std::max(maxW, w);
    float lineH = float(f.lineHeight()) * lineSpacing;
    float totalH = lineH * float(lines.size());
    laidOutExtent = {float(maxW) * unit, totalH * unit};

    int a = static_cast<int>(anchor);
    // Relies on TextAnchor's order, three columns by three rows from the top. MiddleCenter is 4: 4
    // % 3 = 1 gives ax 0.5, and 4 / 3 = 1 gives ay 0.5. LowerRight is 8, giving 1 and 0.
    float ax = (a % 3) * 0.5f, ay = 1.0f - float(a / 3) * 0.5f;  // anchor point within the block
    float originX = -ax * float(maxW),
          originTop = (1 - ay) * totalH;  // block top-left relative to anchor, y up

    std::vector<Vec3> v;
    std::vector<Vec2> uv;
    std::vector<Color> c;
    std::vector<int> t;
    // u is divided by this width for good, so the layout relies on the atlas growing in height
    // only.
    const float aw = float(f.atlas()->width());
    for (size_t li = 0; li < lines.size(); ++li) {
        // Shifts a line within the block: at 60 pixels in a block of 100, Center moves it by 20
        // and Right by 40.
        float alignShift = alignment == TextAlignment::Left
                               ? 0
                               : (float(maxW - widths[li]) * (alignment == TextAlignment::Center ? 0.5f : 1));
        float penX = originX + alignShift;
        float baseline = originTop - float(f.ascent()) - lineH * float(li);
        for (size_t i = 0; i < lines[li].size(); ++i) {
            uint32_t cp = lines[li][i];
            // Kerning and advance must add up as in the width loop above, or aligned lines drift
            // from their measured widths.
            if (i) penX += float(f.GetKerning(lines[li][i - 1], cp));
            const Font::AtlasGlyph& g = f.AtlasEntry(cp);
            // A glyph without a picture gets no quad but still moves the pen below.
            if (g.pixels.width > 0) {
                float x0 = penX + float(g.left), y1 = baseline + float(g.top);
                float x1 = x0 + g.pixels.width, y0 = y1 - g.pixels.height;
                int base = int(v.size());
                v.insert(v.end(), {{x0 * unit, y0 * unit, 0},
                                   {x1 * unit, y0 * unit, 0},
                                   {x0 * unit, y1 * unit, 0},
                                   {x1 * unit, y1 * unit, 0}});
                uv.insert(uv.end(), {{g.pixels.x / aw, g.pixels.y},
                                     {g.pixels.xMax() / aw, g.pixels.y},
                                     {g.pixels.x / aw, g.pixels.yMax()},
                                     {g.pixels.xMax() / aw, g.pixels.yMax()}});
                c.insert(c.end(), {color, color, color, color});
                t.insert(t.end(), {base, base + 3, base + 1, base + 3, base, base + 2});
            }
            penX += float(g.advance);
        }
    }
    // v in pixels of the atlas height is fixed up at emit time, since the atlas may grow meanwhile.
    glyphs.Clear();
    glyphs.SetVertices(std::move(v));
    glyphs.SetUVs(0, std::move(uv));
    glyphs.SetColors(std::move(c));
    glyphs.SetTriangles(std::move(t));
    glyphs.RecalculateBounds();
}

Vec2 TextMesh::size() {
    Layout();
    return laidOutExtent;
}

Bounds TextMesh::bounds() const {
    // The box comes from the glyph quads, so it can differ from size(), which counts advances and
    // full line heights.
    return TransformBounds(glyphs.bounds(), transform().localToWorldMatrix());
}

void TextMesh::Emit(DrawContext& ctx) {
    Layout();
    if (glyphs.vertexCount() == 0) return;
    // Texture v is stored in atlas pixels; normalise by the atlas height now and place in the world.
    Matrix4x4 m = transform().localToWorldMatrix();
    float ah = float(fontRef->atlas()->height());
    std::vector<Vec3> world;
    std::vector<Vec2> uv = glyphs.uv();
    for (const Vec3& p : glyphs.vertices()) world.push_back(m.MultiplyPoint(p));
    for (Vec2& u : uv) u.y /= ah;
    placed.Clear();
    placed.SetVertices(std::move(world));
    placed.SetUVs(0, std::move(uv));
    placed.SetColors(glyphs.colors());
    placed.SetTriangles(glyphs.GetTriangles(0));
    placed.RecalculateBounds();
    EmitDynamic(ctx, placed, fontRef->atlas().get());
}

int TextMesh::CountItems() {
    Layout();
    return CountDynamic(glyphs.vertexCount() > 0);
}

// These are the eight fields Layout compares. A new field that affects the quads must be compared
// and stored there too, or changing it alone keeps the old layout.
VQZ_COMPONENT(TextMesh, engine::Renderer) {
    VQZ_FIELDS(r, text, font, fontSize, characterSize, lineSpacing, anchor, alignment, color);
}

}  // namespace engine
