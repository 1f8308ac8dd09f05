// Fuzz target for the texts the game reads numbers from: stored numbers, shown amounts, health messages,
// resolutions and save dates. Each reader answers without a crash, and the readers of whole numbers agree.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "frontend/settings/DisplaySettings.h"
#include "hud/UICharacterInfoText.h"
#include "save/SaveControl.h"
#include "save/SavePacking.h"
#include "shops/UITransitionCash.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    const std::string text(fuzz_support::Text(data, size));
    int small = 0;
    std::int64_t wide = 0;
    const bool fits = game::SavePacking::ParseInt(text, small);
    const bool fitsWide = game::SavePacking::ParseInt64(text, wide);
    // Every 32-bit number is a 64-bit one of the same value.
    if (fits && (!fitsWide || wide != small)) std::abort();
    int shown = 0;
    if (game::UITransitionCash::ReadShownNumber(text, shown)) {
        int again = 0;
        if (!game::SavePacking::ParseInt(std::to_string(shown), again) || again != shown) std::abort();
    }
    int health = 0;
    game::UICharacterInfoText::StringIsSimpleHealthMessage(text, health);
    game::UICharacterInfoText::StringIsSimpleHealthMessageNegative(text, health);
    int width = 0, height = 0;
    if (game::DisplaySettings::ParseResolutionText(text, width, height)) {
        int w2 = 0, h2 = 0;
        if (!game::DisplaySettings::ParseResolutionText(game::DisplaySettings::ResolutionText(width, height),
                                                        w2, h2) ||
            w2 != width || h2 != height)
            std::abort();
    }
    game::SaveControl::SaveStringToDateTime(text);
    return 0;
}
