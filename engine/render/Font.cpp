// Fonts: lookup with fallbacks, the box face, the replacement glyph and the glyph atlas.
#include "engine/render/Font.h"

#include <set>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Turns a font name and pixel size into a shared Font, and characters into metrics, pictures and
// atlas rectangles. Get finds a font file, opens it through the installed factory, falls back to
// DejaVuSans and then to boxes, and caches the outcome. A Font answers from its face and puts a
// hollow box in place of what the face lacks. AtlasEntry rasterizes a character on its first
// request, packs it on a shelf and remembers it; measuring uses metrics alone and leaves the atlas
// untouched. The factory must be installed before the first Get, since cached fonts are not
// reopened.
Font::FaceFactory& TheFactory() {
    static Font::FaceFactory f;
    return f;
}

// True only the first time a key is seen in this run, because insert reports whether the key was
// new; this limits a warning to once per key.
bool FirstReport(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}

// Every glyph a box: keeps layout meaningful when no TrueType font can be read.
class BoxFace : public FontFace {
public:
    // At least 4 pixels, so that the integer divisions below by 3 and 4 do not come out as zero.
    explicit BoxFace(int px) : px(std::max(px, 4)) {}
    int Ascent() const override { return px * 3 / 4; }
    int Descent() const override { return -(px / 4); }
    int LineSkip() const override { return px + px / 6; }
    // Answering false for every character makes Font draw its own replacement box instead of
    // calling Render.
    bool HasGlyph(uint32_t) const override { return false; }
    GlyphMetrics Metrics(uint32_t cp) const override {
        GlyphMetrics m;
        m.provided = false;
        if (cp == ' ') {
            m.advance = px / 3;
            return m;
        }
        m.minX = px / 12;
        m.maxX = px / 2;
        m.minY = 0;
        m.maxY = px * 2 / 3;
        m.advance = px * 7 / 12;
        return m;
    }
    int Kerning(uint32_t, uint32_t) const override { return 0; }
    bool Render(uint32_t, GlyphBitmap&) const override { return false; }

private:
    int px;
};

// The content folder wins over the system folder. A name holding a slash or ".." is not looked up
// in the system folder, so the search there stays directly inside it. An empty path means that
// neither has the font.
std::filesystem::path FindFontFile(const std::string& name) {
    std::error_code ec;
    if (Assets::IsSafeResourcePath("Fonts/" + name) && Assets::Exists("Fonts/" + name, ".ttf"))
        return *Assets::FileFor("Fonts/" + name, ".ttf");
    if (name.find('/') == std::string::npos && name.find("..") == std::string::npos) {
        auto sys = std::filesystem::path(Font::kSystemFontFolder) / (name + ".ttf");
        // The error_code overload reports a missing or unreadable path as false instead of
        // throwing.
        if (std::filesystem::is_regular_file(sys, ec)) return sys;
    }
    return {};
}

}  // namespace

void Font::SetFaceFactory(FaceFactory factory) {
    TheFactory() = std::move(factory);
}
std::unique_ptr<FontFace> Font::OpenFace(const std::filesystem::path& file, int pixelSize) {
    return TheFactory() ? TheFactory()(file, pixelSize) : nullptr;
}

std::unique_ptr<FontFace> Font::CreateBoxFace(int pixelSize) {
    return std::make_unique<BoxFace>(pixelSize);
}

Font::Font(std::string name, int pixelSize, std::unique_ptr<FontFace> f, bool replacement)
    : fontName(std::move(name)), size(pixelSize), face(std::move(f)), replacement(replacement) {
    // A font's atlas starts as one shelf and doubles its height as glyphs arrive: most sizes draw a few
    // dozen glyphs or none (texts that fit their box measure many sizes and draw one), and each atlas is
    // held twice (here and in the driver). Glyph rectangles are in pixels and texts read the atlas's size
    // when they build, so growing moves nothing on screen.
    atlasTexture = std::make_shared<Texture>(512, 16, Color32(255, 255, 255, 0));
    atlasTexture->name = "FontAtlas " + fontName;
}

