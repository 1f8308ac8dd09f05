// The slot by which a backend attaches its GPU copy of a CPU resource (texture, mesh) to that resource.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// The backend stores its own object in `data` with a deleter that releases the GPU names (and knows
// whether its context still exists); the resource itself never looks inside. Headless leaves it empty.
struct GpuSlot {
    std::shared_ptr<void> data;
    uint64_t uploadedVersion = 0;  // the resource version the GPU copy was made from
    void Reset() {
        data.reset();
        uploadedVersion = 0;
    }
};

}  // namespace engine
