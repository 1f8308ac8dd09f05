// Textures: missing files, PNG writing and reading back, sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/WorldFixture.h"

using namespace engine;

class TextureTest : public testing_support::WorldFixture {};

TEST_F(TextureTest, MissingTextureIsLoggedOnceWithItsPathAndIsVisible) {
    LogCapture log;
    auto a = Texture::Load("Textures/NotThere");
    auto b = Texture::Load("Textures/NotThere");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isReplacement);
    EXPECT_EQ(a, b);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring("Textures/NotThere.png"));
    EXPECT_NE(a->GetPixel32(0, 0), a->GetPixel32(2, 0));  // a checker, not a flat colour
    auto s = Sprite::Load("Sprites/NotThere");
    ASSERT_TRUE(s && s->texture);
    EXPECT_TRUE(s->texture->isReplacement);
}

TEST_F(TextureTest, PngRoundTripKeepsPixelsAndOrientation) {
    Texture t(3, 2);
    t.SetPixel32(0, 0, Color32(255, 0, 0, 255));  // bottom-left
    t.SetPixel32(2, 1, Color32(0, 0, 255, 128));  // top-right
    auto file = saveFolder() / "t.png";
    ASSERT_TRUE(t.WritePNG(file, true));
    auto back = Texture::LoadFile(file);
    ASSERT_TRUE(back) << "no image decoder installed";
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(back->GetPixel32(2, 1), Color32(0, 0, 255, 128));
    EXPECT_EQ(back->GetPixel32(1, 1), Color32(255, 255, 255, 255));
}

TEST_F(TextureTest, LargeImagesSpanSeveralStoredBlocks) {
    Texture t(300, 300, Color32(10, 20, 30, 255));
    t.SetPixel32(299, 299, Color32(1, 2, 3, 255));
    auto file = saveFolder() / "big.png";
    ASSERT_TRUE(t.WritePNG(file));
    auto back = Texture::LoadFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixel32(299, 299), Color32(1, 2, 3, 255));
    EXPECT_EQ(back->GetPixel32(0, 0), Color32(10, 20, 30, 255));
}

// A file may declare any size, which a decoder allocates whole before it reads a pixel: an image far larger
// than any the game shows is refused on its header.
TEST_F(TextureTest, AnImageDeclaringAHugeSizeIsRefusedBeforeItIsDecoded) {
    Texture t(2, 2);
    std::vector<uint8_t> png = t.EncodeToPNG();
    ASSERT_TRUE(Texture::FromBytes(png, "Small"));
    auto setBE32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (24 - 8 * i));
    };
    std::vector<uint8_t> wide = png, tall = png;
    setBE32(wide, 16, 100000);
    setBE32(tall, 20, 5000);
    setBE32(tall, 16, 5000);
    // A JPEG's frame header (height, then width) and a TGA header (little-endian width and height).
    std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00,
                                 0x0B, 0x08, 0x30, 0x00, 0x30, 0x00, 0x01, 0x01, 0x11, 0x00};
    std::vector<uint8_t> tga(18, 0);
    tga[2] = 2;
    tga[12] = 0xFF, tga[13] = 0xFF, tga[14] = 0xFF, tga[15] = 0xFF;
    const struct {
        const char* name;
        const std::vector<uint8_t>& bytes;
        const char* declared;
    } cases[] = {{"Wide", wide, "100000x2"},
                 {"Tall", tall, "5000x5000"},
                 {"Jpeg", jpeg, "12288x12288"},
                 {"Tga", tga, "65535x65535"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(Texture::FromBytes(c.bytes, c.name));
        EXPECT_TRUE(log.ContainsSubstring(std::string("Texture '") + c.name + "': the image declares " +
                                          c.declared + " pixels"));
    }
}

// The decoder reads a chunk to the length it declares, past the end of the bytes (minutes for 2 GiB): a file
// whose chunk runs past its end is refused with the chunk named, and one cut between chunks is still refused.
TEST_F(TextureTest, APngWhoseChunkRunsPastTheEndIsRefused) {
    Texture t(4, 4);
    const std::vector<uint8_t> png = t.EncodeToPNG();
    const std::string idat = "IDAT";
    const auto at = size_t(std::search(png.begin(), png.end(), idat.begin(), idat.end()) - png.begin());
    ASSERT_LT(at, png.size());
    std::vector<uint8_t> longChunk = png;
    longChunk[at - 4] = 0x7F, longChunk[at - 3] = 0xFF, longChunk[at - 2] = 0xFF, longChunk[at - 1] = 0xF0;
    {
        LogCapture log;
        EXPECT_FALSE(Texture::FromBytes(longChunk, "LongChunk"));
        EXPECT_TRUE(log.ContainsSubstring("Texture 'LongChunk': the PNG chunk 'IDAT' runs past the end"));
    }
    const std::vector<uint8_t> cut(png.begin(), png.begin() + long(at + 6));
    EXPECT_FALSE(Texture::FromBytes(cut, "Cut"));
    EXPECT_TRUE(Texture::FromBytes(png, "Whole"));
}