std::shared_ptr<Font> Font::Get(std::string_view nameView, int pixelSize) {
    // The cache owns a reference to each font, so a font and its atlas outlive the texts that use
    // them.
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> cache;
    std::string name = nameView.empty() ? "DejaVuSans" : std::string(nameView);
    // Clamped before the key is made, so requests for sizes 1 and 4 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_pair(name, pixelSize);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    std::unique_ptr<FontFace> face;
    auto file = FindFontFile(name);
    if (!file.empty() && TheFactory()) face = TheFactory()(file, pixelSize);
    if (!face) {
        // Keyed by name without the size, so a missing font asked for at ten sizes warns once.
        if (FirstReport("font:" + name))
            Log::Warning("Font '{}' could not be read (looked for {} and {}); using DejaVuSans instead", name,
                         (Assets::ContentRoot() / "Fonts" / (name + ".ttf")).string(),
                         (std::filesystem::path(kSystemFontFolder) / (name + ".ttf")).string());
        auto fallback = FindFontFile("DejaVuSans");
        if (!fallback.empty() && TheFactory()) face = TheFactory()(fallback, pixelSize);
    }
    bool replacement = false;
    if (!face) {
        if (FirstReport("font:box"))
            Log::Warning(
                "No TrueType font can be used (DejaVuSans is missing from {}, or no rasteriser is "
                "installed); text is drawn as boxes",
                kSystemFontFolder);
        face = CreateBoxFace(pixelSize);
        replacement = true;
    }
    auto font = std::make_shared<Font>(name, pixelSize, std::move(face), replacement);
    // Stored under the requested name even when a fallback face was used, so the search is not
    // repeated for this name and size.
    cache[key] = font;
    return font;
}

// A tab is measured as a space. For other missing characters the box is derived from the face:
// with size 32 and ascent 24, h is 16, minX 2, maxX 2 + 10 = 12 and the advance 14, leaving 2
// pixels free on both sides.
GlyphMetrics Font::GetGlyph(uint32_t cp) const {
    if (face->HasGlyph(cp) || cp == ' ' || cp == '\t') return face->Metrics(cp == '\t' ? ' ' : cp);
    GlyphMetrics m;
    m.provided = false;
    int h = std::max(face->Ascent() * 2 / 3, 3);
    m.minX = std::max(size / 16, 1);
    m.maxX = m.minX + std::max(h * 2 / 3, 2);
    m.minY = 0;
    m.maxY = h;
    m.advance = m.maxX + m.minX;
    return m;
}

// A pair with a character the face lacks gets no kerning, as the replacement box is not part of
// the face.
int Font::GetKerning(uint32_t l, uint32_t r) const {
    if (!face->HasGlyph(l) || !face->HasGlyph(r)) return 0;
    return face->Kerning(l, r);
}

GlyphBitmap Font::ReplacementBox() const {
    GlyphMetrics m = GetGlyph(0xFFFF0u);  // a private-use code no font has: the box metrics
    GlyphBitmap b;
    b.width = m.maxX - m.minX;
    b.height = m.maxY - m.minY;
    b.left = m.minX;
    b.top = m.maxY;
    b.alpha.assign(size_t(b.width) * size_t(b.height), 0);
    // The outline is a twentieth of the size, at least one pixel: 1 at size 32, 3 at size 64.
    int t = std::max(1, size / 20);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (x < t || y < t || x >= b.width - t || y >= b.height - t)
                b.alpha[size_t(y) * size_t(b.width) + size_t(x)] = 255;
    return b;
}

// Blank characters give an empty bitmap, which AtlasEntry takes as nothing to pack. A face that
// has the glyph but fails to render it ends with the box too.
GlyphBitmap Font::Rasterize(uint32_t cp) const {
    GlyphBitmap b;
    if (cp == ' ' || cp == '\t' || cp == '\n') return b;
    if (face->HasGlyph(cp) && face->Render(cp, b)) return b;
    return ReplacementBox();
}

