// UTF-8 and UTF-16 conversions.
#include "save/TextEncoding.h"

#include <cstdint>
#include <cstring>

namespace game {

namespace {

// Converts text between UTF-8 and UTF-16, and XORs text with a repeating key as if it were UTF-16
// without building that form. UTF-8 decoding goes through Next, which defines what counts as
// malformed, so validation, cleaning and conversion agree on it. AsciiRun lets stretches of plain
// bytes bypass that decoder. Of the two writers, AppendUtf8 adds to the end of a string, while
// PutUtf8 writes at an offset into a buffer sized ahead. Nothing is kept between calls.
constexpr char32_t replacement = 0xFFFD;

// Decodes one code point at `i` and advances past it; malformed sequences give U+FFFD and advance one byte.
char32_t Next(std::string_view text, std::size_t& i, bool& valid) {
    // The cast keeps bytes of 0x80 and up from turning negative where char is signed, which would
    // break the comparisons below.
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    valid = true;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. Overlong forms are refused against it: C0 80
    // decodes to 0, which is below 0x80.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    }
    // A length of 0 means the lead was a continuation byte or 0xF8 and up. The size check must
    // come before the loop reads the bytes that follow.
    if (length == 0 || i + length > text.size()) {
        valid = false;
        ++i;
        return replacement;
    }
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    for (int k = 1; k < length; ++k) {
        unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            valid = false;
            // Advancing one byte, not the whole length, keeps the characters after a broken lead:
            // E2 41 42 gives U+FFFD, then 'A' and 'B'.
            ++i;
            return replacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        valid = false;
        ++i;
        return replacement;
    }
    i += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the run of ASCII bytes starting at `i`, eight bytes at a time.
std::size_t AsciiRun(std::string_view text, std::size_t i) {
    std::size_t start = i;
    while (i + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // A byte of 0x80 or more sets one of these bits, whatever the byte order. The byte loop
        // below then finds the exact end.
        if (word & 0x8080808080808080ull) break;
        i += 8;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i - start;
}

// Writes the UTF-8 form of cp at out[o], growing out when needed; returns the new end.
std::size_t PutUtf8(std::string& out, std::size_t o, char32_t cp) {
    // Four bytes are the longest form and o never exceeds the size, so one growth step is enough.
    // The pointer is taken afterwards because resize can move the buffer.
    if (o + 4 > out.size()) out.resize(out.size() + out.size() / 2 + 8);
    char* p = out.data() + o;
    if (cp < 0x80) {
        p[0] = static_cast<char>(cp);
        return o + 1;
    }
    if (cp < 0x800) {
        p[0] = static_cast<char>(0xC0 | (cp >> 6));
        p[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return o + 2;
    }
    if (cp < 0x10000) {
        p[0] = static_cast<char>(0xE0 | (cp >> 12));
        p[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        p[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return o + 3;
    }
    p[0] = static_cast<char>(0xF0 | (cp >> 18));
    p[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    p[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    p[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return o + 4;
}

}  // namespace

std::string TextEncoding::XorUtf16Units(std::string_view text, std::u16string_view key, bool* wasValid) {
    // Must come first: with a period of 0 the modulo below would divide by zero.
    if (key.empty()) {
        if (wasValid) *wasValid = IsValidUtf8(text);
        return SanitiseUtf8(text);
    }
    const std::size_t period = key.size();
    // Each character keeps its length (the key's units are below 0x80, so no unit changes its UTF-8
    // length); only a malformed byte grows, into the three bytes of U+FFFD.
    std::string out(text.size(), '\0');
    std::size_t o = 0, k = 0;
    auto nextKey = [&] {
        char32_t unit = key[k];
        if (++k == period) k = 0;
        return unit;
    };
    // The key's bytes from any unit on, eight of them at least.
    std::string repeatedKey(period + 8, '\0');
    for (std::size_t r = 0; r < repeatedKey.size(); ++r) repeatedKey[r] = static_cast<char>(key[r % period]);
    bool valid = true, allValid = true;
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t run = AsciiRun(text, i); run > 0) {
            // Malformed bytes can put o ahead of i, so room is checked once for the whole run
            // before the raw copies.
            if (o + run > out.size()) out.resize(o + run + (text.size() - i - run) + 16);
            const char* in = text.data() + i;
            char* to = out.data() + o;
            std::size_t j = 0;
            // Eight bytes at a time against the key repeated from its current unit.
            for (; j + 8 <= run; j += 8) {
                std::uint64_t word, mask;
                std::memcpy(&word, in + j, 8);
                std::memcpy(&mask, repeatedKey.data() + k, 8);
                word ^= mask;
                std::memcpy(to + j, &word, 8);
                // Keeps the key in step: with a period of 3 and k at 2, eight bytes later k is 10
                // % 3 = 1.
                k = (k + 8) % period;
            }
            for (; j < run; ++j) {
                to[j] = static_cast<char>(static_cast<unsigned char>(in[j]) ^ key[k]);
                if (++k == period) k = 0;
            }
            i += run;
            o += run;
            continue;
        }
        char32_t cp = Next(text, i, valid);
        // Next sets valid afresh on each call, so failures are gathered here.
        allValid = allValid && valid;
        if (cp < 0x10000) {
            o = PutUtf8(out, o, cp ^ nextKey());
        } else {
            // The two units of a pair each take their own key unit, and stay a pair.
            char32_t v = cp - 0x10000;
            // nextKey moves the key on, so high must be computed before low, in separate
            // statements. U+1F600 is the pair D83D DE00; key units 0x41 and 0x42 turn it into D87C
            // DE42, which is U+2F242.
            char32_t high = (0xD800 + (v >> 10)) ^ nextKey();
            char32_t low = (0xDC00 + (v & 0x3FF)) ^ nextKey();
            o = PutUtf8(out, o, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
        }
    }
    out.resize(o);
    if (wasValid) *wasValid = allValid;
    return out;
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: one to three bytes give one unit, and four bytes give two.
    out.reserve(text.size());
    bool valid = true;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = Next(text, i, valid);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        // A high surrogate counts only with a low one right after it; a half on its own becomes
        // U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

bool TextEncoding::IsValidUtf8(std::string_view text) {
    bool valid = true;
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t run = AsciiRun(text, i); run > 0) {
            i += run;
            continue;
        }
        Next(text, i, valid);
        if (!valid) return false;
    }
    return true;
}

std::string TextEncoding::SanitiseUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    bool valid = true;
    for (std::size_t i = 0; i < text.size();) AppendUtf8(out, Next(text, i, valid));
    return out;
}

}  // namespace game
