// UIMapCloud: a cloud drifting across the map that wraps round its parent rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class UIMapCloud : public engine::Component {
public:
    float speed = 0.0f;

    void Awake() override;
    void Start() override;
    // One step of the drift: moves by the speed over `dt` and jumps from past the right edge to the left one.
    static engine::Vec3 Drift(engine::Vec3 localPosition, engine::Vec3 velocity, float parentWidth, float dt);

    engine::Vec2 rectSize() const { return pRectSize; }

private:
    engine::Routine MoveCloud();
    engine::Vec2 pRectSize{0, 0};
    engine::Vec3 speedVec{0, 0, 0};
};

}  // namespace game
