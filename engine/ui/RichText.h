// RichText: splits a UI text into styled characters, reading the tags <b>, <i>, <color=...> and <size=N>
// (each closed by its </...>). Anything that is not a well-formed known tag stays as text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct StyledChar {
    uint32_t codepoint = 0;
    // Position of the character in the source text, counted in characters (tags included).
    int sourceIndex = 0;
    bool bold = false;
    bool italic = false;
    Color32 color{255, 255, 255, 255};
    int size = 14;
};

struct RichTextResult {
    std::vector<StyledChar> chars;
    int sourceLength = 0;  // characters in the source, tags included
};

class RichText {
public:
    // `rich` false takes every character literally.
    static RichTextResult Parse(std::string_view utf8, bool rich, Color32 baseColor, int baseSize,
                                bool baseBold, bool baseItalic);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, ...).
    static bool ParseColor(std::u32string_view text, Color32& out);
    // The text from character `start` on (characters, not bytes), for flowing text into further boxes.
    static std::string_view SubstringFromCharacter(std::string_view utf8, int start);
    static int CharacterCount(std::string_view utf8);
};

}  // namespace engine
