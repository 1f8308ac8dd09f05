// Fuzz target for rich-text tags: any text styles into characters that point back into the source, in order,
// and the plain reading keeps every character.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    std::string_view text = fuzz_support::Text(data, size);
    const engine::Color32 white{255, 255, 255, 255};
    auto rich = engine::RichText::Parse(text, true, white, 14, false, false);
    int previous = -1;
    for (const engine::StyledChar& c : rich.chars) {
        if (c.sourceIndex <= previous || c.sourceIndex >= rich.sourceLength) std::abort();
        previous = c.sourceIndex;
    }
    auto plain = engine::RichText::Parse(text, false, white, 14, false, false);
    if (static_cast<int>(plain.chars.size()) != plain.sourceLength) std::abort();
    int count = engine::RichText::CharacterCount(text);
    if (count != plain.sourceLength) std::abort();
    engine::RichText::SubstringFromCharacter(text, count / 2);
    return 0;
}
