// An oriented box collision shape.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    shapes::WorldShape WorldShape() const override;
};

}  // namespace engine
