// UIImageLerpColour: blends the colour of the image on its object to a target colour over a time in game
// time, and back to the colour it had at creation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class UIImageLerpColour : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    // Starts from the colour shown now, so a new blend takes over a running one without a jump. A time of 0
    // shows the colour on the next frame.
    void LerpColour(engine::Color col, float time);
    void Reset(float time);

    bool isLerping() const { return lerping; }
    engine::Color originalColour() const { return originalColor; }

private:
    engine::Ref<engine::Image> image;
    engine::Color originalColor = engine::Color::white();
    engine::Color lerpFrom;
    engine::Color lerpTo;
    float lerpTimer = 0.0f;
    float lerpInterval = 1.0f;
    bool lerping = false;
};

}  // namespace game
