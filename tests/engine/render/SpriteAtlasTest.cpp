// Sprite atlases: pictures packed without overlap, each sprite still sampling its own pixels.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {
// Every pixel names its picture and place, so a misplaced copy shows.
Color32 Marked(int picture, int x, int y) { return Color32(uint8_t(picture * 40), uint8_t(x), uint8_t(y), 255); }

std::shared_ptr<Texture> MarkedTexture(int picture, int w, int h) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, Marked(picture, x, y));
    return t;
}
}  // namespace

class SpriteAtlasTest : public testing_support::WorldFixture {};

TEST_F(SpriteAtlasTest, PacksPicturesApartAndEachSamplesItsOwnPixels) {
    struct Source {
        int w, h;
        Rect rect;  // within the texture; empty for the whole of it
    };
    const std::vector<Source> table = {{64, 64, {}}, {32, 48, {}}, {40, 40, {8, 4, 20, 30}}, {16, 16, {}},
                                       {64, 64, {}}, {7, 3, {}}};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (size_t i = 0; i < table.size(); ++i) {
        auto t = MarkedTexture(int(i), table[i].w, table[i].h);
        sprites.push_back(table[i].rect.width > 0 ? Sprite::Create(t, table[i].rect, {0.5f, 0.5f})
                                                  : Sprite::Create(t));
    }
    std::vector<Rect> before;
    for (const auto& s : sprites) before.push_back(s->rect);
    // A missing picture stays the shared stand-in; the same sprite twice is packed once.
    auto missing = Sprite::Create(Texture::MissingTexture());
    auto withExtras = sprites;
    withExtras.push_back(missing);
    withExtras.push_back(sprites[0]);

    auto atlas = SpriteAtlas::Pack(withExtras, "Test");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(SpriteAtlas::IsAtlas(*atlas));
    EXPECT_EQ(missing->texture, Texture::MissingTexture());

    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = *sprites[i];
        ASSERT_EQ(s.texture, atlas) << i;
        EXPECT_EQ(s.rect.width, before[i].width);
        EXPECT_EQ(s.rect.height, before[i].height);
        // With its gutter it lies inside the atlas and clear of every other picture's gutter.
        EXPECT_GE(s.rect.x, 1);
        EXPECT_GE(s.rect.y, 1);
        EXPECT_LE(s.rect.xMax() + 1, atlas->width());
        EXPECT_LE(s.rect.yMax() + 1, atlas->height());
        for (size_t j = 0; j < i; ++j) {
            const Rect& o = sprites[j]->rect;
            bool apart = s.rect.xMax() + 1 <= o.x - 1 || o.xMax() + 1 <= s.rect.x - 1 ||
                         s.rect.yMax() + 1 <= o.y - 1 || o.yMax() + 1 <= s.rect.y - 1;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
        const int ox = int(s.rect.x), oy = int(s.rect.y), sx = int(before[i].x), sy = int(before[i].y);
        const int w = int(s.rect.width), h = int(s.rect.height);
        for (int y = -1; y <= h; ++y)
            for (int x = -1; x <= w; ++x) {
                // Inside, the picture's own pixel; in the gutter, its nearest edge pixel.
                Color32 want = Marked(int(i), sx + std::clamp(x, 0, w - 1), sy + std::clamp(y, 0, h - 1));
                ASSERT_EQ(atlas->GetPixel32(ox + x, oy + y), want) << "picture " << i << " at " << x << "," << y;
            }
    }
    // Sampling the sprite's own texture coordinates in the middle reads its own centre pixel.
    const Sprite& third = *sprites[2];
    Vec4 uv = third.uvRect();
    Color c = atlas->GetPixelBilinear((uv.x + uv.z) / 2, (uv.y + uv.w) / 2);
    EXPECT_NEAR(c.r, 2 * 40 / 255.0f, 0.01f);

    // Pictures already in an atlas stay where they are.
    EXPECT_FALSE(SpriteAtlas::Pack(sprites, "Again"));
    EXPECT_EQ(sprites[0]->texture, atlas);
}

TEST_F(SpriteAtlasTest, LeavesPicturesItCannotShareAlone) {
    auto tiled = MarkedTexture(1, 8, 8);
    tiled->wrapMode = TextureWrapMode::Repeat;
    auto large = MarkedTexture(2, SpriteAtlas::kMaxSide + 1, 4);
    auto point = MarkedTexture(3, 8, 8);
    point->filterMode = FilterMode::Point;
    auto plain = MarkedTexture(4, 8, 8);
    std::vector<std::shared_ptr<Sprite>> sprites = {Sprite::Create(plain), Sprite::Create(tiled),
                                                    Sprite::Create(large), Sprite::Create(point)};
    // One picture alone gains nothing from an atlas.
    EXPECT_FALSE(SpriteAtlas::Pack(sprites, "Lone"));
    EXPECT_EQ(sprites[0]->texture, plain);
    EXPECT_EQ(sprites[1]->texture, tiled);
    EXPECT_EQ(sprites[2]->texture, large);
    EXPECT_EQ(sprites[3]->texture, point);
}

// The driver holds every texel of an atlas: pictures of one size fill it with no shelf left empty, in the
// squarest shape that does, where a power-of-two side would leave a third of it empty.
TEST_F(SpriteAtlasTest, PicturesOfOneSizeFillTheAtlasWithoutEmptySpace) {
    struct Case {
        int count, side, width, height;  // the atlas expected, each picture with its one-pixel border
    };
    for (const Case& c : {Case{6, 30, 64, 96}, Case{4, 126, 256, 256}, Case{5, 14, 16, 80}}) {
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (int i = 0; i < c.count; ++i) sprites.push_back(Sprite::Create(MarkedTexture(i, c.side, c.side)));
        auto atlas = SpriteAtlas::Pack(sprites, "Even");
        ASSERT_TRUE(atlas) << c.count << " of " << c.side;
        EXPECT_EQ(atlas->width(), c.width) << c.count << " of " << c.side;
        EXPECT_EQ(atlas->height(), c.height) << c.count << " of " << c.side;
    }
}
