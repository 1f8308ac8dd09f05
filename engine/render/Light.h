// Light: a directional, point or spot light the lit shader takes into account.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

VQZ_ENUM(LightType, Spot, Directional, Point)
VQZ_ENUM(LightShadows, None, Hard, Soft)

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;      // point and spot lights fade to nothing at this distance
    float spotAngle = 30;  // degrees, full cone
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    uint32_t cullingMask = Layers::Everything;

    // Directional and spot lights shine along the object's forward axis.
    Vec3 direction() const;
};

}  // namespace engine
