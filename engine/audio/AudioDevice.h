// AudioDevice: what the audio system needs of a sound output. The system decides everything (which voice
// plays, its gain, pan and pitch, fades, delays, ends); a device only makes it heard. SDL_mixer in the
// window backend, a recording fake headless.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // gain 0..1 (already including every volume), pan -1 (left) .. 1 (right), pitch as a speed factor.
    virtual void Start(int voice, const AudioClip& clip, float gain, float pan, float pitch, bool loop) = 0;
    virtual void SetGain(int voice, float gain, float pan) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace engine
