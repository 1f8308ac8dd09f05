// SFXHelper: playing and stopping an avatar's sound events through the audio layer.
#include "avatars/SFXHelper.h"

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

// An event is looked up in the avatar's table and each of its sounds goes to the audio layer with
// its own delay. A sound plays in 2D unless is3D is set and a transform is given; only then does
// attachToTransform choose between following and a fixed position. Entries with an empty id are
// skipped.
void SFX::Play(engine::Transform* trans) const {
    if (id.empty()) return;
    if (!is3D || !trans) {
        engine::Audio::PlaySound(id, 1.0f, std::nullopt, delay);
    } else if (attachToTransform) {
        engine::Audio::PlaySound3DFollowTransform(id, trans->gameObject(), 1.0f, std::nullopt, delay);
    } else {
        engine::Audio::PlaySound3DAtPosition(id, trans->position(), 1.0f, std::nullopt, delay);
    }
}

void SFX::Stop() const {
    if (!id.empty()) engine::Audio::StopAllOfSound(id);
}

void SFXHelper::PlaySFX(eSFX id) {
    if (supressAllSounds) return;
    for (const auto& collection : allSFX) {
        // The walk goes on after a match, so two collections for the same event both play.
        if (collection.eventName != id) continue;
        for (const auto& sound : collection.sfx) sound.Play(&transform());
    }
}

void SFXHelper::PlaySFX(const std::string& soundGroup) {
    if (supressAllSounds || soundGroup.empty()) return;
    engine::Audio::PlaySound(soundGroup);
}

void SFXHelper::StopSFX(eSFX id) {
    for (const auto& collection : allSFX) {
        if (collection.eventName != id) continue;
        for (const auto& sound : collection.sfx) sound.Stop();
    }
}

VQZ_COMPONENT(SFXHelper, engine::Component) {
    VQZ_FIELDS(r, supressAllSounds, useForCharType, allSFX);
}

}  // namespace game
