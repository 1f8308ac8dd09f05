// Rich-text tag parsing for UI texts.
#include "engine/ui/RichText.h"

#include <cctype>
#include <string>

#include "engine/render/Font.h"

namespace engine {
namespace {

// Turns UTF-8 text into styled characters in one pass, where tags change a running style instead
// of being emitted. ReadTag only recognises a tag and its value; Parse holds the open styles and
// decides whether a closing tag has anything to close. What either of them refuses falls through
// as ordinary text. Positions count decoded characters, tags included, and SubstringFromCharacter
// steps through the bytes by the same measure.
int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}

// Changes ASCII letters only and keeps the length, so an index found in the lowered copy also fits
// the original text.
std::u32string Lower(std::u32string_view s) {
    std::u32string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    return out;
}

enum class TagKind { Bold, Italic, Color, Size };
struct Tag {
    TagKind kind;
    bool closing;
    Color32 color;
    int size = 0;
};

// Reads a tag that starts at text[i] == '<'; returns its length, or 0 when it is no known tag.
size_t ReadTag(const std::u32string& text, size_t i, Tag& tag) {
    size_t end = text.find(U'>', i);
    if (end == std::u32string::npos) return 0;
    std::u32string body = text.substr(i + 1, end - i - 1);
    // A '<' inside means the first one was a stray: in "1 < 2 <b>x" the body " 2 <b" is refused
    // here, and the real tag is read when the scan reaches its own '<'.
    if (body.empty() || body.find(U'<') != std::u32string::npos) return 0;
    tag.closing = body[0] == U'/';
    std::u32string name =
        Lower(tag.closing ? std::u32string_view(body).substr(1) : std::u32string_view(body));
    std::u32string value;
    if (size_t eq = name.find(U'='); eq != std::u32string::npos) {
        // Cut from the body, not from the lowered name, so the value keeps its case. The index is
        // relative to the name, hence one more for the slash of a closing tag.
        value = std::u32string(body.substr((tag.closing ? 1 : 0) + eq + 1));
        name = name.substr(0, eq);
        // At least two characters are required, or a lone quote would count as both the opening
        // and the closing one.
        if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    if (name == U"b")
        tag.kind = TagKind::Bold;
    else if (name == U"i")
        tag.kind = TagKind::Italic;
    else if (name == U"color")
        tag.kind = TagKind::Color;
    else if (name == U"size")
        tag.kind = TagKind::Size;
    else
        return 0;
    // A closing tag must carry no value: "</color>" is accepted, "</color=red>" stays text.
    if (tag.closing) return value.empty() ? end - i + 1 : 0;
    if (tag.kind == TagKind::Color) {
        if (!RichText::ParseColor(value, tag.color)) return 0;
    } else if (tag.kind == TagKind::Size) {
        // Four digits at most keep n at 9999 or below, so the sum cannot overflow. Signs, spaces
        // and units are refused in the loop, zero after it.
        if (value.empty() || value.size() > 4) return 0;
        int n = 0;
        for (char32_t c : value) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + int(c - '0');
        }
        if (n <= 0) return 0;
        tag.size = n;
    } else if (!value.empty()) {
        return 0;
    }
    return end - i + 1;
}

}  // namespace

