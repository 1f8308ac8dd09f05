// FadeOutline: drives the outline of a HUD text: set to a colour at once, held, then faded to transparent
// in game time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Shadow;
}

namespace game {

class FadeOutline : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    // Stops the running fade and starts a new one.
    void Activate(engine::Color outlineColor, float fadeTime, float delayBeforeFade);
    void SetColor(engine::Color color);
    engine::Color color() const;
    bool fading() const { return running; }

private:
    engine::Ref<engine::Shadow> outline;
    engine::Color from;
    float fadeSeconds = 0.0f;
    float delayLeft = 0.0f;
    float t = 0.0f;
    bool running = false;
};

}  // namespace game
