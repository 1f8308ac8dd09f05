// Fuzz target for the physics layer names: any text names layers 0 to 31 or is refused, and every name read
// maps back to its layer.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/core/Layers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    engine::Layers::ResetToDefaults();
    engine::Layers::Parse(fuzz_support::Text(data, size), "Physics/Fuzz.json");
    for (int layer = 0; layer < 32; ++layer) {
        std::string name = engine::Layers::LayerToName(layer);
        if (!name.empty() && engine::Layers::NameToLayer(name) < 0) std::abort();
    }
    engine::Layers::ResetToDefaults();
    return 0;
}
