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
    std::string text;
    // A font name: data/Fonts/<name>.ttf or a system DejaVu face.
    std::string font = "DejaVuSans";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void SetText(std::string value);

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

private:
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
