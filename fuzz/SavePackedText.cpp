// Fuzz target for reading packed save texts: any text must load without a crash, and whatever loads must pack
// and read back to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "save/SavePacking.h"

namespace {

template <typename V>
void Check(std::string_view text) {
    game::OrderedDictionary<V> first;
    game::SavePacking::Read(text, first, "fuzz");
    std::string packed = game::SavePacking::Pack(first);
    game::OrderedDictionary<V> again;
    if (game::SavePacking::Read(packed, again, "fuzz round trip") != 0 || !(again == first)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {}), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<std::string>(text);
    Check<int>(text);
    Check<bool>(text);
    return 0;
}
