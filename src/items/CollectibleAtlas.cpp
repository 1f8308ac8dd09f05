// CollectibleAtlas: drawing the five collectible pictures into their quarter cells of the atlas.
#include "items/CollectibleAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "items/CollectibleStaticMeshControl.h"

namespace game {

namespace {
// Paints the five collectible pictures into one texture and cuts interface sprites from the same
// texture. Get builds the atlas once and shares it; PictureOf makes each sprite on first request
// and keeps it. A cell is 256 / 4 = 64 pixels wide, and both drawing and cutting find it through
// OffsetToType, so the two must round and shift alike.
constexpr int kCell = CollectibleAtlas::kSize / 4;

// The palette's collectible colours.
engine::Color BaseColour(CollectibleType type) {
    switch (type) {
        case CollectibleType::Health:
            return {0.82f, 0.46f, 0.50f, 1.0f};
        case CollectibleType::Will:
            return {0.43f, 0.64f, 0.60f, 1.0f};
        case CollectibleType::Melee:
            return {0.93f, 0.73f, 0.40f, 1.0f};
        case CollectibleType::Ranged:
            return {0.69f, 0.42f, 0.73f, 1.0f};
        case CollectibleType::Zeridid:
            return {0.30f, 0.30f, 0.32f, 1.0f};
    }
    return engine::Color::white();
}

// Coverage of the colour's symbol at a point of the picture (x and y from -1 to 1).
float Symbol(CollectibleType type, float x, float y) {
    // Full inside the half width, then fading to nothing over the last 1/24, a little more than
    // one pixel. With half 0.14, a distance of 0.12 gives 0.02 * 24 = 0.48, and 0.09 is clamped to
    // 1.
    auto band = [](float d, float half) { return std::clamp((half - std::fabs(d)) * 24.0f, 0.0f, 1.0f); };
    const float r = std::sqrt(x * x + y * y);
    switch (type) {
        case CollectibleType::Health:  // a cross
            return std::max(std::fabs(y) < 0.45f ? band(x, 0.14f) : 0.0f,
                            std::fabs(x) < 0.45f ? band(y, 0.14f) : 0.0f);
        case CollectibleType::Will:  // two rings
            return std::max(band(r - 0.42f, 0.07f), band(r - 0.18f, 0.06f));
        case CollectibleType::Melee:  // a blade from corner to corner
            // The factor 0.7071, about 1/√2, turns x - y into the distance from the diagonal, so
            // the half width means the same as in the upright shapes. The sum test ends the blade
            // at x = y = 0.45 either way.
            return std::fabs(x + y) < 0.9f ? band((x - y) * 0.7071f, 0.11f) : 0.0f;
        case CollectibleType::Ranged:  // a ring with a pupil
            return std::max(band(r - 0.40f, 0.06f), std::clamp((0.16f - r) * 24.0f, 0.0f, 1.0f));
        case CollectibleType::Zeridid:  // a diamond
            // The sum of |x| and |y| is constant along a diamond's edge; its corners lie 0.45 from
            // the centre on the axes.
            return std::clamp((0.45f - (std::fabs(x) + std::fabs(y))) * 24.0f, 0.0f, 1.0f);
    }
    return 0.0f;
}

void DrawPicture(engine::Texture& atlas, CollectibleType type) {
    // The Health picture sits in the top-left cell; the others are shifted by their texture offsets.
    const engine::Vec2 offset = CollectibleStaticMeshControl::OffsetToType(type);
    // Rounded, because a plain cast would lose a whole pixel when the product falls just below an
    // integer.
    const int x0 = static_cast<int>(std::lround(offset.x * CollectibleAtlas::kSize));
    const int y0 =
        CollectibleAtlas::kSize - kCell + static_cast<int>(std::lround(offset.y * CollectibleAtlas::kSize));
    const engine::Color base = BaseColour(type);
    const engine::Color rim = base * 0.55f;
    const engine::Color glyph = engine::Color::Lerp(base, engine::Color::white(), 0.75f);
    for (int py = 0; py < kCell; ++py) {
        for (int px = 0; px < kCell; ++px) {
            // Sampling at pixel centres keeps the picture symmetric: px 0 gives about -0.984 and
            // px 63 about 0.984.
            const float x = (static_cast<float>(px) + 0.5f) / kCell * 2.0f - 1.0f;
            const float y = (static_cast<float>(py) + 0.5f) / kCell * 2.0f - 1.0f;
            const float r = std::sqrt(x * x + y * y);
            // The shade starts at radius 0.6 and is complete at 1: a radius of 0.8 is halfway to
            // the rim, and the corners, near 1.39, are clamped to it.
            engine::Color c = engine::Color::Lerp(base, rim, std::clamp((r - 0.6f) / 0.4f, 0.0f, 1.0f));
            c = engine::Color::Lerp(c, glyph, Symbol(type, x, y));
            // Set last, so the pixel is opaque whatever alpha the blends produced.
            c.a = 1.0f;
            atlas.SetPixel(x0 + px, y0 + py, c);
        }
    }
}
}  // namespace

std::shared_ptr<engine::Texture> CollectibleAtlas::Build() {
    // Cells that no picture covers keep this opaque black.
    auto atlas = std::make_shared<engine::Texture>(kSize, kSize, engine::Color32(0, 0, 0, 255));
    atlas->name = "CollectibleAtlas";
    for (CollectibleType type : {CollectibleType::Health, CollectibleType::Will, CollectibleType::Melee,
                                 CollectibleType::Ranged, CollectibleType::Zeridid})
        DrawPicture(*atlas, type);
    atlas->Apply();
    return atlas;
}

std::shared_ptr<engine::Texture> CollectibleAtlas::Get() {
    // A function-local static is initialised once, even with concurrent first calls; Build by
    // itself makes a new texture each time.
    static std::shared_ptr<engine::Texture> shared = Build();
    return shared;
}

std::shared_ptr<engine::Sprite> CollectibleAtlas::PictureOf(CollectibleType type) {
    static std::shared_ptr<engine::Sprite> pictures[5];
    const int index = static_cast<int>(type);
    // The enum value is the cache index, so a value outside 0 to 4 gets no picture instead of
    // reading past the array.
    if (index < 0 || index >= 5) return nullptr;
    if (!pictures[index]) {
        const engine::Vec2 offset = CollectibleStaticMeshControl::OffsetToType(type);
        const float x0 = std::round(offset.x * kSize);
        // Must give the same corner as DrawPicture: a vertical offset of -0.25 would give 192 - 64
        // = 128 in both.
        const float y0 = static_cast<float>(kSize - kCell) + std::round(offset.y * kSize);
        pictures[index] = engine::Sprite::Create(Get(), {x0, y0, float(kCell), float(kCell)}, {0.5f, 0.5f});
        pictures[index]->name = std::string("Tile") + std::string(engine::EnumName(type));
    }
    return pictures[index];
}

}  // namespace game
