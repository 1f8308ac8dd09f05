// The small sound components.
#include "scene/AudioComponents.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"

namespace game {

// Plays a sound group when a body hits something hard enough, and flattens audio sources on
// request. A knock at exactly 2.0 stays silent, as does a component with no group name.
void PhysicsAudio::OnCollisionEnter(const engine::Collision& collision) {
    if (audioGroupName.empty() || collision.relativeVelocity.magnitude() <= kMinimumSpeed) return;
    engine::Audio::PlaySound(audioGroupName, 1.0f);
}

// Acts once per call: a source added or activated afterwards keeps its own blend until the next
// call.
void Sound3DHelper::MakeAllChildren2D() {
    for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(false))
        source->spatialBlend = 0.0f;
}

VQZ_COMPONENT(PhysicsAudio, engine::Component) {
    VQZ_FIELDS(r, audioGroupName);
}
VQZ_COMPONENT(DummyPlaySFX, engine::Component) {}
VQZ_COMPONENT(Sound3DHelper, engine::Component) {}

}  // namespace game
