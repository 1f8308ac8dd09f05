// Fuzz target for template files: any bytes must give a dormant tree or a logged error, and a tree must
// clone.
#include <cstdint>
#include <string_view>

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {}), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    // Nested templates named by the input are cached; forgetting them keeps every run independent.
    engine::TemplateLoader::ClearCache();
    auto root = engine::TemplateLoader::Build(json, "fuzz");
    if (root) {
        auto copy = engine::TemplateLoader::Clone(*root, true);
        auto again = engine::TemplateLoader::Clone(*copy, true);
    }
    engine::TemplateLoader::ClearCache();
    return 0;
}
