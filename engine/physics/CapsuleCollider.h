// A capsule collision shape: a segment with a radius, along one local axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    // Whole length including both caps; never shorter than the diameter.
    float height = 2.0f;
    // Axis of the segment: 0 x, 1 y, 2 z.
    int direction = 1;

    shapes::WorldShape WorldShape() const override;
};

}  // namespace engine
