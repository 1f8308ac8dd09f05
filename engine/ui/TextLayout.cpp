// Line breaking, alignment, truncation and best fit of UI texts.
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/content/Assets.h"
#include "engine/render/Font.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Turns a text and its settings into positioned glyph quads, line records and counts. Generate and
// the two Preferred functions parse the text with ParseFor and hand the styled characters to a
// Builder, whose Run measures them, breaks them into lines, decides how many lines show and, on
// request, calls EmitGlyphs. Best fit repeats the parse and Run without glyphs for trial sizes and
// judges each with Fits. Fonts measure in pixels and layout works in units, so font metrics are
// divided by ppu() on their way in.
bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// Looks in the resources first, then in the system font folder, where only names without a slash
// are tried. The error_code overload makes a failed file query count as false instead of throwing.
bool FontFileExists(const std::string& name) {
    if (Assets::IsSafeResourcePath("Fonts/" + name) && Assets::Exists("Fonts/" + name, ".ttf")) return true;
    std::error_code ec;
    return name.find('/') == std::string::npos &&
           std::filesystem::is_regular_file(std::filesystem::path(Font::kSystemFontFolder) / (name + ".ttf"),
                                            ec);
}

// Metrics of one styled character in units, already divided by pixels per unit. Entry i of
// Builder::measured belongs to rich.chars[i].
struct Measured {
    std::shared_ptr<Font> font;
    float advance = 0;  // units
    float lineHeight = 0, ascent = 0;
};

// Builds lines and glyphs for one font size.
class Builder {
public:
    Builder(const TextLayoutSettings& s, const RichTextResult& rich, int sizeScale)
        : s(s), rich(rich), baseSize(sizeScale) {}

