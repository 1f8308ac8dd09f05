// The sound definitions of data/Audio/SoundGroups.json: buses, sound groups (clips with volume and pitch
// ranges, a bus, voice limit and 3D fall-off) and music playlists.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BusDefinition {
    std::string name;
    float volume = 1;
};

struct SoundGroupDefinition {
    std::string name;
    std::vector<std::string>
        clips;          // resource paths under the content root ("Sounds/UI/Click"); one is picked at random
    Vec2 volume{1, 1};  // random range
    Vec2 pitch{1, 1};   // random range
    std::string bus = "SFX";
    int voices = 4;  // at most this many at once; a new one replaces the oldest
    bool loop = false;
    float minDistance = 1;   // 3D: full volume up to here
    float maxDistance = 40;  // 3D: silent from here
};

struct PlaylistDefinition {
    std::string name;
    std::vector<std::string> clips;
    float crossFade = 1;  // seconds
    bool loop = true;     // start again after the last clip
    std::string bus = "Music";
};

class SoundGroups {
public:
    // Problems are logged with the file and entry; a missing file gives no groups (every play then logs
    // its unknown group once).
    static SoundGroups Load(std::string_view resourcePath = "Audio/SoundGroups");
    static bool Parse(std::string_view text, std::string_view context, SoundGroups& out);

    const SoundGroupDefinition* FindGroup(std::string_view name) const;
    const BusDefinition* FindBus(std::string_view name) const;
    const PlaylistDefinition* FindPlaylist(std::string_view name) const;

    std::vector<BusDefinition> buses;
    std::vector<SoundGroupDefinition> groups;
    std::vector<PlaylistDefinition> playlists;
};

}  // namespace engine
