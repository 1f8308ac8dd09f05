// EyeBeam: a straight beam drawn from an avatar's eyes along a board direction for a moment (the
// confessor's eye beam; any avatar that beams along a row or column can carry one). A line renderer with a
// scrolling texture, switched on for the beam's time and off again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class LineRenderer;
}

namespace game {

class EyeBeam : public engine::Component {
public:
    static constexpr float kScrollPerSecond = 6.0f;

    engine::Ref<engine::LineRenderer> line;
    float length = 24.0f;  // world units: beyond the edge of any board
    float seconds = 0.6f;  // how long the beam stays drawn

    void Awake() override;
    // Draws the beam from this object along the direction (flattened to the ground plane); finishes once
    // the beam is off again.
    engine::Routine Fire(engine::Vec3 direction);
    bool IsShowing() const { return showing; }

private:
    bool showing = false;
};

}  // namespace game
