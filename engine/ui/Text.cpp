// Text mesh building from the text layout.
#include "engine/ui/Text.h"

#include <algorithm>
#include <typeinfo>

#include "engine/content/Reflection.h"
#include "engine/core/SameBits.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns a string and its style values into textured glyph quads, redoing work only when an input
// has changed. Setters go through Changed, which bumps a counter and marks the graphic.
// ForceLayout keeps the last layout together with the inputs it came from, and OnPopulateMesh
// turns its glyphs into quads, giving each font a texture slot. CollectMeshInputs and
// OutsideInputsChanged report what the mesh depends on, including the canvas scale and atlas sizes
// that no setter of this class sees.
VQZ_COMPONENT(Text, Graphic) {
    Text::DefineFields(r);
}

void Text::DefineFields(TypeBuilderFor<Text>& r) {
    r.Field("text", &Text::content);
    r.Field("font", &Text::fontName);
    r.Field("fontSize", &Text::size);
    r.Field("fontStyle", &Text::style);
    r.Field("lineSpacing", &Text::spacing);
    r.Field("supportRichText", &Text::richText);
    r.Field("alignment", &Text::anchor);
    r.Field("horizontalOverflow", &Text::horizontalWrap);
    r.Field("verticalOverflow", &Text::verticalWrap);
    r.Field("resizeTextForBestFit", &Text::bestFit);
    r.Field("resizeTextMinSize", &Text::bestFitMin);
    r.Field("resizeTextMaxSize", &Text::bestFitMax);
}

void Text::Changed() {
    // KeptPreferred compares this counter instead of every value, so a setter that skipped Changed
    // would leave stale preferred sizes.
    ++valueChanges;
    SetVerticesDirty();
    SizeInputChanged();
}

void Text::SetText(std::string value) {
    if (AssignIfChanged(content, std::move(value))) Changed();
}
void Text::SetFont(std::string name) {
    if (AssignIfChanged(fontName, std::move(name))) Changed();
}
void Text::SetFontSize(int value) {
    if (AssignIfChanged(size, value)) Changed();
}
void Text::SetFontStyle(FontStyle value) {
    if (AssignIfChanged(style, value)) Changed();
}
void Text::SetLineSpacing(float value) {
    if (AssignIfChanged(spacing, value)) Changed();
}
void Text::SetSupportRichText(bool on) {
    if (AssignIfChanged(richText, on)) Changed();
}
void Text::SetAlignment(TextAnchor value) {
    if (AssignIfChanged(anchor, value)) Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (AssignIfChanged(horizontalWrap, value)) Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (AssignIfChanged(verticalWrap, value)) Changed();
}
void Text::SetResizeTextForBestFit(bool on) {
    if (AssignIfChanged(bestFit, on)) Changed();
}
void Text::SetResizeTextMinSize(int value) {
    if (AssignIfChanged(bestFitMin, value)) Changed();
}
void Text::SetResizeTextMaxSize(int value) {
    if (AssignIfChanged(bestFitMax, value)) Changed();
}

bool Text::InputsBehindSetters() const {
    // A derived class may have inputs that do not pass through these setters, so the answer is
    // true for this exact type only.
    return typeid(*this) == typeid(Text);
}

float Text::PixelsPerUnit() const {
    Canvas* c = canvas();
    // A scale of 0 is raised to 0.01; without a canvas the scale is 1.
    return c ? std::max(c->scaleFactor(), 0.01f) : 1.0f;
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    s.font = fontName;
    s.fontSize = size;
    s.fontStyle = style;
    s.lineSpacing = spacing;
    s.richText = richText;
    s.alignment = anchor;
    s.horizontalOverflow = horizontalWrap;
    s.verticalOverflow = verticalWrap;
    if (RectTransform* rt = rectTransform()) s.box = rt->rect();
    // The colour is part of the settings, so a new vertex colour also leads to a new layout.
    s.color = VertexColor();
    s.pixelsPerUnit = PixelsPerUnit();
    s.bestFit = bestFit;
    s.bestFitMinSize = bestFitMin;
    s.bestFitMaxSize = bestFitMax;
    return s;
}

const TextLayoutResult& Text::ForceLayout() {
    TextLayoutSettings settings = Settings();
    // layoutMade is needed for the first call, when the empty starting records could equal the
    // real inputs. The returned reference points at lastLayout, which a later layout overwrites in
    // place.
    if (layoutMade && content == layoutText && settings == layoutSettings) return lastLayout;
    lastLayout = TextLayout::Generate(content, settings);
    ++layoutNumber;
    layoutText = content;
    layoutSettings = std::move(settings);
    layoutMade = true;
    return lastLayout;
}

