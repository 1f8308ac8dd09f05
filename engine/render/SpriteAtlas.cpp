// Shelf packing of small sprites into one texture.
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr const char* kSpriteAtlasPrefix = "Atlas:";
constexpr int kSpriteAtlasGutter = 1;
constexpr int kSpriteAtlasWidest = 4096;  // within every GL 3.3 driver's texture size

struct SpriteAtlasCell {
    Sprite* sprite;
    int srcX, srcY, w, h;  // the sprite's rect in its own texture, whole pixels
    int x = 0, y = 0;      // where the picture (inside its gutter) lands in the atlas
};

// Shelves of cells sorted tallest first; returns the height used at this width.
int SpriteAtlasShelve(std::vector<SpriteAtlasCell>& cells, int width) {
    int x = 0, y = 0, shelf = 0;
    for (SpriteAtlasCell& c : cells) {
        const int cw = c.w + 2 * kSpriteAtlasGutter, ch = c.h + 2 * kSpriteAtlasGutter;
        if (x + cw > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        c.x = x + kSpriteAtlasGutter;
        c.y = y + kSpriteAtlasGutter;
        x += cw;
        shelf = std::max(shelf, ch);
    }
    return y + shelf;
}
}  // namespace

bool SpriteAtlas::IsAtlas(const Texture& texture) { return texture.name.rfind(kSpriteAtlasPrefix, 0) == 0; }

std::shared_ptr<Texture> SpriteAtlas::Pack(const std::vector<std::shared_ptr<Sprite>>& sprites,
                                           const std::string& name) {
    std::vector<SpriteAtlasCell> cells;
    std::unordered_set<const Sprite*> seen;
    const Texture* first = nullptr;
    for (const auto& s : sprites) {
        if (!s || !s->texture || !seen.insert(s.get()).second) continue;
        const Texture& t = *s->texture;
        if (t.isReplacement || t.wrapMode != TextureWrapMode::Clamp || IsAtlas(t)) continue;
        if (first && t.filterMode != first->filterMode) continue;
        const int x = int(std::lround(s->rect.x)), y = int(std::lround(s->rect.y));
        const int w = int(std::lround(s->rect.width)), h = int(std::lround(s->rect.height));
        if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || x < 0 || y < 0 || x + w > t.width() ||
            y + h > t.height())
            continue;
        if (!first) first = &t;
        cells.push_back({s.get(), x, y, w, h});
    }
    if (cells.size() < 2) return nullptr;

    std::stable_sort(cells.begin(), cells.end(),
                     [](const SpriteAtlasCell& a, const SpriteAtlasCell& b) { return a.h > b.h; });
    // The width whose shelves leave the least empty space (a squarer atlas among equals): the driver holds
    // every texel, and a power-of-two side can leave a third of the atlas empty.
    int widest = 0, total = 0;
    for (const SpriteAtlasCell& c : cells) {
        widest = std::max(widest, c.w + 2 * kSpriteAtlasGutter);
        total += c.w + 2 * kSpriteAtlasGutter;
    }
    int width = widest, height = SpriteAtlasShelve(cells, width);
    for (int w = widest + 1; w <= std::min(total, kSpriteAtlasWidest); ++w) {
        const int h = SpriteAtlasShelve(cells, w);
        const long area = long(w) * h, best = long(width) * height;
        if (area < best || (area == best && std::max(w, h) < std::max(width, height))) width = w, height = h;
    }
    SpriteAtlasShelve(cells, width);

    struct Copy {
        std::shared_ptr<Texture> source;
        int srcX, srcY, w, h, x, y;
    };
    std::vector<Copy> copies;
    for (const SpriteAtlasCell& c : cells) copies.push_back({c.sprite->texture, c.srcX, c.srcY, c.w, c.h, c.x, c.y});
    // Made from the pictures' own files whenever read, so the atlas, like them, keeps no pixels on the CPU
    // once the driver holds it.
    auto make = [copies = std::move(copies), width, height] {
        std::vector<Color32> pixels(size_t(width) * size_t(height), Color32(0, 0, 0, 0));
        for (const Copy& c : copies) {
            const bool held = c.source->HoldsPixels();
            // The gutter repeats the picture's edge, as clamping its own texture would.
            for (int dy = -kSpriteAtlasGutter; dy < c.h + kSpriteAtlasGutter; ++dy)
                for (int dx = -kSpriteAtlasGutter; dx < c.w + kSpriteAtlasGutter; ++dx) {
                    const int sx = c.srcX + std::clamp(dx, 0, c.w - 1), sy = c.srcY + std::clamp(dy, 0, c.h - 1);
                    pixels[size_t(c.y + dy) * size_t(width) + size_t(c.x + dx)] = c.source->GetPixel32(sx, sy);
                }
            if (!held) c.source->ReleasePixels();
        }
        return pixels;
    };
    auto atlas = Texture::MadeWhenRead(width, height, std::move(make));
    atlas->name = kSpriteAtlasPrefix + name;
    atlas->filterMode = first->filterMode;
    atlas->wrapMode = TextureWrapMode::Clamp;
    for (const SpriteAtlasCell& c : cells) {
        c.sprite->texture = atlas;
        c.sprite->rect = {float(c.x), float(c.y), float(c.w), float(c.h)};
    }
    return atlas;
}

}  // namespace engine
