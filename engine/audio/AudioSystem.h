// AudioSystem: the per-world sound layer over an AudioDevice: voices of sound groups (2D, at a position,
// or following an object), delays, fades, voice limits, buses, master volumes and the music playlist with
// cross-fades. All timing is in real time, so pausing the game does not stop sounds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundGroups.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioSystem : public WorldSystem {
public:
    AudioSystem();
    // The system of a world, added on first use together with the input and render systems.
    static AudioSystem& Of(World& world);
    static AudioSystem* Current();

    // The output; headless it is a RecordingAudioDevice until a backend installs its own.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *out; }
    void SetDefinitions(SoundGroups defs);
    const SoundGroups& definitions() const { return defs; }

    // A voice id (> 0), or 0 when nothing was started (unknown group, zero volume and no loop).
    int Play(std::string_view group, float volume, std::optional<float> pitch, float delay,
             std::optional<Vec3> position, SceneObject* follow);
    void StopGroup(std::string_view group);
    void FadeOutGroup(std::string_view group, float seconds);
    bool IsGroupPlaying(std::string_view group) const;
    void StopVoice(int voice);
    void StopBus(std::string_view bus);
    // Every sound and the music.
    void StopAll();
    void SetBusVolume(std::string_view bus, float volume);
    float BusVolume(std::string_view bus) const;
    int activeVoiceCount() const;

    float masterVolume = 1;          // sound effects
    float playlistMasterVolume = 1;  // music
    // Mutes silence a channel without touching its volume, so unmuting brings back what the player set.
    bool effectsMuted = false;
    bool playlistMuted = false;

    // Playlist.
    bool StartPlaylist(std::string_view name);
    // Plays a clip of the current playlist (by its name or its last path segment), else any clip path,
    // cross-fading from what plays.
    bool TriggerPlaylistClip(std::string_view clip);
    void StopPlaylist();
    void FadePlaylistToVolume(float target, float seconds);
    float playlistVolume() const { return musicVolume; }
    // The name of the clip the playlist plays now (its last path segment), empty when silent.
    std::string currentPlaylistClip() const;
    bool isPlaylistPlaying() const;

    void EndFrame(World& world) override;

private:
    struct Voice {
        int id;
        std::string group, bus, clipName;
        std::shared_ptr<AudioClip> clip;
        float volume, pitch, delay;
        bool loop, started = false, music = false;
        std::optional<Vec3> position;
        Ref<SceneObject> follow;
        bool following = false;
        float minDistance = 1, maxDistance = 40;
        double elapsed = 0;
        float fade = 1, fadeSpeed = 0;  // fadeSpeed < 0 fades out, > 0 fades in (per second)
    };
    void Gains(const Voice& v, float& gain, float& pan) const;
    void Retire(Voice& v);
    int StartMusicClip(const std::string& clipPath, float fadeIn);
    Vec3 ListenerPosition(Vec3& right) const;

    std::unique_ptr<AudioDevice> out;
    SoundGroups defs;
    std::vector<Voice> voices;
    std::vector<std::pair<std::string, float>> busVolumes;
    std::vector<std::string> reportedUnknown;
    int nextVoice = 1;
    std::string playlist;
    size_t playlistIndex = 0;
    int musicVoice = 0;
    float musicVolume = 1, musicTarget = 1, musicFadeSpeed = 0;
    World* world = nullptr;
};

}  // namespace engine
