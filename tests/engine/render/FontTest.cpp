// Fonts: metrics from the system DejaVu font, missing glyphs as boxes, missing fonts, the atlas, UTF-8.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "support/TestDataDir.h"
#include "support/WorldFixture.h"

using namespace engine;

class FontTest : public testing_support::WorldFixture {};

TEST_F(FontTest, MetricsKerningAndMeasure) {
    auto f = Font::Get("DejaVuSans", 32);
    ASSERT_TRUE(f);
    if (f->isReplacement()) GTEST_SKIP() << "DejaVuSans is not installed in " << Font::kSystemFontFolder;
    EXPECT_GT(f->ascent(), 0);
    EXPECT_LT(f->descent(), 0);
    EXPECT_GE(f->lineHeight(), f->ascent() - f->descent());
    GlyphMetrics w = f->GetGlyph('W'), i = f->GetGlyph('i');
    EXPECT_TRUE(w.provided);
    EXPECT_GT(w.advance, i.advance);
    Vec2 one = f->MeasureString("Wi"), two = f->MeasureString("Wi\nW");
    EXPECT_EQ(one.x, float(w.advance + i.advance + f->GetKerning('W', 'i')));
    EXPECT_EQ(two.y, 2.0f * float(f->lineHeight()));
    EXPECT_EQ(Font::Get("DejaVuSans", 32), f);  // cached
}

TEST_F(FontTest, MissingGlyphIsABoxNotACrash) {
    auto f = Font::Get("DejaVuSans", 24);
    uint32_t noGlyph = 0x10FFF0;  // private use: no font has it
    GlyphMetrics m = f->GetGlyph(noGlyph);
    EXPECT_FALSE(m.provided);
    EXPECT_GT(m.advance, 0);
    GlyphBitmap b = f->Rasterize(noGlyph);
    ASSERT_GT(b.width, 2);
    ASSERT_GT(b.height, 2);
    EXPECT_EQ(b.alpha[0], 255);                                                           // the frame
    EXPECT_EQ(b.alpha[size_t(b.height / 2) * size_t(b.width) + size_t(b.width / 2)], 0);  // hollow inside
    const auto& g = f->AtlasEntry(noGlyph);
    EXPECT_GT(g.pixels.width, 0);
}

TEST_F(FontTest, MissingFontIsLoggedOnceAndFallsBack) {
    LogCapture log;
    auto a = Font::Get("NoSuchFontAnywhere", 20);
    auto b = Font::Get("NoSuchFontAnywhere", 22);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring("NoSuchFontAnywhere.ttf"));
    EXPECT_GT(a->MeasureString("abc").x, 0);
}

// A font file may declare lines of any height, and each glyph picture is allocated at that height: a face far
// taller than its size (here 13,000 pixels at 16) is not used, and the text falls back to another font.
TEST_F(FontTest, AFontDeclaringHugeLinesIsNotUsed) {
    Assets::SetContentRoot(VQZ_TEST_DATA_DIR);
    EXPECT_FALSE(Font::OpenFace(std::filesystem::path(VQZ_TEST_DATA_DIR) / "Fonts" / "TallLines.ttf", 16));
    LogCapture log;
    auto font = Font::Get("TallLines", 16);
    ASSERT_TRUE(font);
    EXPECT_TRUE(log.ContainsSubstring("Font 'TallLines' could not be read"));
    EXPECT_LT(font->lineHeight(), 100);
    font->Rasterize('A');
}

TEST_F(FontTest, AtlasKeepsGlyphsWhenItGrows) {
    auto f = Font::Get("DejaVuSans", 96);
    auto first = f->AtlasEntry('A');
    Color32 before = f->atlas()->GetPixel32(int(first.pixels.x + first.pixels.width / 2),
                                            int(first.pixels.y + first.pixels.height / 2));
    for (uint32_t c = 0x21; c < 0x17F; ++c) f->AtlasEntry(c);
    auto again = f->AtlasEntry('A');
    EXPECT_EQ(again.pixels, first.pixels);
    EXPECT_EQ(f->atlas()->GetPixel32(int(first.pixels.x + first.pixels.width / 2),
                                     int(first.pixels.y + first.pixels.height / 2)),
              before);
}

TEST_F(FontTest, Utf8DecodingReplacesBrokenSequences) {
    EXPECT_EQ(Font::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC"), (std::vector<uint32_t>{'A', 0xE9, 0x20AC}));
    EXPECT_EQ(Font::DecodeUtf8("\xC3"), (std::vector<uint32_t>{0xFFFD}));
    EXPECT_EQ(Font::DecodeUtf8("\xFF"
                               "a"),
              (std::vector<uint32_t>{0xFFFD, 'a'}));
}

TEST_F(FontTest, TextMeshLaysOutLinesAroundItsAnchor) {
    SceneObject* o = SceneObject::Create("Text");
    auto* t = o->AddComponent<TextMesh>();
    t->text = "Hello\nWorld!";
    t->characterSize = 1;
    t->fontSize = 20;
    Vec2 s = t->size();
    auto f = Font::Get("DejaVuSans", 20);
    EXPECT_FLOAT_EQ(s.y, 2 * float(f->lineHeight()) * 0.1f);
    EXPECT_FLOAT_EQ(s.x, f->MeasureString("Hello\nWorld!").x * 0.1f);
    Bounds b = t->bounds();
    EXPECT_NEAR(b.center.x, 0, 0.3f);  // middle-centre anchor
}

// Sizes of one font share the open file: a size's metrics, kerning and glyph pictures stay its own whichever
// size was asked for last, and match what that size gave when it was asked for alone.
TEST_F(FontTest, SizesOfOneFontKeepTheirOwnGlyphs) {
    auto small = Font::Get("DejaVuSans", 17);
    if (small->isReplacement()) GTEST_SKIP() << "DejaVuSans is not installed in " << Font::kSystemFontFolder;
    const GlyphMetrics g = small->GetGlyph('g');
    const GlyphBitmap a = small->Rasterize('a');
    const int kern = small->GetKerning('A', 'V');
    const int ascent = small->ascent(), line = small->lineHeight();
    for (int px : {41, 9, 17, 63}) {
        auto other = Font::Get("DejaVuSans", px);
        const GlyphBitmap b = other->Rasterize('a');
        EXPECT_EQ(b.height > a.height, px > 17) << px;
        EXPECT_EQ(other->GetGlyph('g').advance > g.advance, px > 17) << px;
        // Back to the first size after another one was used.
        const GlyphBitmap again = small->Rasterize('a');
        EXPECT_EQ(again.width, a.width) << px;
        EXPECT_EQ(again.height, a.height) << px;
        EXPECT_EQ(again.top, a.top) << px;
        EXPECT_EQ(again.alpha, a.alpha) << px;
        EXPECT_EQ(small->GetGlyph('g').advance, g.advance);
        EXPECT_EQ(small->GetKerning('A', 'V'), kern);
        EXPECT_EQ(small->ascent(), ascent);
        EXPECT_EQ(small->lineHeight(), line);
    }
    // Glyphs first drawn after other sizes were used are those of this size too.
    auto big = Font::Get("DejaVuSans", 63);
    EXPECT_GT(big->Rasterize('W').height, small->Rasterize('W').height);
}
