// HeightFog: the desktop camera's height-fog settings: its switch, density and height follow the scenery
// that is shown. It adds no pass of its own to the camera's picture; the world's distance fog is what the
// renderer draws.
#pragma once

#include "engine/core/Component.h"

namespace game {

class HeightFog : public engine::Component {
public:
    bool heightFog = true;
    float heightDensity = 0.5f;
    float height = 1.0f;
};

}  // namespace game
