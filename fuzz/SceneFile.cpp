// Fuzz target for scene files: any text gives dormant roots or a logged refusal, never a crash however deep
// or long it is, and every root clones.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/content/TemplateLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    engine::TemplateLoader::ClearCache();
    auto roots = engine::TemplateLoader::ParseScene(fuzz_support::Text(data, size), "Scenes/Fuzz");
    for (const auto& root : roots) engine::TemplateLoader::Clone(*root, true);
    engine::TemplateLoader::ClearCache();
    return 0;
}
