// HeightFog: a camera's height fog. While it is enabled on a camera's object and the world's fog is on, the
// scene drawn by that camera thickens towards the ground: below `height` world units the distance fog grows
// by up to `heightDensity`, more the farther away the surface is.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Camera;

class HeightFog : public Component {
public:
    bool heightFog = true;
    float heightDensity = 0.5f;
    float height = 1.0f;

    // The height fog `camera` draws with: enabled on its object, switched on, with a positive height and
    // density. None otherwise.
    static const HeightFog* ActiveOn(const Camera& camera);
};

}  // namespace engine
