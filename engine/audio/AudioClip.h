// AudioClip: a decoded sound (16-bit stereo at 44.1 kHz) with a slot for the audio backend's copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::string name;
    std::vector<int16_t> samples;  // interleaved left, right
    // True for the short tone standing in for a sound file that could not be read.
    bool isReplacement = false;
    // The audio backend's own copy (an SDL_mixer chunk), released with the clip.
    mutable std::shared_ptr<void> backendData;

    int frames() const { return int(samples.size() / kChannels); }
    double length() const { return double(frames()) / kSampleRate; }

    // "Sounds/UI/Click" is data/Sounds/UI/Click.wav (PCM, 8 or 16 bit, mono or stereo, any rate), cached. A
    // missing or unreadable file is logged once with its path and gives the stand-in tone.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // Decodes a RIFF/WAVE file; none when it is not PCM of 8 or 16 bits.
    static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes, std::string name);
    static std::shared_ptr<AudioClip> ReplacementTone();
};

}  // namespace engine
