// AudioSource: the one play, flat or following its object.
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"

namespace engine {

void AudioSource::Start() {
    if (playOnAwake) Play();
}

int AudioSource::Play() {
    if (soundGroup.empty()) return voice = -1;
    voice = spatialBlend <= 0.0f ? Audio::PlaySound(soundGroup, volume)
                                 : Audio::PlaySound3DFollowTransform(soundGroup, gameObject(), volume);
    return voice;
}

VQZ_COMPONENT(AudioSource, Component) {
    VQZ_FIELDS(r, soundGroup, volume, spatialBlend, playOnAwake);
}

}  // namespace engine
