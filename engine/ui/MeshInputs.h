// MeshInputs: what a UI mesh is built from, so an unchanged graphic keeps its mesh between canvas updates.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

// The values a mesh is built from, packed as plain bytes: the same bytes build the same mesh.
class MeshInputs {
public:
    // Every graphic gathers its inputs each canvas update: the bytes are written into room kept from earlier
    // gatherings, so an Add is a copy, not a growth of the list.
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "mesh inputs are plain values");
        const size_t at = used;
        if (at + sizeof(T) > bytes.size()) bytes.resize(2 * (at + sizeof(T)));
        std::memcpy(bytes.data() + at, &value, sizeof(T));
        used = at + sizeof(T);
    }
    void Clear() { used = 0; }
    bool operator==(const MeshInputs& other) const {
        return used == other.used && (used == 0 || std::memcmp(bytes.data(), other.bytes.data(), used) == 0);
    }

private:
    std::vector<unsigned char> bytes;  // the first `used` are the inputs
    size_t used = 0;
};

}  // namespace engine
