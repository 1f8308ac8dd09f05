// Fuzz target for the BSON store reader: any bytes must give a value or a logged error, and a value must
// survive being written and read again.
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {}), true);
    (void)quiet;
    auto value = engine::JsonHelpers::FromBson(std::span(data, size), "fuzz");
    if (!value) return 0;
    auto bytes = engine::JsonHelpers::ToBson(*value);
    auto again = engine::JsonHelpers::FromBson(bytes, "fuzz round trip");
    // Dumps compare NaN equal to itself, which the values themselves do not.
    if (!again || engine::JsonHelpers::Dump(*again, true) != engine::JsonHelpers::Dump(*value, true))
        std::abort();
    return 0;
}
