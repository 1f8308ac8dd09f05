// A sphere collision shape; non-uniform scale uses the largest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    shapes::WorldShape WorldShape() const override;
};

}  // namespace engine
