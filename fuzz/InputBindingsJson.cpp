// Fuzz target for the input bindings file: any text gives bindings or a logged refusal, and every binding
// read can be found by its name.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/input/InputBindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    engine::InputBindings bindings;
    if (!engine::InputBindings::Parse(fuzz_support::Text(data, size), "Input/Fuzz.json", bindings)) return 0;
    for (const engine::InputBinding& b : bindings.bindings)
        if (bindings.Find(b.name).empty()) std::abort();
    return 0;
}
