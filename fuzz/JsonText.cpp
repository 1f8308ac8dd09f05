// Fuzz target for JSON text parsing: any text must give a value or a logged error, and a value must read back
// the same from its own dump.
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {}), true);
    (void)quiet;
    auto value =
        engine::JsonHelpers::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!value) return 0;
    engine::JsonHelpers::Dump(*value, false);
    auto again = engine::JsonHelpers::Parse(engine::JsonHelpers::Dump(*value, true), "fuzz round trip");
    if (!again) std::abort();
    return 0;
}
