// Text layout: wrapping and truncation with the visible character count, rich-text tags, alignment, best
// fit, German and French characters and the replacement box for missing glyphs.
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

class UiText : public ui_test::UiFixture {
protected:
    // Anchors and pivot are at the lower left, so the text box runs from 0, 0 to the given size in
    // local units. The font size of 20 is the one Width() measures with, and box sizes in the
    // tests depend on that match.
    Text* MakeText(const std::string& s, Vec2 size) {
        Canvas* canvas = MakeCanvas();
        auto* rt = MakeRect(canvas->gameObject(), "Text", {0, 0}, {0, 0}, {0, 0}, size, {0, 0});
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(20);
        return t;
    }
    static float LineHeight(int size) { return float(Font::Get("DejaVuSans", size)->lineHeight()); }
    // Box widths are measured with the layout code itself, so the tests hold no glyph widths of
    // the font as fixed numbers.
    static float Width(const std::string& s) {
        TextLayoutSettings settings;
        settings.fontSize = 20;
        return TextLayout::PreferredWidth(s, settings);
    }
};

TEST_F(UiText, AWrappedTextShowsTheCharactersOfTheLinesThatFit) {
    const std::string s = "aaa bbb ccc ddd eee fff";
    // Two words per line, two lines high.
    Text* t = MakeText(s, {Width("aaa bbb") + 2, 2 * LineHeight(20) + 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(t->lineCount(), 3);
    EXPECT_EQ(t->visibleLineCount(), 2);
    EXPECT_EQ(t->visibleCharacterCount(), 16);  // "aaa bbb ccc ddd " with the breaking spaces
    // The visible count can be passed on as the start of the remaining text, so a long text can be
    // shown page by page.
    EXPECT_EQ(RichText::SubstringFromCharacter(s, t->visibleCharacterCount()), "eee fff");
    // Glyphs only for the shown characters.
    EXPECT_EQ(t->layout().glyphs.size(), 12u);

    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    // Lays out at once, without a canvas update, so the counts below reflect the setter just
    // called.
    t->ForceLayout();
    EXPECT_EQ(t->visibleCharacterCount(), int(s.size()));
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    t->ForceLayout();
    EXPECT_EQ(t->lineCount(), 1);

    // Forced breaks and a word longer than the box.
    t->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    t->SetVerticalOverflow(VerticalWrapMode::Truncate);
    t->SetText("x\nyy\nzzz");
    t->ForceLayout();
    // x, a break, two y and a break: 1 + 1 + 2 + 1 = 5. Forced breaks count as characters, and the
    // third line does not fit.
    EXPECT_EQ(t->visibleCharacterCount(), 5);
    t->SetText("abcdefghijklmnopqrstuvwxyzabcdefghijklmnop");
    t->ForceLayout();
    // 42 letters without a space in a box about seven characters wide: the word is broken inside.
    // The exact breaks depend on the glyph widths, so the checks are ranges.
    EXPECT_GE(t->lineCount(), 3);
    EXPECT_LT(t->visibleCharacterCount(), int(t->text().size()));
    EXPECT_GT(t->visibleCharacterCount(), 0);
    t->SetText("");
    t->ForceLayout();
    EXPECT_EQ(t->visibleCharacterCount(), 0);
}

// A text is laid out again when anything it is laid out from changes, the size of a box it stretches with
// included, even when the field is written directly; and not otherwise.
TEST_F(UiText, ALaidOutTextFollowsItsTextBoxAndColourWrittenDirectly) {
    Canvas* canvas = MakeCanvas();
    const float oneWord = Width("aaa") + 2;
    auto* panel = MakeRect(canvas->gameObject(), "Panel", {0, 0}, {0, 0}, {0, 0},
                           {oneWord, 10 * LineHeight(20)}, {0, 0});
    // Stretched over the panel with no margins, so the text's box changes with the panel while
    // none of the text's own fields do.
    auto* rt = MakeRect(panel->gameObject(), "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText("aaa bbb ccc");
    t->SetFontSize(20);
    Canvas::ForceUpdateCanvases();
    EXPECT_GE(t->lineCount(), 3);
    // A copy on purpose: a reference would compare the later layout with itself.
    const std::vector<TextGlyph> glyphs = t->layout().glyphs;
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(t->layout().glyphs.size(), glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i)
        EXPECT_EQ(t->layout().glyphs[i].corners[0], glyphs[i].corners[0]);

    panel->SetSizeDelta({Width("aaa bbb ccc") + 2, panel->sizeDelta().y});  // the parent grows: one line
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(t->lineCount(), 1);
    t->SetText("aaa bbb ccc\nddd");
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(t->lineCount(), 2);
    t->SetColor(Color{1, 0, 0, 1});
    Canvas::ForceUpdateCanvases();
    ASSERT_FALSE(t->layout().glyphs.empty());
    // Colour is stored in each laid-out glyph, so a colour change has to reach the layout although
    // no glyph moves.
    EXPECT_EQ(t->layout().glyphs[0].color, (Color32{255, 0, 0, 255}));
}

TEST_F(UiText, ABoxTooLowForOneLineShowsNothing) {
    // Two units short of a line. Truncation drops whole lines, so nothing is shown and no line is
    // cut through.
    Text* t = MakeText("Hello", {200, LineHeight(20) - 2});
    t->ForceLayout();
    EXPECT_EQ(t->visibleCharacterCount(), 0);
    EXPECT_TRUE(t->layout().glyphs.empty());
}

TEST_F(UiText, ColourAndBoldTagsStyleTheirRunsAndCountAsShownCharacters) {
    const std::string s = "<color=#FF0000FF>Red</color> <b>Bold</b> <color=#00ff0080>x";
    Text* t = MakeText(s, {400, 100});
    t->SetColor(Color(1, 1, 1, 1));
    t->ForceLayout();
    const auto& glyphs = t->layout().glyphs;
    // Red, Bold and x make 3 + 4 + 1 glyphs, as spaces and tags make none. Bold therefore starts
    // at index 3 and x is index 7.
    ASSERT_EQ(glyphs.size(), 8u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(glyphs[size_t(i)].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(glyphs[3].color, Color32(255, 255, 255, 255));
    EXPECT_EQ(glyphs[3].font->name(), "DejaVuSans-Bold");
    EXPECT_EQ(glyphs[0].font->name(), "DejaVuSans");
    // An unclosed colour runs to the end.
    EXPECT_EQ(glyphs[7].color, Color32(0, 255, 0, 128));
    // Both must count alike, because the visible count is used as an index by the RichText
    // functions.
    EXPECT_EQ(t->visibleCharacterCount(), RichText::CharacterCount(s));

    // Tags that are not well formed stay as text; with rich text off every tag does.
    t->SetText("<b>a</i> <color=#GG0000>b</color> </b>");
    t->ForceLayout();
    // The outer bold pair is valid and vanishes. What stays is a, the stray closing tag (4), the
    // colour tag with bad digits (15), b and its closing tag (8): 1 + 4 + 15 + 1 + 8 = 29, spaces
    // aside.
    EXPECT_EQ(t->layout().glyphs.size(), 29u);
    t->SetSupportRichText(false);
    t->SetText("<b>a</b>");
    t->ForceLayout();
    EXPECT_EQ(t->layout().glyphs.size(), 8u);
}

TEST_F(UiText, GermanAndFrenchCharactersLayOutWithTheirOwnGlyphs) {
    Text* t = MakeText("Größe Straße: café, déjà vu, Ça!", {600, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(t->layout().missingGlyphs);
    ASSERT_EQ(t->layout().glyphs.size(), 27u);
    for (const TextGlyph& g : t->layout().glyphs) EXPECT_TRUE(g.provided);
    // 27 glyphs and five spaces. Characters are counted, not bytes: seven of the letters take two
    // bytes in UTF-8, which would give 39.
    EXPECT_EQ(t->visibleCharacterCount(), 32);
    // The mesh samples the font atlas: four corners per glyph, six stream vertices.
    EXPECT_EQ(t->mesh().size(), 27u * 6u);
    EXPECT_EQ(t->mainTexture(), Font::Get("DejaVuSans", 20)->atlas());
}

TEST_F(UiText, AMissingGlyphShowsAReplacementBox) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the b
    // would become part of it.
    Text* t = MakeText(
        "a\xE4\xB8\xAD"
        "b \xFF",
        {400, 100});  // a, a CJK character, b, a broken byte
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(t->layout().missingGlyphs);
    // a, a box, b, a box. The three bytes of the CJK character make one glyph, the broken byte
    // makes one of its own, and the space makes none.
    ASSERT_EQ(t->layout().glyphs.size(), 4u);
    EXPECT_TRUE(t->layout().glyphs[0].provided);
    EXPECT_FALSE(t->layout().glyphs[1].provided);
    EXPECT_GT(t->layout().glyphs[1].atlasPixels.width, 0);
}

TEST_F(UiText, AlignmentPlacesLinesInTheBox) {
    Text* t = MakeText("ab", {300, 100});
    const float w = Width("ab");
    // Lays out again and returns the left edge of the leftmost glyph, so each call sees the
    // alignment set just before it.
    auto lineX = [&] {
        t->ForceLayout();
        float x = 1e9f;
        for (const TextGlyph& g : t->layout().glyphs) x = std::min(x, g.corners[3].x);
        return x;
    };
    float left = lineX();
    t->SetAlignment(TextAnchor::MiddleRight);
    float right = lineX();
    // The same first glyph is measured both times, so its side bearing cancels out and the free
    // width of the box remains.
    EXPECT_NEAR(right - left, 300 - w, 1.0f);
    t->SetAlignment(TextAnchor::LowerCenter);
    t->ForceLayout();
    float bottom = 1e9f;
    for (const TextGlyph& g : t->layout().glyphs) bottom = std::min(bottom, g.corners[3].y);
    // The box bottom is at y = 0. A middle alignment would leave the glyphs near 50, well outside
    // a line height of it.
    EXPECT_GE(bottom, -LineHeight(20));
    EXPECT_LT(bottom, LineHeight(20));
}

TEST_F(UiText, BestFitPicksTheLargestSizeThatFits) {
    // One unit wider and half a unit taller than the text at size 20. The height has no room for a
    // second line, so a larger size cannot fit by wrapping.
    Text* t = MakeText("Fit me in", {Width("Fit me in") + 1, LineHeight(20) + 0.5f});
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(8);
    t->SetResizeTextMaxSize(60);
    t->ForceLayout();
    EXPECT_EQ(t->layout().fontSizeUsed, 20);
    EXPECT_EQ(t->lineCount(), 1);
}

TEST_F(UiText, PreferredSizesMeasureTheText) {
    Text* t = MakeText("one two three", {1000, 10});
    EXPECT_NEAR(t->preferredWidth(), Width("one two three"), 0.01f);
    // The box is 10 high, less than a line, which shows that the preferred height ignores the
    // current height.
    EXPECT_NEAR(t->preferredHeight(), LineHeight(20), 0.01f);
    auto* rt = t->GetComponent<RectTransform>();
    rt->SetSizeDelta({Width("one two") + 1, rt->sizeDelta().y});
    // The preferred height does depend on the current width: "one two" fills the first line and
    // "three" wraps to a second.
    EXPECT_NEAR(t->preferredHeight(), 2 * LineHeight(20), 0.01f);
}

}  // namespace
