// Audio: the game's calls to the sound layer of the current world (see AudioSystem): play sound groups in
// 2D, at a position or following an object, stop or fade a group, stop a bus, master volumes, and the
// music playlist.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Audio {
public:
    // Voice id, or 0 when nothing plays. `pitch` replaces the group's random pitch when given.
    static int PlaySound(std::string_view group, float volume = 1, std::optional<float> pitch = std::nullopt,
                         float delaySeconds = 0);
    static int PlaySound3DAtPosition(std::string_view group, Vec3 position, float volume = 1,
                                     std::optional<float> pitch = std::nullopt, float delaySeconds = 0);
    // Follows the object while it exists; stays where it was last when it is destroyed.
    static int PlaySound3DFollowTransform(std::string_view group, SceneObject* follow, float volume = 1,
                                          std::optional<float> pitch = std::nullopt, float delaySeconds = 0);
    static void StopAllOfSound(std::string_view group);
    static void FadeOutAllOfSound(std::string_view group, float seconds);
    static bool IsSoundGroupPlaying(std::string_view group);
    static void StopBus(std::string_view bus);
    static void SetBusVolume(std::string_view bus, float volume);

    static float masterVolume();
    static void SetMasterVolume(float volume);
    static float playlistMasterVolume();
    static void SetPlaylistMasterVolume(float volume);
    // Muting everything silences sound effects and music; the playlist can then be unmuted on its own.
    static void MuteEverything();
    static void UnmuteEverything();
    static void MutePlaylist();
    static void UnmutePlaylist();
    static bool isEffectsMuted();
    static bool isPlaylistMuted();

    static bool StartPlaylist(std::string_view name);
    static bool TriggerPlaylistClip(std::string_view clip);
    static void StopPlaylist();
    static void FadePlaylistToVolume(float target, float seconds);
    static float playlistVolume();
    static std::string currentPlaylistClip();
};

}  // namespace engine
