// SDL_mixer output: one channel per voice, gain and pan per channel, pitch by resampling.
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 64;

// A chunk over samples owned elsewhere (the clip, or the resampled buffer held beside it).
std::shared_ptr<Mix_Chunk> ChunkOver(const int16_t* samples, size_t count, std::shared_ptr<void> keepAlive) {
    auto* c = static_cast<Mix_Chunk*>(SDL_calloc(1, sizeof(Mix_Chunk)));
    c->allocated = 0;
    c->abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples));
    c->alen = Uint32(count * sizeof(int16_t));
    c->volume = MIX_MAX_VOLUME;
    return std::shared_ptr<Mix_Chunk>(c, [keepAlive](Mix_Chunk* p) { SDL_free(p); });
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(bool leftOpenAtExit) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024) != 0) {
        Log::Warning("No audio: the sound device could not be opened ({}); the game stays silent",
                     Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    auto d = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
    d->channelVoice.assign(kChannels, 0);
    d->channelChunk.resize(kChannels);
    d->leftOpenAtExit = leftOpenAtExit;
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    channelChunk.clear();
    // Closing joins the mixing thread, which first sleeps out the buffer it is on. With every channel
    // halted (under the device's lock, so no mix of a clip is under way), what it mixes from now on is
    // silence that reads no clip: the process's exit may close it.
    if (leftOpenAtExit) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Apply(int ch, float gain, float pan) {
    Mix_Volume(ch, int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(ch, Uint8(std::lround(255 * std::min(1.0f, 1 - p))),
                   Uint8(std::lround(255 * std::min(1.0f, 1 + p))));
}

void SdlAudioDevice::Start(int voice, const AudioClip& clip, float gain, float pan, float pitch, bool loop) {
    if (clip.samples.empty()) return;
    std::shared_ptr<Mix_Chunk> chunk;
    if (std::abs(pitch - 1) < 0.01f) {
        if (!clip.backendData)
            clip.backendData = ChunkOver(clip.samples.data(), clip.samples.size(), nullptr);
        chunk = std::static_pointer_cast<Mix_Chunk>(clip.backendData);
    } else {
        // SDL_mixer has no pitch: play a resampled copy.
        auto buf = std::make_shared<std::vector<int16_t>>();
        size_t frames = size_t(double(clip.frames()) / pitch);
        buf->resize(frames * 2);
        for (size_t i = 0; i < frames; ++i) {
            size_t src = std::min(size_t(double(i) * pitch), size_t(clip.frames() - 1));
            (*buf)[2 * i] = clip.samples[2 * src];
            (*buf)[2 * i + 1] = clip.samples[2 * src + 1];
        }
        chunk = ChunkOver(buf->data(), buf->size(), buf);
    }
    int ch = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return;  // every channel busy: this voice is not heard
    channelVoice[size_t(ch)] = voice;
    channelChunk[size_t(ch)] = chunk;
    voiceChannel[voice] = ch;
    Apply(ch, gain, pan);
}

void SdlAudioDevice::SetGain(int voice, float gain, float pan) {
    auto it = voiceChannel.find(voice);
    if (it == voiceChannel.end() || channelVoice[size_t(it->second)] != voice) return;
    Apply(it->second, gain, pan);
}

void SdlAudioDevice::Stop(int voice) {
    auto it = voiceChannel.find(voice);
    if (it == voiceChannel.end()) return;
    int ch = it->second;
    voiceChannel.erase(it);
    // The channel may already carry a newer voice after this one ended by itself.
    if (channelVoice[size_t(ch)] != voice) return;
    Mix_HaltChannel(ch);
    channelVoice[size_t(ch)] = 0;
    channelChunk[size_t(ch)].reset();
}

}  // namespace engine