// Writes `out` only when it returns true, so a caller's colour survives a failed parse.
bool RichText::ParseColor(std::u32string_view text, Color32& out) {
    if (!text.empty() && text[0] == U'#') {
        std::u32string_view h = text.substr(1);
        auto nibble = [&](size_t k) { return HexDigit(h[k]); };
        // Checks the digits before any are combined, since HexDigit's -1 would otherwise be worked
        // into a channel value.
        for (size_t k = 0; k < h.size(); ++k)
            if (nibble(k) < 0) return false;
        if (h.size() == 3 || h.size() == 4) {
            // One digit stands for two equal ones: 8 becomes 8 * 17 = 136, which is 0x88, and F
            // becomes 255.
            auto ch = [&](size_t k) { return uint8_t(nibble(k) * 17); };
            out = {ch(0), ch(1), ch(2), h.size() == 4 ? ch(3) : uint8_t(255)};
            return true;
        }
        if (h.size() == 6 || h.size() == 8) {
            // k is the place of the channel's first digit, so the channels start at 0, 2, 4 and 6;
            // "80" gives 8 * 16 + 0 = 128.
            auto ch = [&](size_t k) { return uint8_t(nibble(k) * 16 + nibble(k + 1)); };
            out = {ch(0), ch(2), ch(4), h.size() == 8 ? ch(6) : uint8_t(255)};
            return true;
        }
        return false;
    }
    struct Named {
        const char32_t* name;
        Color32 c;
    };
    static const Named names[] = {
        {U"red", {255, 0, 0, 255}},       {U"green", {0, 128, 0, 255}},     {U"blue", {0, 0, 255, 255}},
        {U"white", {255, 255, 255, 255}}, {U"black", {0, 0, 0, 255}},       {U"yellow", {255, 255, 0, 255}},
        {U"cyan", {0, 255, 255, 255}},    {U"magenta", {255, 0, 255, 255}}, {U"grey", {128, 128, 128, 255}},
        {U"orange", {255, 165, 0, 255}},  {U"purple", {128, 0, 128, 255}},
    };
    // Names match whatever their case but must match whole: a space around the name makes it
    // unknown.
    std::u32string lower = Lower(text);
    for (const Named& n : names)
        if (lower == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

RichTextResult RichText::Parse(std::string_view utf8, bool rich, Color32 baseColor, int baseSize,
                               bool baseBold, bool baseItalic) {
    std::vector<uint32_t> cps = Font::DecodeUtf8(utf8);
    std::u32string text(cps.begin(), cps.end());
    RichTextResult result;
    result.sourceLength = static_cast<int>(text.size());
    int boldDepth = 0, italicDepth = 0;
    std::vector<Color32> colors;
    std::vector<int> sizes;
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == U'<') {
            Tag tag{};
            if (size_t len = ReadTag(text, i, tag)) {
                bool ok = true;
                // Each kind is tracked on its own, so tags may overlap: in "<b><i></b>x</i>" the x
                // is italic and no longer bold.
                switch (tag.kind) {
                    case TagKind::Bold:
                        if (tag.closing)
                            ok = boldDepth > 0, boldDepth -= ok ? 1 : 0;
                        else
                            ++boldDepth;
                        break;
                    case TagKind::Italic:
                        if (tag.closing)
                            ok = italicDepth > 0, italicDepth -= ok ? 1 : 0;
                        else
                            ++italicDepth;
                        break;
                    case TagKind::Color:
                        if (tag.closing) {
                            ok = !colors.empty();
                            if (ok) colors.pop_back();
                        } else {
                            colors.push_back(tag.color);
                        }
                        break;
                    case TagKind::Size:
                        if (tag.closing) {
                            ok = !sizes.empty();
                            if (ok) sizes.pop_back();
                        } else {
                            sizes.push_back(tag.size);
                        }
                        break;
                }
                // A closing tag with nothing open is shown as it stands.
                if (ok) {
                    i += len;
                    continue;
                }
            }
        }
        StyledChar c;
        // For a refused tag this emits the '<' alone; the characters after it are scanned again
        // one by one and may hold a valid tag.
        c.codepoint = text[i];
        c.sourceIndex = static_cast<int>(i);
        c.bold = baseBold || boldDepth > 0;
        c.italic = baseItalic || italicDepth > 0;
        // The innermost open colour or size applies, and closing it brings back the one around it.
        // A size replaces the base size and is not added to it.
        c.color = colors.empty() ? baseColor : colors.back();
        c.size = sizes.empty() ? baseSize : sizes.back();
        result.chars.push_back(c);
        ++i;
    }
    return result;
}

int RichText::CharacterCount(std::string_view utf8) {
    return static_cast<int>(Font::DecodeUtf8(utf8).size());
}

// Counts raw source characters, so `start` has to be a sourceIndex and not a position in the
// parsed list. Tags opened before the cut are not carried over. A start past the end gives an
// empty view.
std::string_view RichText::SubstringFromCharacter(std::string_view s, int start) {
    if (start <= 0) return s;
    size_t i = 0;
    int count = 0;
    while (i < s.size() && count < start) {
        auto c = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. Any other lead
        // byte steps by one.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A broken sequence counts as one character per byte, as the decoder reads it.
        for (size_t k = 1; k < n; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                n = 1;
                break;
            }
        i += n;
        ++count;
    }
    return s.substr(i);
}

}  // namespace engine
