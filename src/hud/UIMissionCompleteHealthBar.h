// UIMissionCompleteHealthBar: the small bar of the post-mission health summary: its fill grows or shrinks
// to a health share, and its background can flash a colour and back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class UIMissionCompleteHealthBar : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> foreground;
    float lerpTimer = 0.0f;
    float lerpInterval = 0.2f;
    bool isLerping = false;
    engine::Vec2 lerpFrom, lerpTo;
    engine::Color colLerpFrom, colLerpTo;
    bool isLerpingBGCol = false;
    float lerpBGTimer = 0.0f;
    float lerpBGInterval = 0.2f;
    engine::Color originalBGColor;

    void Awake() override;
    void Update() override;

    void SetHealth(float healthScalar, engine::Color col);
    void FlashBackground(engine::Color col);
};

}  // namespace game
