// Light registration.
#include "engine/render/Light.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Reads the direction from the transform on every call, so it follows the object's rotation, and
// registers the light's fields.
Vec3 Light::direction() const {
    return transform().forward();
}

VQZ_COMPONENT(Light, engine::Component) {
    VQZ_FIELDS(r, type, color, intensity, range, spotAngle, shadows, shadowStrength, cullingMask);
}

}  // namespace engine
