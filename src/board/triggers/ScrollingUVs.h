// ScrollingUVs: scrolls the "_MainTex" of its renderer's material by `uvAnimationRate` per second (machinery
// textures, the range area's pattern).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

class ScrollingUVs : public engine::Component {
public:
    engine::Vec2 uvAnimationRate;
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Renderer> rend;
    engine::Vec2 offset;
};

}  // namespace game