    // Measuring comes first because the line breaking, the missing-glyph scan and EmitGlyphs all
    // read measured by character index. wrapWidth matters only when wrap is true.
    TextLayoutResult Run(bool wrap, float wrapWidth, bool emitGlyphs) {
        TextLayoutResult result;
        result.characterCount = rich.sourceLength;
        result.fontSizeUsed = baseSize;
        const auto& chars = rich.chars;
        const size_t n = chars.size();
        measured.resize(n);
        for (size_t i = 0; i < n; ++i) measured[i] = Measure(chars[i]);

        // Kerning applies only within one font, so a change of size or weight between two
        // characters gives 0. Comparing pointers works because FontAt hands out the same font for
        // the same weight and pixel size.
        auto kern = [&](size_t a, size_t b) -> float {
            if (measured[a].font != measured[b].font) return 0;
            return float(measured[a].font->GetKerning(chars[a].codepoint, chars[b].codepoint)) / ppu();
        };
        // Trailing spaces move pen but not end, so they don't shift centred or right-aligned
        // lines. With letters 10 wide and spaces 5 wide and no kerning, "ab  " measures 20, not
        // 30.
        auto widthOf = [&](size_t from, size_t to) {  // [from, to), up to the last non-space
            float pen = 0, end = 0;
            for (size_t k = from; k < to; ++k) {
                if (k > from) pen += kern(k - 1, k);
                pen += measured[k].advance;
                if (!IsSpace(chars[k].codepoint)) end = pen;
            }
            return end;
        };
        // Records the characters [first, end). The newline or space that ended the line is left
        // out of that range, but the caller counts it in sourceEnd. The tallest character sets the
        // line's height and ascent.
        auto closeLine = [&](size_t first, size_t end, int sourceEnd) {
            TextLine line;
            line.firstChar = int(first);
            line.endChar = int(end);
            line.width = widthOf(first, end);
            float lh = 0, asc = 0;
            for (size_t k = first; k < end; ++k) {
                lh = std::max(lh, measured[k].lineHeight);
                asc = std::max(asc, measured[k].ascent);
            }
            if (first == end) {  // an empty line keeps the height of the base size
                Measured base = MeasureBase();
                lh = base.lineHeight;
                asc = base.ascent;
            }
            line.height = lh * s.lineSpacing;
            line.ascent = asc;
            line.sourceEnd = sourceEnd;
            result.lines.push_back(line);
        };

        size_t lineStart = 0;
        float pen = 0;
        long lastSpace = -1;
        for (size_t i = 0; i < n; ++i) {
            uint32_t cp = chars[i].codepoint;
            if (cp == '\n') {
                closeLine(lineStart, i, chars[i].sourceIndex + 1);
                lineStart = i + 1;
                pen = 0;
                lastSpace = -1;
                continue;
            }
            float step = measured[i].advance + (i > lineStart ? kern(i - 1, i) : 0.0f);
            // Spaces never start a break; they may hang past the edge. Requiring i > lineStart
            // puts at least one character on each wrapped line, even in a box narrower than a
            // glyph. The small tolerance absorbs float rounding in the running sum.
            if (wrap && !IsSpace(cp) && i > lineStart && pen + step > wrapWidth + 1e-3f) {
                size_t next;
                if (lastSpace >= long(lineStart)) {
                    // Break after the last space; the space is consumed by the line it ends.
                    closeLine(lineStart, size_t(lastSpace), chars[size_t(lastSpace)].sourceIndex + 1);
                    next = size_t(lastSpace) + 1;
                } else {
                    // One word longer than the box: break inside it.
                    closeLine(lineStart, i, chars[i].sourceIndex);
                    next = i;
                }
                lineStart = next;
                lastSpace = -1;
                pen = 0;
                // Characters between the break and i move to the new line, so pen is rebuilt from
                // them. With letters 10 wide, spaces 5 and a width of 50, "aaa bbb" breaks at the
                // second b (45 + 10 > 50); the first b is carried over, so pen restarts at 10.
                for (size_t k = lineStart; k < i; ++k) {
                    pen += measured[k].advance + (k > lineStart ? kern(k - 1, k) : 0.0f);
                    if (IsSpace(chars[k].codepoint)) lastSpace = long(k);
                }
                // The kerning partner may now be on the previous line, so the step is worked out
                // again.
                step = measured[i].advance + (i > lineStart ? kern(i - 1, i) : 0.0f);
            }
            pen += step;
            if (IsSpace(cp)) lastSpace = long(i);
        }
        // A text ending in a newline gets a further empty line, and an empty text gets one line.
        // The n == 0 test must precede chars.back(), which needs a non-empty vector.
        if (lineStart < n || n == 0 || chars.back().codepoint == '\n')
            closeLine(lineStart, n, rich.sourceLength);
        // The last line runs to the end of the source, so trailing tags count as shown with it.
        if (!result.lines.empty()) result.lines.back().sourceEnd = rich.sourceLength;

        // Which lines the box shows.
        const float boxHeight = s.box.height;
        float used = 0;
        int visible = 0;
        for (const TextLine& line : result.lines) {
            if (s.verticalOverflow == VerticalWrapMode::Truncate && used + line.height > boxHeight + 1e-3f)
                break;
            used += line.height;
            ++visible;
        }
        result.visibleLineCount = visible;
        result.height = used;
        result.visibleCharacterCount = visible > 0 ? result.lines[size_t(visible - 1)].sourceEnd : 0;
        for (int l = 0; l < visible; ++l)
            result.width = std::max(result.width, result.lines[size_t(l)].width);
        // Scans all characters, including those on lines the box doesn't show. Spaces and newlines
        // don't count as missing.
        for (size_t i = 0; i < n; ++i)
            if (!IsSpace(chars[i].codepoint) && chars[i].codepoint != '\n' &&
                !measured[i].font->HasGlyph(chars[i].codepoint))
                result.missingGlyphs = true;
        if (emitGlyphs) EmitGlyphs(result);
        return result;
    }

private:
    float ppu() const { return s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.0f; }
    int ScaledSize(int size) const {
        // Rich-text sizes scale with best fit the way the base size does.
        int scaled = s.fontSize > 0 ? int(std::lround(double(size) * baseSize / s.fontSize)) : size;
        return std::max(1, scaled);
    }
    // Converts a size in units to whole pixels, so 14 at 2 pixels per unit asks for a 28 pixel
    // font. The result is clamped to 4..512 before it becomes the cache key, so sizes that round
    // alike share a font.
    std::shared_ptr<Font> FontAt(bool bold, int size) {
        int px = std::clamp(int(std::lround(size * ppu())), 4, 512);
        auto key = std::make_pair(bold, px);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        return fonts[key] = TextLayout::FontFor(s.font, bold, px);
    }
    // An empty line has no characters to measure, so its metrics come from the settings' own style
    // and the base size.
    Measured MeasureBase() {
        bool bold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
        Measured m;
        m.font = FontAt(bold, baseSize);
        m.lineHeight = float(m.font->lineHeight()) / ppu();
        m.ascent = float(m.font->ascent()) / ppu();
        return m;
    }
    Measured Measure(const StyledChar& c) {
        Measured m;
        m.font = FontAt(c.bold, ScaledSize(c.size));
        m.advance = c.codepoint == '\n' ? 0.0f : float(m.font->GetGlyph(c.codepoint).advance) / ppu();
        m.lineHeight = float(m.font->lineHeight()) / ppu();
        m.ascent = float(m.font->ascent()) / ppu();
        return m;
    }

