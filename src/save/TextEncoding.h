// UTF-8 and UTF-16 conversions for the scrambled text values; malformed input becomes U+FFFD, never a throw.
#pragma once

#include <string>
#include <string_view>

namespace game {

class TextEncoding {
public:
    static std::u16string Utf8ToUtf16(std::string_view text);
    static std::string Utf16ToUtf8(std::u16string_view units);
    static bool IsValidUtf8(std::string_view text);
    // The text with every malformed sequence replaced by U+FFFD; valid text comes back unchanged.
    static std::string SanitiseUtf8(std::string_view text);
    // What XORing each UTF-16 unit of the text with `key` (units below 0x80, repeating) and converting back
    // would give, computed on the UTF-8 text directly. Malformed sequences count as U+FFFD, as in
    // Utf8ToUtf16. An empty key gives the sanitised text. `wasValid`, when given, tells whether the text
    // was valid UTF-8.
    static std::string XorUtf16Units(std::string_view text, std::u16string_view key, bool* wasValid = nullptr);
};

}  // namespace game
