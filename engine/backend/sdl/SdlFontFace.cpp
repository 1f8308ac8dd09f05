// Installs SDL_ttf as the font rasteriser; it needs no video subsystem, so text layout works headless.
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Font.h"

namespace engine {
namespace {

// A font file may declare any extent; a glyph picture is allocated whole before it is drawn. Real fonts stay
// within a few times the pixel size, so a face whose lines, or a glyph whose box, pass this are not used.
int MaxExtent(int pixelSize) {
    return 8 * pixelSize + 64;
}

// One open font file for all its pixel sizes. Each open copy holds its own tables, shaping data and glyph
// cache (a few hundred KiB), and texts that fit their box ask for many sizes of one font; switching the size
// of a single copy gives the same glyphs, since opening at a size sets it the same way.
struct TtfFile {
    TTF_Font* font = nullptr;
    int size = 0;  // the pixel size the font is set to now
    ~TtfFile() { TTF_CloseFont(font); }
    TTF_Font* At(int pixelSize) {
        if (size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) size = pixelSize;
        return font;
    }
};

// A face reads its sizes' metrics once: asking the shared file for another size drops its glyph cache.
class TtfFace : public FontFace {
public:
    TtfFace(std::shared_ptr<TtfFile> f, int px) : file(std::move(f)), px(px) {
        TTF_Font* font = file->At(px);
        ascent = TTF_FontAscent(font);
        descent = TTF_FontDescent(font);
        lineSkip = TTF_FontLineSkip(font);
    }
    int Ascent() const override { return ascent; }
    int Descent() const override { return descent; }
    int LineSkip() const override { return lineSkip; }
    // Whether the font maps a character does not depend on the size.
    bool HasGlyph(uint32_t cp) const override { return TTF_GlyphIsProvided32(file->font, cp) != 0; }
    GlyphMetrics Metrics(uint32_t cp) const override {
        auto [at, added] = metrics.try_emplace(cp);
        if (added && TTF_GlyphMetrics32(file->At(px), cp, &at->second.minX, &at->second.maxX,
                                        &at->second.minY, &at->second.maxY, &at->second.advance) != 0)
            at->second.provided = false;
        return at->second;
    }
    int Kerning(uint32_t l, uint32_t r) const override {
        auto [at, added] = kerning.try_emplace(uint64_t(l) << 32 | r);
        if (added) at->second = TTF_GetFontKerningSizeGlyphs32(file->At(px), l, r);
        return at->second;
    }
    bool Render(uint32_t cp, GlyphBitmap& out) const override {
        const GlyphMetrics m = Metrics(cp);
        const int limit = MaxExtent(px);
        if (!m.provided || m.maxX - m.minX > limit || m.maxY - m.minY > limit ||
            std::abs(m.advance) > limit || std::abs(m.minX) > limit || std::abs(m.maxX) > limit)
            return false;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(file->At(px), cp, SDL_Color{255, 255, 255, 255});
        if (!s) return false;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return false;
        // The picture spans the font's full height from the ascent line; crop it to the inked area.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        SDL_LockSurface(rgba);
        auto alphaAt = [&](int x, int y) {
            return static_cast<const uint8_t*>(
                rgba->pixels)[size_t(y) * size_t(rgba->pitch) + size_t(x) * 4 + 3];
        };
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            out.width = x1 - x0 + 1;
            out.height = y1 - y0 + 1;
            out.left = x0;
            out.top = Ascent() - y0;
            out.alpha.resize(size_t(out.width) * size_t(out.height));
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < out.width; ++x)
                    out.alpha[size_t(y) * size_t(out.width) + size_t(x)] = alphaAt(x0 + x, y0 + y);
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return true;
    }

private:
    std::shared_ptr<TtfFile> file;
    int px;
    int ascent = 0, descent = 0, lineSkip = 0;
    mutable std::unordered_map<uint32_t, GlyphMetrics> metrics;
    mutable std::unordered_map<uint64_t, int> kerning;
};

std::unique_ptr<FontFace> Open(const std::filesystem::path& path, int pixelSize) {
    static bool ready = TTF_WasInit() || TTF_Init() == 0;
    if (!ready) return nullptr;
    // Kept while a face of the file lives (fonts are cached for the whole run, so in practice for good).
    static std::map<std::string, std::weak_ptr<TtfFile>> open;
    const std::string key = path.string();
    std::shared_ptr<TtfFile> file = open[key].lock();
    if (!file) {
        TTF_Font* f = TTF_OpenFont(key.c_str(), pixelSize);
        if (!f) return nullptr;
        TTF_SetFontKerning(f, 1);
        file = std::make_shared<TtfFile>();
        file->font = f;
        file->size = pixelSize;
        open[key] = file;
    } else if (file->At(pixelSize); file->size != pixelSize) {
        return nullptr;  // as opening the file at that size would fail
    }
    TTF_Font* sized = file->At(pixelSize);
    const int limit = MaxExtent(pixelSize);
    const int height = TTF_FontHeight(sized), lineSkip = TTF_FontLineSkip(sized);
    if (height < 0 || height > limit || lineSkip < 0 || lineSkip > limit ||
        std::abs(TTF_FontAscent(sized)) > limit || std::abs(TTF_FontDescent(sized)) > limit)
        return nullptr;  // the caller names the file and uses another font
    return std::make_unique<TtfFace>(std::move(file), pixelSize);
}

[[maybe_unused]] const bool installed = (Font::SetFaceFactory(&Open), true);

}  // namespace
}  // namespace engine
