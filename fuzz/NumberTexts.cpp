// Fuzz target for the texts the game reads numbers from: the save's numbers (play time, packed integers),
// its dates, resolutions and the tile commands' whole numbers. Each reader answers without a crash, and the
// readers of whole numbers agree with each other.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "board/TileCommandValues.h"
#include "save/SaveControl.h"
#include "save/SavePacking.h"
#include "save/WindowSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    const std::string text(fuzz_support::Text(data, size));
    int small = 0;
    std::int64_t wide = 0;
    const bool fits = game::SavePacking::ParseInt(text, small);
    const bool fitsWide = game::SavePacking::ParseInt64(text, wide);
    // Every 32-bit number is a 64-bit one of the same value.
    if (fits && (!fitsWide || wide != small)) std::abort();
    // A tile command's number is stricter (no spaces, no '+'), never looser.
    if (std::optional<int> number = game::TileCommandValues::WholeNumber(text);
        number && (!fits || *number != small))
        std::abort();
    int width = 0, height = 0;
    if (game::WindowSettings::ParseResolutionText(text, width, height)) {
        int w2 = 0, h2 = 0;
        if (!game::WindowSettings::ParseResolutionText(game::WindowSettings::ResolutionText(width, height),
                                                       w2, h2) ||
            w2 != width || h2 != height)
            std::abort();
    }
    game::SaveControl::SaveStringToDateTime(text);
    return 0;
}
