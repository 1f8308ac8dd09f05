// Fuzz target for the profile list's records: any text must give records or logged problems, and every
// record read must survive being written and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "save/PlayerProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {}), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = engine::JsonHelpers::Parse(text, "fuzz");
    if (!doc || !doc->is_array()) return 0;
    for (const auto& element : *doc) {
        auto profile = game::PlayerProfile::FromJson(element, "fuzz");
        if (!profile) continue;
        auto again = game::PlayerProfile::FromJson(profile->ToJson(), "fuzz round trip");
        if (!again || !(*again == *profile)) std::abort();
    }
    return 0;
}