// A picture loaded by resource path holds its size at once and its pixels only from their first read; let go
// after an upload, they come back from the file as they were, and pixels written since are never let go.
TEST_F(TextureTest, LoadedPicturesReadTheirPixelsWhenAskedAndReadThemAgainAfterRelease) {
    Texture picture(5, 3, Color32(10, 20, 30, 255));
    picture.SetPixel32(4, 2, Color32(200, 0, 0, 255));
    ASSERT_TRUE(picture.WritePNG(saveFolder() / "Textures" / "Later.png", true));
    Texture broken(6, 4, Color32(1, 2, 3, 255));
    ASSERT_TRUE(broken.WritePNG(saveFolder() / "Textures" / "Broken.png", true));
    Assets::SetContentRoot(saveFolder());
    Assets::ClearCache();

    auto t = Texture::Load("Textures/Later");
    ASSERT_FALSE(t->isReplacement);
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->height(), 3);
    EXPECT_FALSE(t->HoldsPixels());
    EXPECT_EQ(t->GetPixel32(4, 2), Color32(200, 0, 0, 255));
    EXPECT_TRUE(t->HoldsPixels());
    t->ReleasePixels();
    EXPECT_FALSE(t->HoldsPixels());
    EXPECT_EQ(t->pixels(), picture.pixels());

    t->SetPixel32(0, 0, Color32(0, 255, 0, 255));
    t->ReleasePixels();
    EXPECT_TRUE(t->HoldsPixels());
    EXPECT_EQ(t->GetPixel32(0, 0), Color32(0, 255, 0, 255));

    // A file spoilt after its size was read shows the checker at that size, and says so once.
    auto b = Texture::Load("Textures/Broken");
    std::ofstream(saveFolder() / "Textures" / "Broken.png", std::ios::binary | std::ios::trunc) << "not a picture";
    LogCapture log;
    ASSERT_EQ(b->pixels().size(), size_t(6 * 4));
    EXPECT_NE(b->GetPixel32(0, 0), b->GetPixel32(1, 0)) << "a checker, not a flat colour";
    b->ReleasePixels();
    b->pixels();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring("Textures/Broken"));
    Assets::ClearCache();
}

TEST_F(TextureTest, SpriteRectPivotAndBorder) {
    auto tex = std::make_shared<Texture>(64, 32);
    auto s = Sprite::Create(tex, {16, 0, 32, 32}, {0, 0}, 32, {4, 4, 4, 4});
    EXPECT_EQ(s->size(), (Vec2{1, 1}));
    EXPECT_EQ(s->uvRect(), (Vec4{0.25f, 0, 0.75f, 1}));
    EXPECT_TRUE(s->HasBorder());
}

// A render target's CPU pixels are made on their first use; whichever use comes first sees the whole
// target, transparent black, at its size, and what it writes stays.
TEST_F(TextureTest, RenderTargetPixelsAreTransparentBlackAtFirstUseWhateverItIs) {
    const Color32 clear(0, 0, 0, 0), red(255, 0, 0, 255);
    struct Case {
        const char* firstUse;
        std::function<void(RenderTexture&)> use;
    };
    const Case cases[] = {
        {"pixel read", [&](RenderTexture& t) { EXPECT_EQ(t.GetPixel32(12, 7), clear); }},
        {"bilinear read",
         [&](RenderTexture& t) { EXPECT_EQ(Color32::From(t.GetPixelBilinear(0.5f, 0.5f)), clear); }},
        {"whole read", [&](RenderTexture& t) { EXPECT_EQ(t.pixels().size(), size_t(40 * 30)); }},
        {"pixel write", [&](RenderTexture& t) { t.SetPixel32(39, 29, red); }},
        {"whole write", [&](RenderTexture& t) { t.MutablePixels()[size_t(29 * 40 + 39)] = red; }},
        {"PNG", [&](RenderTexture& t) { EXPECT_FALSE(t.EncodeToPNG().empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstUse);
        RenderTexture t(40, 30);
        EXPECT_EQ(t.width(), 40);
        EXPECT_EQ(t.height(), 30);
        c.use(t);
        ASSERT_EQ(t.pixels().size(), size_t(40 * 30));
        EXPECT_EQ(t.GetPixel32(0, 0), clear);
        t.SetPixel32(39, 29, red);
        EXPECT_EQ(t.GetPixel32(39, 29), red);
        EXPECT_EQ(t.pixels()[size_t(29 * 40 + 39)], red);
    }
    // A resize before any use makes the new size's pixels in its own fill.
    RenderTexture resized(8, 8);
    resized.Resize(4, 2, red);
    EXPECT_EQ(resized.pixels().size(), size_t(8));
    EXPECT_EQ(resized.GetPixel32(3, 1), red);
}
