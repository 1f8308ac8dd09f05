// Font: glyph metrics, kerning, line height and glyph pictures of one typeface at one pixel size, with an
// atlas texture the renderers and the UI draw text from. Works without a window (layout in tests): the
// SDL backend installs a TrueType rasteriser that needs no video; without one every glyph is a box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Pixel metrics of one glyph, y up from the baseline.
struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
    bool provided = true;  // false: the font lacks it and the replacement box stands in
};

// An 8-bit coverage picture of a glyph, rows from the top; `left` and `top` place its top-left corner
// relative to the pen on the baseline (y up).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> alpha;
};

// What a rasteriser offers; one face per file and pixel size.
class FontFace {
public:
    virtual ~FontFace() = default;
    virtual int Ascent() const = 0;   // pixels above the baseline
    virtual int Descent() const = 0;  // pixels below the baseline, negative
    virtual int LineSkip() const = 0;
    virtual bool HasGlyph(uint32_t codepoint) const = 0;
    virtual GlyphMetrics Metrics(uint32_t codepoint) const = 0;
    virtual int Kerning(uint32_t left, uint32_t right) const = 0;
    virtual bool Render(uint32_t codepoint, GlyphBitmap& out) const = 0;
};

class Font {
public:
    // Where a glyph sits in the atlas: pixel rectangle in the atlas and its placement from the pen.
    struct AtlasGlyph {
        Rect pixels;  // in the atlas, origin bottom-left
        int left = 0, top = 0;
        int advance = 0;
    };

    // A font by name at a pixel size: data/Fonts/<name>.ttf, else the system's DejaVu folder. A missing
    // name is logged once and falls back to DejaVuSans; when no TrueType font can be used at all, a box
    // font with the same metrics shape is used. Cached per name and size.
    static std::shared_ptr<Font> Get(std::string_view name = "DejaVuSans", int pixelSize = 32);
    static constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

    const std::string& name() const { return fontName; }
    int pixelSize() const { return size; }
    int ascent() const { return face->Ascent(); }
    int descent() const { return face->Descent(); }
    int lineHeight() const { return face->LineSkip(); }
    // True when this is the built-in box font standing in for a font that could not be read.
    bool isReplacement() const { return replacement; }

    bool HasGlyph(uint32_t codepoint) const { return face->HasGlyph(codepoint); }
    // Metrics of the glyph, or of the replacement box when the font lacks it.
    GlyphMetrics GetGlyph(uint32_t codepoint) const;
    int GetKerning(uint32_t left, uint32_t right) const;
    // The glyph's picture (the replacement box for a missing glyph).
    GlyphBitmap Rasterize(uint32_t codepoint) const;

    // The glyph in the atlas, added on first use. The atlas grows when full (pixel rectangles stay valid).
    const AtlasGlyph& AtlasEntry(uint32_t codepoint);
    // White with the coverage in alpha.
    std::shared_ptr<Texture> atlas() const { return atlasTexture; }

    // Pixel width of the longest line and height of all lines ("\n" breaks lines; kerning included).
    Vec2 MeasureString(std::string_view utf8);

    static std::vector<uint32_t> DecodeUtf8(std::string_view text);

    // For backends: opens a face of a font file at a pixel size; none when the file cannot be used.
    using FaceFactory =
        std::function<std::unique_ptr<FontFace>(const std::filesystem::path& file, int pixelSize)>;
    static void SetFaceFactory(FaceFactory factory);
    // A face of the font file from the installed factory; none without one or when the file cannot be used.
    static std::unique_ptr<FontFace> OpenFace(const std::filesystem::path& file, int pixelSize);
    // A box font of the given size (every glyph a hollow box), usable anywhere.
    static std::unique_ptr<FontFace> CreateBoxFace(int pixelSize);

    Font(std::string name, int pixelSize, std::unique_ptr<FontFace> face, bool replacement);

private:
    GlyphBitmap ReplacementBox() const;
    void GrowAtlas();

    std::string fontName;
    int size;
    std::unique_ptr<FontFace> face;
    bool replacement;
    std::shared_ptr<Texture> atlasTexture;
    std::map<uint32_t, AtlasGlyph> glyphs;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;  // packing cursor, from the top of the atlas
};

}  // namespace engine
