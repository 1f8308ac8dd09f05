// Fuzz target for localisation tables: any text gives terms or a logged refusal, and every term it gives can
// be read in each language.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/loc/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    engine::Localization::Clear();
    engine::Localization::LoadTable(fuzz_support::Text(data, size), "Localization/Fuzz.csv");
    for (const std::string& term : engine::Localization::Terms()) {
        if (!engine::Localization::HasTerm(term)) std::abort();
        for (const char* language : engine::Localization::languages)
            engine::Localization::Translation(term, language);
        engine::Localization::Get(term);
    }
    engine::Localization::Clear();
    return 0;
}
