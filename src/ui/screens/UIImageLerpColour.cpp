// UIImageLerpColour: the blend.
#include "ui/screens/UIImageLerpColour.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void UIImageLerpColour::Awake() {
    image = GetComponent<engine::Image>();
    if (engine::Image* img = image.get()) originalColor = img->color();
}

void UIImageLerpColour::LerpColour(engine::Color col, float time) {
    engine::Image* img = image.get();
    lerpFrom = img ? img->color() : originalColor;
    lerpTo = col;
    lerpInterval = time;
    lerpTimer = 0.0f;
    lerping = true;
}

void UIImageLerpColour::Reset(float time) {
    LerpColour(originalColor, time);
}

void UIImageLerpColour::Update() {
    if (!lerping) return;
    lerpTimer += static_cast<float>(engine::Time::deltaTime());
    // A blend of no time ends at once; 0 / 0 while paused would be NaN.
    const float t = lerpInterval > 0.0f ? engine::Mathf::Clamp01(lerpTimer / lerpInterval) : 1.0f;
    if (engine::Image* img = image.get()) img->SetColor(engine::Color::Lerp(lerpFrom, lerpTo, t));
    if (t >= 1.0f) lerping = false;
}

VQZ_COMPONENT(UIImageLerpColour, engine::Component) {}

}  // namespace game
