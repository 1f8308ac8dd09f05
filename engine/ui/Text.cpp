// Text mesh building from the text layout.
#include "engine/ui/Text.h"

#include <algorithm>
#include <typeinfo>

#include "engine/content/Reflection.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

VQZ_COMPONENT(Text, Graphic) {
    VQZ_FIELDS(r, text, font, fontSize, fontStyle, lineSpacing, supportRichText, alignment,
               horizontalOverflow, verticalOverflow, resizeTextForBestFit, resizeTextMinSize,
               resizeTextMaxSize);
}

void Text::SetText(std::string value) {
    text = std::move(value);
    SetVerticesDirty();
}

float Text::PixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? std::max(c->scaleFactor(), 0.01f) : 1.0f;
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    if (RectTransform* rt = rectTransform()) s.box = rt->rect();
    s.color = VertexColor();
    s.pixelsPerUnit = PixelsPerUnit();
    s.bestFit = resizeTextForBestFit;
    s.bestFitMinSize = resizeTextMinSize;
    s.bestFitMaxSize = resizeTextMaxSize;
    return s;
}

const TextLayoutResult& Text::ForceLayout() {
    TextLayoutSettings settings = Settings();
    if (layoutMade && text == layoutText && settings == layoutSettings) return lastLayout;
    lastLayout = TextLayout::Generate(text, settings);
    ++layoutNumber;
    layoutText = text;
    layoutSettings = std::move(settings);
    layoutMade = true;
    return lastLayout;
}

float Text::preferredWidth() const {
    return TextLayout::PreferredWidth(text, Settings());
}
float Text::preferredHeight() const {
    return TextLayout::PreferredHeight(text, Settings());
}

std::shared_ptr<Texture> Text::mainTexture() const {
    return textureForSlot(0);
}

std::shared_ptr<Texture> Text::textureForSlot(int slot) const {
    if (slot >= 0 && slot < int(slotFonts.size())) return slotFonts[size_t(slot)]->atlas();
    return Texture::White();
}

bool Text::AtlasChangedSinceBuild() const {
    for (size_t i = 0; i < slotFonts.size(); ++i) {
        auto atlas = slotFonts[i]->atlas();
        if (atlas->width() != slotAtlasSizes[i].first || atlas->height() != slotAtlasSizes[i].second)
            return true;
    }
    return false;
}

bool Text::CollectMeshInputs(MeshInputs& in) {
    if (typeid(*this) != typeid(Text)) return false;
    RectTransform* rt = rectTransform();
    in.Add(rt != nullptr);
    if (!rt) return true;
    ForceLayout();
    in.Add(layoutNumber);
    for (const auto& f : slotFonts) {
        auto atlas = f->atlas();
        in.Add(atlas->width());
        in.Add(atlas->height());
    }
    return true;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    slotFonts.clear();
    slotAtlasSizes.clear();
    if (!rectTransform()) return;
    ForceLayout();
    // Texture coordinates are read after every glyph of this text is in its atlas; an atlas that grows
    // later (for another text) is noticed by AtlasChangedSinceBuild.
    for (const TextGlyph& g : lastLayout.glyphs) {
        auto it = std::find(slotFonts.begin(), slotFonts.end(), g.font);
        int slot = int(it - slotFonts.begin());
        if (it == slotFonts.end()) slotFonts.push_back(g.font);
        auto atlas = g.font->atlas();
        float aw = float(std::max(atlas->width(), 1)), ah = float(std::max(atlas->height(), 1));
        Vec2 uvMin{g.atlasPixels.x / aw, g.atlasPixels.y / ah};
        Vec2 uvMax{g.atlasPixels.xMax() / aw, g.atlasPixels.yMax() / ah};
        UIVertex q[4] = {UIVertex::Make(g.corners[0], g.color, {uvMin.x, uvMax.y}, slot),
                         UIVertex::Make(g.corners[1], g.color, {uvMax.x, uvMax.y}, slot),
                         UIVertex::Make(g.corners[2], g.color, {uvMax.x, uvMin.y}, slot),
                         UIVertex::Make(g.corners[3], g.color, {uvMin.x, uvMin.y}, slot)};
        vh.AddUIVertexQuad(q);
    }
    for (auto& f : slotFonts) slotAtlasSizes.push_back({f->atlas()->width(), f->atlas()->height()});
}

}  // namespace engine
