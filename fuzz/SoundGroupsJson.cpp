// Fuzz target for the sound group definitions: any text gives groups, buses and playlists or a logged
// refusal, and each one read can be found by its name.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/audio/SoundGroups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    engine::SoundGroups groups;
    if (!engine::SoundGroups::Parse(fuzz_support::Text(data, size), "Audio/Fuzz.json", groups)) return 0;
    for (const auto& g : groups.groups)
        if (groups.FindGroup(g.name) == nullptr) std::abort();
    for (const auto& p : groups.playlists)
        if (groups.FindPlaylist(p.name) == nullptr) std::abort();
    return 0;
}
