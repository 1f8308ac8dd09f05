// AudioSource: a sound group played from an object: fully positional (following the object) at spatial blend
// 1, heard flat at 0; values between count as positional. It plays once when started with playOnAwake.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string soundGroup;
    float volume = 1.0f;
    float spatialBlend = 1.0f;  // 0: 2D, 1: 3D
    bool playOnAwake = false;

    void Start() override;
    // Plays the group once, 2D or following the object by the spatial blend; the voice id, or -1.
    int Play();
    int lastVoice() const { return voice; }

private:
    int voice = -1;
};

}  // namespace engine