void Font::GrowAtlas() {
    int w = atlasTexture->width(), h = atlasTexture->height();
    // A copy, not a reference, because Resize replaces the texture's contents. The width stays the
    // same, so each old pixel keeps its index in the larger array.
    std::vector<Color32> old = atlasTexture->pixels();
    atlasTexture->Resize(w, h * 2, Color32(255, 255, 255, 0));
    auto& px = atlasTexture->MutablePixels();
    std::copy(old.begin(), old.end(),
              px.begin());  // rows from the bottom: old rectangles stay where they were
}

const Font::AtlasGlyph& Font::AtlasEntry(uint32_t cp) {
    // Entries live in a std::map, so a returned reference stays valid when later glyphs are added.
    if (auto it = glyphs.find(cp); it != glyphs.end()) return it->second;
    GlyphBitmap b = Rasterize(cp);
    GlyphMetrics m = GetGlyph(cp);
    AtlasGlyph g;
    g.left = b.left;
    g.top = b.top;
    g.advance = m.advance;
    if (b.width > 0 && b.height > 0) {
        const int W = atlasTexture->width();
        // One free pixel is kept between glyphs. With a width of 512, shelfX 490 and a glyph 30
        // wide, 490 + 30 + 1 = 521 does not fit, so a new shelf starts above the tallest glyph of
        // the current one.
        if (shelfX + b.width + 1 > W) {
            shelfX = 1;
            shelfY += shelfHeight + 1;
            shelfHeight = 0;
        }
        while (shelfY + b.height + 1 > atlasTexture->height() && atlasTexture->height() < 4096) GrowAtlas();
        g.pixels = {float(shelfX), float(shelfY), float(b.width), float(b.height)};
        // Bitmap rows run from the top and atlas rows from the bottom, so row 0 goes to the
        // highest row of the rectangle.
        for (int r = 0; r < b.height; ++r)
            for (int x = 0; x < b.width; ++x)
                atlasTexture->SetPixel32(
                    shelfX + x, shelfY + (b.height - 1 - r),
                    Color32(255, 255, 255, b.alpha[size_t(r) * size_t(b.width) + size_t(x)]));
        atlasTexture->Apply();
        shelfX += b.width + 1;
        shelfHeight = std::max(shelfHeight, b.height);
    }
    return glyphs.emplace(cp, g).first->second;
}

Vec2 Font::MeasureString(std::string_view utf8) {
    auto cps = DecodeUtf8(utf8);
    int lines = 1, width = 0, best = 0;
    uint32_t prev = 0;
    for (uint32_t cp : cps) {
        if (cp == '\n') {
            best = std::max(best, width);
            width = 0;
            // Forgetting the previous character keeps kerning from reaching across a line break.
            prev = 0;
            ++lines;
            continue;
        }
        if (prev) width += GetKerning(prev, cp);
        width += GetGlyph(cp).advance;
        prev = cp;
    }
    // The last line has no "\n" to close it, so it is compared here. An empty string measures zero
    // wide and one line high.
    best = std::max(best, width);
    return {float(best), float(lines * lineHeight())};
}

std::vector<uint32_t> Font::DecodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes, or -1 when it cannot start a
        // sequence. For C3 A9, C3 >> 5 is 6, so n is 1; its low bits give 3, and (3 << 6) | 0x29
        // is 0xE9.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0) {
            out.push_back(0xFFFD);  // a broken sequence shows as the replacement character
            ++i;
            continue;
        }
        uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            if (i + size_t(k) >= s.size()) {
                ok = false;
                break;
            }
            auto cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so decoding picks up again at the next one: E2 82 41
            // gives two replacement characters and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(n) + 1;
    }
    return out;
}

}  // namespace engine
