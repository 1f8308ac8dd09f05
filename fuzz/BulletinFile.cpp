// Fuzz target for bulletin files: any file content gives one bulletin or a logged refusal, and a bulletin
// read writes the same record back.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "save/Bulletin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    std::optional<game::Bulletin> bulletin =
        game::Bulletin::FromFileText(fuzz_support::Text(data, size), "Bulletin file 'Bulletins/Fuzz'");
    if (!bulletin) return 0;
    // The save keeps bulletins as their records: one read back is the same bulletin.
    if (game::Bulletin::FromJson(bulletin->ToJson(), "fuzz round trip") != *bulletin) std::abort();
    return 0;
}
