// The recording audio output.
#include "engine/audio/RecordingAudioDevice.h"

namespace engine {

// Starting an id that is already playing replaces its entry in `active`, while the log keeps both
// starts.
void RecordingAudioDevice::Start(int voice, const AudioClip& clip, float gain, float pan, float pitch,
                                 bool loop) {
    log.push_back({Record::Kind::Start, voice, clip.name, gain, pan, pitch, loop});
    active[voice] = {clip.name, gain, pan, pitch, loop};
}

// Updates the playing entry without logging; an id that is not playing is ignored.
void RecordingAudioDevice::SetGain(int voice, float gain, float pan) {
    if (auto it = active.find(voice); it != active.end()) {
        it->second.gain = gain;
        it->second.pan = pan;
    }
}

void RecordingAudioDevice::Stop(int voice) {
    // The name is read before the entry is erased, and the count check keeps operator[] from
    // adding one.
    log.push_back({Record::Kind::Stop, voice, active.count(voice) ? active[voice].clip : std::string(), 0, 0,
                   1, false});
    active.erase(voice);
}

}  // namespace engine
