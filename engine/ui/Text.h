// Text: a UI text in a rectangle, with wrapping, alignment, truncation, best fit and rich-text tags. After a
// layout (each canvas update, or Canvas::ForceUpdateCanvases) it knows how many characters the box shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Text : public Graphic, public LayoutProvider {
public:
    const std::string& text() const { return content; }
    void SetText(std::string value);
    // A font name: data/Fonts/<name>.ttf or a system DejaVu face.
    const std::string& font() const { return fontName; }
    void SetFont(std::string name);
    int fontSize() const { return size; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return style; }
    void SetFontStyle(FontStyle value);
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return richText; }
    void SetSupportRichText(bool on);
    TextAnchor alignment() const { return anchor; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode horizontalOverflow() const { return horizontalWrap; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return verticalWrap; }
    void SetVerticalOverflow(VerticalWrapMode value);
    bool resizeTextForBestFit() const { return bestFit; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return bestFitMin; }
    void SetResizeTextMinSize(int value);
    int resizeTextMaxSize() const { return bestFitMax; }
    void SetResizeTextMaxSize(int value);

    // The registration of the values for templates (see Graphic::DefineFields).
    static void DefineFields(TypeBuilderFor<Text>& r);

    // Characters of `text` (tags included) that the box showed at the last layout; the rest is cut off.
    int visibleCharacterCount() const { return lastLayout.visibleCharacterCount; }
    int characterCount() const { return lastLayout.characterCount; }
    int lineCount() const { return static_cast<int>(lastLayout.lines.size()); }
    int visibleLineCount() const { return lastLayout.visibleLineCount; }
    // The last layout: lines and glyphs.
    const TextLayoutResult& layout() const { return lastLayout; }
    // Lays the text out now in its current rectangle (the canvas update does it too).
    const TextLayoutResult& ForceLayout();

    float preferredWidth() const;
    float preferredHeight() const;
    float minSize(int axis) const override { return 0; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }

    std::shared_ptr<Texture> mainTexture() const override;
    std::shared_ptr<Texture> textureForSlot(int slot) const override;
    // True when a font atlas grew since the last build, so texture coordinates must be built again.
    bool AtlasChangedSinceBuild() const;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // The layout (laid out again when its inputs changed) and the sizes of the atlases its glyphs are in.
    bool CollectMeshInputs(MeshInputs& in) override;
    bool InputsBehindSetters() const override;
    // The canvas's scale (glyphs are rasterised for it) and the font atlases.
    bool OutsideInputsChanged() const override;

private:
    // Asks for a rebuild and forgets the kept preferred sizes.
    void Changed();

    std::string content;
    std::string fontName = "DejaVuSans";
    int size = 14;
    FontStyle style = FontStyle::Normal;
    float spacing = 1.0f;
    bool richText = true;
    TextAnchor anchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalWrap = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalWrap = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int bestFitMin = 10;
    int bestFitMax = 40;
    // Bumped by every setter that changes a value, so the kept preferred sizes know they are out of date.
    uint64_t valueChanges = 0;
    // The canvas's scale the last gathering was made at.
    float gatheredPixelsPerUnit = 0;
    // The preferred sizes as last worked out, and what they were worked out in (the layout controllers ask
    // for them every canvas update).
    struct KeptSize {
        uint64_t changes = ~uint64_t{0};
        Rect box{};
        float pixelsPerUnit = 0;
        float value = 0;
    };
    mutable KeptSize keptWidth, keptHeight;
    float KeptPreferred(KeptSize& kept, bool width) const;

    TextLayoutSettings Settings() const;
    float PixelsPerUnit() const;
    TextLayoutResult lastLayout;
    // What lastLayout was made from: the same text laid out the same way comes out the same (fonts are kept
    // for good and their glyphs stay where the atlas put them), so only a change lays it out again.
    bool layoutMade = false;
    uint64_t layoutNumber = 0;  // counts the layouts made
    std::string layoutText;
    TextLayoutSettings layoutSettings;
    std::vector<std::shared_ptr<Font>> slotFonts;
    std::vector<std::pair<int, int>> slotAtlasSizes;
};

}  // namespace engine