    // Needs the visible line count and total height that Run has already stored in the result. The
    // y axis points up: top starts at the upper edge of the text block and falls by one line
    // height per line.
    void EmitGlyphs(TextLayoutResult& result) {
        const Rect& box = s.box;
        // The alignment value is read as a grid of three columns and three rows: 7 gives column 1
        // and row 2, centred at the bottom.
        const int col = int(s.alignment) % 3, row = int(s.alignment) / 3;
        float top = box.yMax();
        // For a box from 0 to 100 and text 40 high, the block starts at 70. Text 140 high starts
        // at 120 and sticks out equally at both ends.
        if (row == 1) top = box.yMax() - (box.height - result.height) * 0.5f;
        if (row == 2) top = box.yMin() + result.height;
        const auto& chars = rich.chars;
        for (int l = 0; l < result.visibleLineCount; ++l) {
            const TextLine& line = result.lines[size_t(l)];
            float x = box.xMin();
            if (col == 1) x = box.xMin() + (box.width - line.width) * 0.5f;
            if (col == 2) x = box.xMax() - line.width;
            // Whole pixels keep glyph edges crisp.
            x = std::round(x * ppu()) / ppu();
            // Only the baseline is rounded, not top, so rounding errors don't add up from line to
            // line.
            float baseline = std::round((top - line.ascent) * ppu()) / ppu();
            float pen = 0;
            for (int i = line.firstChar; i < line.endChar; ++i) {
                const StyledChar& c = chars[size_t(i)];
                const Measured& m = measured[size_t(i)];
                // Must add the same kerning as the width measurement in Run, or aligned lines
                // would miss their edge.
                if (i > line.firstChar && measured[size_t(i - 1)].font == m.font)
                    pen += float(m.font->GetKerning(chars[size_t(i - 1)].codepoint, c.codepoint)) / ppu();
                if (!IsSpace(c.codepoint)) {
                    const Font::AtlasGlyph& g = m.font->AtlasEntry(c.codepoint);
                    if (g.pixels.width > 0 && g.pixels.height > 0) {
                        float x0 = x + pen + float(g.left) / ppu();
                        float y1 = baseline + float(g.top) / ppu();
                        float w = g.pixels.width / ppu(), h = g.pixels.height / ppu();
                        // Italic is made by shearing the quad: the upper corners move right by a
                        // fifth of the glyph's height, so one 20 high leans by 4.
                        float slant = c.italic ? h * 0.2f : 0.0f;
                        TextGlyph out;
                        out.corners[0] = {x0 + slant, y1};
                        out.corners[1] = {x0 + w + slant, y1};
                        out.corners[2] = {x0 + w, y1 - h};
                        out.corners[3] = {x0, y1 - h};
                        out.atlasPixels = g.pixels;
                        out.color = c.color;
                        out.font = m.font;
                        out.sourceIndex = c.sourceIndex;
                        out.provided = m.font->HasGlyph(c.codepoint);
                        result.glyphs.push_back(out);
                    }
                }
                // Runs for spaces and glyphs without pixels too; they draw nothing but still take
                // up room.
                pen += m.advance;
            }
            top -= line.height;
        }
    }

