// Fuzz target for the command line: the input, cut at every NUL, is the argument list; any list is taken or
// refused with a message that names what was given, and what is taken is within its checked ranges.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    std::string_view text = fuzz_support::Text(data, size);
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    vqz::ParsedCommandLine parsed = vqz::ParseCommandLine(args);
    if (parsed.exitCode) {
        if (parsed.message.empty()) std::abort();
        return 0;
    }
    const vqz::AppOptions& o = parsed.options;
    if (o.frames && *o.frames <= 0) std::abort();
    if (!o.saveDir.empty() && !o.saveDir.is_absolute()) std::abort();
    if (o.width < 64 || o.height < 64 || o.width > 16384 || o.height > 16384) std::abort();
    if (o.scene.empty()) std::abort();
    return 0;
}
