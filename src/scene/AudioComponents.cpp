// The small sound components.
#include "scene/AudioComponents.h"

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/physics/Collision.h"

namespace game {

void PhysicsAudio::OnCollisionEnter(const engine::Collision& collision) {
    if (audioGroupName.empty() || collision.relativeVelocity.magnitude() <= kMinimumSpeed) return;
    engine::Audio::PlaySound(audioGroupName, 1.0f);
}

VQZ_COMPONENT(PhysicsAudio, engine::Component) {
    VQZ_FIELDS(r, audioGroupName);
}
VQZ_COMPONENT(DummyPlaySFX, engine::Component) {}

}  // namespace game
