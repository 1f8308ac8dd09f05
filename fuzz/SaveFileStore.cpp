// Fuzz target for the desktop file store: any file content gives a store or a logged refusal, and a store
// writes and reads back to the same settings, its text values unscrambling without a crash.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "save/ZQPlayerPrefs.h"
#include "save/ZQPlayerPrefsData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {});
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        return true;
    }();
    (void)ready;
    auto store = game::ZQPlayerPrefsData::FromBson(std::span(data, size), "fuzz");
    if (!store) return 0;
    auto bytes = store->ToBson();
    auto again = game::ZQPlayerPrefsData::FromBson(bytes, "fuzz round trip");
    if (!again || again->intValues != store->intValues || again->stringValues != store->stringValues)
        std::abort();
    for (const auto& [key, value] : store->stringValues) {
        std::string plain = game::ZQPlayerPrefs::EncryptDecryptString(value);
        // Scrambling is its own inverse on any text it produced.
        if (game::ZQPlayerPrefs::EncryptDecryptString(game::ZQPlayerPrefs::EncryptDecryptString(plain)) !=
            plain)
            std::abort();
    }
    return 0;
}
