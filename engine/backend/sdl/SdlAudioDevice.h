// SdlAudioDevice: plays the audio system's voices on SDL_mixer channels.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // None when no audio device can be opened (the game then stays silent, with a log line).
    // `leftOpenAtExit`: the process ends soon after the device goes, which is then silenced, not closed.
    static std::unique_ptr<SdlAudioDevice> Open(bool leftOpenAtExit = false);
    ~SdlAudioDevice() override;

    void Start(int voice, const AudioClip& clip, float gain, float pan, float pitch, bool loop) override;
    void SetGain(int voice, float gain, float pan) override;
    void Stop(int voice) override;

private:
    SdlAudioDevice() = default;
    void Apply(int channel, float gain, float pan);
    std::map<int, int> voiceChannel;
    std::vector<int> channelVoice;
    std::vector<std::shared_ptr<Mix_Chunk>> channelChunk;  // pitched copies live as long as their channel
    bool leftOpenAtExit = false;
};

}  // namespace engine
