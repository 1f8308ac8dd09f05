// Installs SDL_ttf as the font rasteriser; it needs no video subsystem, so text layout works headless.
#include <SDL2/SDL_ttf.h>

#include "engine/render/Font.h"

namespace engine {
namespace {

class TtfFace : public FontFace {
public:
    explicit TtfFace(TTF_Font* f) : font(f) {}
    ~TtfFace() override { TTF_CloseFont(font); }
    int Ascent() const override { return TTF_FontAscent(font); }
    int Descent() const override { return TTF_FontDescent(font); }
    int LineSkip() const override { return TTF_FontLineSkip(font); }
    bool HasGlyph(uint32_t cp) const override { return TTF_GlyphIsProvided32(font, cp) != 0; }
    GlyphMetrics Metrics(uint32_t cp) const override {
        GlyphMetrics m;
        if (TTF_GlyphMetrics32(font, cp, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0)
            m.provided = false;
        return m;
    }
    int Kerning(uint32_t l, uint32_t r) const override { return TTF_GetFontKerningSizeGlyphs32(font, l, r); }
    bool Render(uint32_t cp, GlyphBitmap& out) const override {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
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
    TTF_Font* font;
};

std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize) {
    static bool ready = TTF_WasInit() || TTF_Init() == 0;
    if (!ready) return nullptr;
    TTF_Font* f = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!f) return nullptr;
    TTF_SetFontKerning(f, 1);
    return std::make_unique<TtfFace>(f);
}

[[maybe_unused]] const bool installed = (Font::SetFaceFactory(&Open), true);

}  // namespace
}  // namespace engine
