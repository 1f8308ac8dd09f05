// Fuzz target for PNG and JPEG images: any bytes give a texture of the size they declare, or none.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    std::vector<uint8_t> bytes(data, data + size);
    std::shared_ptr<engine::Texture> texture = engine::Texture::FromBytes(bytes, "Fuzz");
    if (!texture) return 0;
    if (texture->width() <= 0 || texture->height() <= 0 ||
        texture->pixels().size() != size_t(texture->width()) * size_t(texture->height()))
        std::abort();
    texture->GetPixelBilinear(0.5f, 0.5f);
    return 0;
}
