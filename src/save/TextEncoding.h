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
};

}  // namespace game
