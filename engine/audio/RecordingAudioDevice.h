// RecordingAudioDevice: the headless audio output; it plays nothing and remembers what it was told, so
// tests can assert on what would be heard.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class RecordingAudioDevice : public AudioDevice {
public:
    struct Record {
        enum class Kind { Start, SetGain, Stop } kind;
        int voice;
        std::string clip;
        float gain, pan, pitch;
        bool loop;
    };
    void Start(int voice, const AudioClip& clip, float gain, float pan, float pitch, bool loop) override;
    void SetGain(int voice, float gain, float pan) override;
    void Stop(int voice) override;

    // Calls other than gain changes (which come every frame), oldest first; gains are in `gains`.
    const std::vector<Record>& records() const { return log; }
    struct Playing {
        std::string clip;
        float gain, pan, pitch;
        bool loop;
    };
    const std::map<int, Playing>& playing() const { return active; }
    void Clear() { log.clear(); }

private:
    std::vector<Record> log;
    std::map<int, Playing> active;
};

}  // namespace engine
