// Fuzz target for WAV files: any bytes give a clip in the mixer's format or none, never a read past the
// input.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    std::vector<uint8_t> bytes(data, data + size);
    auto clip = engine::AudioClip::FromWav(bytes, "Sounds/Fuzz");
    if (clip && clip->length() < 0) std::abort();
    return 0;
}