float Text::KeptPreferred(KeptSize& kept, bool width) const {
    // A preferred size is worked out from the values, the box and the canvas's scale only (fonts are kept
    // for good), so it stands while none of them moved (templates write only the texts they are building).
    RectTransform* rt = rectTransform();
    const Rect box = rt ? rt->rect() : Rect{};
    const float ppu = PixelsPerUnit();
    // A fresh record holds the largest uint64_t while valueChanges starts at 0, so the first
    // request is always worked out. Width and height have separate records, since each stores its
    // own value.
    if (kept.changes == valueChanges && SameBits(kept.box, box) && SameBits(kept.pixelsPerUnit, ppu))
        return kept.value;
    const TextLayoutSettings s = Settings();
    kept.value = width ? TextLayout::PreferredWidth(content, s) : TextLayout::PreferredHeight(content, s);
    kept.changes = valueChanges;
    kept.box = box;
    kept.pixelsPerUnit = ppu;
    return kept.value;
}

float Text::preferredWidth() const {
    return KeptPreferred(keptWidth, true);
}
float Text::preferredHeight() const {
    return KeptPreferred(keptHeight, false);
}

std::shared_ptr<Texture> Text::mainTexture() const {
    return textureForSlot(0);
}

std::shared_ptr<Texture> Text::textureForSlot(int slot) const {
    // Before the first build, or for a text without glyphs, slotFonts is empty and slot 0 gives
    // the white texture.
    if (slot >= 0 && slot < int(slotFonts.size())) return slotFonts[size_t(slot)]->atlas();
    return Texture::White();
}

bool Text::AtlasChangedSinceBuild() const {
    for (size_t i = 0; i < slotFonts.size(); ++i) {
        auto atlas = slotFonts[i]->atlas();
        // The two lists run in parallel, entry i of each belonging to the same slot.
        // OnPopulateMesh clears and refills them together, which keeps this index valid.
        if (atlas->width() != slotAtlasSizes[i].first || atlas->height() != slotAtlasSizes[i].second)
            return true;
    }
    return false;
}

bool Text::OutsideInputsChanged() const {
    return !SameBits(PixelsPerUnit(), gatheredPixelsPerUnit) || AtlasChangedSinceBuild();
}

bool Text::CollectMeshInputs(MeshInputs& in) {
    if (typeid(*this) != typeid(Text)) return false;
    // Recorded before the early return below, so OutsideInputsChanged has a current scale to
    // compare with even without a rectangle.
    gatheredPixelsPerUnit = PixelsPerUnit();
    RectTransform* rt = rectTransform();
    in.Add(rt != nullptr);
    if (!rt) return true;
    ForceLayout();
    // The number stands in for the whole layout, as it moves only when ForceLayout makes a new
    // one.
    in.Add(layoutNumber);
    // These are the fonts of the last build. A font that is new to the text is not listed yet, but
    // it comes with a new layout, whose number already differs.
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
    // The layout must come before the loop, because the loop divides by atlas sizes that have to
    // be final for this text.
    ForceLayout();
    // Texture coordinates are read after every glyph of this text is in its atlas; an atlas that grows
    // later (for another text) is noticed by AtlasChangedSinceBuild.
    for (const TextGlyph& g : lastLayout.glyphs) {
        auto it = std::find(slotFonts.begin(), slotFonts.end(), g.font);
        // Slots follow first appearance: glyphs in fonts A, B, A get slots 0, 1, 0. For a new font
        // the index equals the list's size, which is the place push_back gives it. It is computed
        // first because push_back can invalidate the iterator.
        int slot = int(it - slotFonts.begin());
        if (it == slotFonts.end()) slotFonts.push_back(g.font);
        auto atlas = g.font->atlas();
        // The lower limit of 1 avoids dividing by zero for an empty atlas. A glyph starting at
        // pixel 32 of a 256 wide atlas gets u = 0.125.
        float aw = float(std::max(atlas->width(), 1)), ah = float(std::max(atlas->height(), 1));
        Vec2 uvMin{g.atlasPixels.x / aw, g.atlasPixels.y / ah};
        Vec2 uvMax{g.atlasPixels.xMax() / aw, g.atlasPixels.yMax() / ah};
        UIVertex q[4] = {UIVertex::Make(g.corners[0], g.color, {uvMin.x, uvMax.y}, slot),
                         UIVertex::Make(g.corners[1], g.color, {uvMax.x, uvMax.y}, slot),
                         UIVertex::Make(g.corners[2], g.color, {uvMax.x, uvMin.y}, slot),
                         UIVertex::Make(g.corners[3], g.color, {uvMin.x, uvMin.y}, slot)};
        vh.AddUIVertexQuad(q);
    }
    // The sizes noted here are the ones the texture coordinates were divided by, so any later
    // difference means those coordinates are out of date.
    for (auto& f : slotFonts) slotAtlasSizes.push_back({f->atlas()->width(), f->atlas()->height()});
}

}  // namespace engine
