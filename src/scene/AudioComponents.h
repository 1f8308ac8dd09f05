// Small sound components: PhysicsAudio sounds a thrown body's hard knocks; DummyPlaySFX takes the
// avatars' sound call and stays silent (for stand-in figures that must not sound); Sound3DHelper flattens
// the audio sources below it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class PhysicsAudio : public engine::Component {
public:
    // Knocks slower than this (units per second, relative to what was hit) make no sound.
    static constexpr float kMinimumSpeed = 2.0f;
    std::string audioGroupName;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

class DummyPlaySFX : public engine::Component {
public:
    void PlaySFX(const std::string& sfx) {}
};

// Makes every active audio source on its object and below heard flat (spatial blend 0).
class Sound3DHelper : public engine::Component {
public:
    void MakeAllChildren2D();
};

}  // namespace game
