// LeechBeam: the drain beam the leeching mutants draw between two points, its texture scrolling and
// thinning and its colour running along a gradient over the beam's life.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

namespace game {

struct Gradient;

class LeechBeamScroll {
public:
    // Draws the beam from `from` to `to` (world points) with the scroll of this moment and the colour of
    // `gradient` at `timer`, then moves the scroll on to `timer`'s.
    void Draw(engine::LineRenderer& line, engine::Vec3 from, engine::Vec3 to, const Gradient& gradient,
              float timer) const;
    void Advance(float timer);

private:
    engine::Vec2 offset{0.0f, 0.0f};
    engine::Vec2 scale{1.0f, 1.0f};
};

}  // namespace game
