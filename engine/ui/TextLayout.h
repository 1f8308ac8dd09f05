// TextLayout: lays a (rich) text out in a box: line breaking, alignment, truncation and best fit, with the
// number of characters the box shows. Pure computation over the fonts, usable headless.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Font;

VQZ_ENUM(HorizontalWrapMode, Wrap, Overflow)
VQZ_ENUM(VerticalWrapMode, Truncate, Overflow)
VQZ_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

struct TextLayoutSettings {
    std::string font = "DejaVuSans";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The box, in the text's local space (its rectangle).
    Rect box{0, 0, 100, 100};
    Color32 color{255, 255, 255, 255};
    // Screen pixels per canvas unit: glyphs are rasterised at this density and measured back in units.
    float pixelsPerUnit = 1.0f;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    bool operator==(const TextLayoutSettings&) const = default;
};

struct TextGlyph {
    // Corners upper-left, upper-right, lower-right, lower-left, in the box's space.
    Vec2 corners[4];
    Rect atlasPixels;  // the glyph's picture in its font's atlas (origin bottom-left)
    Color32 color;
    std::shared_ptr<Font> font;
    int sourceIndex = 0;
    bool provided = true;  // false: the font lacks the character and the replacement box stands in
};

struct TextLine {
    int firstChar = 0, endChar = 0;  // styled characters [first, end) that sit on the line
    float width = 0;                 // up to the end of the last non-space character
    float height = 0;                // line height times line spacing
    float ascent = 0;
    int sourceEnd = 0;  // source characters consumed up to the end of this line
};

struct TextLayoutResult {
    std::vector<TextGlyph> glyphs;  // of the visible lines only
    std::vector<TextLine> lines;    // every line, visible or not
    int visibleLineCount = 0;
    // Characters of the source text (tags included) up to the end of the last shown line.
    int visibleCharacterCount = 0;
    int characterCount = 0;  // characters of the source text, tags included
    float width = 0;         // widest visible line
    float height = 0;        // height of the visible lines
    int fontSizeUsed = 0;
    bool missingGlyphs = false;
};

class TextLayout {
public:
    static TextLayoutResult Generate(std::string_view text, const TextLayoutSettings& settings);
    // Width of the text without wrapping (widest line), in units.
    static float PreferredWidth(std::string_view text, const TextLayoutSettings& settings);
    // Height of all lines when wrapped at the box width (or unwrapped with horizontal overflow).
    static float PreferredHeight(std::string_view text, const TextLayoutSettings& settings);
    // The regular or bold face of a font name (bold falls back to the regular face when no bold file exists).
    static std::shared_ptr<Font> FontFor(const std::string& name, bool bold, int pixelSize);
};

}  // namespace engine
