// ZombieLeechMaterial: a flash layer over the leech's body: its material blends from fully transparent to its
// own colour and back over a given time, or flashes up, holds and fades down.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace game {

class ZombieLeechMaterial : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;  // the renderer's own copy when not given

    void Awake() override;
    void FadeUp(float time);
    void FadeDown(float time);
    // Fades up over `fadeUpTime`, and `time` seconds after the start down over `fadeDownTime`.
    void Flash(float time, float fadeUpTime, float fadeDownTime);
    // 0 fully transparent, 1 the material's own colour.
    float visibility() const { return shown; }

private:
    engine::Routine FadeTo(float target, float time, int generation);
    engine::Routine FlashRoutine(float time, float fadeUpTime, float fadeDownTime, int generation);
    void Apply();
    engine::Color baseColor = engine::Color::white();
    float shown = 0.0f;
    int fadeGeneration = 0;
    bool ready = false;
};

}  // namespace game