    // Both are references, so the settings and the parsed text must outlive the Builder.
    const TextLayoutSettings& s;
    const RichTextResult& rich;
    int baseSize;
    std::vector<Measured> measured;
    std::map<std::pair<bool, int>, std::shared_ptr<Font>> fonts;
};

RichTextResult ParseFor(std::string_view text, const TextLayoutSettings& s, int size) {
    bool bold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
    bool italic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
    return RichText::Parse(text, s.richText, s.color, size, bold, italic);
}

// Measures all lines against the box, not just the shown ones. Width matters mostly without
// wrapping, since wrapping already breaks words that are too long.
bool Fits(const TextLayoutResult& r, const TextLayoutSettings& s) {
    if (r.visibleLineCount < int(r.lines.size())) return false;
    float height = 0;
    for (const TextLine& l : r.lines) height += l.height;
    if (height > s.box.height + 1e-3f) return false;
    for (const TextLine& l : r.lines)
        if (l.width > s.box.width + 1e-3f) return false;
    return true;
}

}  // namespace

std::shared_ptr<Font> TextLayout::FontFor(const std::string& name, bool bold, int pixelSize) {
    if (bold) {
        // Remembers per name whether a bold file was found, so the file lookup runs once per name
        // for the life of the process.
        static std::map<std::string, std::string> boldNames;
        auto it = boldNames.find(name);
        if (it == boldNames.end()) {
            std::string candidate = name + "-Bold";
            it = boldNames.emplace(name, FontFileExists(candidate) ? candidate : name).first;
        }
        return Font::Get(it->second, pixelSize);
    }
    return Font::Get(name, pixelSize);
}

TextLayoutResult TextLayout::Generate(std::string_view text, const TextLayoutSettings& s) {
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    int size = std::max(1, s.fontSize);
    if (s.bestFit) {
        // The largest size at which every line fits the box.
        int lo = std::max(1, std::min(s.bestFitMinSize, s.bestFitMaxSize));
        // If the two limits are swapped, as in 40 and 10, both ends become 10 and only that size
        // is tried.
        int hi = std::max(lo, s.bestFitMaxSize);
        // Stays in use when no trial fits; the final layout then applies the normal overflow
        // rules.
        size = lo;
        // Binary search, which relies on larger sizes not fitting once a smaller one fails. From
        // 10..40 it tries 25, then 33 if that fits or 17 if not.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            RichTextResult rich = ParseFor(text, s, mid);
            TextLayoutSettings trial = s;
            // Lets Run count every line as visible, so that Fits alone judges the height.
            trial.verticalOverflow = VerticalWrapMode::Overflow;
            TextLayoutResult r = Builder(trial, rich, mid).Run(wrap, s.box.width, false);
            if (Fits(r, s)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    RichTextResult rich = ParseFor(text, s, size);
    return Builder(s, rich, size).Run(wrap, s.box.width, true);
}

// Uses the plain font size and ignores best fit. Lines end only at newlines, so the wrap width
// passed as 0 is never read.
float TextLayout::PreferredWidth(std::string_view text, const TextLayoutSettings& s) {
    RichTextResult rich = ParseFor(text, s, std::max(1, s.fontSize));
    TextLayoutSettings open = s;
    open.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayoutResult r = Builder(open, rich, std::max(1, s.fontSize)).Run(false, 0, false);
    float w = 0;
    for (const TextLine& l : r.lines) w = std::max(w, l.width);
    return w;
}

float TextLayout::PreferredHeight(std::string_view text, const TextLayoutSettings& s) {
    RichTextResult rich = ParseFor(text, s, std::max(1, s.fontSize));
    TextLayoutSettings open = s;
    // With no line cut off, the height returned below is the sum of all lines, whatever the box
    // height.
    open.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayoutResult r = Builder(open, rich, std::max(1, s.fontSize))
                             .Run(s.horizontalOverflow == HorizontalWrapMode::Wrap, s.box.width, false);
    return r.height;
}

}  // namespace engine
