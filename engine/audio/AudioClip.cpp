// WAV decoding, resampling to the mixing format and the stand-in tone.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

bool FirstReport(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& b, std::string name) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    int channels = 0, rate = 0, bits = 0, format = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t size = U32(&b[pos + 4]);
        size_t body = pos + 8;
        if (body + size > b.size()) size = uint32_t(b.size() - body);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16) {
            format = U16(&b[body]);
            channels = U16(&b[body + 2]);
            rate = int(U32(&b[body + 4]));
            bits = U16(&b[body + 14]);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            data = &b[body];
            dataSize = size;
        }
        pos = body + size + (size & 1);
    }
    if (format != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 2 || rate < 1000 || !data)
        return nullptr;
    size_t bytesPerFrame = size_t(channels) * size_t(bits / 8);
    size_t inFrames = dataSize / bytesPerFrame;
    // Every level's load decodes its music and sounds again (the scene change releases them), so the
    // file's samples are read into floats once, a channel each, and the resampling loop only blends two of
    // them; a mono file's blend is made once and written to both sides.
    const size_t inChannels = size_t(channels);
    std::vector<float> in(inFrames * inChannels);
    if (bits == 8) {
        for (size_t k = 0; k < in.size(); ++k) in[k] = (float(data[k]) - 128.0f) / 128.0f;
    } else {
        for (size_t k = 0; k < in.size(); ++k) in[k] = float(int16_t(U16(data + 2 * k))) / 32768.0f;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    size_t outFrames = size_t(double(inFrames) * kSampleRate / rate);
    clip->samples.resize(outFrames * kChannels);
    int16_t* out = clip->samples.data();
    auto mix = [](float a, float b, float t) {
        float v = a * (1 - t) + b * t;
        return int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    };
    for (size_t i = 0; i < outFrames; ++i) {
        double src = double(i) * rate / kSampleRate;
        size_t f0 = size_t(src);
        float t = float(src - double(f0));
        size_t f1 = std::min(f0 + 1, inFrames - 1);
        if (inChannels == 1) {
            out[2 * i] = out[2 * i + 1] = mix(in[f0], in[f1], t);
        } else {
            out[2 * i] = mix(in[2 * f0], in[2 * f1], t);
            out[2 * i + 1] = mix(in[2 * f0 + 1], in[2 * f1 + 1], t);
        }
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::ReplacementTone() {
    static auto tone = [] {
        auto c = std::make_shared<AudioClip>();
        c->name = "ReplacementTone";
        c->isReplacement = true;
        const int frames = kSampleRate / 8;
        c->samples.resize(size_t(frames) * kChannels);
        for (int i = 0; i < frames; ++i) {
            float env = std::min(1.0f, float(frames - i) / 600.0f) * std::min(1.0f, float(i) / 200.0f);
            auto v = int16_t(std::sin(2.0 * 3.14159265 * 660.0 * i / kSampleRate) * 0.25 * env * 32767);
            c->samples[size_t(i) * 2] = c->samples[size_t(i) * 2 + 1] = v;
        }
        return c;
    }();
    return tone;
}

namespace {
const bool clipLoaderRegistered = [] {
    Assets::RegisterLoader(typeid(AudioClip), [](std::string_view path) -> std::shared_ptr<void> {
        std::string p(path);
        std::shared_ptr<AudioClip> clip;
        if (auto bytes = Assets::LoadFile(path, ".wav"))
            clip = AudioClip::FromWav(std::vector<uint8_t>(bytes->begin(), bytes->end()), p);
        if (!clip) {
            if (FirstReport(p))
                Log::Warning("Sound '{}' could not be read ({}); playing a short tone instead", p,
                             (Assets::ContentRoot() / (p + ".wav")).string());
            return AudioClip::ReplacementTone();
        }
        return clip;
    });
    return true;
}();
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto c = Assets::Get<AudioClip>(resourcePath);
    return c ? c : ReplacementTone();
}

}  // namespace engine
