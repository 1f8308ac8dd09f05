// Installs SDL_image as the texture decoder (works without a window).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

std::optional<DecodedImage> Decode(const std::vector<uint8_t>& bytes) {
    static bool initialised = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)initialised;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return std::nullopt;
    // A PNG with alpha usually decodes straight to RGBA: then it is read as it is, without a converted copy.
    SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != s) SDL_FreeSurface(s);
    if (!rgba) return std::nullopt;
    DecodedImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.pixels.resize(size_t(rgba->w) * size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            img.pixels[size_t(y) * size_t(rgba->w) + size_t(x)] =
                Color32(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

[[maybe_unused]] const bool installed = (Texture::SetDecoder(&Decode), true);

}  // namespace
}  // namespace engine
