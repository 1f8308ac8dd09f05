// Fuzz target for the scrambling key's setting: any text gives a key of 13 ASCII units or a logged refusal,
// and a key read scrambles every text and back.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "save/TextEncoding.h"
#include "save/ZQPlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    std::optional<std::u16string> key =
        game::ZQPlayerPrefs::ReadScrambleKey(fuzz_support::Text(data, size), "Settings/Fuzz.json");
    if (!key) return 0;
    if (key->size() != game::ZQPlayerPrefs::scrambleKeyLength) std::abort();
    for (char16_t unit : *key)
        if (unit == 0 || unit >= 0x7F) std::abort();
    const std::string text = "MONEY!250~Zo\xC3\xAB~";
    std::string once = game::TextEncoding::XorUtf16Units(text, *key);
    if (game::TextEncoding::XorUtf16Units(once, *key) != text) std::abort();
    return 0;
}
