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
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "mesh inputs are plain values");
        const size_t at = bytes.size();
        bytes.resize(at + sizeof(T));
        std::memcpy(bytes.data() + at, &value, sizeof(T));
    }
    void Clear() { bytes.clear(); }
    bool operator==(const MeshInputs& other) const { return bytes == other.bytes; }

private:
    std::vector<unsigned char> bytes;
};

}  // namespace engine
